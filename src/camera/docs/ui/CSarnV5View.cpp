#include "camera/docs/ui/CSarnV5View.h"

#include "camera/docs/CPZWndMoveDoc.h"
#include "camera/docs/CameraDocHost.h"
#include "camera/docs/LiveGeometry.h"
#include "camera/docs/LiveMarker.h"

#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int32_t kRotationParam = 1107;
constexpr int32_t kReadoutSwitch = 1097;

long Field(const camsdk::CLiveData& live, int index) { return std::strtol(live.GetField(index).c_str(), nullptr, 10); }

QColor ColourOf(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The live image's zoom in a box at the image's corner, as the document
// describes it for a client area of w x h.
void DrawZoomLabel(QPainter& painter, CSarnV5Doc& doc, const win::POINT& origin, int32_t w, int32_t h)
{
    const LiveLabel label = doc.DescribeZoomLabel(origin.x, origin.y, w, h);
    const QRect box(label.box.left, label.box.top, label.box.right - label.box.left,
                    label.box.bottom - label.box.top);
    painter.fillRect(box, ColourOf(label.background));
    painter.setPen(ColourOf(label.textColour));
    painter.drawText(box, Qt::AlignCenter, QString::fromStdString(label.text));
}

} // namespace

CSarnV5Doc* CSarnV5View::GetV5Document() const { return dynamic_cast<CSarnV5Doc*>(GetCameraDocument()); }

CPZWndMoveDoc* CSarnV5View::WindowMoveDocument() const
{
    return dynamic_cast<CPZWndMoveDoc*>(GetCameraDocument());
}

bool CSarnV5View::ShowsRecordingWindow(CSarnV5Doc& doc) const
{
    return doc.IsView() || doc.IsArm() || doc.IsRec() || doc.IsPause() ||
           (doc.IsReady() && !doc.IsPlayDataUnavailable());
}

bool CSarnV5View::GetWindowSensorInfo(int32_t& sensorWidth, int32_t& sensorHeight, int32_t& mode)
{
    CPZWndMoveDoc* doc = WindowMoveDocument();
    if (!doc)
        return false;
    const bool recording = ShowsRecordingWindow(*doc);
    CIFSZWParam2 window;
    bool read = false;
    for (int i = 0; i < kWindowReadTries && !read; ++i)
        read = recording ? doc->GetRecWindowParam(window) : doc->GetPlayWindowParam(window);
    if (!read)
        return false;
    mode = window.Flag1;
    sensorWidth = doc->GetSensorWidth(mode);
    sensorHeight = doc->GetSensorHeight(mode);
    return true;
}

bool CSarnV5View::GetWindowByWindowParam(int32_t& x, int32_t& y, int32_t& width, int32_t& height, int32_t& cx,
                                         int32_t& cy)
{
    CPZWndMoveDoc* doc = WindowMoveDocument();
    if (!doc)
        return false;
    int32_t W = doc->GetSensorWidth(0);
    int32_t H = doc->GetSensorHeight(0);
    const bool recording = ShowsRecordingWindow(*doc);
    CIFSZWParam2 window;
    const bool read = recording ? doc->GetRecWindowParam(window) : doc->GetPlayWindowParam(window);
    uint32_t wx = 0, wy = 0, ww = 0, wh = 0;
    const bool whole = read && window.Windows.size() == 1 && window.GetX(wx, 0) && window.GetY(wy, 0) &&
                       window.GetWidth(ww, 0) && window.GetHeight(wh, 0);
    bool placed = false;
    if (whole) {
        if (window.Flag1 != 0) {
            W = doc->GetSensorWidth(window.Flag1);
            H = doc->GetSensorHeight(window.Flag1);
            wx /= 2;
            wy /= 2;
        }
        if (window.Flag2 == 0) {
            x = static_cast<int32_t>(wx);
            y = static_cast<int32_t>(wy);
            width = static_cast<int32_t>(ww);
            height = static_cast<int32_t>(wh);
            placed = true;
        }
    }
    if (!placed) {
        const std::string size = recording ? doc->GetRecFrameSizeStr() : doc->GetPlayFrameSizeStr();
        long w = 0, h = 0;
        if (std::sscanf(size.c_str(), "%ldx%ld", &w, &h) != 2)
            w = h = 0;
        width = static_cast<int32_t>(w);
        height = static_cast<int32_t>(h);
        y = ((H / 8 - height / 8) / 2) * 8;
        x = ((W / 64 - width / 64) / 2) * 64;
    }
    cx = W / 2 - x;
    cy = H / 2 - y;
    return true;
}

