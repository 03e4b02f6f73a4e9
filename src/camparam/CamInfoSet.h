#pragma once

// Everything known about the heads and ports of one connected camera: its
// type and number texts and its four information parts.

#include "camparam/CamInfoParams.h"
#include "camparam/NCamInfoParam.h"

#include <cstdint>
#include <string>
#include <vector>

class CamInfoSet {
public:
    // Part numbers of the operations that address one part.
    enum Part { PartPoInfo = 0, PartCamInfo = 1, PartNCamInfo = 2, PartCamcfgEx = 3 };

    std::string TypeText;
    std::string Name;
    CPoInfoParam PoInfo;
    CCamInfoParam CamInfo;
    CCamcfgExParam CamcfgEx;
    CNCamInfoParam NCamInfo;

    // Also names the four parts.
    void SetName(const std::string& text);
    void SetPartsText1(const std::string& text);
    void SetPartsText3(const std::string& text);
    // -1 for a part number other than 0 to 3.
    int32_t GetHeadIdByPort(int32_t portNo, int32_t partNo) const;
    // "%d" of the head ID when it is 0 or more, else empty.
    std::string GetHeadIdText(int32_t portNo, int32_t partNo) const;
    bool HasNoNCamItems() const { return NCamInfo.GetCount() == 0; }

private:
    const CBaseInfoParam* PartOf(int32_t partNo) const;
};

// Append copies of the sets whose camera information (or N-CAM information)
// holds the head; return the size of out afterwards.
size_t FindSetsByCamHead(const std::vector<CamInfoSet>& sets, int32_t headId, const std::string& typeName,
                         std::vector<CamInfoSet>& out);
size_t FindSetsByNCamHead(const std::vector<CamInfoSet>& sets, int32_t headId, const std::string& typeName,
                          std::vector<CamInfoSet>& out);

// An extended-configuration text with one entry per port of the PO
// information, taken from the camera information where it names the port
// and "k k NONE 0 0" otherwise; empty when either text is empty.
std::string BuildCamcfgExText(const std::string& camInfoText, const std::string& poInfoText);
