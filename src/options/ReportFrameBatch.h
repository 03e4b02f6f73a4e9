#pragma once

// The frame list of a report: rows added one by one or generated as a batch
// from a begin, an interval and a number of outputs (or a span), each in
// frames or in seconds of the active document.

#include "options/ReportSettings.h"

#include <cstdint>
#include <string>
#include <vector>

// A row as the export run reads it: kind 0 a frame number, 1 seconds, both
// counted in the layout's block `block` (a block's frames and times count
// from its own trigger).
struct ReportFrameEntry {
    int32_t kind = 0;
    double value = 0.0;
    int16_t block = 0;
    bool operator==(const ReportFrameEntry&) const = default;
};

// The time axis of the document whose frames are listed.
class ReportTimeAxis {
public:
    virtual ~ReportTimeAxis() = default;
    virtual int32_t Rate() const = 0;
    virtual int32_t CurrentFrame() const = 0;
    // The block of the current position: rows added there keep it.
    virtual int16_t CurrentBlock() const = 0;
    virtual int32_t PlayRangeStart() const = 0;
    virtual int32_t PlayRangeEnd() const = 0;
    virtual double FrameToTime(int32_t frame) const = 0;
    virtual int32_t TimeToFrame(double seconds) const = 0;
};

// The value text of a row: a time with at most 6 decimals, or a frame as an integer.
std::string FrameRowValueText(int32_t kind, double value);
// The entry of a row's texts: "RelTime" (of the current language) is a
// time, any other type a frame; the value as atof reads it.
ReportFrameEntry ParseFrameRow(const std::string& typeText, const std::string& valueText, int16_t block = 0);
// The block text of a row: the block counted from 1, as the playback bar shows it.
std::string FrameRowBlockText(int16_t block);
// The type text of a kind in the current language ("Frame", "RelTime").
std::string FrameRowTypeText(int32_t kind);

// When following the play range: the begin and the count from the range;
// false (nothing changed) when not following or the interval is not positive.
bool FollowPlayRange(ReportFrameSettings& settings, const ReportTimeAxis& axis);

enum class BatchCheck {
    Ok,
    NotPositive,        // interval or count not above 0
    IntervalBelowFrame, // a time interval shorter than one recorded frame
};
BatchCheck CheckBatch(const ReportFrameSettings& settings, int32_t rate);

// The rows of a batch (after CheckBatch); they take the begin's kind and
// the block of the current position. A
// batch is cut at `maxRows`, so a mistyped count cannot exhaust memory.
std::vector<ReportFrameEntry> GenerateBatch(const ReportFrameSettings& settings, const ReportTimeAxis& axis,
                                            size_t maxRows = 1000000);
