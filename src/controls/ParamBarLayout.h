#pragma once

// The parameter bars' controls by id, without a widget: which controls the
// strip and the panel switch together, which icon each icon button shows,
// which of the two control sets shows for the alternative bar layout, and
// the panel's layout for each camera-frame kind.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

struct ParamBarIcon {
    int icon;
    int control;
};

// The panel's layout for a camera-frame kind.
struct ParamPanelLayout {
    bool showModeButtons = false;
    bool showAltRow = false;
    friend bool operator==(const ParamPanelLayout&, const ParamPanelLayout&) = default;
};

struct ParamBarControls {
    int templateId;
    // The control whose client size is the bar's fixed size, and for the
    // panel the one whose height is used with the alternative layout.
    int frameControl;
    int altFrameControl;
    std::vector<int> switchedControls;
    std::vector<ParamBarIcon> icons;
};

// The strip (template 132) and the panel (template 376).
const ParamBarControls& ParamStripControls();
const ParamBarControls& ParamPanelControls();

// Icon buttons shown normally, and the same icons as plain pictures shown
// with the alternative bar layout; a bar has only some of them.
inline constexpr std::array<int, 6> kParamIconButtons{1398, 1400, 1397, 1399, 1799, 2330};
inline constexpr std::array<int, 5> kParamIconPictures{1892, 1891, 1122, 1123, 1573};
// The controls the two switches show or hide.
inline constexpr std::array<int, 2> kParamLowlight{1371, 1366};
inline constexpr std::array<int, 2> kParamModeButtons{1579, 1580};
inline constexpr std::array<int, 2> kParamAltRowShown{2347, 2348};
inline constexpr std::array<int, 2> kParamAltRowHidden{1926, 1927};

// The panel's layout for a kind; empty for a kind without one.
std::optional<ParamPanelLayout> ParamPanelLayoutFor(int kind);
