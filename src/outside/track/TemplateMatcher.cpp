#include "outside/track/TemplateMatcher.h"

#include "outside/track/MatchModule.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace track {

namespace {

// GreyOf's three products for every channel value: a pixel's grey is then
// three look-ups and two additions, in GreyOf's order, so its very value.
struct GreyTables {
    float r[256], g[256], b[256];
    GreyTables()
    {
        for (int v = 0; v < 256; ++v) {
            r[v] = 0.299f * static_cast<float>(v);
            g[v] = 0.587f * static_cast<float>(v);
            b[v] = 0.114f * static_cast<float>(v);
        }
    }
    float operator()(uchar red, uchar green, uchar blue) const { return r[red] + g[green] + b[blue]; }
};

// Grey values of the frame pixels of `rect` into `out`, rows `stride` values
// apart; pixels of the rectangle outside the frame are left as they are.
void ReadGrey(const QImage& frame, const QRect& rect, float* out, size_t stride)
{
    static const GreyTables grey;
    const QRect inside = rect.intersected(frame.rect());
    if (inside.isEmpty())
        return;
    QImage converted;
    const QImage* source = &frame;
    switch (frame.format()) {
    case QImage::Format_BGR888:
    case QImage::Format_RGB888:
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_Grayscale8:
        break;
    default:
        // Only the part that is read is converted.
        converted = frame.copy(inside).convertToFormat(QImage::Format_RGB32);
        source = &converted;
        break;
    }
    const int dx = source == &converted ? inside.x() : 0;
    const int dy = source == &converted ? inside.y() : 0;
    const int first = inside.left() - dx;
    const int count = inside.width();
    const QImage::Format format = source->format();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const uchar* line = source->constScanLine(y - dy);
        float* dst = out + static_cast<size_t>(y - rect.y()) * stride + (inside.x() - rect.x());
        switch (format) {
        case QImage::Format_BGR888:
            for (const uchar* p = line + 3 * first; p != line + 3 * (first + count); p += 3)
                *dst++ = grey(p[2], p[1], p[0]);
            break;
        case QImage::Format_RGB888:
            for (const uchar* p = line + 3 * first; p != line + 3 * (first + count); p += 3)
                *dst++ = grey(p[0], p[1], p[2]);
            break;
        case QImage::Format_Grayscale8:
            for (int k = 0; k < count; ++k)
                dst[k] = line[first + k];
            break;
        default: {
            const QRgb* pixels = reinterpret_cast<const QRgb*>(line) + first;
            for (int k = 0; k < count; ++k)
                dst[k] = grey(qRed(pixels[k]), qGreen(pixels[k]), qBlue(pixels[k]));
            break;
        }
        }
    }
}

// Positions worked on at once: kBlockRows rows of kBlockWidth positions.
// Each numerator is its own chain of additions in template order, as a
// plain sum would make it; enough chains at once keep the adder busy
// instead of waiting for the previous sum.
constexpr int kBlockRows = 2;
constexpr int kBlockWidth = 16;

// Numerators side by side, in the registers of one vector instruction: four
// with the baseline instructions, eight with AVX2. Each lane takes the same
// products and sums in the same order either way.
using Lanes4 = float __attribute__((vector_size(16)));
using Lanes8 = float __attribute__((vector_size(32)));

