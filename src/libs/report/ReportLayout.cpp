#include "libs/report/ReportLayout.h"

#include "Pagesmith.h"
#include "formats/Bitmap.h"
#include "formats/FramePool.h"
#include "libs/report/CellRows.h"
#include "libs/report/PageImageFile.h"

#include <QBuffer>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace report {

namespace {

// The screen resolution the page sizes are measured in.
constexpr int kDpi = 96;

// Rows a page is composed in at a time, from the top: a band's rows stay in
// the cache for the encode that follows them on another thread.
constexpr int kBandRows = 64;

int32_t CellCountOfCode(int32_t code)
{
    switch (code) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 4;
    default: return 0;
    }
}

// A 24-bit RGB image over pixels of the pool, which they go back to when
// the image and every copy of it are gone; a plain image where the pool
// cannot give them.
QImage PooledRgb888(FramePool& pool, int32_t width, int32_t height)
{
    std::shared_ptr<Bitmap> pixels = pool.AcquireOrAllocate(width, height, 24);
    if (!pixels)
        return QImage(width, height, QImage::Format_RGB888);
    auto* holder = new std::shared_ptr<Bitmap>(std::move(pixels));
    QImage image((*holder)->bits(), width, height, (*holder)->stride(), QImage::Format_RGB888,
                 [](void* info) { delete static_cast<std::shared_ptr<Bitmap>*>(info); }, holder);
    if (image.isNull()) {
        delete holder;
        return QImage(width, height, QImage::Format_RGB888);
    }
    return image;
}

// A bitmap cell's image in 24-bit RGB, for the places that take the cell
// as an image (a scaled cell, a cell of its own in a document).
QImage RgbOfBitmap(const Bitmap& bitmap)
{
    const CellRows rows(bitmap);
    if (!rows.IsReadable())
        return QImage();
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB888);
    if (image.isNull())
        return image;
    for (int32_t y = 0; y < bitmap.height(); ++y)
        rows.Row(y, 0, bitmap.width(), image.scanLine(y));
    return image;
}

// The same for a mapped frame's cell; null when its rows had gone from the
// file.
QImage RgbOfRows(const FrameRows& rows)
{
    QImage image(rows.width, rows.height, QImage::Format_RGB888);
    for (int32_t y = 0; y < rows.height && !image.isNull(); ++y)
        if (!ReadFrameRow(rows, y, 0, rows.width, image.scanLine(y)))
            return QImage();
    return image;
}

// A copy of the caller's bitmap in pixels of the pool, as it lies.
std::shared_ptr<const Bitmap> PooledCopy(FramePool& pool, const Bitmap& bitmap)
{
    std::shared_ptr<Bitmap> copy = pool.AcquireOrAllocate(bitmap.width(), bitmap.height(), bitmap.bitCount());
    if (!copy || copy->byteSize() != bitmap.byteSize())
        return nullptr;
    std::copy(bitmap.bits(), bitmap.bits() + bitmap.byteSize(), copy->bits());
    copy->setPalette(bitmap.palette());
    return copy;
}

// A Japanese face first, so kana and kanji titles never fall back to boxes:
// the fixed-pitch gothic the titles were laid out for where the machine has
// it, so that a page looks the same wherever it is made, else whichever
// Japanese face comes first. The machine's faces are looked up once: every
// page makes its font, and the lookup walks all faces under the lock that
// every thread's text takes.
QFont CaptionFont(int32_t points)
{
    static const QStringList families = [] {
        QStringList list;
        const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
        const QString fixedGothic = QStringLiteral("IPAGothic");
        if (japanese.contains(fixedGothic))
            list.append(fixedGothic);
        else if (!japanese.isEmpty())
            list.append(japanese.front());
        list.append(QFont().families());
        return list;
    }();
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(std::max(1, (points * kDpi + 36) / 72 - 2));
    font.setWeight(QFont::Normal);
    return font;
}

int32_t TitleWidth(const QFont& font, const QString& title)
{
    // The text's own width rounded up: rounded to the nearest pixel, a title
    // a fraction wider than its measure no longer fits the box made for it,
    // and is cut with an ellipsis where its cell has room.
    return static_cast<int32_t>(std::ceil(QFontMetricsF(font).horizontalAdvance(title)));
}

