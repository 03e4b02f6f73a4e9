#include "overlay/SpiPainter.h"

#include "overlay/OverlayDrawing.h"
#include "overlay/SpiTextCache.h"

#include <QFontMetrics>
#include <QImage>
#include <QPolygon>
#include <QRect>

#include <algorithm>
#include <cstring>

namespace {

QColor ToQColor(win::COLORREF color)
{
    return QColor(win::GetRValue(color), win::GetGValue(color), win::GetBValue(color));
}

QRect ToQRect(const win::RECT& rect)
{
    // QRect's right() is inclusive; building it from a width keeps the GDI edge.
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

} // namespace

SpiPainter::SpiPainter(QImage& image)
{
    if (!image.isNull() && image.format() != QImage::Format_Indexed8 && image.format() != QImage::Format_Mono &&
        image.format() != QImage::Format_MonoLSB) {
        if (image.format() == QImage::Format_BGR888 || image.format() == QImage::Format_RGB32) {
            bits_ = image.bits();
            bytesPerLine_ = image.bytesPerLine();
            bytesPerPixel_ = image.format() == QImage::Format_BGR888 ? 3 : 4;
            format_ = image.format();
        }
        if (!painter_.begin(&image)) {
            bits_ = nullptr;
            return;
        }
        width_ = image.width();
        height_ = image.height();
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
    }
}

SpiPainter::~SpiPainter()
{
    if (painter_.isActive())
        painter_.end();
}

void SpiPainter::SetAlpha(int alpha)
{
    if (!IsValid())
        return;
    alpha = std::clamp(alpha, 0, 255);
    painter_.setOpacity(alpha / 255.0);
    opaque_ = alpha == 255;
}

void SpiPainter::FillRect(const win::RECT& rect, win::COLORREF color)
{
    if (!IsValid() || color == kSpiTransparent || rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    if (!FillDirect(rect, color))
        painter_.fillRect(ToQRect(rect), ToQColor(color));
}

bool SpiPainter::FillDirect(const win::RECT& rect, win::COLORREF color)
{
    if (bits_ == nullptr || !opaque_)
        return false;
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.right, width_);
    const int bottom = std::min(rect.bottom, height_);
    if (left >= right || top >= bottom)
        return true;
    const uint8_t r = win::GetRValue(color);
    const uint8_t g = win::GetGValue(color);
    const uint8_t b = win::GetBValue(color);
    for (int y = top; y < bottom; ++y) {
        uchar* p = bits_ + y * bytesPerLine_ + static_cast<qsizetype>(left) * bytesPerPixel_;
        if (bytesPerPixel_ == 3) {
            // Blue, green, red in memory, as a DIB row.
            for (int x = left; x < right; ++x, p += 3) {
                p[0] = b;
                p[1] = g;
                p[2] = r;
            }
        } else {
            const uint32_t pixel = 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
            std::fill_n(reinterpret_cast<uint32_t*>(p), right - left, pixel);
        }
    }
    return true;
}

void SpiPainter::DrawLine(win::POINT from, win::POINT to, win::COLORREF color)
{
    if (!IsValid() || color == kSpiTransparent)
        return;
    ::DrawLine(painter_, from, to, color, 1);
}

void SpiPainter::DrawEllipse(const win::RECT& box, win::COLORREF pen, win::COLORREF brush)
{
    if (!IsValid() || box.right - box.left < 2 || box.bottom - box.top < 2)
        return;
    painter_.setPen(pen == kSpiTransparent ? QPen(Qt::NoPen) : QPen(ToQColor(pen), 0));
    painter_.setBrush(brush == kSpiTransparent ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush)));
    // The one-pixel outline of an aliased QPainter ellipse covers width + 1
    // pixels; GDI keeps the figure inside the exclusive box.
    painter_.drawEllipse(QRect(box.left, box.top, box.right - box.left - 1, box.bottom - box.top - 1));
}