// The numerators of every block of positions: rows `rows` (padded to whole
// blocks) of blockColumns blocks, into rows numeratorStride values apart.
template <typename Lanes>
__attribute__((always_inline)) inline void NumeratorBlocks(const float* search, size_t stride, const float* centred,
                                                           int tw, int th, int rows, int blockColumns,
                                                           float* numerators, size_t numeratorStride)
{
    constexpr int kWidth = sizeof(Lanes) / sizeof(float);
    constexpr int kVectors = kBlockWidth / kWidth;
    for (int y = 0; y < rows; y += kBlockRows)
        for (int bx = 0; bx < blockColumns; ++bx) {
            const int x = bx * kBlockWidth;
            Lanes acc[kBlockRows][kVectors] = {};
            for (int j = 0; j < th; ++j)
                for (int i = 0; i < tw; ++i) {
                    const float t = centred[static_cast<size_t>(j) * tw + i];
                    for (int r = 0; r < kBlockRows; ++r) {
                        const float* s = search + static_cast<size_t>(y + r + j) * stride + x + i;
                        for (int l = 0; l < kVectors; ++l) {
                            Lanes v;
                            std::memcpy(&v, s + kWidth * l, sizeof v);
                            acc[r][l] += v * t;
                        }
                    }
                }
            for (int r = 0; r < kBlockRows; ++r)
                std::memcpy(numerators + static_cast<size_t>(y + r) * numeratorStride + x, acc[r], sizeof acc[r]);
        }
}

void NumeratorsBaseline(const float* search, size_t stride, const float* centred, int tw, int th, int rows,
                        int blockColumns, float* numerators, size_t numeratorStride)
{
    NumeratorBlocks<Lanes4>(search, stride, centred, tw, th, rows, blockColumns, numerators, numeratorStride);
}

// No FMA: a fused multiply-add would round differently from the baseline.
__attribute__((target("avx2"))) void NumeratorsAvx2(const float* search, size_t stride, const float* centred, int tw,
                                                    int th, int rows, int blockColumns, float* numerators,
                                                    size_t numeratorStride)
{
    NumeratorBlocks<Lanes8>(search, stride, centred, tw, th, rows, blockColumns, numerators, numeratorStride);
}

// The window sums of the integral images the matcher makes: what a box of
// tw x th values from (x, y) on adds up to, in one order of additions.
struct Windows {
    const double* sum;
    const double* squares;
    size_t stride;
    int tw;
    int th;
};

// A row of scores: each position's numerator over the square root of its
// window's variance times the template's, 0 for a window without variation.
void ScoresBaseline(const Windows& w, int y, const float* numerators, int first, int columns, double n, double tt,
                    double flat, double* scores)
{
    const auto box = [&](const double* t, int x) {
        return t[(y + w.th) * w.stride + x + w.tw] - t[y * w.stride + x + w.tw] - t[(y + w.th) * w.stride + x] +
               t[y * w.stride + x];
    };
    for (int x = first; x < columns; ++x) {
        const double windowSum = box(w.sum, x);
        const double variance = box(w.squares, x) - windowSum * windowSum / n;
        const double denominator = std::sqrt(std::max(variance, 0.0) * tt);
        const double corr = numerators[x] / (denominator > flat ? denominator : 1.0);
        scores[x] = denominator > flat ? corr : 0.0;
    }
}

// The same four positions at a time: the same operations in the same order
// on each lane, which square roots and divides exactly as one value alone.
__attribute__((target("avx2"))) inline __m256d WindowsAt(const Windows& w, const double* t, int x, int y)
{
    const double* top = t + y * w.stride + x;
    const double* bottom = t + (y + w.th) * w.stride + x;
    return _mm256_add_pd(
        _mm256_sub_pd(_mm256_sub_pd(_mm256_loadu_pd(bottom + w.tw), _mm256_loadu_pd(top + w.tw)), _mm256_loadu_pd(bottom)),
        _mm256_loadu_pd(top));
}

