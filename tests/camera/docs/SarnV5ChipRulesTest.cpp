// The chip rules of a multi-head SDK-v5 camera without a camera: which
// heads a test takes, and which selected chips a "G1R4" head leaves out.

#include "camera/docs/SarnV5ChipRules.h"

#include <gtest/gtest.h>

namespace {

CBZ5CamParam Head(int32_t port, const char* type, bool valid = true)
{
    CBZ5CamParam head;
    head.Valid = valid;
    head.PortNo = port;
    head.TypeName = type;
    return head;
}

struct RecordedCase {
    const char* name;
    CBZ5CamParamList heads;
    std::vector<int32_t> selected;
    std::vector<int32_t> recorded;
    uint32_t mask;
};

TEST(SarnV5ChipRules, AG1R4HeadRecordsOnlyItsFirstChip)
{
    const RecordedCase cases[] = {
        {"no G1R4 head", {Head(1, "N1W1"), Head(5, "N1W1")}, {1, 2, 6}, {1, 2, 6}, 0x23},
        {"first head", {Head(1, "G1R4"), Head(5, "N1W1")}, {1, 2, 4, 6}, {1, 6}, 0x21},
        {"second head", {Head(1, "N1W1"), Head(5, "G1R4")}, {2, 5, 7, 8}, {2, 5}, 0x12},
        {"both heads", {Head(1, "G1R4"), Head(5, "G1R4")}, {1, 3, 5, 8}, {1, 5}, 0x11},
        // Nothing would be left: the selection stays as the camera has it.
        {"nothing left", {Head(1, "G1R4")}, {2, 3}, {2, 3}, 0x06},
    };
    for (const RecordedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CChpSelParam selection = sarnv5chips::SelectionOf(2, c.selected);
        const CChpSelParam recorded = sarnv5chips::RecordedChips(selection, c.heads);
        EXPECT_EQ(recorded.Areas, c.recorded);
        EXPECT_EQ(recorded.Mask, c.mask);
        EXPECT_EQ(recorded.Kind, 2);
    }
}

TEST(SarnV5ChipRules, SelectionMasksOnlyChipsOneToEight)
{
    const CChpSelParam selection = sarnv5chips::SelectionOf(3, {0, 1, 8, 9});
    EXPECT_EQ(selection.Areas, (std::vector<int32_t>{0, 1, 8, 9}));
    EXPECT_EQ(selection.Mask, 0x81u);
}

TEST(SarnV5ChipRules, HeadsWhereSkipsInvalidEntries)
{
    const CBZ5CamParamList heads{Head(1, "G1R4"), Head(3, "G1R4", false), Head(5, "NONE"), Head(7, "N1W1")};
    EXPECT_EQ(sarnv5chips::HeadsWhere(heads, [](const std::string& t) { return t == "G1R4"; }),
              std::vector<int32_t>{1});
    EXPECT_EQ(sarnv5chips::HeadsWhere(heads, [](const std::string& t) { return t != "NONE"; }),
              (std::vector<int32_t>{1, 7}));
}

TEST(SarnV5ChipRules, SelectedChipIsTheFirstChosenElseTheTitlesNumber)
{
    const struct {
        const char* name;
        std::vector<int32_t> chips;
        const char* title;
        int32_t chip;
    } cases[] = {
        {"chosen chips", {6, 2}, "3", 6},
        {"none chosen", {}, "3", 3},
        {"title with a name after the number", {}, "7 camera", 7},
        {"title without a number", {}, "camera", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sarnv5chips::SelectedChip(sarnv5chips::SelectionOf(2, c.chips), c.title), c.chip);
    }
}

} // namespace