win::POINT CSarnV5View::GetMarkerPosition()
{
    CSarnV5Doc* doc = GetV5Document();
    const BmpDspControl& control = Control();
    if (!doc || !control.hasBitmap || doc->GetLiveInfoText().empty())
        return {-1, -1};
    const int32_t L = control.imageSize.cx;
    const int32_t M = control.imageSize.cy;
    CLiveDataVRot live(doc->GetParamText(kRotationParam) == "270", M, L);
    live.SetText(doc->GetLiveInfoText());
    win::POINT mark{L / 2, M / 2};
    if (dynamic_cast<CPZ1Doc*>(doc)) {
        const long ox = Field(live, 6), oy = Field(live, 7), sx = Field(live, 8), sy = Field(live, 9);
        int32_t W = 0, H = 0, mode = 0, x = 0, y = 0, width = 0, height = 0, cx = 0, cy = 0;
        if (!GetWindowSensorInfo(W, H, mode) || !GetWindowByWindowParam(x, y, width, height, cx, cy))
            return {-1, -1};
        const bool wholeArea = L == (W * sx + 32768) / 65536 && M == (H * sy + 32768) / 65536;
        if (!wholeArea) {
            if (doc->GetParamText(kReadoutSwitch) == "ON" && doc->IsView()) {
                win::RECT r;
                if (width <= 0 || height <= 0 || !doc->MapFrameToLive(live, L, M, r))
                    return {-1, -1};
                mark.y = r.top + (r.bottom - r.top + 1) * (H / 2 - y) / height;
                mark.x = r.left + (r.right - r.left + 1) * (W / 2 - x) / width;
            } else {
                mark.x = static_cast<win::LONG>((sx * (cx - ox) + 32768) / 65536);
                mark.y = static_cast<win::LONG>(((cy - oy) * sy + 32768) / 65536);
            }
        }
    } else {
        mark = {static_cast<win::LONG>(Field(live, 10)), static_cast<win::LONG>(Field(live, 11))};
    }
    if (mark.x < 0 || mark.y < 0)
        return {-1, -1};
    mark = TurnMarker(mark, doc->GetRotationAngle(), L, M);
    return MirrorMarker(mark, L, M, doc->IsReversedTopBottom(), doc->IsReversedLeftRight());
}

void CSarnV5View::DrawImageOverlay(QPainter& painter)
{
    CSarnV5Doc* doc = GetV5Document();
    const BmpDspControl& control = Control();
    if (!doc || !doc->IsConnected() || !control.hasBitmap || doc->GetLiveInfoText().empty())
        return;
    const bool single = !doc->IsMultiChip();
    win::RECT imageRect;
    win::RECT clientRect;
    control.GetDisplayRects(imageRect, clientRect);

    const win::POINT mark = GetMarkerPosition();
    if (mark.x >= 0 && mark.y >= 0 && doc->IsReticleOn() && single)
        Reticle().DrawAt(painter, control.ImageToClient(mark, true), clientRect);

    // The full-resolution image carries no zoom of its own.
    if (doc->Host().LiveZoomLabelEnabled() && doc->IsFullResRequestOff() && single) {
        DrawZoomLabel(painter, *doc, control.ImageToClient({0, 0}, true), clientRect.right - clientRect.left,
                      clientRect.bottom - clientRect.top);
    }

    if (doc->GetParamText(kReadoutSwitch) == "ON" && doc->IsView() && doc->Host().LiveSwitchOn() && single) {
        const int32_t L = control.imageSize.cx;
        const int32_t M = control.imageSize.cy;
        camsdk::CLiveData live;
        live.SetText(doc->GetLiveInfoText());
        win::RECT r;
        if (doc->MapFrameToLive(live, L, M, r)) {
            painter.setPen(QPen(Qt::red, 1));
            DrawImageOutline(painter, r);
        }
    }

    // The camera's image area as the live picture holds it, in black.
    if (doc->Host().LiveSwitchOn()) {
        camsdk::CLiveData live;
        live.SetText(doc->GetLiveInfoText());
        painter.setPen(QPen(Qt::black, 1));
        DrawImageOutline(painter, ImageAreaInLive(live));
    }
}

void CSarnV5View::DrawImageOutline(QPainter& painter, const win::RECT& r)
{
    const BmpDspControl& control = Control();
    const win::RECT bitmap{0, 0, control.imageSize.cx, control.imageSize.cy};
    const win::POINT corners[][2] = {{{r.left, r.top}, {r.left, r.bottom}},
                                     {{r.left, r.bottom}, {r.right, r.bottom}},
                                     {{r.right, r.top}, {r.right, r.bottom}},
                                     {{r.left, r.top}, {r.right, r.top}}};
    for (const auto& edge : corners) {
        win::POINT a = edge[0];
        win::POINT b = edge[1];
        if (!ClipAxisLineToRect(bitmap, a, b))
            continue;
        const win::POINT ca = control.ImageToClient(a, true);
        // The end moves one pixel past the last it covers.
        const win::POINT cb = control.ImageToClient({b.x + 1, b.y + 1}, true);
        if (a.x == b.x)
            painter.drawLine(ca.x, ca.y, ca.x, cb.y - 1);
        else
            painter.drawLine(ca.x, ca.y, cb.x - 1, ca.y);
    }
}

win::RECT CSarnV5View::ImageAreaInLive(const camsdk::CLiveData& live)
{
    // Fields 4 and 5: the area's size; 6 and 7: where the live picture
    // starts in it; 8 and 9: the scale from the area to the picture (1/65536).
    const long long width = Field(live, 4), height = Field(live, 5);
    const long long ox = Field(live, 6), oy = Field(live, 7), sx = Field(live, 8), sy = Field(live, 9);
    const auto scaled = [](long long v, long long scale) {
        return static_cast<win::LONG>((v * scale + (v >= 0 ? 32768 : -32768)) / 65536);
    };
    return {scaled(-ox, sx), scaled(-oy, sy), scaled(width - ox, sx) - 1, scaled(height - oy, sy) - 1};
}