__attribute__((target("avx2"))) void ScoresAvx2(const Windows& w, int y, const float* numerators, int columns,
                                                double n, double tt, double flat, double* scores)
{
    const __m256d count = _mm256_set1_pd(n);
    const __m256d templateSquares = _mm256_set1_pd(tt);
    const __m256d least = _mm256_set1_pd(flat);
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d zero = _mm256_setzero_pd();
    int x = 0;
    for (; x + 4 <= columns; x += 4) {
        const __m256d windowSum = WindowsAt(w, w.sum, x, y);
        const __m256d variance =
            _mm256_sub_pd(WindowsAt(w, w.squares, x, y), _mm256_div_pd(_mm256_mul_pd(windowSum, windowSum), count));
        // std::max(variance, 0.0): 0 only where variance < 0.
        const __m256d positive = _mm256_max_pd(zero, variance);
        const __m256d denominator = _mm256_sqrt_pd(_mm256_mul_pd(positive, templateSquares));
        const __m256d varied = _mm256_cmp_pd(denominator, least, _CMP_GT_OQ);
        const __m256d numerator = _mm256_cvtps_pd(_mm_loadu_ps(numerators + x));
        const __m256d corr = _mm256_div_pd(numerator, _mm256_blendv_pd(one, denominator, varied));
        _mm256_storeu_pd(scores + x, _mm256_and_pd(corr, varied));
    }
    ScoresBaseline(w, y, numerators, x, columns, n, tt, flat, scores);
}

// What one thread's matches reuse instead of allocating each time.
struct Scratch {
    std::vector<float> search;
    std::vector<double> sum;
    std::vector<double> squares;
    std::vector<float> numerators;
    std::vector<double> scores;
};

// The correlation written out, for small areas: OpenCV goes through a
// Fourier transform whose set-up costs more than the whole sum there. The
// window sums come from integral images; the template is zero-mean, so the
// numerator needs no window mean. `search` holds the area's grey values in
// rows `stride` values apart, padded on the right and below so that a block
// of positions may reach past the area's last one.
MatchResult MatchDirect(const Template& templ, Scratch& scratch, size_t stride, int w, int h, int x0, int y0)
{
    const int tw = templ.width, th = templ.height;
    const double n = static_cast<double>(tw) * th;
    const float* search = scratch.search.data();
    const float* centred = templ.centred.data();
    const double tt = templ.centredSquares;
    const size_t sumStride = static_cast<size_t>(w) + 1;
    scratch.sum.assign(sumStride * (h + 1), 0.0);
    scratch.squares.assign(sumStride * (h + 1), 0.0);
    double* sum = scratch.sum.data();
    double* squares = scratch.squares.data();
    // Each row's running sums first, a column at a time so that the rows'
    // additions go on side by side instead of each waiting for the one
    // before; then the rows above are added on, a row at a time.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const double v = search[static_cast<size_t>(y) * stride + x];
            const size_t at = (y + 1) * sumStride + x + 1;
            sum[at] = sum[at - 1] + v;
            squares[at] = squares[at - 1] + v * v;
        }
    for (int y = 1; y < h; ++y)
        for (size_t x = 1; x < sumStride; ++x) {
            sum[(y + 1) * sumStride + x] += sum[y * sumStride + x];
            squares[(y + 1) * sumStride + x] += squares[y * sumStride + x];
        }
    const int columns = w - tw + 1;
    const int rows = h - th + 1;
    const int blockColumns = (columns + kBlockWidth - 1) / kBlockWidth;
    const size_t numeratorStride = static_cast<size_t>(blockColumns) * kBlockWidth;
    scratch.numerators.resize(numeratorStride * static_cast<size_t>(rows + kBlockRows - 1));
    float* numerators = scratch.numerators.data();
    static const bool avx2 = __builtin_cpu_supports("avx2");
    (avx2 ? NumeratorsAvx2 : NumeratorsBaseline)(search, stride, centred, tw, th, rows, blockColumns, numerators,
                                                 numeratorStride);

    // A row of scores without a branch, so that the square roots and
    // divisions go through vector instructions, then the best of them (the
    // first of equal ones), kept in registers.
    double bestCorr = -2.0;
    int bestX = -1, bestY = -1;
    scratch.scores.resize(static_cast<size_t>(columns));
    double* scores = scratch.scores.data();
    const double flat = 1e-6 * n;
    const Windows windows{sum, squares, sumStride, tw, th};
    for (int y = 0; y < rows; ++y) {
        const float* numeratorRow = numerators + static_cast<size_t>(y) * numeratorStride;
        if (avx2)
            ScoresAvx2(windows, y, numeratorRow, columns, n, tt, flat, scores);
        else
            ScoresBaseline(windows, y, numeratorRow, 0, columns, n, tt, flat, scores);
        for (int x = 0; x < columns; ++x)
            if (scores[x] > bestCorr) {
                bestCorr = std::clamp(scores[x], -1.0, 1.0);
                bestX = x;
                bestY = y;
            }
    }
    MatchResult best;
    best.corr = bestCorr;
    if (bestX >= 0)
        best = MatchResult{kMatchFound, double(x0 + bestX), double(y0 + bestY), bestCorr};
    return best;
}

