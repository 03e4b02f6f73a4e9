// The OpenCV module of the template matcher (MatchModule.h): built as
// libvarir_match.so, loaded by the program when a track first needs it.

#include "outside/track/MatchModule.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <type_traits>

extern "C" __attribute__((visibility("default"))) int VarirMatchScores(const float* area, int areaWidth,
                                                                       int areaHeight, const float* templ,
                                                                       int templWidth, int templHeight, double* best,
                                                                       int* x, int* y)
{
    if (area == nullptr || templ == nullptr || best == nullptr || x == nullptr || y == nullptr || templWidth <= 0 ||
        templHeight <= 0 || areaWidth < templWidth || areaHeight < templHeight)
        return 1;
    try {
        const cv::Mat search(areaHeight, areaWidth, CV_32F, const_cast<float*>(area));
        const cv::Mat templateMat(templHeight, templWidth, CV_32F, const_cast<float*>(templ));
        cv::Mat scores;
        cv::matchTemplate(search, templateMat, scores, cv::TM_CCOEFF_NORMED);
        cv::Point at;
        cv::minMaxLoc(scores, nullptr, best, nullptr, &at);
        *x = at.x;
        *y = at.y;
        return 0;
    } catch (...) {
        // OpenCV reports its failures by exceptions; none may cross the module's edge.
        return 1;
    }
}

// The entry's type is the one the program calls through.
static_assert(std::is_same_v<decltype(&VarirMatchScores), track::MatchScores>);
