#pragma once

// The "Split Display" submenu of a multi-head camera's popup (items 33139
// "OFF", 33140 the first four chips, 33141 the chips from the fifth on,
// 33142 all chips): which items stay, their labels, the position checked
// and whether the submenu is greyed, from the chips in use and the chip
// selection.

#include <cstdint>
#include <string>
#include <vector>

class CSarnV5Doc;

struct SplitDisplayChips {
    std::vector<int32_t> n1w1; // chips in use of the "N1W1" heads
    std::vector<int32_t> g1r4; // of the "G1R4" heads
    std::vector<int32_t> used; // every chip in use whose head is not "NONE"
    bool oldFirmware = false;  // identity text older than "1.24"
    int32_t selectionKind = 1; // the chip selection's kind (1 one chip)
    std::vector<int32_t> selected;
};

struct SplitDisplayMenu {
    std::string firstLabel;  // 33140
    std::string secondLabel; // 33141
    bool removeFirst = false;
    bool removeSecond = false;
    bool removeAll = false;    // 33142
    int32_t checkPosition = 0; // counted after the removals
    bool greyed = false;       // the whole submenu
    bool operator==(const SplitDisplayMenu&) const = default;
};

// The submenu's position in the camera popups that carry it.
inline constexpr int32_t kSplitDisplaySubmenuPos = 11;

SplitDisplayMenu DescribeSplitDisplayMenu(const SplitDisplayChips& chips);
// The chips in use by head type, from the document's camera information
// (none offline or without heads), its identity text's version and its
// chip selection.
SplitDisplayChips SplitDisplayChipsOf(CSarnV5Doc& doc);