// The pixels of a 24-bit canvas outside `covered` (rects about to be
// written over) in one colour: a row of the colour made once, its pieces
// copied between the covered spans, where the image's own fill would set
// every pixel, pixel after pixel, and the copies set most of them again.
class BackgroundFill {
public:
    BackgroundFill(int width, const QColor& colour, std::vector<QRect> covered)
        : row_(3 * static_cast<size_t>(std::max(width, 0))), covered_(std::move(covered))
    {
        const auto red = static_cast<uchar>(colour.red()), green = static_cast<uchar>(colour.green()),
                   blue = static_cast<uchar>(colour.blue());
        for (size_t x = 0; x < row_.size(); x += 3) {
            row_[x] = red;
            row_[x + 1] = green;
            row_[x + 2] = blue;
        }
        std::sort(covered_.begin(), covered_.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    }

    // The rows of `band`.
    void Fill(QImage& canvas, const QRect& band) const
    {
        const int w = canvas.width();
        uchar* bits = canvas.bits();
        const qsizetype stride = canvas.bytesPerLine();
        for (int y = std::max(0, band.top()); y <= std::min(canvas.height() - 1, band.bottom()); ++y) {
            uchar* line = bits + y * stride;
            int x = 0;
            for (const QRect& r : covered_) {
                if (y < r.top() || y > r.bottom() || r.right() < x)
                    continue;
                if (r.left() > x)
                    std::copy(row_.data() + 3 * x, row_.data() + 3 * r.left(), line + 3 * x);
                x = std::max(x, r.right() + 1);
            }
            if (x < w)
                std::copy(row_.data() + 3 * x, row_.data() + 3 * size_t(w), line + 3 * x);
        }
    }

private:
    std::vector<uchar> row_;
    std::vector<QRect> covered_;
};

using Rgb = std::array<uchar, 3>;

void Put(uchar* pixel, const Rgb& rgb)
{
    pixel[0] = rgb[0];
    pixel[1] = rgb[1];
    pixel[2] = rgb[2];
}

Rgb GridColour(const ReportEmitSetting& setting)
{
    return {static_cast<uchar>(setting.gridRed), static_cast<uchar>(setting.gridGreen),
            static_cast<uchar>(setting.gridBlue)};
}

// A cell's rows into the canvas at `place` (the cell's size), clipped to
// the canvas, each with the grid's pixels over it as it is written: one
// pass over the rows, each still in the cache for its grid, where lines
// drawn one after another would walk the page's columns.
// row(y, x, pixels, out) writes pixels x .. x + pixels - 1 of the cell's
// row y as R, G, B. Only the rows of `band`.
template <class Row>
void CopyRows(QImage& canvas, const QRect& place, Row row, const std::vector<QRect>& grid, const Rgb& colour,
              const QRect& band)
{
    const QRect inside = place.intersected(canvas.rect()).intersected(band);
    if (inside.isEmpty())
        return;
    uchar* bits = canvas.bits();
    const qsizetype stride = canvas.bytesPerLine();
    const int dx = inside.left() - place.left();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        uchar* line = bits + y * stride;
        row(y - place.top(), dx, inside.width(), line + 3 * inside.left());
        for (const QRect& span : grid) {
            if (y < span.top() || y > span.bottom())
                continue;
            const int last = std::min(span.right(), inside.right());
            for (int x = std::max(span.left(), inside.left()); x <= last; ++x)
                Put(line + 3 * x, colour);
        }
    }
}

// The grey levels of ToGrey, over the rows of `band` of the image itself.
void ToGreyInPlace(QImage& image, const QRect& band)
{
    for (int y = std::max(0, band.top()); y <= std::min(image.height() - 1, band.bottom()); ++y) {
        uchar* p = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, p += 3)
            p[0] = p[1] = p[2] = static_cast<uchar>((306 * p[0] + 601 * p[1] + 117 * p[2]) >> 10);
    }
}

} // namespace

