#include "camera/docs/SplitDisplayMenu.h"

#include "camera/docs/CSarnV5Doc.h"
#include "camparam/CamInfoParams.h"
#include "camparam/SettingWords.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>

namespace {

constexpr size_t kChipsPerLabel = 4;

// "Split ( n ,n , )" over the chips [from, to) of the list, each "%d ,".
std::string ChipLabel(const std::string& split, const std::vector<int32_t>& chips, size_t from, size_t to)
{
    std::string numbers;
    for (size_t i = from; i < std::min(to, chips.size()); ++i)
        numbers += win::FormatString("%d ,", chips[i]);
    return win::FormatString("%s ( %s )", split.c_str(), numbers.c_str());
}

} // namespace

SplitDisplayMenu DescribeSplitDisplayMenu(const SplitDisplayChips& chips)
{
    const std::string split = win::LoadStringText(uitext::Split);
    const std::vector<int32_t>& a = chips.n1w1;
    SplitDisplayMenu menu;
    menu.firstLabel = ChipLabel(split, a, 0, kChipsPerLabel);
    menu.secondLabel = ChipLabel(split, a, kChipsPerLabel, a.size());
    bool allSplit = false;
    if (a.size() <= kChipsPerLabel) {
        menu.removeSecond = true;
        if (chips.g1r4.empty()) {
            menu.firstLabel = win::FormatString("%s ( ALL )", split.c_str());
            menu.removeAll = chips.oldFirmware;
            allSplit = !chips.oldFirmware;
        } else if (a.empty()) {
            menu.firstLabel = ChipLabel(split, chips.g1r4, 0, kChipsPerLabel);
            menu.secondLabel = ChipLabel(split, chips.g1r4, kChipsPerLabel, chips.g1r4.size());
        }
    }
    menu.removeFirst = a.size() < 2 || allSplit;

    const int32_t kind = chips.selectionKind;
    if (kind <= 1) {
        menu.checkPosition = 0;
        menu.greyed = chips.used.size() < 2;
    } else if (kind <= 4) {
        const auto firstFour = a.begin() + static_cast<std::ptrdiff_t>(std::min(a.size(), kChipsPerLabel));
        const bool inFirstFour = std::any_of(chips.selected.begin(), chips.selected.end(), [&](int32_t chip) {
            return std::find(a.begin(), firstFour, chip) != firstFour;
        });
        menu.checkPosition = inFirstFour ? 1 : 2;
        if (menu.removeAll || (menu.removeFirst && chips.oldFirmware))
            menu.checkPosition = 1;
        // An older camera keeps the first split item in these modes.
        if (chips.oldFirmware)
            menu.removeFirst = false;
    } else if (a.size() >= 2 && !allSplit) {
        menu.checkPosition = menu.removeSecond ? 2 : 3;
    } else {
        menu.checkPosition = 1;
        menu.removeFirst = true;
    }
    return menu;
}

SplitDisplayChips SplitDisplayChipsOf(CSarnV5Doc& doc)
{
    SplitDisplayChips chips;
    // Every item of the camera information is one chip in use (its port);
    // the information refuses "NONE" items.
    if (doc.IsConnected() && doc.CameraHasHeads() != 0) {
        const CCamInfoParam info(doc.GetCamInfoText(0));
        for (const CBZ5CamParam& item : info.GetItems()) {
            if (!item.Valid)
                continue;
            if (item.TypeName == "N1W1")
                chips.n1w1.push_back(item.PortNo);
            else if (item.TypeName == "G1R4")
                chips.g1r4.push_back(item.PortNo);
            chips.used.push_back(item.PortNo);
        }
    }
    chips.oldFirmware = CompareVersionText(doc.GetDeviceIdentityText(), "1.24") < 0;
    chips.selectionKind = doc.ChipSelection().Kind;
    chips.selected = doc.ChipSelection().Areas;
    return chips;
}
