#include "camera/docs/CSarnV5Doc.h"

#include "platform/win/Format.h"

#include <algorithm>

// The heads a multi-head camera reports (1100) and the chips of them that
// are recorded (1070). Chips 1 to 4 belong to head 1, chips 5 to 8 to head
// 5; of a "G1R4" head only the first chip records.

namespace {

constexpr int32_t kChipSelection = 1070;
constexpr int32_t kChipCommand = 1099;

CChpSelParam SelectionOf(int32_t kind, const std::vector<int32_t>& chips)
{
    CChpSelParam setting;
    setting.Kind = kind;
    setting.Areas = chips;
    for (int32_t chip : chips) {
        if (chip >= 1 && chip <= 8)
            setting.Mask |= 1u << (chip - 1);
    }
    return setting;
}

} // namespace

std::vector<int32_t> CSarnV5Doc::HeadsWhere(const std::function<bool(const std::string&)>& type, bool headStatus)
{
    std::vector<int32_t> heads;
    if (!Connected() || !CameraHasHeads())
        return heads;
    const CBZ5CamParamList entries =
        headStatus ? poInfo_.GetParamList() : CCamInfoParam(GetCamInfoText(0)).GetParamList();
    for (const CBZ5CamParam& entry : entries) {
        if (entry.Valid && type(entry.TypeName))
            heads.push_back(entry.PortNo);
    }
    return heads;
}

std::vector<int32_t> CSarnV5Doc::GetG1R4HeadList()
{
    return HeadsWhere([](const std::string& type) { return type == "G1R4"; });
}

std::vector<int32_t> CSarnV5Doc::GetN1W1HeadList()
{
    return HeadsWhere([](const std::string& type) { return type == "N1W1"; });
}

std::vector<int32_t> CSarnV5Doc::GetHeadList()
{
    return HeadsWhere([](const std::string& type) { return type != "NONE"; });
}

std::vector<int32_t> CSarnV5Doc::GetPoInfoHeadList()
{
    return HeadsWhere([](const std::string& type) { return type != "NONE"; }, true);
}

CChpSelParam CSarnV5Doc::GetChipSelection()
{
    CChpSelParam setting;
    if (!Connected())
        return setting;
    setting.Parse(GetParamText(kChipSelection));
    if (!CameraHasHeads())
        return setting;
    setting.AreaTotal = static_cast<int32_t>(poInfo_.GetParamList().size());
    std::vector<int32_t> g1r4;
    for (const CBZ5CamParam& entry : camInfo_.GetParamList()) {
        if (entry.TypeName == "G1R4")
            g1r4.push_back(entry.PortNo);
    }
    if (g1r4.empty())
        return setting;
    const bool firstHead = g1r4[0] == 1;
    const bool secondHead = g1r4[0] == 5 || (g1r4.size() > 1 && g1r4[1] == 5);
    std::vector<int32_t> kept;
    for (int32_t chip : setting.Areas) {
        const bool dropped = (firstHead && chip >= 2 && chip <= 4) || (secondHead && chip >= 6 && chip <= 8);
        if (!dropped)
            kept.push_back(chip);
    }
    // A filter that would leave no chip keeps the selection as the camera has it.
    if (!kept.empty()) {
        const CChpSelParam filtered = SelectionOf(setting.Kind, kept);
        setting.Areas = filtered.Areas;
        setting.Mask = filtered.Mask;
    }
    return setting;
}

int CSarnV5Doc::ApplyChipSelection(int32_t kind, const std::vector<int32_t>& chips)
{
    const std::string text = SelectionOf(kind, chips).ToString();
    const std::string held = GetParamText(kChipSelection);
    // A camera without a selection takes none.
    if (held.empty() || text == held)
        return 1;
    const int result = SetParamText(kChipSelection, text);
    if (result)
        RefreshChipSelection();
    return result;
}

int CSarnV5Doc::SetChipSelection(const CChpSelParam& setting)
{
    if (!Connected())
        return 0;
    if (!CameraHasHeads() || setting.IsSame(GetChipSelection()))
        return 1;
    const int result = SetParamText(kChipSelection, setting.ToString());
    if (result)
        RefreshChipSelection();
    return result;
}

void CSarnV5Doc::RefreshChipSelection()
{
    chipSel_ = GetChipSelection();
}

int CSarnV5Doc::SelectChipByTitle()
{
    if (!CameraHasHeads() || IsMultiChipSelection())
        return 0;
    const auto chip = static_cast<int32_t>(win::ParseLeadingInt(GetTitle()));
    return ApplyChipSelection(1, {chip});
}

int CSarnV5Doc::ExecuteChipCommand()
{
    return Connected() && CameraHasHeads() ? SetParamText(kChipCommand, "") : 0;
}

void CSarnV5Doc::RefreshPoInfo()
{
    const std::string text = GetHeadStatusText(0);
    if (CameraHasHeads() && !text.empty())
        poInfo_.Parse(text);
}

void CSarnV5Doc::RefreshCamInfo()
{
    const std::string text = GetCamInfoText(0);
    if (CameraHasHeads() && !text.empty())
        camInfo_.Parse(text);
}