QRect FitRectToAspect(int32_t W, int32_t H, int32_t w, int32_t h)
{
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return QRect();
    const double a = static_cast<double>(H) / h;
    const double b = static_cast<double>(W) / w;
    if (a > b) {
        const double s = b * h;
        const auto top = static_cast<int32_t>((H - s) * 0.5 + 0.5);
        return QRect(QPoint(0, top), QSize(W, static_cast<int32_t>(s + 0.5)));
    }
    const double s = a * w;
    const auto left = static_cast<int32_t>((W - s) * 0.5 + 0.5);
    return QRect(QPoint(left, 0), QSize(static_cast<int32_t>(s + 0.5), H));
}

int32_t LayoutKindOfCellCount(int32_t cells)
{
    switch (cells) {
    case 2: return 1;
    case 4: return 2;
    default: return 0;
    }
}

QImage ToGrey(const QImage& image)
{
    QImage source = image.convertToFormat(QImage::Format_RGB888);
    QImage grey(source.size(), QImage::Format_RGB888);
    if (grey.isNull())
        return grey;
    for (int y = 0; y < source.height(); ++y) {
        const uchar* in = source.constScanLine(y);
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < source.width(); ++x, in += 3, out += 3) {
            const auto level = static_cast<uchar>((306 * in[0] + 601 * in[1] + 117 * in[2]) >> 10);
            out[0] = out[1] = out[2] = level;
        }
    }
    return grey;
}

QByteArray EncodeImage(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return QByteArray();
    return bytes;
}

ReportLayout::ReportLayout(std::shared_ptr<ReportEmitSetting> setting)
    : setting_(std::move(setting)),
      resizeMode_(setting_->resizeMode),
      customWidth_(setting_->customWidth),
      customHeight_(setting_->customHeight),
      keepAspect_(setting_->customKeepsAspect)
{
    const auto cells = static_cast<size_t>(CellCountOfCode(setting_->layoutCode));
    titles_.resize(cells);
    titleSizes_.resize(cells);
    bitmaps_.resize(cells);
    held_.resize(cells);
    rows_.resize(cells);
    images_.resize(cells);
    const bool office = setting_->outputFormat == PGS_FORMAT_WORD || setting_->outputFormat == PGS_FORMAT_POWERPOINT;
    background_ = office ? QColor(255, 255, 255) : QColor(205, 205, 205);
    SetCaptionFontSize(24);
}

void ReportLayout::WriteImage(int32_t index, const Bitmap* bitmap)
{
    if (index < 0 || index >= CellCount())
        return;
    const auto i = static_cast<size_t>(index);
    bitmaps_[i] = bitmap == nullptr || bitmap->isNull() ? nullptr : PooledCopy(*setting_->cellPixels[i], *bitmap);
    held_[i] = false;
    images_[i] = QImage();
    ForgetComposed();
}

void ReportLayout::WriteImage(int32_t index, std::shared_ptr<const Bitmap> bitmap)
{
    if (index < 0 || index >= CellCount())
        return;
    const auto i = static_cast<size_t>(index);
    bitmaps_[i] = bitmap && !bitmap->isNull() ? std::move(bitmap) : nullptr;
    held_[i] = bitmaps_[i] != nullptr;
    images_[i] = QImage();
    ForgetComposed();
}

void ReportLayout::WriteImage(int32_t index, QImage image)
{
    if (index < 0 || index >= CellCount())
        return;
    bitmaps_[static_cast<size_t>(index)] = nullptr;
    held_[static_cast<size_t>(index)] = false;
    images_[static_cast<size_t>(index)] = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB888);
    ForgetComposed();
}

const QImage& ReportLayout::CellImage(int32_t index) const
{
    const auto i = static_cast<size_t>(index);
    if (images_[i].isNull() && bitmaps_[i])
        images_[i] = RgbOfBitmap(*bitmaps_[i]);
    if (images_[i].isNull() && rows_[i]) {
        images_[i] = RgbOfRows(*rows_[i]);
        rowsLost_ = rowsLost_ || images_[i].isNull();
    }
    return images_[i];
}

void ReportLayout::WriteRows(int32_t index, std::shared_ptr<const FrameRows> rows)
{
    if (index < 0 || index >= CellCount())
        return;
    const auto i = static_cast<size_t>(index);
    bitmaps_[i] = nullptr;
    rows_[i] = std::move(rows);
    held_[i] = rows_[i] != nullptr;
    images_[i] = QImage();
    ForgetComposed();
}

