// The layout window's pointer over what it paints, in the running program
// over a four-pane test of small movies: every pane's image and every handle
// of the trimming area are found in a grab of the view (by their pixels, not
// by the layout's maths), and the pointer there reads that image pixel on the
// status bar and takes that handle. Each case runs with the window made
// smaller after it was shown larger: a picture made for a room that a scroll
// bar took a strip of must not shift what the pointer hits.

#include "RunningProgram.h"

#include "app/ui/MainFrame.h"
#include "filedocs/FileCtrlDoc.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "overlay/AnnotationItem.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"
#include "platform/ui/StatusPanes.h"
#include "strings/StringIds.h"

#include "SampleRecordings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using program_test::RunningProgram;

constexpr int kWidth = 96;
constexpr int kHeight = 72;
// A frame whose moving bar and number stand inside the picture: its edge
// pixels are the gradient's (green 32, blue from 64), found nowhere else.
constexpr int kShownFrame = 15;

void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

bool IsImagePixel(QRgb c) { return qGreen(c) == 32 && qBlue(c) >= 64 && qRed(c) < 128; }

// One window size, reached from a larger one, and the panes' display mode.
struct WindowCase {
    const char* name;
    QSize before;
    QSize frame;
    uint32_t paneMode; // a command on every pane, 0 none (fitted)
    int wheel = 0;     // then the wheel over each pane's image, in notches
};

std::vector<QRect> DrawnImages(const QImage& grab);

