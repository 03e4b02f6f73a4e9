#pragma once

// The histogram display: red, green and blue level counts drawn as coloured
// bars into a 16-colour 256 x 256 picture (overlapping bars mix their
// colours), with the luminance counts drawn into a second picture and
// blended over it. Both pictures are drawn once per data change; painting
// only stretches and blends them.

#include "libs/tone/DibRows.h"
#include "libs/tone/HistogramCounts.h"
#include "platform/win/Types.h"

#include <cstdint>

#include <QImage>
#include <QWidget>

namespace tone {

class CHistgramWnd : public QWidget {
    Q_OBJECT
public:
    enum Channel : int { Luminance = 1, Red = 2, Green = 4, Blue = 8 };

    explicit CHistgramWnd(QWidget* parent = nullptr);

    // Counts a picture on this thread, draws both pictures and repaints.
    void SetBitmapData(ConstDibRows image, int width, int height);
    // Counts the luminance levels of a plane of 16-bit samples, each clamped
    // to low..high, leaving out `margin` pixels at every edge; draws nothing.
    // Throws Range<unsigned short>::illegal for low above high.
    void SetPlaneData(int width, int height, const uint16_t* samples, uint16_t low, uint16_t high);
    // Takes counts made elsewhere (a conversion on another thread).
    void SetCounts(const HistogramCounts& counts);

    void DrawLuminance(win::COLORREF colour);
    void DrawColour();
    // Both pictures from the current counts, then a repaint.
    void Redraw();

    int channelMask = Luminance | Red | Green | Blue;
    // Border in pixels that SetPlaneData leaves out, and the range of plane
    // levels it accepts; set by the owner.
    int margin = 0;
    uint16_t lowLevel = 0;
    uint16_t highLevel = 0;

    const HistogramCounts& Counts() const { return counts_; }
    const QImage& LuminanceImage() const { return luminance_; }
    const QImage& ColourImage() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Draws the histogram into the painter's whole client area.
    void PaintHistogram(QPainter& painter);

    win::COLORREF histY_ = 0;

private:
    void CreateBitmaps();

    HistogramCounts counts_;
    QImage luminance_;
    QImage colour_;
    win::COLORREF background_ = 0;
    int barHeightDivisor_ = 1;
    int barWidth_ = 1;
};

} // namespace tone