QSize ReportLayout::CellSize(int32_t index) const
{
    const auto i = static_cast<size_t>(index);
    if (rows_[i])
        return QSize(rows_[i]->width, rows_[i]->height);
    if (bitmaps_[i])
        return QSize(bitmaps_[i]->width(), bitmaps_[i]->height());
    return images_[i].isNull() ? QSize(0, 0) : images_[i].size();
}

void ReportLayout::WriteTitle(int32_t index, const char* title)
{
    if (index < 0 || index >= CellCount())
        return;
    titles_[static_cast<size_t>(index)] = title == nullptr ? std::string() : std::string(title);
    titleSizes_[static_cast<size_t>(index)] = MeasureTitle(index);
    ForgetComposed();
}

void ReportLayout::SetCaptionFontSize(int32_t points)
{
    font_ = CaptionFont(points);
    for (int32_t i = 0; i < CellCount(); ++i)
        titleSizes_[static_cast<size_t>(i)] = MeasureTitle(i);
    ForgetComposed();
}

QSize ReportLayout::MeasureTitle(int32_t index) const
{
    const std::string& title = titles_[static_cast<size_t>(index)];
    if (title.empty())
        return QSize(0, 0);
    return QSize(TitleWidth(font_, QString::fromStdString(title)), QFontMetrics(font_).height());
}

QRect ReportLayout::TitleRect(const QRect& image, QSize title, int32_t limit) const
{
    const int32_t g = std::min(limit, title.width());
    const auto o = static_cast<int32_t>((image.width() - g) * 0.5 + 0.5);
    // A title wider than its fitted image starts left of it (o < 0) and
    // still has the whole limit: only a title wider than the limit is cut.
    return QRect(QPoint(image.left() + o, image.bottom() + 1 + 2), QSize(g + std::max(o, 0), title.height()));
}

bool ReportLayout::PlaceCells(Geometry& g) const
{
    const int32_t n = CellCount();
    std::vector<int32_t> w(static_cast<size_t>(n)), h(static_cast<size_t>(n));
    std::vector<QSize> t(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        w[i] = CellSize(i).width();
        h[i] = CellSize(i).height();
        t[i] = TitleSize(i);
    }
    const int32_t m = resizeMode_, cw = customWidth_, ch = customHeight_;
    const auto divided = [m](int32_t v) { return m == 1 ? v / 2 : m == 2 ? v / 4 : v; };
    int32_t limit = 0;
    g.imageRects.assign(static_cast<size_t>(n), QRect());
    if (n == 1) {
        if (!HasImage(0))
            return false;
        if (m == 3) {
            const int32_t boxH = ch - t[0].height() - 2;
            g.imageRects[0] = keepAspect_ ? FitRectToAspect(cw, boxH, w[0], h[0]) : QRect(0, 0, cw, boxH);
            limit = cw;
            g.canvas = QSize(cw, ch);
        } else {
            const int32_t sw = divided(w[0]), sh = divided(h[0]);
            g.imageRects[0] = QRect(0, 0, sw, sh);
            limit = sw;
            g.canvas = QSize(std::max(sw, t[0].width()), sh + 2 + t[0].height());
        }
    } else if (n == 2) {
        if (!HasImage(0) && !HasImage(1))
            return false;
        int32_t cellW = 0, cellH = 0;
        const bool fit = m != 3 || keepAspect_;
        if (m == 3) {
            cellW = (cw - 2) / 2;
            cellH = ch - t[0].height() - 2;
            g.canvas = QSize(cw, ch);
        } else {
            cellW = divided(std::max(w[0], w[1]));
            cellH = divided(std::max(h[0], h[1]));
            g.canvas = QSize(2 * cellW + 2, cellH + 2 + t[0].height());
        }
        for (int32_t i = 0; i < 2; ++i)
            g.imageRects[i] = fit ? FitRectToAspect(cellW, cellH, w[i], h[i]) : QRect(0, 0, cellW, cellH);
        g.imageRects[1].translate(cellW + 2, 0);
        limit = cellW;
    } else if (n == 4) {
        if (!HasImage(0) && !HasImage(1))
            return false;
        int32_t cellW = 0, cellH = 0;
        const bool fit = m != 3 || keepAspect_;
        QPoint move2, move3;
        if (m == 3) {
            cellW = (cw - 2) / 2;
            // The rows' 2 + 4 pixels of spacing come out of the page's
            // height too, so the bottom titles end inside the page.
            cellH = (ch - t[0].height() - t[2].height() - 6) / 2;
            const int32_t dy = t[0].height() + cellH + 4;
            move2 = QPoint(0, dy);
            move3 = QPoint(cellW + 2, dy);
            g.canvas = QSize(cw, ch);
        } else {
            cellW = divided(*std::max_element(w.begin(), w.end()));
            cellH = divided(*std::max_element(h.begin(), h.end()));
            move2 = QPoint(0, cellH + t[0].height() + 4);
            move3 = QPoint(cellW + 2, cellH + t[1].height() + 4);
            g.canvas = QSize(2 * cellW + 2, 2 * (cellH + t[0].height()) + 6);
        }
        for (int32_t i = 0; i < 4; ++i)
            g.imageRects[i] = fit ? FitRectToAspect(cellW, cellH, w[i], h[i]) : QRect(0, 0, cellW, cellH);
        g.imageRects[1].translate(cellW + 2, 0);
        g.imageRects[2].translate(move2);
        g.imageRects[3].translate(move3);
        limit = cellW;
    } else {
        return false;
    }
    g.titleRects.clear();
    for (int32_t i = 0; i < n; ++i)
        g.titleRects.push_back(TitleRect(g.imageRects[i], t[i], limit));
    return g.canvas.width() > 0 && g.canvas.height() > 0;
}

