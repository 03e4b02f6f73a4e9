#pragma once

// The time axis of a viewer document as the report's frame list reads it:
// its position, play range and rate, and its own frame-time conversion
// (seconds for the thumbnail layout).

#include "docview/BNLightDoc.h"
#include "options/ReportFrameBatch.h"

class DocumentTimeAxis : public ReportTimeAxis {
public:
    explicit DocumentTimeAxis(const CBNLightDoc& doc) : doc_(doc) {}
    int32_t Rate() const override { return doc_.GetRecordRate(); }
    int32_t CurrentFrame() const override { return doc_.GetCurFrame().frame; }
    int16_t CurrentBlock() const override { return doc_.GetCurFrame().block; }
    int32_t PlayRangeStart() const override { return doc_.GetStartFrame().frame; }
    int32_t PlayRangeEnd() const override { return doc_.GetEndFrame().frame; }
    double FrameToTime(int32_t frame) const override { return doc_.FrameToTime(frame, Rate()); }
    int32_t TimeToFrame(double seconds) const override { return doc_.TimeToFrame(seconds, Rate()); }

private:
    const CBNLightDoc& doc_;
};
