#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/SarnV5ChipRules.h"
#include "platform/win/Format.h"

// The heads a multi-head camera reports (1100) and the chips of them that
// are recorded (1070). Chips 1 to 4 belong to head 1, chips 5 to 8 to head
// 5; of a "G1R4" head only the first chip records.

namespace {

constexpr int32_t kChipSelection = 1070;
constexpr int32_t kChipCommand = 1099;

// The heads the type test takes, from the records the source gives (read
// only for a connected camera with heads); none otherwise.
std::vector<int32_t> HeadsWhere(CSarnV5Doc& doc, const std::function<CBZ5CamParamList()>& heads,
                                const std::function<bool(const std::string&)>& type)
{
    if (!doc.IsConnected() || !doc.CameraHasHeads())
        return {};
    return sarnv5chips::HeadsWhere(heads(), type);
}

// Of the camera information (1100) as the camera reports it now.
std::vector<int32_t> InfoHeadsWhere(CSarnV5Doc& doc, const std::function<bool(const std::string&)>& type)
{
    return HeadsWhere(doc, [&doc] { return CCamInfoParam(doc.GetCamInfoText(0)).GetParamList(); }, type);
}

} // namespace

// The heads of the camera information (1100) by their first port:
// "G1R4" ones, "N1W1" ones, and every one but "NONE"; none without heads.
std::vector<int32_t> CSarnV5Doc::GetG1R4HeadList()
{
    return InfoHeadsWhere(*this, [](const std::string& type) { return type == "G1R4"; });
}

std::vector<int32_t> CSarnV5Doc::GetN1W1HeadList()
{
    return InfoHeadsWhere(*this, [](const std::string& type) { return type == "N1W1"; });
}

std::vector<int32_t> CSarnV5Doc::GetHeadList()
{
    return InfoHeadsWhere(*this, [](const std::string& type) { return type != "NONE"; });
}

// The heads of the head status held (1564), every one but "NONE".
std::vector<int32_t> CSarnV5Doc::GetPoInfoHeadList()
{
    return HeadsWhere(*this, [this] { return poInfo_.GetParamList(); },
                      [](const std::string& type) { return type != "NONE"; });
}

// The camera's selection (1070); with heads, the chips a "G1R4" head
// does not record are dropped unless none would be left.
CChpSelParam CSarnV5Doc::GetChipSelection()
{
    CChpSelParam setting;
    if (!Connected())
        return setting;
    setting.Parse(GetParamText(kChipSelection));
    if (!CameraHasHeads())
        return setting;
    setting.AreaTotal = static_cast<int32_t>(poInfo_.GetParamList().size());
    return sarnv5chips::RecordedChips(setting, camInfo_.GetParamList());
}

// Writes the selection of kind and chips unless the camera holds it or
// holds none (1 then).
int CSarnV5Doc::ApplyChipSelection(int32_t kind, const std::vector<int32_t>& chips)
{
    const std::string text = sarnv5chips::SelectionOf(kind, chips).ToString();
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

// The one chip the number at the front of the title names.
int CSarnV5Doc::SelectChipByTitle()
{
    if (!CameraHasHeads() || IsMultiChipSelection())
        return 0;
    const auto chip = static_cast<int32_t>(win::ParseLeadingInt(GetTitle()));
    return ApplyChipSelection(1, {chip});
}

// The one-shot chip command (1099).
int CSarnV5Doc::ExecuteChipCommand()
{
    return Connected() && CameraHasHeads() ? SetParamText(kChipCommand, "") : 0;
}

// The head status (1564) and camera information (1100) of a camera with
// heads; an empty text keeps what was there.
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
