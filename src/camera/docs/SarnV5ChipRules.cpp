#include "camera/docs/SarnV5ChipRules.h"

#include "platform/win/Format.h"

namespace sarnv5chips {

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

std::vector<int32_t> HeadsWhere(const CBZ5CamParamList& heads, const std::function<bool(const std::string&)>& type)
{
    std::vector<int32_t> ports;
    for (const CBZ5CamParam& entry : heads) {
        if (entry.Valid && type(entry.TypeName))
            ports.push_back(entry.PortNo);
    }
    return ports;
}

CChpSelParam RecordedChips(const CChpSelParam& selection, const CBZ5CamParamList& heads)
{
    std::vector<int32_t> g1r4;
    for (const CBZ5CamParam& entry : heads) {
        if (entry.TypeName == "G1R4")
            g1r4.push_back(entry.PortNo);
    }
    if (g1r4.empty())
        return selection;
    const bool firstHead = g1r4[0] == 1;
    const bool secondHead = g1r4[0] == 5 || (g1r4.size() > 1 && g1r4[1] == 5);
    std::vector<int32_t> kept;
    for (int32_t chip : selection.Areas) {
        const bool dropped = (firstHead && chip >= 2 && chip <= 4) || (secondHead && chip >= 6 && chip <= 8);
        if (!dropped)
            kept.push_back(chip);
    }
    CChpSelParam recorded = selection;
    if (!kept.empty()) {
        const CChpSelParam filtered = SelectionOf(selection.Kind, kept);
        recorded.Areas = filtered.Areas;
        recorded.Mask = filtered.Mask;
    }
    return recorded;
}

int32_t SelectedChip(const CChpSelParam& selection, const std::string& title)
{
    return selection.Areas.empty() ? static_cast<int32_t>(win::ParseLeadingInt(title)) : selection.Areas.front();
}

} // namespace sarnv5chips
