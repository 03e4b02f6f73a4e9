#include "libs/report/ReportLayout.h"

#include "Pagesmith.h"
#include "formats/Bitmap.h"
#include "formats/FramePool.h"
#include "platform/win/StagedFile.h"

#include <QBuffer>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include <immintrin.h>

namespace report {

namespace {

// The screen resolution the page sizes are measured in.
constexpr int kDpi = 96;

int32_t CellCountOfCode(int32_t code)
{
    switch (code) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 4;
    default: return 0;
    }
}

// One row of 24-bit pixels with the first and third byte of each swapped,
// into another row.
void SwapRedAndBlueScalar(const uchar* in, uchar* out, int pixels)
{
    for (int x = 0; x < pixels; ++x, in += 3, out += 3) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
    }
}

// Four pixels a step: sixteen bytes read and written, the last four
// written again by the next step (or the scalar tail), so no step reaches
// past either row.
__attribute__((target("ssse3"))) void SwapRedAndBlueSsse3(const uchar* in, uchar* out, int pixels)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 12, 13, 14, 15);
    int x = 0;
    for (; x + 6 <= pixels; x += 4, in += 12, out += 12)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)), order));
    SwapRedAndBlueScalar(in, out, pixels - x);
}

void SwapRedAndBlue(const uchar* in, uchar* out, int pixels)
{
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3)
        SwapRedAndBlueSsse3(in, out, pixels);
    else
        SwapRedAndBlueScalar(in, out, pixels);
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

QImage FromBitmap(const Bitmap& bitmap, FramePool& pool)
{
    QImage::Format format = QImage::Format_Invalid;
    switch (bitmap.bitCount()) {
    case 8: format = QImage::Format_Indexed8; break;
    case 24: format = QImage::Format_BGR888; break;
    case 32: format = QImage::Format_RGB32; break;
    default: return QImage();
    }
    QImage view(bitmap.bits(), bitmap.width(), bitmap.height(), bitmap.stride(), format);
    if (format == QImage::Format_BGR888) {
        // The cell owns its pixels: the caller keeps its bitmap. Turned to
        // RGB on the way into pixels of the pool.
        QImage cell = PooledRgb888(pool, bitmap.width(), bitmap.height());
        if (cell.isNull())
            return cell;
        uchar* to = cell.bits();
        for (int y = 0; y < bitmap.height(); ++y)
            SwapRedAndBlue(view.constScanLine(y), to + y * cell.bytesPerLine(), bitmap.width());
        return cell;
    }
    if (format == QImage::Format_Indexed8) {
        QList<QRgb> table;
        for (uint32_t entry : bitmap.palette())
            table.append(0xFF000000u | entry);
        view.setColorTable(table);
    }
    // The cell owns its pixels: the caller keeps its bitmap.
    return view.convertToFormat(QImage::Format_RGB888);
}

