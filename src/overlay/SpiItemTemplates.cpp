#include "overlay/SpiItemTemplates.h"

namespace {

using Slots = std::array<int32_t, kSpiSlotCount>;

// Line heights per slot; the event mark's caption is taller in slots 2 and 3.
constexpr Slots kHeights = {16, 24, 36, 72, 16};
constexpr Slots kMarkCaptionHeights = {16, 24, 40, 80, 16};

struct Row {
    SiRItemTemplate::Kind kind;
    const char* caption;
    const char* value;
    win::COLORREF captionText, captionBack;
    int32_t captionWeight;
    win::COLORREF valueText, valueBack;
    int32_t valueWeight, valueItalic, useDcFont;
    Slots captionWidths, valueWidths;
    Slots captionHeights = kHeights;
};

// Each row is 514 pixels wide in slot 0 (771, 1156, 2313 in slots 1..3).
const Row kRows[kSpiItemCount] = {
    {.kind = SiRItemTemplate::kEventMark, .caption = "Event Mark", .value = "*",
     .captionText = 0x000000, .captionBack = 0x000000, .captionWeight = 0,
     .valueText = 0x000000, .valueBack = 0x00FFFF, .valueWeight = 400, .valueItalic = 0, .useDcFont = 0,
     .captionWidths = {0, 0, 0, 0, 0}, .valueWidths = {16, 24, 36, 72, 16}, .captionHeights = kMarkCaptionHeights},
    {.kind = SiRItemTemplate::kText, .caption = "Frame", .value = "*******",
     .captionText = 0xFFFFFF, .captionBack = 0x000000, .captionWeight = 400,
     .valueText = 0xFFFF80, .valueBack = 0x000000, .valueWeight = 400, .valueItalic = 0, .useDcFont = 0,
     .captionWidths = {30, 45, 67, 135, 30}, .valueWidths = {90, 135, 202, 405, 90}},
    {.kind = SiRItemTemplate::kText, .caption = "Trigger Time", .value = "****/**/** **:**:**",
     .captionText = 0xFFFFFF, .captionBack = 0x000000, .captionWeight = 400,
     .valueText = 0xFFFF80, .valueBack = 0x000000, .valueWeight = 400, .valueItalic = 0, .useDcFont = 0,
     .captionWidths = {60, 90, 135, 270, 60}, .valueWidths = {132, 198, 297, 594, 132}},
    {.kind = SiRItemTemplate::kText, .caption = "Trigger", .value = "****",
     .captionText = 0xFFFFFF, .captionBack = 0x000000, .captionWeight = 400,
     .valueText = 0xFFFF80, .valueBack = 0x000000, .valueWeight = 400, .valueItalic = 0, .useDcFont = 0,
     .captionWidths = {36, 54, 81, 162, 36}, .valueWidths = {48, 72, 108, 216, 48}},
    {.kind = SiRItemTemplate::kText, .caption = "Scene", .value = "****",
     .captionText = 0xFFFFFF, .captionBack = 0x000000, .captionWeight = 400,
     .valueText = 0xFFFF80, .valueBack = 0x000000, .valueWeight = 400, .valueItalic = 0, .useDcFont = 0,
     .captionWidths = {36, 54, 81, 162, 36}, .valueWidths = {36, 54, 81, 162, 36}},
    {.kind = SiRItemTemplate::kText, .caption = "ID", .value = "*",
     .captionText = 0xFFFFFF, .captionBack = 0x000000, .captionWeight = 400,
     .valueText = 0x00FFFF, .valueBack = 0x000000, .valueWeight = 400, .valueItalic = 0, .useDcFont = 0,
     .captionWidths = {12, 18, 27, 54, 12}, .valueWidths = {18, 27, 41, 81, 18}},
    // The camera type's caption is the maker's name.
    {.kind = SiRItemTemplate::kText, .caption = "zev", .value = "----",
     .captionText = 0xFF0000, .captionBack = 0xFFFFFF, .captionWeight = 700,
     .valueText = 0x000000, .valueBack = 0xFFFFFF, .valueWeight = 500, .valueItalic = 1, .useDcFont = 0,
     .captionWidths = {30, 45, 68, 135, 30}, .valueWidths = {48, 72, 108, 216, 48}},
    {.kind = SiRItemTemplate::kText, .caption = "Shutter", .value = "****",
     .captionText = 0xFFFFFF, .captionBack = 0x000000, .captionWeight = 400,
     .valueText = 0xFFFF80, .valueBack = 0x000000, .valueWeight = 400, .valueItalic = 0, .useDcFont = 0,
     .captionWidths = {42, 63, 95, 189, 42}, .valueWidths = {42, 63, 94, 189, 42}},
    {.kind = SiRItemTemplate::kText, .caption = "Rec", .value = "****",
     .captionText = 0xFFFFFF, .captionBack = 0x000000, .captionWeight = 400,
     .valueText = 0xFFFF80, .valueBack = 0x000000, .valueWeight = 400, .valueItalic = 0, .useDcFont = 0,
     .captionWidths = {24, 36, 54, 108, 24}, .valueWidths = {36, 54, 81, 162, 36}},
    {.kind = SiRItemTemplate::kText, .caption = "CID", .value = "",
     .captionText = 0xFFFFFF, .captionBack = 0x000000, .captionWeight = 400,
     .valueText = 0xFFFF80, .valueBack = 0x000000, .valueWeight = 400, .valueItalic = 0, .useDcFont = 0,
     .captionWidths = {18, 27, 41, 81, 18}, .valueWidths = {30, 45, 67, 135, 30}},
    // The nickname follows the target's current font.
    {.kind = SiRItemTemplate::kText, .caption = "Nickname", .value = "====",
     .captionText = 0xFFFFFF, .captionBack = 0x000000, .captionWeight = 400,
     .valueText = 0xFFFF80, .valueBack = 0x000000, .valueWeight = 400, .valueItalic = 0, .useDcFont = 1,
     .captionWidths = {70, 105, 157, 315, 0}, .valueWidths = {174, 261, 391, 783, 174}},
    // The comment's value widths follow its message.
    {.kind = SiRItemTemplate::kMessage, .caption = "comment", .value = "",
     .captionText = 0xFFFFFF, .captionBack = 0x000000, .captionWeight = 400,
     .valueText = 0xFFFF80, .valueBack = 0x000000, .valueWeight = 400, .valueItalic = 0, .useDcFont = 0,
     .captionWidths = {0, 0, 0, 0, 0}, .valueWidths = {0, 0, 0, 0, 0}},
};

SiRItemTemplate MakeTemplate(const Row& row)
{
    SiRItemTemplate t;
    t.kind = row.kind;
    t.caption = row.caption;
    t.value = row.value;
    for (size_t s = 0; s < kSpiSlotCount; ++s) {
        t.layout[s] = SiLayoutRecord{.width = row.captionWidths[s], .textColor = row.captionText,
                                     .backColor = row.captionBack, .weight = row.captionWeight,
                                     .useDcFont = row.useDcFont, .height = row.captionHeights[s]};
        t.layout[kSpiSlotCount + s] =
            SiLayoutRecord{.width = row.valueWidths[s], .textColor = row.valueText, .backColor = row.valueBack,
                           .weight = row.valueWeight, .italic = row.valueItalic, .useDcFont = row.useDcFont,
                           .height = kHeights[s]};
    }
    return t;
}

} // namespace

const std::array<SiRItemTemplate, kSpiItemCount>& SpiItemTemplates()
{
    static const std::array<SiRItemTemplate, kSpiItemCount> templates = [] {
        std::array<SiRItemTemplate, kSpiItemCount> all;
        for (size_t i = 0; i < kSpiItemCount; ++i)
            all[i] = MakeTemplate(kRows[i]);
        return all;
    }();
    return templates;
}
