#include "overlay/SpiPainter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPolygon>
#include <QRect>

#include <algorithm>
#include <map>
#include <tuple>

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

QFont BaseFont(const SiFont& font)
{
    QFont q;
    // Windows faces are named as they are stored; the metric-compatible family
    // the scripts install stands in where the named one is missing.
    q.setFamilies({QString::fromStdString(font.faceName), QStringLiteral("Liberation Sans")});
    q.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight > 0 ? font.weight : 400, 1, 1000)));
    q.setItalic(font.italic);
    // GDI's extents add up glyph advances without kerning.
    q.setKerning(false);
    // GDI advances are whole pixels per glyph; fully hinted glyphs advance the same way.
    q.setHintingPreference(QFont::PreferFullHinting);
    q.setStyleStrategy(QFont::PreferAntialias);
    return q;
}

// Cell height per pixel of character height, per face and style: GDI sizes a
// positive height as the whole cell, Qt's pixel size as the character.
double CellPerEm(const QFont& base)
{
    using Key = std::tuple<QString, int, bool>;
    thread_local std::map<Key, double> cache;
    Key key{base.families().join(QLatin1Char(',')), base.weight(), base.italic()};
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    QFont probe = base;
    constexpr int kProbe = 1000;
    probe.setPixelSize(kProbe);
    QFontMetricsF metrics(probe);
    double ratio = (metrics.ascent() + metrics.descent()) / kProbe;
    if (!(ratio > 0.1 && ratio < 10))
        ratio = 1.0;
    cache.emplace(key, ratio);
    return ratio;
}

QString Elided(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    static const QString dots = QStringLiteral("...");
    // Longest head that fits with the dots; binary search over the length.
    int low = 0;
    int high = static_cast<int>(text.size()) - 1;
    while (low < high) {
        int mid = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(mid) + dots) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return text.left(low) + dots;
}

} // namespace

SpiPainter::SpiPainter(QImage& image)
{
    if (!image.isNull() && image.format() != QImage::Format_Indexed8 && image.format() != QImage::Format_Mono &&
        image.format() != QImage::Format_MonoLSB && painter_.begin(&image)) {
        width_ = image.width();
        height_ = image.height();
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
    }
    currentFont_.height = 16;
    currentFont_.weight = 700;
}

SpiPainter::~SpiPainter()
{
    if (painter_.isActive())
        painter_.end();
}

void SpiPainter::SetAlpha(int alpha)
{
    if (IsValid())
        painter_.setOpacity(std::clamp(alpha, 0, 255) / 255.0);
}

void SpiPainter::FillRect(const win::RECT& rect, win::COLORREF color)
{
    if (!IsValid() || color == kSpiTransparent || rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    painter_.fillRect(ToQRect(rect), ToQColor(color));
}

void SpiPainter::DrawLine(win::POINT from, win::POINT to, win::COLORREF color)
{
    if (!IsValid() || color == kSpiTransparent || from == to)
        return;
    if (from.y == to.y) {
        int left = std::min(from.x, to.x + (to.x < from.x ? 1 : 0));
        int right = std::max(from.x + 1, to.x + (to.x < from.x ? 1 : 0));
        painter_.fillRect(QRect(left, from.y, right - left, 1), ToQColor(color));
        return;
    }
    if (from.x == to.x) {
        int top = std::min(from.y, to.y + (to.y < from.y ? 1 : 0));
        int bottom = std::max(from.y + 1, to.y + (to.y < from.y ? 1 : 0));
        painter_.fillRect(QRect(from.x, top, 1, bottom - top), ToQColor(color));
        return;
    }
    // A slanted line stops one step short along its longer axis.
    int dx = to.x - from.x;
    int dy = to.y - from.y;
    int steps = std::max(std::abs(dx), std::abs(dy));
    QPointF end(from.x + dx * double(steps - 1) / steps, from.y + dy * double(steps - 1) / steps);
    painter_.setPen(QPen(ToQColor(color), 0));
    painter_.drawLine(QPointF(from.x, from.y), end);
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
    QFont qfont = ToQFont(font);
    QFontMetrics metrics(qfont);
    QRect area = ToQRect(box);
    painter_.save();
    painter_.setClipRect(area);
    painter_.setFont(qfont);
    painter_.setPen(ToQColor(color));
    QString line = QString::fromStdString(text);
    if ((flags & kSpiTextWordBreak) != 0) {
        int align = Qt::TextWordWrap | Qt::AlignTop | ((flags & kSpiTextCentred) != 0 ? Qt::AlignHCenter : Qt::AlignLeft);
        if (back != kSpiTransparent)
            painter_.fillRect(painter_.boundingRect(area, align, line), ToQColor(back));
        painter_.drawText(area, align, line);
    } else {
        if ((flags & kSpiTextEndEllipsis) != 0)
            line = Elided(line, metrics, area.width());
        int width = metrics.horizontalAdvance(line);
        int x = area.left();
        int top = area.top();
        if ((flags & kSpiTextCentred) != 0) {
            x += (area.width() - width) / 2;
            top += (area.height() - metrics.height()) / 2;
        }
        if (back != kSpiTransparent)
            painter_.fillRect(QRect(x, top, width, metrics.height()), ToQColor(back));
        painter_.drawText(QPoint(x, top + metrics.ascent()), line);
    }
    painter_.restore();
}

void SpiPainter::DrawImage(int x, int y, const QImage& picture)
{
    if (IsValid() && !picture.isNull())
        painter_.drawImage(QPoint(x, y), picture);
}

win::SIZE SpiPainter::MeasureText(const std::string& text, const SiFont& font)
{
    QFontMetrics metrics(ToQFont(font));
    return win::SIZE{metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

QFont SpiPainter::ToQFont(const SiFont& font)
{
    QFont q = BaseFont(font);
    // Heights come from settings files; a wild one must not ask for a giant glyph cache.
    constexpr double kMaxPixels = 4096;
    double pixels = 12;
    if (font.height < 0)
        pixels = -static_cast<double>(font.height);
    else if (font.height > 0)
        pixels = font.height / CellPerEm(q);
    q.setPixelSize(static_cast<int>(std::clamp(pixels + 0.5, 1.0, kMaxPixels)));
    return q;
}