// A Japanese face first, so kana and kanji titles never fall back to boxes:
// the fixed-pitch gothic the titles were laid out for where the machine has
// it, so that a page looks the same wherever it is made, else whichever
// Japanese face comes first.
QFont CaptionFont(int32_t points)
{
    QFont font;
    QStringList families;
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    const QString fixedGothic = QStringLiteral("IPAGothic");
    if (japanese.contains(fixedGothic))
        families.append(fixedGothic);
    else if (!japanese.isEmpty())
        families.append(japanese.front());
    families.append(font.families());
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
void FillRgb888Outside(QImage& canvas, const QColor& colour, std::vector<QRect> covered)
{
    const int w = canvas.width();
    if (w <= 0 || canvas.height() <= 0)
        return;
    std::vector<uchar> row(3 * static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) {
        row[3 * size_t(x)] = static_cast<uchar>(colour.red());
        row[3 * size_t(x) + 1] = static_cast<uchar>(colour.green());
        row[3 * size_t(x) + 2] = static_cast<uchar>(colour.blue());
    }
    std::sort(covered.begin(), covered.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    uchar* bits = canvas.bits();
    const qsizetype stride = canvas.bytesPerLine();
    for (int y = 0; y < canvas.height(); ++y) {
        uchar* line = bits + y * stride;
        int x = 0;
        for (const QRect& r : covered) {
            if (y < r.top() || y > r.bottom() || r.right() < x)
                continue;
            if (r.left() > x)
                std::copy(row.data() + 3 * x, row.data() + 3 * r.left(), line + 3 * x);
            x = std::max(x, r.right() + 1);
        }
        if (x < w)
            std::copy(row.data() + 3 * x, row.data() + 3 * size_t(w), line + 3 * x);
    }
}

// The image's rows into the canvas at `place` (the image's size), clipped
// to the canvas; both 24-bit RGB.
void CopyRows(QImage& canvas, const QRect& place, const QImage& image)
{
    const QRect inside = place.intersected(canvas.rect());
    if (inside.isEmpty())
        return;
    uchar* bits = canvas.bits();
    const qsizetype stride = canvas.bytesPerLine();
    const size_t bytes = 3 * static_cast<size_t>(inside.width());
    const int dx = inside.left() - place.left();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const uchar* from = image.constScanLine(y - place.top()) + 3 * dx;
        std::copy(from, from + bytes, bits + y * stride + 3 * inside.left());
    }
}

// An image written as the format of the path's suffix (see SaveToFile).
int32_t SaveImage(const QImage& image, const std::string& path)
{
    if (image.isNull())
        return PGS_E_UNEXPECTED;
    const QString suffix = QString::fromStdString(path).section('.', -1).toLower();
    const auto formats = QImageWriter::supportedImageFormats();
    if (!QString::fromStdString(path).contains('.') || !formats.contains(suffix.toLatin1()))
        return PGS_E_FAIL;
    const QByteArray bytes = EncodeImage(image, suffix.toLatin1().constData());
    if (bytes.isEmpty())
        return PGS_E_FAIL;
    return win::WriteFileReplacing(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))
               ? PGS_S_OK
               : PGS_E_FAIL;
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
    images_.resize(cells);
    const bool office = setting_->outputFormat == PGS_FORMAT_WORD || setting_->outputFormat == PGS_FORMAT_POWERPOINT;
    background_ = office ? QColor(255, 255, 255) : QColor(205, 205, 205);
    SetCaptionFontSize(24);
}

void ReportLayout::WriteImage(int32_t index, const Bitmap* bitmap)
{
    if (index < 0 || index >= CellCount())
        return;
    images_[static_cast<size_t>(index)] =
        bitmap == nullptr || bitmap->isNull() ? QImage()
                                             : FromBitmap(*bitmap, *setting_->cellPixels[static_cast<size_t>(index)]);
    composed_ = QImage();
}

void ReportLayout::WriteImage(int32_t index, QImage image)
{
    if (index < 0 || index >= CellCount())
        return;
    images_[static_cast<size_t>(index)] = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB888);
    composed_ = QImage();
}

void ReportLayout::WriteTitle(int32_t index, const char* title)
{
    if (index < 0 || index >= CellCount())
        return;
    titles_[static_cast<size_t>(index)] = title == nullptr ? std::string() : std::string(title);
    composed_ = QImage();
}

void ReportLayout::SetCaptionFontSize(int32_t points)
{
    font_ = CaptionFont(points);
    composed_ = QImage();
}