std::vector<QRect> ReportLayout::GridSpans(const QRect& area, QSize reference, const QRect& bounds) const
{
    std::vector<QRect> spans;
    if (!setting_->gridVisible)
        return spans;
    const auto lines =
        setting_->GetGridLines(area.x(), area.y(), area.width(), area.height(), reference.width(), reference.height());
    for (const GridLine& l : lines) {
        // The end point is not drawn.
        const int dx = (l.x2 > l.x1) - (l.x2 < l.x1), dy = (l.y2 > l.y1) - (l.y2 < l.y1);
        if ((dx == 0 && dy == 0) || (dx != 0 && dy != 0))
            continue;
        const QRect span = QRect(QPoint(std::min(l.x1, l.x2 - dx), std::min(l.y1, l.y2 - dy)),
                                 QPoint(std::max(l.x1, l.x2 - dx), std::max(l.y1, l.y2 - dy)))
                               .intersected(bounds);
        if (!span.isEmpty())
            spans.push_back(span);
    }
    return spans;
}

void ReportLayout::DrawGrid(QImage& canvas, const std::vector<QRect>& spans, const QRect& drawn, const QRect& band) const
{
    // The lines' pixels are set directly, as a painter's thin pen would draw
    // them, without the painter's per-line hand-offs to its thread pool
    // (they cost more than a page's JPEG encode).
    const Rgb colour = GridColour(*setting_);
    uchar* bits = canvas.bits();
    const qsizetype stride = canvas.bytesPerLine();
    for (const QRect& whole : spans) {
        if (drawn.contains(whole))
            continue;
        const QRect span = whole.intersected(band);
        for (int y = span.top(); y <= span.bottom(); ++y) {
            const bool across = y >= drawn.top() && y <= drawn.bottom();
            for (int x = span.left(); x <= span.right(); ++x)
                if (!across || x < drawn.left() || x > drawn.right())
                    Put(bits + y * stride + 3 * x, colour);
        }
    }
}

void ReportLayout::RowsComposed::Publish(int32_t rows, bool whole)
{
    std::lock_guard lock(mutex_);
    rows_ = std::max(rows_, rows);
    ended_ = ended_ || whole;
    changed_.notify_all();
}

void ReportLayout::RowsComposed::Fail()
{
    std::lock_guard lock(mutex_);
    failed_ = true;
    ended_ = true;
    changed_.notify_all();
}

bool ReportLayout::RowsComposed::Await(int32_t rows)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return rows_ >= rows || ended_; });
    return !failed_ && rows_ >= rows;
}

