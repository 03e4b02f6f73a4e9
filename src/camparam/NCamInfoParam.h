#pragma once

// The N-CAM information: a count followed by that many slash-introduced
// items "port type head value3 yymmdd time"
// ("2/1 N1W1 10 20 120304 05:06:07.89/2 G1R4 11 21 120304 05:06:07.89").

#include "camparam/CamInfoParams.h"

#include <string>
#include <vector>

class CNCamInfoParam : public CBaseInfoParam {
public:
    CNCamInfoParam() = default;
    explicit CNCamInfoParam(const std::string& text) { Parse(text); }

    void ParseItem(const std::string& itemText, CBZ5CamParam& item) const override;
    // One entry per item; a G1R4 head covers its port and the next three.
    CBZ5CamParamList GetParamList() const override;
    void Parse(const std::string& text) override;

    int32_t GetItemCount() const { return ItemCount; }
    // The last text parsed announced more items than it holds (those present were read).
    bool IsTruncated() const { return Truncated; }

private:
    int32_t ItemCount = -1;
    bool Truncated = false;
};

// An N-CAM information text made from the camera information (one item per
// unit), per-unit texts for the head and value fields, and the time stamp
// of stampTexts' first text. Empty when the unit count and valuesB differ
// (or valuesA is shorter than valuesB); "0/" when valuesA is empty.
std::string BuildNCamInfoText(const std::string& camInfoText, const std::vector<std::string>& valuesA,
                              const std::vector<std::string>& valuesB, const std::vector<std::string>& stampTexts);
