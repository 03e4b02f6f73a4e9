#include "outside/track/TemplateMatcher.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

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
