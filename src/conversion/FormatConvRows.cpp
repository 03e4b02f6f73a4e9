#include "conversion/FormatConvRows.h"

#include "conversion/JobSource.h"
#include "conversion/RangeEntry.h"
#include "platform/win/Format.h"

#include <algorithm>

namespace conversion {

std::string RangeCellText(double value, const FcTimeStyle& style)
{
    return RangeValueText(value, style.timeDisplay, style.fine100ns);
}

std::array<std::string, kFcColumns> JobRowTexts(const FCParam& job, const FcTimeStyle& style)
{
    const auto position = [&](double time, bool start, int32_t frame) -> std::string {
        if (time == (start ? kNoBeginTime : kNoEndTime))
            return "---";
        if (style.timeDisplay)
            return RangeCellText(time, style);
        return std::to_string(frame);
    };
    return {job.srcName,
            position(job.firstTime, true, job.firstFrame),
            position(job.lastTime, false, job.lastFrame),
            position(job.beginTime, true, job.beginFrame),
            position(job.endTime, false, job.endFrame),
            job.GetFileExt(),
            job.dstName,
            job.dstFolderName,
            job.GetStatusText()};
}

bool RangeStateColour(int32_t state, win::COLORREF& colour)
{
    if (state == 1)
        colour = 0x2264FF; // RGB(255, 100, 34)
    else if (state == 2)
        colour = 0x0000FF; // RGB(255, 0, 0)
    else
        return false;
    return true;
}

int64_t EstimateCheckedBytes(const std::vector<FCParam>& jobs, int32_t ratio)
{
    int64_t total = 0;
    for (const FCParam& job : jobs)
        if (job.enabled != 0 && job.source)
            total += std::max<int64_t>(job.source->EstimateOutputBytes(job, ratio), 0);
    return total;
}

std::string TotalSizeText(int64_t bytes)
{
    const double mb = static_cast<double>(bytes) / 1000000.0;
    return win::FormatString("%.1lf", mb > 0 ? mb : 0.0);
}

} // namespace conversion
