#include "overlay/SpiTextCache.h"

#include <QFontMetricsF>

#include <algorithm>
#include <mutex>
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

// A font's pixel size and line height, what every thread measures alike.
struct FontSize {
    int pixels = 0;
    int height = 0;
};

FontSize MeasureFont(const SiFont& font)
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
    return {q.pixelSize(), QFontMetrics(q).height()};
}

// The sizes of the fonts any thread asked for, measured once.
FontSize SharedFontSize(const SiFont& font)
{
    static std::mutex mutex;
    static std::vector<std::pair<SiFont, FontSize>> sizes;
    {
        const std::lock_guard lock(mutex);
        for (const auto& [key, size] : sizes)
            if (key == font)
                return size;
    }
    // Measured outside the lock: two threads may measure a font at once,
    // with the same result.
    const FontSize size = MeasureFont(font);
    const std::lock_guard lock(mutex);
    if (sizes.size() >= kMaxFonts)
        sizes.clear();
    sizes.emplace_back(font, size);
    return size;
}

// What the threads found once, shared under a lock: a value found for a
// key is the same whichever thread finds it.
template <class Value>
class SharedFinds {
public:
    explicit SharedFinds(size_t maxEntries) : max_(maxEntries) {}
    bool Find(const std::string& key, Value& out)
    {
        const std::lock_guard lock(mutex_);
        const auto it = values_.find(key);
        if (it == values_.end())
            return false;
        out = it->second;
        return true;
    }
    void Keep(std::string key, Value value)
    {
        const std::lock_guard lock(mutex_);
        if (values_.size() >= max_)
            values_.clear();
        values_.emplace(std::move(key), std::move(value));
    }

private:
    const size_t max_;
    std::mutex mutex_;
    std::unordered_map<std::string, Value> values_;
};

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
    // The engine loads the font on this thread once it is drawn or measured.
    const FontSize size = SharedFontSize(font);
    QFont q = BaseFont(font);
    q.setPixelSize(size.pixels);
    auto entry = std::make_shared<const SpiFontEntry>(SpiFontEntry{q, QFontMetrics(q), size.height});
    fonts.emplace_back(font, entry);
    return entry;
}

namespace {

// A line as drawn: the text, cut to "head..." where it had to be, and its width.
struct MeasuredLine {
    QString text;
    int width = 0;
};

std::string LineKey(const SiFont& font, const std::string& text, int fitWidth)
{
    return FontKey(font) + '\x1f' + std::to_string(fitWidth) + '\x1f' + text;
}

MeasuredLine SharedLine(const SiFont& font, const std::string& text, int fitWidth, const std::string& key)
{
    static SharedFinds<MeasuredLine> measured(kMaxLines);
    MeasuredLine line;
    if (measured.Find(key, line))
        return line;
    const auto entry = SpiCachedFont(font);
    line.text = QString::fromStdString(text);
    line.width = entry->metrics.horizontalAdvance(line.text);
    if (fitWidth >= 0 && line.width > fitWidth) {
        line.text = Elided(line.text, entry->metrics, fitWidth);
        line.width = entry->metrics.horizontalAdvance(line.text);
    }
    measured.Keep(key, line);
    return line;
}

} // namespace

int SpiLineWidth(const SiFont& font, const std::string& text, int fitWidth)
{
    return SharedLine(font, text, fitWidth, LineKey(font, text, fitWidth)).width;
}

SpiPreparedLine SpiCachedLine(const SiFont& font, const std::string& text, int fitWidth)
{
    thread_local std::unordered_map<std::string, SpiPreparedLine> lines;
    std::string key = LineKey(font, text, fitWidth);
    auto it = lines.find(key);
    if (it != lines.end())
        return it->second;
    if (lines.size() >= kMaxLines)
        lines.clear();
    const MeasuredLine line = SharedLine(font, text, fitWidth, key);
    SpiPreparedLine prepared;
    prepared.text = QStaticText(line.text);
    prepared.text.setTextFormat(Qt::PlainText);
    prepared.text.setPerformanceHint(QStaticText::AggressiveCaching);
    prepared.text.prepare(QTransform(), SpiCachedFont(font)->font);
    prepared.width = line.width;
    lines.emplace(std::move(key), prepared);
    return prepared;
}

QImage SpiCachedTextBox(int width, int height, win::COLORREF back, const std::string& text, const SiFont& font,
                        win::COLORREF color, unsigned flags, QImage::Format format)
{
    // A picture read on any thread: its copies share the pixels, which no
    // holder writes.
    static std::mutex mutex;
    static std::unordered_map<std::string, QImage> tiles;
    static qsizetype tileBytes = 0;
    std::string key = FontKey(font) + '\x1f' + std::to_string(width) + 'x' + std::to_string(height) + '\x1f' +
                      std::to_string(back) + '/' + std::to_string(color) + '/' + std::to_string(flags) + '/' +
                      std::to_string(static_cast<int>(format)) + '\x1f' + text;
    {
        const std::lock_guard lock(mutex);
        const auto it = tiles.find(key);
        if (it != tiles.end())
            return it->second;
    }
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
    const std::lock_guard lock(mutex);
    if (tileBytes + tile.sizeInBytes() > kMaxTileBytes) {
        tiles.clear();
        tileBytes = 0;
    }
    // Another thread may have drawn the same box meanwhile.
    if (tiles.try_emplace(std::move(key), tile).second)
        tileBytes += tile.sizeInBytes();
    return tile;
}