QSize ReportLayout::TitleSize(int32_t index) const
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
        w[i] = images_[i].width();
        h[i] = images_[i].height();
        t[i] = TitleSize(i);
    }
    const int32_t m = resizeMode_, cw = customWidth_, ch = customHeight_;
    const auto divided = [m](int32_t v) { return m == 1 ? v / 2 : m == 2 ? v / 4 : v; };
    int32_t limit = 0;
    g.imageRects.assign(static_cast<size_t>(n), QRect());
    if (n == 1) {
        if (images_[0].isNull())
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
        if (images_[0].isNull() && images_[1].isNull())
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
        if (images_[0].isNull() && images_[1].isNull())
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

void ReportLayout::DrawGrid(QImage& canvas, const QRect& area, QSize reference) const
{
    if (!setting_->gridVisible)
        return;
    const auto lines =
        setting_->GetGridLines(area.x(), area.y(), area.width(), area.height(), reference.width(), reference.height());
    // The grid's lines are whole rows and columns of a 24-bit canvas: their
    // pixels are set directly, clipped to the canvas, as a painter's thin
    // pen would draw them, without the painter's per-line hand-offs to its
    // thread pool (they cost more than a page's JPEG encode).
    const uchar rgb[3] = {static_cast<uchar>(setting_->gridRed), static_cast<uchar>(setting_->gridGreen),
                          static_cast<uchar>(setting_->gridBlue)};
    uchar* bits = canvas.bits();
    const qsizetype stride = canvas.bytesPerLine();
    for (const GridLine& l : lines) {
        // The end point is not drawn.
        const int dx = (l.x2 > l.x1) - (l.x2 < l.x1), dy = (l.y2 > l.y1) - (l.y2 < l.y1);
        if ((dx == 0 && dy == 0) || (dx != 0 && dy != 0))
            continue;
        const QRect span = QRect(QPoint(std::min(l.x1, l.x2 - dx), std::min(l.y1, l.y2 - dy)),
                                 QPoint(std::max(l.x1, l.x2 - dx), std::max(l.y1, l.y2 - dy)))
                               .intersected(canvas.rect());
        for (int y = span.top(); y <= span.bottom(); ++y) {
            uchar* pixel = bits + y * stride + 3 * span.left();
            for (int x = span.left(); x <= span.right(); ++x, pixel += 3)
                std::copy(rgb, rgb + 3, pixel);
        }
    }
}

void ReportLayout::ComposeAhead()
{
    composed_ = QImage();
    composed_ = Compose();
}

QImage ReportLayout::Compose() const
{
    if (!composed_.isNull())
        return composed_;
    Geometry g;
    if (!PlaceCells(g))
        return QImage();
    QImage canvas = PooledRgb888(*setting_->pagePixels, g.canvas.width(), g.canvas.height());
    if (canvas.isNull())
        return canvas;
    // A cell shown at its own size is its rows copied: the painter would
    // blit the same pixels, through its generic 24-bit paths, at several
    // times the cost. Cells of the page's own format only (as they are
    // kept); any other size is scaled by the painter. The background goes
    // only where no copied cell lies.
    std::vector<bool> copied(static_cast<size_t>(CellCount()), false);
    std::vector<QRect> covered;
    for (int32_t i = 0; i < CellCount(); ++i) {
        const QRect inside = g.imageRects[i].intersected(canvas.rect());
        copied[i] = !images_[i].isNull() && images_[i].format() == QImage::Format_RGB888 &&
                    g.imageRects[i].size() == images_[i].size() && !inside.isEmpty();
        if (copied[i])
            covered.push_back(inside);
    }
    FillRgb888Outside(canvas, background_, covered);
    for (int32_t i = 0; i < CellCount(); ++i)
        if (copied[i])
            CopyRows(canvas, g.imageRects[i], images_[i]);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int32_t i = 0; i < CellCount(); ++i) {
            if (!copied[i] && !images_[i].isNull() && !g.imageRects[i].isEmpty())
                painter.drawImage(g.imageRects[i], images_[i]);
        }
        painter.setFont(font_);
        const QFontMetricsF metrics(font_);
        for (int32_t i = 0; i < CellCount(); ++i) {
            if (titles_[i].empty() || g.titleRects[i].width() <= 0)
                continue;
            const QRect r = g.titleRects[i];
            const QString shown =
                metrics.elidedText(QString::fromStdString(titles_[i]), Qt::ElideRight, r.width());
            const QRect text(r.topLeft(), QSize(std::min(r.width(), TitleWidth(font_, shown)), r.height()));
            painter.fillRect(text, Qt::white);
            painter.setPen(Qt::black);
            painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
        }
    }
    for (int32_t i = 0; i < CellCount(); ++i) {
        if (!images_[i].isNull())
            DrawGrid(canvas, g.imageRects[i], images_[i].size());
    }
    return setting_->colourMode == 0 ? ToGrey(canvas) : canvas;
}

QImage ReportLayout::ComposeCell(int32_t index) const
{
    if (index < 0 || index >= CellCount() || images_[index].isNull())
        return QImage();
    QImage canvas = images_[index].copy();
    DrawGrid(canvas, canvas.rect(), canvas.size());
    return setting_->colourMode == 0 ? ToGrey(canvas) : canvas;
}

int32_t ReportLayout::SaveToFile(const std::string& path) const { return SaveImage(Compose(), path); }

int32_t ReportLayout::SaveCellImage(int32_t index, const std::string& path) const
{
    return SaveImage(ComposeCell(index), path);
}

int32_t ReportLayout::CopyToClipboard() const
{
    const QImage page = Compose();
    if (!page.isNull() && QGuiApplication::instance() != nullptr)
        QGuiApplication::clipboard()->setImage(page);
    return PGS_S_OK;
}

} // namespace report
