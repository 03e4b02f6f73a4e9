// The times of single frames: the converter's three time texts of the
// cameras that give them, the frame's times as stamps, its exposure and its
// time relative to a reference frame or to the trigger.

#include "recdoc/TvrsDoc.h"

#include "recfile/ConverterGuard.h"

bool CTvrsDoc::GetTripleTimeTexts(int16_t block, int32_t frame, std::string& first, std::string& second,
                                  std::string& third)
{
    std::lock_guard lock(converterLock_);
    if (!filesOpen_ || family_.timeTextForm != 1)
        return false;
    const bool read = GuardConverterCall(ConverterCatch::E5, "GetTripleTimeTexts",
                                         [&] { fileSet_.QueryFrame142(block, frame, &first, &second, &third); });
    return read && !first.empty() && !second.empty() && !third.empty();
}

bool CTvrsDoc::GetFrameTimes(int16_t block, int32_t frame, AbsTime& first, AbsTime& second, AbsTime& third,
                             int layout)
{
    std::string texts[3];
    bool tripleTimes = false;
    bool microseconds = false;
    {
        // Written by an open, which a T=0 change makes while frames are drawn.
        std::lock_guard lock(converterLock_);
        tripleTimes = family_.bza0;
        microseconds = converterModeFlag_ != 0;
    }
    if (tripleTimes) {
        if (!GetTripleTimeTexts(block, frame, texts[0], texts[1], texts[2]))
            return false;
    } else {
        int32_t numerator = 0, denominator = 0;
        if (!GetValidFrameTimeText(block, frame, texts[0], numerator, denominator))
            return false;
        texts[1] = texts[2] = texts[0];
    }
    try {
        first = AbsTime(texts[0], 1, layout, microseconds);
        second = AbsTime(texts[1], 1, layout, microseconds);
        third = AbsTime(texts[2], 1, layout, microseconds);
    } catch (...) {
        return false;
    }
    return true;
}

bool CTvrsDoc::GetExposureDuration(int16_t block, int32_t frame, RelTime& out)
{
    AbsTime first, second, third;
    if (!GetFrameTimes(block, frame, first, second, third, 2))
        return false;
    try {
        out = RelTime::Difference(third, first);
    } catch (...) {
        return false;
    }
    return true;
}

bool CTvrsDoc::GetRelativeTimeText(int16_t block, int32_t frame, int rate, int16_t refBlock, int32_t refFrame,
                                   RelTime& out, bool fromTrigger, int layout)
{
    if (family_.bza0) {
        int32_t a = 0, b = 0;
        {
            std::lock_guard lock(converterLock_);
            a = fileSet_.GetStartFrame();
            b = fileSet_.GetEndFrame();
        }
        if (a >= 0 && b >= 0 && (a > 0 || b > 0))
            refFrame = a;
        else if (a <= 0 && b <= 0)
            refFrame = b;
    }
    try {
        AbsTime reference, unused1, unused2;
        if (fromTrigger) {
            const size_t index = blockList.IsBurstMode() ? 0 : static_cast<size_t>(std::max<int16_t>(block, 0));
            if (!trigTimeList.GetTime(index, reference))
                return false;
        } else if (!GetFrameTimes(refBlock, refFrame, unused1, reference, unused2, layout)) {
            return false;
        }
        if (refFrame != 0)
            reference = AbsTime::AbsTimePlusFrames(reference, rate, -int64_t{refFrame}, layout);
        AbsTime first, time, third;
        if (!GetFrameTimes(block, frame, first, time, third, layout))
            return false;
        out = RelTime::Difference(time, reference);
        out.Format(layout);
    } catch (...) {
        return false;
    }
    return true;
}