void SpiPainter::DrawPolygon(std::span<const win::POINT> points, win::COLORREF pen, win::COLORREF brush)
{
    if (!IsValid() || points.size() < 2)
        return;
    QPolygon polygon;
    for (const win::POINT& p : points)
        polygon << QPoint(p.x, p.y);
    painter_.setPen(pen == kSpiTransparent ? QPen(Qt::NoPen) : QPen(ToQColor(pen), 0));
    painter_.setBrush(brush == kSpiTransparent ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush)));
    painter_.drawPolygon(polygon);
}

void SpiPainter::DrawText(const std::string& text, const win::RECT& box, const SiFont& font, win::COLORREF color,
                          win::COLORREF back, unsigned flags)
{
    if (!IsValid() || text.empty() || box.right <= box.left || box.bottom <= box.top)
        return;
    const auto entry = SpiCachedFont(font);
    const QRect area = ToQRect(box);
    painter_.save();
    painter_.setClipRect(area);
    painter_.setFont(entry->font);
    painter_.setPen(ToQColor(color));
    if ((flags & kSpiTextWordBreak) != 0) {
        const QString lines = QString::fromStdString(text);
        const int align =
            Qt::TextWordWrap | Qt::AlignTop | ((flags & kSpiTextCentred) != 0 ? Qt::AlignHCenter : Qt::AlignLeft);
        if (back != kSpiTransparent)
            painter_.fillRect(painter_.boundingRect(area, align, lines), ToQColor(back));
        painter_.drawText(area, align, lines);
    } else {
        const SpiPreparedLine line =
            SpiCachedLine(font, text, (flags & kSpiTextEndEllipsis) != 0 ? area.width() : -1);
        const int lineHeight = entry->height;
        int x = area.left();
        int top = area.top();
        if ((flags & kSpiTextCentred) != 0) {
            x += (area.width() - line.width) / 2;
            top += (area.height() - lineHeight) / 2;
        }
        if (back != kSpiTransparent)
            painter_.fillRect(QRect(x, top, line.width, lineHeight), ToQColor(back));
        // A static text is placed by the top of its line.
        painter_.drawStaticText(QPoint(x, top), line.text);
    }
    painter_.restore();
}

void SpiPainter::FillTextBox(const win::RECT& box, win::COLORREF back, const std::string& text, const SiFont& font,
                              win::COLORREF color, unsigned flags)
{
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    // A box with its text looks the same wherever it stands; boxes come back
    // on every frame, so each is drawn once into a tile of a format QPainter
    // draws text on quickly, and copied from there. Boxes of absurd size
    // (coordinates come from settings) are drawn in place instead.
    constexpr int64_t kMaxTilePixels = 1 << 22;
    if (bits_ != nullptr && opaque_ && back != kSpiTransparent && width > 0 && height > 0 &&
        int64_t{width} * height <= kMaxTilePixels && (flags & kSpiTextWordBreak) == 0) {
        const QImage tile = SpiCachedTextBox(width, height, back, text, font, color, flags, format_);
        if (!tile.isNull()) {
            CopyDirect(box.left, box.top, tile);
            return;
        }
    }
    FillRect(box, back);
    DrawText(text, box, font, color, back, flags);
}

void SpiPainter::CopyDirect(int x, int y, const QImage& tile)
{
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + tile.width(), width_);
    const int bottom = std::min(y + tile.height(), height_);
    if (left >= right || tile.format() != format_)
        return;
    const size_t bytes = static_cast<size_t>(right - left) * static_cast<size_t>(bytesPerPixel_);
    for (int row = top; row < bottom; ++row) {
        const uchar* source = tile.constScanLine(row - y) + static_cast<qsizetype>(left - x) * bytesPerPixel_;
        std::memcpy(bits_ + row * bytesPerLine_ + static_cast<qsizetype>(left) * bytesPerPixel_, source, bytes);
    }
}

void SpiPainter::DrawImage(int x, int y, const QImage& picture)
{
    if (IsValid() && !picture.isNull())
        painter_.drawImage(QPoint(x, y), picture);
}

win::SIZE SpiPainter::MeasureText(const std::string& text, const SiFont& font)
{
    return win::SIZE{SpiLineWidth(font, text, -1), SpiCachedFont(font)->height};
}
