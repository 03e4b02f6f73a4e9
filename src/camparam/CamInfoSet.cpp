#include "camparam/CamInfoSet.h"

#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <new>

void CamInfoSet::SetName(const std::string& text)
{
    Name = text;
    PoInfo.SetName(text);
    CamInfo.SetName(text);
    CamcfgEx.SetName(text);
    NCamInfo.SetName(text);
}

void CamInfoSet::SetPartsText1(const std::string& text)
{
    PoInfo.SetText1(text);
    CamInfo.SetText1(text);
    CamcfgEx.SetText1(text);
    NCamInfo.SetText1(text);
}

void CamInfoSet::SetPartsText3(const std::string& text)
{
    PoInfo.SetText3(text);
    CamInfo.SetText3(text);
    CamcfgEx.SetText3(text);
    NCamInfo.SetText3(text);
}

const CBaseInfoParam* CamInfoSet::PartOf(int32_t partNo) const
{
    switch (partNo) {
    case PartPoInfo: return &PoInfo;
    case PartCamInfo: return &CamInfo;
    case PartNCamInfo: return &NCamInfo;
    case PartCamcfgEx: return &CamcfgEx;
    default: return nullptr;
    }
}

int32_t CamInfoSet::GetHeadIdByPort(int32_t portNo, int32_t partNo) const
{
    const CBaseInfoParam* part = PartOf(partNo);
    return part ? part->GetHeadIdByPort(portNo) : -1;
}

std::string CamInfoSet::GetHeadIdText(int32_t portNo, int32_t partNo) const
{
    const int32_t head = GetHeadIdByPort(portNo, partNo);
    return head >= 0 ? win::FormatString("%d", head) : std::string();
}

size_t FindSetsByCamHead(const std::vector<CamInfoSet>& sets, int32_t headId, const std::string& typeName,
                         std::vector<CamInfoSet>& out)
{
    for (const CamInfoSet& set : sets) {
        if (set.CamInfo.GetPortByHeadId(headId, typeName) >= 0)
            out.push_back(set);
    }
    return out.size();
}

size_t FindSetsByNCamHead(const std::vector<CamInfoSet>& sets, int32_t headId, const std::string& typeName,
                          std::vector<CamInfoSet>& out)
{
    for (const CamInfoSet& set : sets) {
        if (set.NCamInfo.GetPortByHeadId(headId, typeName) != -1)
            out.push_back(set);
    }
    return out.size();
}

std::string BuildCamcfgExText(const std::string& camInfoText, const std::string& poInfoText)
{
    if (camInfoText.empty() || poInfoText.empty())
        return {};
    try {
        const std::vector<std::string> ports = SplitInfoFields(poInfoText, ',');
        const size_t n = ports.empty() ? 0 : ports.size() - 1;
        std::vector<std::string> entries(n);
        for (size_t i = 0; i < n; ++i)
            entries[i] = win::FormatString("%d %d NONE 0 0", static_cast<int>(i + 1), static_cast<int>(i + 1));
        const std::vector<std::string> items = SplitInfoFields(camInfoText, ',');
        for (size_t i = 0; i + 1 < items.size(); ++i) {
            const std::vector<std::string> f = SplitInfoFields(items[i], ' ');
            if (f.size() != 5 || !IsCamTypeWord(f[2]))
                continue;
            const int32_t k = InfoItemNumber(f[1]);
            if (k >= 1 && static_cast<size_t>(k) <= n)
                entries[static_cast<size_t>(k) - 1] = items[i];
        }
        std::string text;
        for (const std::string& entry : entries)
            text += entry + ",";
        return text;
    } catch (const std::bad_alloc&) {
        return {};
    }
}
