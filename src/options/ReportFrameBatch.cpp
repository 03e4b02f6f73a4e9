#include "options/ReportFrameBatch.h"

#include "foundation/TextFormat.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cmath>
#include <cstdlib>

std::string FrameRowValueText(int32_t kind, double value)
{
    return kind == 1 ? DoubleToCString(value, 6) : IntToCString(static_cast<int>(value));
}

std::string FrameRowTypeText(int32_t kind)
{
    return win::LoadStringText(kind == 1 ? IDS_REPORT_ROW_RELTIME : IDS_REPORT_ROW_FRAME);
}

ReportFrameEntry ParseFrameRow(const std::string& typeText, const std::string& valueText, int16_t block)
{
    return {typeText == win::LoadStringText(IDS_REPORT_ROW_RELTIME) ? 1 : 0, CStringToDouble(valueText), block};
}

std::string FrameRowBlockText(int16_t block) { return IntToCString(block + 1); }

bool FollowPlayRange(ReportFrameSettings& s, const ReportTimeAxis& axis)
{
    if (s.BatchFollowPlayRange == 0 || s.BatchIntervalValue <= 0)
        return false;
    const int32_t start = axis.PlayRangeStart();
    const int32_t end = axis.PlayRangeEnd();
    const double ts = axis.FrameToTime(start);
    const double te = axis.FrameToTime(end);
    s.BatchStartValue = s.BatchStartType == 1 ? ts : start;
    if (s.BatchOutputCountType == 1) {
        s.BatchOutputCountValue = te - ts;
    } else {
        const double span = s.BatchIntervalType == 0 ? double(end - start) : te - ts;
        s.BatchOutputCountValue = std::trunc(span / s.BatchIntervalValue + 1);
    }
    // The fields show what the edits would hold, so they pass through their text form.
    s.BatchStartValue = CStringToDouble(DoubleToCString(s.BatchStartValue, 6));
    s.BatchOutputCountValue = CStringToDouble(DoubleToCString(s.BatchOutputCountValue, 6));
    return true;
}

BatchCheck CheckBatch(const ReportFrameSettings& s, int32_t rate)
{
    if (s.BatchIntervalValue <= 0 || s.BatchOutputCountValue <= 0)
        return BatchCheck::NotPositive;
    if (s.BatchIntervalType == 1 && rate > 0 && s.BatchIntervalValue < 1.0 / rate)
        return BatchCheck::IntervalBelowFrame;
    return BatchCheck::Ok;
}

std::vector<ReportFrameEntry> GenerateBatch(const ReportFrameSettings& s, const ReportTimeAxis& axis, size_t maxRows)
{
    std::vector<ReportFrameEntry> rows;
    double b = s.BatchStartValue;
    double interval = s.BatchIntervalValue;
    const double n = s.BatchOutputCountValue;
    const double rate = axis.Rate();
    if (interval <= 0 || n <= 0 || rate <= 0)
        return rows;
    const int16_t block = axis.CurrentBlock();
    if (s.BatchOutputCountType == 0) {
        double f = s.BatchStartType == 0 ? b : axis.TimeToFrame(b);
        if (s.BatchIntervalType == 1)
            interval *= rate;
        for (double i = 0; i < n && rows.size() < maxRows; ++i) {
            if (s.BatchStartType == 0)
                rows.push_back({0, double(static_cast<int32_t>(f)), block});
            else
                rows.push_back({1, axis.FrameToTime(static_cast<int32_t>(f)), block});
            f += interval;
        }
        return rows;
    }
    if (s.BatchStartType == 0)
        b = axis.FrameToTime(static_cast<int32_t>(b));
    if (s.BatchIntervalType == 0)
        interval /= rate;
    // In thousandths, so that a span end that is a whole number of steps is kept.
    const double begin = b * 1000, step = interval * 1000, span = n * 1000;
    for (double t = begin; (t - begin <= span || std::fabs(t - begin) < 2.220446049250313e-16) && rows.size() < maxRows;
         t += step) {
        if (s.BatchStartType == 0)
            rows.push_back({0, double(axis.TimeToFrame(t / 1000)), block});
        else
            rows.push_back({1, t / 1000, block});
    }
    return rows;
}
