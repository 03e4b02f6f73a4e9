#pragma once

// The drawing target of the superimposed information and the event markers:
// a small GDI-like surface over a QPainter on a QImage, so the same drawing
// runs on the shown frame and, without any window, on a converted frame.
// It keeps the few GDI rules that the picture depends on to the pixel:
// rectangles exclude their right and bottom edges, a line excludes its end
// point, a single text line is centred and cut with "..." at its end, and
// colours are 0x00BBGGRR values, where 1 << 24 means "nothing" (a
// transparent text background, or no pen or brush). Texts need a
// QGuiApplication: fonts come from the platform's font database.

#include "platform/win/Types.h"

#include <QImage>
#include <QPainter>

#include <span>
#include <string>


inline constexpr win::COLORREF kSpiTransparent = 1u << 24;

// A logical font as GDI describes one: a positive height is the cell height
// (ascent plus descent), a negative one the character height, 0 a default.
struct SiFont {
    int32_t height = 0;
    int32_t weight = 400; // 0 reads as normal
    bool italic = false;
    std::string faceName = "Arial";
    friend bool operator==(const SiFont&, const SiFont&) = default;
};

// How DrawText places its text.
enum SpiTextFlags : unsigned {
    kSpiTextCentred = 1u,     // one line, centred both ways
    kSpiTextEndEllipsis = 2u, // a line too wide for the box ends in "..."
    kSpiTextWordBreak = 4u,   // several lines, broken between words, from the top left
};

class SpiPainter {
public:
    // Paints on `image`, which must outlive the painter. An image QPainter
    // cannot paint on (null, 8-bit indexed) gives a painter that draws nothing.
    explicit SpiPainter(QImage& image);
    ~SpiPainter();
    SpiPainter(const SpiPainter&) = delete;
    SpiPainter& operator=(const SpiPainter&) = delete;

    bool IsValid() const { return painter_.isActive(); }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The font a line drawn "in the target's current font" starts from. A
    // fresh target holds the bold system font.
    const SiFont& CurrentFont() const { return currentFont_; }

    // Constant alpha of everything drawn after it, 0..255 (255 opaque).
    void SetAlpha(int alpha);

    void FillRect(const win::RECT& rect, win::COLORREF color);
    // A one-pixel line from `from` up to, not including, `to`.
    void DrawLine(win::POINT from, win::POINT to, win::COLORREF color);
    // Outline in `pen` (one pixel) inside the box, filled with `brush`.
    void DrawEllipse(const win::RECT& box, win::COLORREF pen, win::COLORREF brush);
    void DrawPolygon(std::span<const win::POINT> points, win::COLORREF pen, win::COLORREF brush);
    // Text clipped to the box; `back` fills the text's own cells unless it is
    // kSpiTransparent.
    void DrawText(const std::string& text, const win::RECT& box, const SiFont& font, win::COLORREF color,
                  win::COLORREF back, unsigned flags);
    // FillRect(box, back), then DrawText(text, box, font, color, back, flags).
    void FillTextBox(const win::RECT& box, win::COLORREF back, const std::string& text, const SiFont& font,
                     win::COLORREF color, unsigned flags);
    // The picture at its own size with its top-left corner at (x, y).
    void DrawImage(int x, int y, const QImage& picture);

    // GetTextExtentPoint32: advance width and cell height of one line.
    static win::SIZE MeasureText(const std::string& text, const SiFont& font);

private:
    // Opaque fills of the common frame formats go straight to memory: a
    // frame's rows of boxes are most of what is drawn, and QPainter converts
    // every span of a BGR888 image to and fro.
    bool FillDirect(const win::RECT& rect, win::COLORREF color);
    // Copies a picture of the frame's format into the frame's memory, clipped to the frame.
    void CopyDirect(int x, int y, const QImage& tile);

    QPainter painter_;
    uchar* bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    int bytesPerPixel_ = 0;
    QImage::Format format_ = QImage::Format_Invalid;
    bool opaque_ = true;
    int width_ = 0;
    int height_ = 0;
    SiFont currentFont_{.height = 16, .weight = 700};
};