void ReportLayout::ComposeAhead(const std::function<void()>& begun)
{
    ForgetComposed();
    auto rows = std::make_shared<RowsComposed>();
    try {
        // Once the page's memory is there a save on another thread finds
        // it, and encodes each row once it is composed: nothing here
        // changes composed_ or composing_ after that.
        ComposeRows(
            [&](const QImage& canvas) {
                composed_ = canvas;
                composing_ = rows;
                if (begun)
                    begun();
            },
            rows.get());
    } catch (...) {
        rows->Fail();
        throw;
    }
    if (composing_ == nullptr)
        rows->Fail();
    for (size_t i = 0; i < bitmaps_.size(); ++i)
        if (held_[i]) {
            bitmaps_[i] = nullptr;
            rows_[i] = nullptr;
            images_[i] = QImage();
            held_[i] = false;
        }
}

QImage ReportLayout::Compose() const
{
    if (!composed_.isNull())
        return composed_;
    return ComposeRows({}, nullptr);
}

QImage ReportLayout::ComposeRows(const std::function<void(const QImage&)>& begun, RowsComposed* rows) const
{
    Geometry g;
    if (!PlaceCells(g))
        return QImage();
    QImage canvas = PooledRgb888(*setting_->pagePixels, g.canvas.width(), g.canvas.height());
    if (canvas.isNull())
        return canvas;
    // Drawn through a view of its pixels: the page handed over shares them,
    // and a write through the page itself would copy them away.
    QImage page(canvas.bits(), canvas.width(), canvas.height(), canvas.bytesPerLine(), QImage::Format_RGB888);
    // A cell shown at its own size is its rows copied (a bitmap's turned to
    // RGB on the way), straight into the page where it lands: the painter
    // would blit the same pixels, through its generic 24-bit paths, at
    // several times the cost. Any other size is scaled by the painter. The
    // background goes only where no copied cell lies; the page's memory may
    // be an earlier page's, so every pixel outside the copies is written.
    std::vector<bool> copied(static_cast<size_t>(CellCount()), false);
    std::vector<QRect> covered;
    bool scaled = false;
    for (int32_t i = 0; i < CellCount(); ++i) {
        const QRect inside = g.imageRects[i].intersected(page.rect());
        const bool rgb = bitmaps_[i] || rows_[i] || images_[i].format() == QImage::Format_RGB888;
        copied[i] = HasImage(i) && rgb && g.imageRects[i].size() == CellSize(i) && !inside.isEmpty();
        if (copied[i])
            covered.push_back(inside);
        scaled = scaled || (!copied[i] && HasImage(i) && !g.imageRects[i].isEmpty());
    }
    const BackgroundFill background(page.width(), background_, std::move(covered));
    std::vector<std::vector<QRect>> grids(static_cast<size_t>(CellCount()));
    for (int32_t i = 0; i < CellCount(); ++i)
        if (HasImage(i))
            grids[i] = GridSpans(g.imageRects[i], CellSize(i), page.rect());
    const Rgb gridColour = GridColour(*setting_);
    // Each title as it fits its place, and the white box behind its text.
    const QFontMetricsF metrics(font_);
    std::vector<QString> shown(static_cast<size_t>(CellCount()));
    std::vector<QRect> boxes(static_cast<size_t>(CellCount()));
    for (int32_t i = 0; i < CellCount(); ++i) {
        const QRect r = g.titleRects[i];
        if (titles_[i].empty() || r.width() <= 0)
            continue;
        // A title that fits is shown whole in the width measured when it
        // was written: no text is laid out here before the page's first
        // rows are there for its encode.
        const bool fits = titleSizes_[i].width() <= r.width();
        shown[i] = fits ? QString::fromStdString(titles_[i])
                        : metrics.elidedText(QString::fromStdString(titles_[i]), Qt::ElideRight, r.width());
        boxes[i] = QRect(r.topLeft(),
                         QSize(fits ? titleSizes_[i].width() : std::min(r.width(), TitleWidth(font_, shown[i])),
                               r.height()));
    }
    if (begun)
        begun(canvas);
    // The page goes in bands of rows from the top, each whole before the
    // next: a save on another thread encodes a band while the next is
    // composed. Every step does in a band what it does over the page, in
    // the same order, so the page is the same. A page with a cell the
    // painter scales is composed in one band.
    const int bandRows = scaled ? page.height() : kBandRows;
    for (int top = 0; top < page.height(); top += bandRows) {
        const QRect band(0, top, page.width(), std::min(bandRows, page.height() - top));
        background.Fill(page, band);
        for (int32_t i = 0; i < CellCount(); ++i) {
            if (!copied[i])
                continue;
            if (rows_[i]) {
                const FrameRows& from = *rows_[i];
                CopyRows(page, g.imageRects[i],
                         [&](int y, int x, int pixels, uchar* out) {
                             rowsLost_ = !ReadFrameRow(from, y, x, pixels, out) || rowsLost_;
                         },
                         grids[i], gridColour, band);
            } else if (bitmaps_[i]) {
                const CellRows cell(*bitmaps_[i]);
                CopyRows(page, g.imageRects[i],
                         [&](int y, int x, int pixels, uchar* out) { cell.Row(y, x, pixels, out); }, grids[i],
                         gridColour, band);
            } else {
                const QImage& image = images_[i];
                CopyRows(page, g.imageRects[i],
                         [&](int y, int x, int pixels, uchar* out) {
                             const uchar* from = image.constScanLine(y) + 3 * x;
                             std::copy(from, from + 3 * pixels, out);
                         },
                         grids[i], gridColour, band);
            }
        }
        bool painted = scaled;
        for (int32_t i = 0; i < CellCount(); ++i)
            painted = painted || (!shown[i].isEmpty() && g.titleRects[i].intersects(band));
        if (painted) {
            QPainter painter(&page);
            painter.setClipRect(band);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            for (int32_t i = 0; i < CellCount(); ++i) {
                if (!copied[i] && HasImage(i) && !g.imageRects[i].isEmpty())
                    painter.drawImage(g.imageRects[i], CellImage(i));
            }
            painter.setFont(font_);
            for (int32_t i = 0; i < CellCount(); ++i) {
                if (shown[i].isEmpty() || !g.titleRects[i].intersects(band))
                    continue;
                painter.fillRect(boxes[i], Qt::white);
                painter.setPen(Qt::black);
                painter.drawText(g.titleRects[i], Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown[i]);
            }
        }
        // The grid of a cell the painter drew, and any line of a copied
        // cell's grid outside its copied rows.
        for (int32_t i = 0; i < CellCount(); ++i)
            DrawGrid(page, grids[i], copied[i] ? g.imageRects[i].intersected(page.rect()) : QRect(), band);
        if (setting_->colourMode == 0)
            ToGreyInPlace(page, band);
        // A mapped frame cut short under the page: the page is not made
        // (a save waiting for this band fails) rather than saved with a
        // hole in it.
        if (rowsLost_) {
            if (rows != nullptr)
                rows->Fail();
            return QImage();
        }
        if (rows != nullptr)
            rows->Publish(band.bottom() + 1, band.bottom() + 1 == page.height());
    }
    return canvas;
}