// Below this many multiplications the direct sum is the faster one.
constexpr double kDirectLimit = 4.0e5;

} // namespace

size_t MoTrk_GetTemplateBrightnessSize(const QRect& rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return 0;
    return static_cast<size_t>(rect.width()) * static_cast<size_t>(rect.height());
}

Template MoTrk_GetTemplateBrightness(const QImage& frame, const QRect& rect)
{
    Template t;
    const size_t count = MoTrk_GetTemplateBrightnessSize(rect);
    if (count == 0)
        return t;
    t.width = rect.width();
    t.height = rect.height();
    t.grey.assign(count, 0.0f);
    ReadGrey(frame, rect, t.grey.data(), static_cast<size_t>(t.width));
    double sum = 0.0;
    for (float v : t.grey)
        sum += v;
    t.mean = sum / static_cast<double>(t.grey.size());
    double squares = 0.0;
    for (float v : t.grey)
        squares += (v - t.mean) * (v - t.mean);
    t.stdDev = std::sqrt(squares / static_cast<double>(t.grey.size()));
    t.centred.resize(t.grey.size());
    for (size_t i = 0; i < t.grey.size(); ++i) {
        t.centred[i] = static_cast<float>(t.grey[i] - t.mean);
        t.centredSquares += static_cast<double>(t.centred[i]) * t.centred[i];
    }
    return t;
}

MatchResult MoTrk_MatchTemplate2(const Template& templ, const QImage& frame, const QRect& searchRect)
{
    MatchResult result;
    if (templ.IsFlat() || !templ.IsConsistent())
        return result;
    const QRect area = searchRect.intersected(frame.rect());
    if (area.width() < templ.width || area.height() < templ.height)
        return result;
    const double positions = double(area.width() - templ.width + 1) * (area.height() - templ.height + 1);
    if (positions * templ.width * templ.height <= kDirectLimit) {
        thread_local Scratch scratch;
        // The padding lets the last block of positions read on; its values
        // only reach positions past the area, which are never looked at.
        const size_t stride = static_cast<size_t>(area.width()) + kBlockWidth;
        scratch.search.assign(stride * static_cast<size_t>(area.height() + kBlockRows - 1), 0.0f);
        ReadGrey(frame, area, scratch.search.data(), stride);
        return MatchDirect(templ, scratch, stride, area.width(), area.height(), area.x(), area.y());
    }
    const MatchScores scores = MatchModuleEntry();
    if (scores == nullptr)
        return result;
    std::vector<float> search(static_cast<size_t>(area.width()) * static_cast<size_t>(area.height()));
    ReadGrey(frame, area, search.data(), static_cast<size_t>(area.width()));
    double best = 0.0;
    int atX = 0;
    int atY = 0;
    if (scores(search.data(), area.width(), area.height(), templ.grey.data(), templ.width, templ.height, &best, &atX,
               &atY) != 0 ||
        !std::isfinite(best))
        return result;
    result.status = kMatchFound;
    result.x = area.x() + atX;
    result.y = area.y() + atY;
    result.corr = best;
    return result;
}

} // namespace track
