// A value set on one camera of a family goes to the other cameras of that
// family, and the neutral value 0 to the cameras of the other families; the
// same for the video selection by family.

#include "camera/bar/CSarnBar.h"

namespace {

// Which families take the value (the others take 0), by family kind:
// V3, SDK v5, SDK v6, SDK v7. Kinds without a row do nothing.
struct FamilyTakes {
    bool v3 = false;
    bool v5 = false;
    bool v6 = false;
    bool v7 = false;
};

bool TakesOf(int32_t kind, FamilyTakes& takes)
{
    switch (kind) {
    case 0: takes = {true, false, false, false}; return true;
    case 1: takes = {false, true, false, false}; return true;
    case 2: takes = {false, false, true, false}; return true;
    case 4: takes = {false, false, false, true}; return true;
    case 5: takes = {true, true, true, true}; return true;
    default: return false;
    }
}

} // namespace

// Family kinds: 0 V3, 1 SDK v5, 2 SDK v6, 4 SDK v7, 5 all. The value
// goes to the other cameras of the kind's families (node excluded), 0
// to the cameras of the others; any other kind does nothing.
void CSarnBar::SetFamilyRanges(uint32_t value, int32_t node, int32_t kind)
{
    FamilyTakes takes;
    if (!TakesOf(kind, takes))
        return;
    SpreadV3Setting(takes.v3 ? value : 0, takes.v3 ? node : 0);
    SpreadV5Setting(takes.v5 ? static_cast<int32_t>(value) : 0, takes.v5 ? node : 0);
    SpreadV6Setting(takes.v6 ? static_cast<int32_t>(value) : 0, takes.v6 ? node : 0);
    appliers_.SetFamilyRangeKind15to17(takes.v7 ? static_cast<int32_t>(value) : 0, takes.v7 ? node : 0);
}

// The same for the video selection (kinds 0, 1, 2, 5); showMessage 1
// first shows "Under a video selection change..." whatever the kind.
void CSarnBar::SetTriggerRanges(uint32_t value, int32_t node, int32_t kind, uint32_t ask, int32_t showMessage)
{
    if (showMessage == 1)
        ShowVideoSelectionChangingMsg();
    FamilyTakes takes;
    // The SDK-v7 family has no video selection: kind 4 does nothing here.
    if (kind == 4 || !TakesOf(kind, takes))
        return;
    const auto v = static_cast<int32_t>(value);
    const auto a = static_cast<int32_t>(ask);
    SetVideoSelectKind18(takes.v3 ? v : 0, takes.v3 ? node : 0, 0);
    SetVideoSelectKind9(takes.v5 ? v : 0, takes.v5 ? node : 0, 0);
    SetVideoSelectKind13(takes.v6 ? v : 0, takes.v6 ? node : 0, a, 0);
}
