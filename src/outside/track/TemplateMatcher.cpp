#include "outside/track/TemplateMatcher.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace track {

namespace {

// Grey values of the frame pixels of `rect` into `out` (rect.width() values a
// row); pixels of the rectangle outside the frame are left as they are.
void ReadGrey(const QImage& frame, const QRect& rect, float* out)
{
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
    const QImage::Format format = source->format();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const uchar* line = source->constScanLine(y - dy);
        float* dst = out + static_cast<size_t>(y - rect.y()) * static_cast<size_t>(rect.width()) + (inside.x() - rect.x());
        for (int x = inside.left(); x <= inside.right(); ++x, ++dst) {
            const int sx = x - dx;
            switch (format) {
            case QImage::Format_BGR888:
                *dst = GreyOf(line[3 * sx + 2], line[3 * sx + 1], line[3 * sx]);
                break;
            case QImage::Format_RGB888:
                *dst = GreyOf(line[3 * sx], line[3 * sx + 1], line[3 * sx + 2]);
                break;
            case QImage::Format_Grayscale8:
                *dst = line[sx];
                break;
            default: {
                const QRgb p = reinterpret_cast<const QRgb*>(line)[sx];
                *dst = GreyOf(qRed(p), qGreen(p), qBlue(p));
                break;
            }
            }
        }
    }
}

// The correlation written out, for small areas: OpenCV goes through a
// Fourier transform whose set-up costs more than the whole sum there. The
// window sums come from integral images; the template is zero-mean, so the
// numerator needs no window mean.
MatchResult MatchDirect(const Template& templ, const std::vector<float>& search, int w, int h, int x0, int y0)
{
    const int tw = templ.width, th = templ.height;
    const double n = static_cast<double>(tw) * th;
    std::vector<float> centred(templ.grey.size());
    double tt = 0.0;
    for (size_t i = 0; i < centred.size(); ++i) {
        centred[i] = static_cast<float>(templ.grey[i] - templ.mean);
        tt += static_cast<double>(centred[i]) * centred[i];
    }
    const size_t stride = static_cast<size_t>(w) + 1;
    std::vector<double> sum(stride * (h + 1), 0.0), squares(stride * (h + 1), 0.0);
    for (int y = 0; y < h; ++y) {
        double row = 0.0, rowSquares = 0.0;
        for (int x = 0; x < w; ++x) {
            const double v = search[static_cast<size_t>(y) * w + x];
            row += v;
            rowSquares += v * v;
            sum[(y + 1) * stride + x + 1] = sum[y * stride + x + 1] + row;
            squares[(y + 1) * stride + x + 1] = squares[y * stride + x + 1] + rowSquares;
        }
    }
    const auto box = [&](const std::vector<double>& t, int x, int y) {
        return t[(y + th) * stride + x + tw] - t[y * stride + x + tw] - t[(y + th) * stride + x] + t[y * stride + x];
    };
    MatchResult best;
    best.corr = -2.0;
    // Numerators of one row of positions at a time, the positions innermost
    // so that the compiler can use vector instructions.
    const int positions = w - tw + 1;
    std::vector<float> numerators(static_cast<size_t>(positions));
    for (int y = 0; y + th <= h; ++y) {
        std::fill(numerators.begin(), numerators.end(), 0.0f);
        for (int j = 0; j < th; ++j)
            for (int i = 0; i < tw; ++i) {
                const float t = centred[static_cast<size_t>(j) * tw + i];
                const float* s = &search[static_cast<size_t>(y + j) * w + i];
                float* acc = numerators.data();
                for (int x = 0; x < positions; ++x)
                    acc[x] += s[x] * t;
            }
        for (int x = 0; x < positions; ++x) {
            const double windowSum = box(sum, x, y);
            const double variance = box(squares, x, y) - windowSum * windowSum / n;
            const double denominator = std::sqrt(std::max(variance, 0.0) * tt);
            const double corr = denominator > 1e-6 * n ? numerators[static_cast<size_t>(x)] / denominator : 0.0;
            if (corr > best.corr)
                best = MatchResult{kMatchFound, double(x0 + x), double(y0 + y), std::clamp(corr, -1.0, 1.0)};
        }
    }
    return best;
}

// Below this many multiplications the direct sum is the faster one.
constexpr double kDirectLimit = 4.0e5;

} // namespace

float GreyOf(int r, int g, int b) { return 0.299f * static_cast<float>(r) + 0.587f * static_cast<float>(g) + 0.114f * static_cast<float>(b); }

Template prepare(const QImage& frame, const QRect& rect)
{
    Template t;
    if (rect.width() <= 0 || rect.height() <= 0)
        return t;
    t.width = rect.width();
    t.height = rect.height();
    t.grey.assign(static_cast<size_t>(t.width) * static_cast<size_t>(t.height), 0.0f);
    ReadGrey(frame, rect, t.grey.data());
    double sum = 0.0;
    for (float v : t.grey)
        sum += v;
    t.mean = sum / static_cast<double>(t.grey.size());
    double squares = 0.0;
    for (float v : t.grey)
        squares += (v - t.mean) * (v - t.mean);
    t.stdDev = std::sqrt(squares / static_cast<double>(t.grey.size()));
    return t;
}

MatchResult match(const Template& templ, const QImage& frame, const QRect& searchRect)
{
    MatchResult result;
    if (templ.IsFlat() || templ.grey.size() != static_cast<size_t>(templ.width) * static_cast<size_t>(templ.height))
        return result;
    const QRect area = searchRect.intersected(frame.rect());
    if (area.width() < templ.width || area.height() < templ.height)
        return result;
    const double positions = double(area.width() - templ.width + 1) * (area.height() - templ.height + 1);
    if (positions * templ.width * templ.height <= kDirectLimit) {
        std::vector<float> grey(static_cast<size_t>(area.width()) * area.height());
        ReadGrey(frame, area, grey.data());
        return MatchDirect(templ, grey, area.width(), area.height(), area.x(), area.y());
    }
    cv::Mat search(area.height(), area.width(), CV_32F);
    ReadGrey(frame, area, search.ptr<float>());
    const cv::Mat templateMat(templ.height, templ.width, CV_32F, const_cast<float*>(templ.grey.data()));
    cv::Mat scores;
    cv::matchTemplate(search, templateMat, scores, cv::TM_CCOEFF_NORMED);
    double best = 0.0;
    cv::Point at;
    cv::minMaxLoc(scores, nullptr, &best, nullptr, &at);
    if (!std::isfinite(best))
        return result;
    result.status = kMatchFound;
    result.x = area.x() + at.x;
    result.y = area.y() + at.y;
    result.corr = best;
    return result;
}

} // namespace track