QImage ReportLayout::ComposeCell(int32_t index) const
{
    if (index < 0 || index >= CellCount() || !HasImage(index))
        return QImage();
    QImage canvas = CellImage(index).copy();
    DrawGrid(canvas, GridSpans(canvas.rect(), canvas.size(), canvas.rect()), QRect(), canvas.rect());
    return setting_->colourMode == 0 ? ToGrey(canvas) : canvas;
}

int32_t ReportLayout::SaveToFile(const std::string& path) const
{
    const QImage page = Compose();
    if (page.isNull())
        return PGS_E_UNEXPECTED;
    if (const std::shared_ptr<RowsComposed> rows = composing_)
        return SavePageImage(page, path, [rows](int32_t n) { return rows->Await(n); });
    return SavePageImage(page, path);
}

int32_t ReportLayout::SaveCellImage(int32_t index, const std::string& path) const
{
    const QImage cell = ComposeCell(index);
    if (cell.isNull())
        return PGS_E_UNEXPECTED;
    return SavePageImage(cell, path);
}

int32_t ReportLayout::CopyToClipboard() const
{
    const QImage page = Compose();
    if (!page.isNull() && QGuiApplication::instance() != nullptr)
        QGuiApplication::clipboard()->setImage(page);
    return PGS_S_OK;
}

} // namespace report