struct PointerLayout {
    // Scaled to the nearest pixel, so that a pixel drawn is an image pixel.
    explicit PointerLayout(const WindowCase& c) : program("[OPTION]\nTHUMB_IMAGE_PRI=0\n")
    {
        if (!program.Started())
            return;
        const std::string folder = program.Path("Test_Pointer");
        std::filesystem::create_directories(folder);
        sample::AviOptions movie;
        movie.width = kWidth;
        movie.height = kHeight;
        movie.frames = 30;
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(sample::WriteAvi(folder + "/m" + std::to_string(i) + ".avi", movie));
        if (program.Tests().OpenTestFolder(4, folder, -1) != 1)
            return;
        Settle();
        frame = program.Tests().LayoutFrame();
        if (!frame)
            return;
        frame->showNormal();
        frame->resize(c.before);
        Settle();
        frame->resize(c.frame);
        Settle();
        Layout().SetCurFrame(BlockFrame(0, kShownFrame));
        Settle();
        if (c.paneMode != 0)
            program.Command(c.paneMode);
        View().RefreshPanes(true);
        Settle();
        if (c.wheel != 0) {
            for (const QRect& image : DrawnImages(Grab())) {
                QWidget* port = View().viewport();
                const QPoint at = image.center();
                QWheelEvent event(at, port->mapToGlobal(at), {}, {0, 120 * c.wheel}, Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(port, &event);
            }
            Settle();
        }
        steady = WaitForSteadyPicture();
    }
    // Until every pane shows the frame it stands at and two grabs a while
    // apart are alike: a slower machine may still be drawing what the steps
    // above asked for, however long it takes. A picture that never settles
    // keeps the test here until its time-out fails it.
    bool WaitForSteadyPicture()
    {
        QImage last;
        for (;;) {
            Settle();
            bool shown = true;
            for (int pane = 0; pane < 4 && shown; ++pane) {
                const CFileCtrlDoc* doc = Pane(pane);
                const ShownPicturePtr picture = doc ? doc->GetShownPicture() : nullptr;
                shown = picture && picture->position == doc->GetCurFrame();
            }
            const QImage now = Grab();
            if (shown && now == last)
                return true;
            last = now;
        }
    }
    // Where the layout places each pane's image and what the grab shows at
    // its first column: said beside a failed row.
    std::string Placement(const QImage& grab) const
    {
        std::string text;
        const LiveBackParam layout = Layout().GetImageLayout();
        for (int pane = 0; pane < 4; ++pane) {
            const PixelRect r = layout.GetImageRect(pane);
            const CFileCtrlDoc* doc = Pane(pane);
            const ShownPicturePtr picture = doc ? doc->GetShownPicture() : nullptr;
            text += " | pane " + std::to_string(pane) + " image (" + std::to_string(r.left) + ", " +
                    std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
            if (picture)
                text += " frame " + std::to_string(picture->position.frame);
            for (const int x : {r.left - 1, r.left, r.left + 1}) {
                const QPoint at(x, (r.top + r.bottom) / 2);
                if (grab.valid(at))
                    text += QString::asprintf(" %06X", grab.pixel(at) & 0xFFFFFF).toStdString();
            }
        }
        return text;
    }
    CThumbnailDoc& Layout() const { return frame->Layout(); }
    CThumbnailView& View() const { return *frame->LayoutView(); }
    CFileCtrlDoc* Pane(int pane) const { return dynamic_cast<CFileCtrlDoc*>(Layout().GetLayoutPaneDoc(pane)); }
    QImage Grab() const { return View().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QWidget* port = View().viewport();
        QMouseEvent event(type, at, port->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(port, &event);
    }
    QString Status(uint32_t pane)
    {
        program.MainFrame().Status().Update();
        const QLabel* label = program.MainFrame().Status().Pane(pane);
        return label ? label->text() : QString();
    }
    std::string Where() const
    {
        const QSize v = View().viewport()->size();
        return "view port " + std::to_string(v.width()) + " x " + std::to_string(v.height());
    }

    RunningProgram program;
    CThumbnailChildFrame* frame = nullptr;
    bool steady = false;
};

// The drawn images' extents in a grab, one per quarter of the picture (pane
// 0 top left, 1 top right, 2 bottom left, 3 bottom right).
std::vector<QRect> DrawnImages(const QImage& grab)
{
    std::vector<QRect> boxes(4);
    for (int y = 0; y < grab.height(); ++y) {
        for (int x = 0; x < grab.width(); ++x) {
            if (!IsImagePixel(grab.pixel(x, y)))
                continue;
            const int pane = (x >= grab.width() / 2 ? 1 : 0) + (y >= grab.height() / 2 ? 2 : 0);
            boxes[static_cast<size_t>(pane)] |= QRect(x, y, 1, 1);
        }
    }
    return boxes;
}

// The centres of the white squares framed in black that the trimming area's
// handles are drawn as, in the grab's pixels.
std::vector<QPoint> DrawnHandles(const QImage& grab, const QRect& within)
{
    const auto white = [&](int x, int y) { return grab.valid(x, y) && (grab.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; };
    const auto black = [&](int x, int y) { return grab.valid(x, y) && (grab.pixel(x, y) & 0xFFFFFF) == 0; };
    std::vector<QPoint> centres;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            // The square's top-left white pixel, in the ring's corner.
            if (!white(x, y) || !black(x - 1, y) || !black(x, y - 1) || !black(x - 1, y - 1))
                continue;
            int right = x;
            while (white(right + 1, y) && black(right + 1, y - 1))
                ++right;
            int bottom = y;
            while (white(x, bottom + 1) && black(x - 1, bottom + 1))
                ++bottom;
            const int w = right - x + 1;
            if (w != bottom - y + 1 || w < 4 || w > 16)
                continue;
            bool handle = true;
            for (int v = y; v <= bottom; ++v)
                for (int u = x; u <= right; ++u)
                    handle = handle && white(u, v);
            for (int u = x - 1; u <= right + 1; ++u)
                handle = handle && black(u, y - 1) && black(u, bottom + 1);
            for (int v = y - 1; v <= bottom + 1; ++v)
                handle = handle && black(x - 1, v) && black(right + 1, v);
            if (handle)
                centres.push_back({(x - 1 + right + 1) / 2, (y - 1 + bottom + 1) / 2});
        }
    }
    return centres;
}

// The eight handles in their codes' order (0 top left .. 8 bottom right,
// without the undrawn centre 4), or none when not eight were found.
std::vector<QPoint> HandlesInOrder(std::vector<QPoint> found)
{
    if (found.size() != 8)
        return {};
    // Rows of three, two (the left and right edges' middles) and three.
    std::sort(found.begin(), found.end(),
              [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    return found;
}

class LayoutPointerTest : public ::testing::TestWithParam<WindowCase> {};

// The status bar's X and Y at the first and last drawn column and row of
// every pane read the image's first and last pixel, and its colour the pixel
// drawn there; a pixel of background beside the image reads no colour.
TEST_P(LayoutPointerTest, TheReadOutAtAPanesDrawnEdgesIsTheImagesEdgePixel)
{
    PointerLayout open(GetParam());
    ASSERT_NE(open.frame, nullptr);
    EXPECT_TRUE(open.steady) << "the picture kept changing, " << open.Where();
    const QImage grab = open.Grab();
    const std::vector<QRect> images = DrawnImages(grab);
    const QRegularExpression number("X : (-?[0-9.]+).*Y : (-?[0-9.]+)");
    for (int pane = 0; pane < 4; ++pane) {
        const QRect drawn = images[static_cast<size_t>(pane)];
        ASSERT_FALSE(drawn.isEmpty()) << pane << " " << open.Where();
        if (GetParam().wheel != 0)
            EXPECT_EQ(open.Layout().GetImageLayout().panes[static_cast<size_t>(pane)].mode, LiveDrawCamParam::Zoomed)
                << "the wheel zoomed pane " << pane;
        const QPoint middle = drawn.center();
        const struct {
            const char* edge;
            QPoint at;
            int imageX; // -1: not looked at
            int imageY;
        } rows[] = {
            {"first column", {drawn.left(), middle.y()}, 0, -1},
            {"last column", {drawn.right(), middle.y()}, kWidth - 1, -1},
            {"first row", {middle.x(), drawn.top()}, -1, 0},
            {"last row", {middle.x(), drawn.bottom()}, -1, kHeight - 1},
            {"top left corner", drawn.topLeft(), 0, 0},
            {"bottom right corner", drawn.bottomRight(), kWidth - 1, kHeight - 1},
        };
        for (const auto& row : rows) {
            const std::string what = "pane " + std::to_string(pane) + " " + row.edge + " at (" +
                                     std::to_string(row.at.x()) + ", " + std::to_string(row.at.y()) + "), " +
                                     open.Where() + open.Placement(grab);
            open.Mouse(QEvent::MouseMove, row.at, Qt::NoButton);
            const QString point = open.Status(IDS_PANE_POINTER);
            const QRegularExpressionMatch m = number.match(point);
            ASSERT_TRUE(m.hasMatch()) << point.toStdString() << " " << what;
            const double x = m.captured(1).toDouble();
            // Y counts from the picture's bottom edge.
            const double y = kHeight - m.captured(2).toDouble();
            if (row.imageX >= 0)
                EXPECT_EQ(static_cast<int>(std::floor(x)), row.imageX) << point.toStdString() << " " << what;
            if (row.imageY >= 0)
                EXPECT_EQ(static_cast<int>(std::floor(y + 1e-9)), row.imageY) << point.toStdString() << " " << what;
            const QRgb shown = grab.pixel(row.at);
            EXPECT_EQ(open.Status(IDS_PANE_COLOR).toStdString(),
                      QString::asprintf("  R : %03d  G : %03d  B : %03d  ", qRed(shown), qGreen(shown), qBlue(shown))
                          .toStdString())
                << what;
        }
        for (const QPoint beside : {QPoint(drawn.left() - 1, middle.y()), QPoint(drawn.right() + 1, middle.y()),
                                    QPoint(middle.x(), drawn.top() - 1), QPoint(middle.x(), drawn.bottom() + 1)}) {
            if ((grab.pixel(beside) & 0xFFFFFF) != 0xC0C0C0)
                continue;
            open.Mouse(QEvent::MouseMove, beside, Qt::NoButton);
            EXPECT_TRUE(open.Status(IDS_PANE_COLOR).contains("---"))
                << "pane " << pane << " beside at (" << beside.x() << ", " << beside.y() << ") " << open.Where();
        }
    }
}

// Each handle of the trimming area, pressed at its drawn centre and dragged
// inwards, moves the edges it stands on by the drag in image pixels and no
// other edge; a press inside the area away from the handles moves the whole.
TEST_P(LayoutPointerTest, EveryTrimmingHandlePressedWhereItIsDrawnResizesTheArea)
{
    PointerLayout open(GetParam());
    ASSERT_NE(open.frame, nullptr);
    EXPECT_TRUE(open.steady) << "the picture kept changing, " << open.Where();
    // Where the images are drawn, before the shade around the area hides
    // their edges.
    const std::vector<QRect> images = DrawnImages(open.Grab());
    ASSERT_TRUE(open.program.Command(kCmdEditTrimming));
    const win::RECT start{24, 18, 72, 54};
    for (int pane = 0; pane < 4; ++pane)
        open.Pane(pane)->SetTrimRect(start);
    open.View().RefreshPanes(true);
    Settle();
    const QImage first = open.Grab();
    if (const char* folder = std::getenv("VARIR_SCREENSHOT_DIR"))
        first.save(QString(folder) + "/trim-" + GetParam().name + ".png");
    // Rows: the handle's code, which edges it moves (left, top, right,
    // bottom) and the drag's direction in the view.
    const struct {
        int handle;
        bool left, top, right, bottom;
        int dx, dy;
    } handles[] = {
        {0, true, true, false, false, 1, 1},  {1, false, true, false, false, 0, 1},
        {2, false, true, true, false, -1, 1}, {3, true, false, false, false, 1, 0},
        {5, false, false, true, false, -1, 0}, {6, true, false, false, true, 1, -1},
        {7, false, false, false, true, 0, -1}, {8, false, false, true, true, -1, -1},
    };
    constexpr int kDrag = 12; // view pixels
    for (int pane = 0; pane < 4; ++pane) {
        const QRect drawn = images[static_cast<size_t>(pane)];
        ASSERT_FALSE(drawn.isEmpty()) << pane;
        // View pixels per image pixel, as drawn.
        const double scale = static_cast<double>(drawn.width()) / kWidth;
        const std::vector<QPoint> centres = HandlesInOrder(DrawnHandles(first, drawn.adjusted(-8, -8, 8, 8)));
        ASSERT_EQ(centres.size(), 8u) << "pane " << pane << " " << open.Where();
        for (size_t i = 0; i < std::size(handles); ++i) {
            const auto& h = handles[i];
            const std::string what = "pane " + std::to_string(pane) + " handle " + std::to_string(h.handle) + " at (" +
                                     std::to_string(centres[i].x()) + ", " + std::to_string(centres[i].y()) + "), " +
                                     open.Where();
            open.Pane(pane)->SetTrimRect(start);
            open.View().RefreshPanes(true);
            const QPoint to = centres[i] + QPoint(h.dx, h.dy) * kDrag;
            open.Mouse(QEvent::MouseButtonPress, centres[i], Qt::LeftButton);
            open.Mouse(QEvent::MouseMove, centres[i] + (to - centres[i]) / 2, Qt::LeftButton);
            open.Mouse(QEvent::MouseMove, to, Qt::LeftButton);
            open.Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
            const win::RECT r = open.Pane(pane)->GetTrimRect();
            const double moved = kDrag / scale;
            const auto expect = [&](const char* edge, int32_t now, int32_t was, bool moves, int sign) {
                if (!moves) {
                    EXPECT_EQ(now, was) << edge << " " << what;
                    return;
                }
                EXPECT_NEAR(now - was, sign * moved, 1.0) << edge << " " << what;
            };
            expect("left", r.left, start.left, h.left, h.dx);
            expect("top", r.top, start.top, h.top, h.dy);
            expect("right", r.right, start.right, h.right, h.dx);
            expect("bottom", r.bottom, start.bottom, h.bottom, h.dy);
        }
        // The body: a press between the handles moves the area as a whole.
        open.Pane(pane)->SetTrimRect(start);
        open.View().RefreshPanes(true);
        const QPoint body((centres[0].x() + centres[1].x()) / 2, (centres[0].y() + centres[3].y()) / 2);
        open.Mouse(QEvent::MouseButtonPress, body, Qt::LeftButton);
        open.Mouse(QEvent::MouseMove, body + QPoint(kDrag, kDrag), Qt::LeftButton);
        open.Mouse(QEvent::MouseButtonRelease, body + QPoint(kDrag, kDrag), Qt::NoButton);
        const win::RECT r = open.Pane(pane)->GetTrimRect();
        EXPECT_NEAR(r.left - start.left, kDrag / scale, 1.0) << "pane " << pane << " body";
        EXPECT_EQ(r.right - r.left, start.right - start.left) << "pane " << pane << " body";
        EXPECT_EQ(r.bottom - r.top, start.bottom - start.top) << "pane " << pane << " body";
    }
}

// An annotation box pressed just inside its drawn right edge (between the
// handles an object has there) is taken and dragged by as many pixels as the
// pointer moved.
TEST_P(LayoutPointerTest, AnAnnotationPressedJustInsideItsDrawnEdgeFollowsTheDrag)
{
    PointerLayout open(GetParam());
    ASSERT_NE(open.frame, nullptr);
    EXPECT_TRUE(open.steady) << "the picture kept changing, " << open.Where();
    std::vector<COverlayRect*> boxes;
    for (int pane = 0; pane < 4; ++pane) {
        AnnotationItem item;
        item.X = 40;
        item.Y = 30;
        item.Width = 50;
        item.Height = 30;
        item.Text.clear();
        item.BGColor = 0x00FF00;
        item.BorderThickness = 0;
        std::unique_ptr<COverlayRect> box = CreateAnnotationOverlay(item, kManualAnnotationName);
        box->visible = 1;
        boxes.push_back(box.get());
        open.Layout().EditPaneOverlayList(pane)->Add(std::move(box));
    }
    open.View().RefreshPanes(true);
    EXPECT_TRUE(open.WaitForSteadyPicture()) << open.Where();
    const QImage grab = open.Grab();
    const QPoint drag(15, 10);
    for (int pane = 0; pane < 4; ++pane) {
        QRect drawn;
        for (int y = 0; y < grab.height(); ++y)
            for (int x = 0; x < grab.width(); ++x)
                if ((x >= grab.width() / 2) == (pane % 2 == 1) && (y >= grab.height() / 2) == (pane >= 2) &&
                    (grab.pixel(x, y) & 0xFFFFFF) == 0x00FF00)
                    drawn |= QRect(x, y, 1, 1);
        ASSERT_FALSE(drawn.isEmpty()) << "pane " << pane << " " << open.Where();
        const win::POINT before = boxes[static_cast<size_t>(pane)]->shape.GetTopLeft();
        const QPoint at(drawn.right() - 2, drawn.top() + drawn.height() / 4);
        open.Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        open.Mouse(QEvent::MouseMove, at + drag, Qt::LeftButton);
        open.Mouse(QEvent::MouseButtonRelease, at + drag, Qt::NoButton);
        const win::POINT after = boxes[static_cast<size_t>(pane)]->shape.GetTopLeft();
        EXPECT_EQ(after.x - before.x, drag.x()) << "pane " << pane << " pressed at (" << at.x() << ", " << at.y()
                                                << ") box drawn (" << drawn.left() << ", " << drawn.top() << ")-("
                                                << drawn.right() << ", " << drawn.bottom() << ") " << open.Where()
                                                << open.Placement(grab);
        EXPECT_EQ(after.y - before.y, drag.y()) << "pane " << pane << " " << open.Where();
    }
}

// The view's picture is made for the whole view: no scroll bar takes a
// strip of it, so nothing is left for the picture to be placed in.
TEST_P(LayoutPointerTest, ThePictureFillsTheViewWithoutScrollBars)
{
    PointerLayout open(GetParam());
    ASSERT_NE(open.frame, nullptr);
    EXPECT_TRUE(open.steady) << "the picture kept changing, " << open.Where();
    const std::shared_ptr<const Bitmap> picture = open.Layout().GetBitmap();
    ASSERT_TRUE(picture);
    EXPECT_EQ(QSize(picture->width(), picture->height()), open.View().viewport()->size()) << open.Where();
    EXPECT_EQ(open.View().viewport()->size(), open.View().contentsRect().size()) << open.Where();
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, LayoutPointerTest,
    ::testing::Values(WindowCase{"Fitted", {700, 560}, {660, 520}, 0},
                      WindowCase{"FittedSmallerOddSize", {660, 520}, {517, 411}, 0},
                      WindowCase{"ActualSize", {700, 560}, {623, 487}, kCmdActualSize},
                      WindowCase{"ZoomedOut", {660, 520}, {590, 450}, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
