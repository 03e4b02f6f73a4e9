#include "overlay/SpiTextCache.h"

#include <QFontMetricsF>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

constexpr size_t kMaxFonts = 64;
constexpr size_t kMaxLines = 1024;
// Tiles of the largest font run to a few hundred kilobytes each.
constexpr qsizetype kMaxTileBytes = 16 * 1024 * 1024;

QFont BaseFont(const SiFont& font)
{
    QFont q;
    // Windows faces are named as they are stored; the metric-compatible family
    // the scripts install stands in where the named one is missing.
    q.setFamilies({QString::fromStdString(font.faceName), QStringLiteral("Liberation Sans")});
    q.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight > 0 ? font.weight : 400, 1, 1000)));
    q.setItalic(font.italic);
    // GDI's extents add up whole-pixel glyph advances without kerning.
    q.setKerning(false);
    q.setHintingPreference(QFont::PreferFullHinting);
    return q;
}

// Cell height per pixel of character height: GDI sizes a positive height as
// the whole cell, Qt's pixel size as the character.
double CellPerEm(const QFont& base)
{
    QFont probe = base;
    constexpr int kProbe = 1000;
    probe.setPixelSize(kProbe);
    QFontMetricsF metrics(probe);
    const double ratio = (metrics.ascent() + metrics.descent()) / kProbe;
    return ratio > 0.1 && ratio < 10 ? ratio : 1.0;
}

QFont MakeFont(const SiFont& font)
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

QString Elided(const QString& text, const QFontMetrics& metrics, int width)
{
    static const QString dots = QStringLiteral("...");
    // Longest head that fits with the dots.
    int low = 0;
    int high = static_cast<int>(text.size()) - 1;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(mid) + dots) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return text.left(low) + dots;
}

std::string FontKey(const SiFont& font)
{
    return std::to_string(font.height) + '/' + std::to_string(font.weight) + '/' + (font.italic ? '1' : '0') + '/' +
           font.faceName;
}

} // namespace

std::shared_ptr<const SpiFontEntry> SpiCachedFont(const SiFont& font)
{
    thread_local std::vector<std::pair<SiFont, std::shared_ptr<const SpiFontEntry>>> fonts;
    for (const auto& [key, entry] : fonts) {
        if (key == font)
            return entry;
    }
    if (fonts.size() >= kMaxFonts)
        fonts.clear();
    QFont q = MakeFont(font);
    const QFontMetrics metrics(q);
    auto entry = std::make_shared<const SpiFontEntry>(SpiFontEntry{q, metrics, metrics.height()});
    fonts.emplace_back(font, entry);
    return entry;
}

SpiPreparedLine SpiCachedLine(const SiFont& font, const std::string& text, int fitWidth)
{
    thread_local std::unordered_map<std::string, SpiPreparedLine> lines;
    std::string key = FontKey(font) + '\x1f' + std::to_string(fitWidth) + '\x1f' + text;
    auto it = lines.find(key);
    if (it != lines.end())
        return it->second;
    if (lines.size() >= kMaxLines)
        lines.clear();
    const auto entry = SpiCachedFont(font);
    QString line = QString::fromStdString(text);
    int width = entry->metrics.horizontalAdvance(line);
    if (fitWidth >= 0 && width > fitWidth) {
        line = Elided(line, entry->metrics, fitWidth);
        width = entry->metrics.horizontalAdvance(line);
    }
    SpiPreparedLine prepared;
    prepared.text = QStaticText(line);
    prepared.text.setTextFormat(Qt::PlainText);
    prepared.text.setPerformanceHint(QStaticText::AggressiveCaching);
    prepared.text.prepare(QTransform(), entry->font);
    prepared.width = width;
    lines.emplace(std::move(key), prepared);
    return prepared;
}

QImage SpiCachedTextBox(int width, int height, win::COLORREF back, const std::string& text, const SiFont& font,
                        win::COLORREF color, unsigned flags, QImage::Format format)
{
    thread_local std::unordered_map<std::string, QImage> tiles;
    thread_local qsizetype tileBytes = 0;
    std::string key = FontKey(font) + '\x1f' + std::to_string(width) + 'x' + std::to_string(height) + '\x1f' +
                      std::to_string(back) + '/' + std::to_string(color) + '/' + std::to_string(flags) + '/' +
                      std::to_string(static_cast<int>(format)) + '\x1f' + text;
    auto it = tiles.find(key);
    if (it != tiles.end())
        return it->second;
    // Text is drawn on RGB32, which QPainter handles natively, then kept in
    // the frame's own format so that a copy is a plain copy of rows.
    QImage tile(width, height, QImage::Format_RGB32);
    if (tile.isNull())
        return tile;
    {
        SpiPainter painter(tile);
        painter.FillRect(win::RECT{0, 0, width, height}, back);
        painter.DrawText(text, win::RECT{0, 0, width, height}, font, color, back, flags);
    }
    if (format != QImage::Format_RGB32)
        tile = tile.convertToFormat(format);
    if (tileBytes + tile.sizeInBytes() > kMaxTileBytes) {
        tiles.clear();
        tileBytes = 0;
    }
    tileBytes += tile.sizeInBytes();
    tiles.emplace(std::move(key), tile);
    return tile;
}
