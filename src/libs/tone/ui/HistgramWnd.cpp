#include "libs/tone/ui/HistgramWnd.h"

#include "common/Range.h"
#include "libs/tone/ToneSettings.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace tone {

namespace {

constexpr int side = 256;
// The luminance picture is blended over the colour bars at 89 of 255.
constexpr double luminanceOpacity = 0x59 / 255.0;

QRgb ToRgb(win::COLORREF c)
{
    return qRgb(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c));
}

} // namespace

CHistgramWnd::CHistgramWnd(QWidget* parent) : QWidget(parent)
{
    CreateBitmaps();
}

void CHistgramWnd::CreateBitmaps()
{
    const ToneSettings s = CurrentToneSettings();
    background_ = s.backCol;
    histY_ = s.histY;
    barHeightDivisor_ = std::max(s.histHigh, 1);
    barWidth_ = std::max(s.histWidth, 1);
    luminance_ = QImage(side, side, QImage::Format_RGB32);
    luminance_.fill(ToRgb(background_));
    colour_ = QImage(side, side, QImage::Format_Indexed8);
    // Index = sum of the bits of the channels whose bar covers the pixel:
    // red 1, green 2, blue 4.
    QList<QRgb> palette(16, qRgb(0, 0, 0));
    const win::COLORREF colours[8] = {s.backCol, s.histR, s.histG, s.histRG, s.histB, s.histRB, s.histGB, s.histRGB};
    for (int i = 0; i < 8; ++i)
        palette[i] = ToRgb(colours[i]);
    colour_.setColorTable(palette);
    colour_.fill(0);
}

void CHistgramWnd::SetBitmapData(ConstDibRows image, int width, int height)
{
    counts_.Count(image, width, height, barHeightDivisor_);
    Redraw();
}

void CHistgramWnd::SetPlaneData(int width, int height, const uint16_t* samples, uint16_t low, uint16_t high)
{
    counts_ = HistogramCounts{};
    counts_.samples = width * height;
    counts_.verticalDivisor = std::max(counts_.samples / 10240, 1);
    if (low > high)
        throw Range<unsigned short>::illegal();
    // The counts hold 1024 levels; a higher level counts in the last.
    const int top = static_cast<int>(counts_.luminance.size()) - 1;
    for (int row = margin; row < height - margin; ++row)
        for (int column = margin; column < width - margin; ++column) {
            const int level = std::clamp<int>(samples[row * width + column], low, high);
            ++counts_.luminance[std::min(level, top)];
        }
}

void CHistgramWnd::SetCounts(const HistogramCounts& counts)
{
    counts_ = counts;
    Redraw();
}

void CHistgramWnd::Redraw()
{
    DrawColour();
    DrawLuminance(histY_);
    update();
}

void CHistgramWnd::DrawLuminance(win::COLORREF colour)
{
    luminance_.fill(ToRgb(background_));
    if (!(channelMask & Luminance))
        return;
    const QRgb rgb = ToRgb(colour);
    const int divisor = std::max(counts_.verticalDivisor, 1);
    for (int first = 0; first < side; first += barWidth_) {
        const int last = std::min(first + barWidth_, side) - 1;
        const int levels = last - first + 1;
        int64_t sum = 0;
        for (int x = first; x <= last; ++x)
            sum += counts_.luminance[x];
        const int64_t h = sum / (static_cast<int64_t>(divisor) * levels);
        // A line from the bottom edge up to, not including, the bar's top.
        const int top = static_cast<int>(std::max<int64_t>(0, side - h)) + 1;
        for (int x = first; x <= last; ++x)
            for (int y = top; y < side; ++y)
                luminance_.setPixel(x, y, rgb);
    }
}

void CHistgramWnd::DrawColour()
{
    colour_.fill(0);
    const struct {
        int channel;
        int bit;
        const std::array<int32_t, 256>* counts;
    } channels[] = {{Red, 1, &counts_.red}, {Green, 2, &counts_.green}, {Blue, 4, &counts_.blue}};
    const int divisor = std::max(counts_.verticalDivisor, 1);
    for (const auto& c : channels) {
        if (!(channelMask & c.channel))
            continue;
        for (int first = 0; first < side; first += barWidth_) {
            const int last = std::min(first + barWidth_, side) - 1;
            const int levels = last - first + 1;
            int64_t sum = 0;
            for (int x = first; x <= last; ++x)
                sum += (*c.counts)[x];
            const int n = static_cast<int>(std::min<int64_t>(sum / (static_cast<int64_t>(levels) * divisor), side));
            for (int x = first; x <= last; ++x)
                for (int row = 0; row < n; ++row) {
                    uchar* pixel = colour_.scanLine(side - 1 - row) + x;
                    *pixel = static_cast<uchar>(*pixel | c.bit);
                }
        }
    }
}

void CHistgramWnd::PaintHistogram(QPainter& painter)
{
    const QRect area = rect();
    painter.drawImage(area, colour_);
    painter.setOpacity(luminanceOpacity);
    painter.drawImage(area, luminance_);
    painter.setOpacity(1.0);
}

void CHistgramWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintHistogram(painter);
}

} // namespace tone
