#pragma once

// A recording's document as the timing tables read it: frame time texts,
// the frame-size check, block offsets and the rate switch, all from the
// document's converter.

#include "recfile/TimingTable.h"

class CTvrsDoc;

class TvrsTimingDocument : public TimingDocument {
public:
    explicit TvrsTimingDocument(CTvrsDoc& doc) : doc_(doc) {}

    bool IsModelFrameSizeOk() override;
    bool GetValidFrameTimeText(int16_t block, int32_t frame, std::string& text) override;
    std::pair<int16_t, int32_t> FrameToBlockOffset(int32_t frame) override;
    int32_t MapFrameForRateSwitch(int32_t frame) override;
    bool TimeUnitMicroseconds() override;

private:
    CTvrsDoc& doc_;
};

// The CSV timing table of the recording (its selected ranges with rangeKind
// 1, else the whole blocks); false when the document has no valid list.
bool WriteRecordingTimingTable(CTvrsDoc& doc, int32_t rangeKind, std::string& out);
