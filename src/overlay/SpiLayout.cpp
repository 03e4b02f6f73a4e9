// Placing the items of a superimpose set on the frame: the fixed two-row
// layout of the standard fonts and the custom layout of up to four rows.

#include "foundation/StringSplit.h"
#include "overlay/SpiItemSet.h"
#include "overlay/SpiItemTemplates.h"

#include <array>

namespace {

constexpr int kCustomCaption = kSpiCustomSlot;
constexpr int kCustomValue = kSpiSlotCount + kSpiCustomSlot;

enum Location { kTop = 1, kUpper = 2, kLower = 3, kBottom = 4 };

// Names of the layout text, by item index.
constexpr std::array<const char*, 11> kLayoutNames = {
    "ID", "Scene", "Trigger", "TriggerTime", "Frame", "Nickname", "CID", "RecRate", "Shutter", "Type", "Comment",
};

// Captions that identify the items in the set, by item index.
constexpr std::array<const char*, 10> kItemCaptions = {
    "ID", "Scene", "Trigger", "Trigger Time", "Frame", "Nickname", "CID", "Rec", "Shutter", "zev",
};

// Places a row from the right edge leftwards: value, then caption.
void PlaceFromRight(SiRItem& item, int& cursor)
{
    const int slot = item.FontSlot();
    SiLayoutRecord& caption = item.layout[static_cast<size_t>(slot)];
    SiLayoutRecord& value = item.layout[static_cast<size_t>(kSpiSlotCount + slot)];
    cursor -= value.width;
    value.x = cursor;
    cursor -= caption.width;
    caption.x = cursor;
}

} // namespace

void SpiItemSet::LayoutFixed(int width, int height)
{
    // Hidden items keep their places, so a row never shifts when one is switched off.
    int cursor = width;
    for (auto& item : topRow_) {
        item->FitBoxesToTexts();
        PlaceFromRight(*item, cursor);
    }
    cursor = width;
    for (auto& item : bottomRow_) {
        item->FitBoxesToTexts();
        const int y = height - item->layout[static_cast<size_t>(item->FontSlot())].height;
        item->SetLinesY(y, y);
        PlaceFromRight(*item, cursor);
    }
    commentItem_->SetFrameSize(width, height, *this);
}

void SpiItemSet::ApplyCustomFontMetrics(const SiFont& font)
{
    for (size_t i = 0; i < kSpiItemCount; ++i) {
        SiRItem& item = Item(static_cast<SpiItem>(i));
        const win::SIZE caption = SiRItem::MeasureText(item.caption, font, false);
        item.layout[kCustomCaption].width = caption.cx;
        item.layout[kCustomCaption].height = caption.cy;
        const win::SIZE value = SiRItem::MeasureText(item.value, font, true);
        item.layout[kCustomValue].width = value.cx;
        item.layout[kCustomValue].height = value.cy;
    }
}

int SpiItemSet::LocationOfCode(const std::string& code)
{
    if (code == "T:")
        return kTop;
    if (code == "U:")
        return kUpper;
    if (code == "L:")
        return kLower;
    if (code == "B:")
        return kBottom;
    return -1;
}

int SpiItemSet::ItemIndexOfName(const std::string& name)
{
    for (size_t i = 0; i < kLayoutNames.size(); ++i) {
        if (name == kLayoutNames[i])
            return static_cast<int>(i);
    }
    return -1;
}

std::string SpiItemSet::ItemNameOfIndex(int index)
{
    if (index == -1)
        return "Event Mark";
    if (index >= 0 && index < static_cast<int>(kItemCaptions.size()))
        return kItemCaptions[static_cast<size_t>(index)];
    return {};
}

int SpiItemSet::ParseLayout(const std::string& text)
{
    layoutEntries_.clear();
    std::vector<std::string> pieces;
    SplitCString(text, ',', pieces, true);
    for (const std::string& piece : pieces) {
        std::vector<std::string> tokens;
        SplitCString(piece, ' ', tokens, true);
        std::erase_if(tokens, [](const std::string& t) { return t.empty(); });
        if (tokens.empty())
            continue;
        const auto location = static_cast<int16_t>(LocationOfCode(tokens.front()));
        for (size_t i = 1; i < tokens.size(); ++i) {
            SiLayoutEntry entry;
            entry.location = location;
            entry.itemIndex = static_cast<int16_t>(ItemIndexOfName(tokens[i]));
            layoutEntries_.push_back(entry);
        }
    }
    return 0;
}

SiRItem* SpiItemSet::FindItem(int index) const
{
    const std::string name = ItemNameOfIndex(index);
    if (name.empty())
        return nullptr;
    for (const auto& item : topRow_) {
        // The frame item is captioned "Time" while it shows times.
        if (item->caption == name || (name == "Frame" && item->caption == "Time"))
            return item.get();
    }
    for (const auto& item : bottomRow_) {
        if (item->caption == name)
            return item.get();
    }
    return nullptr;
}

void SpiItemSet::LayoutCustom(int width, int height)
{
    constexpr int kMaxItems = 16;
    std::array<bool, kMaxItems> used{};
    std::array<std::vector<SiLayoutEntry*>, 4> rows;
    std::vector<bool> placed(layoutEntries_.size(), false);

    for (size_t i = 0; i < layoutEntries_.size(); ++i) {
        SiLayoutEntry& entry = layoutEntries_[i];
        if (entry.itemIndex < 0 || entry.itemIndex >= kMaxItems || used[static_cast<size_t>(entry.itemIndex)])
            continue;
        used[static_cast<size_t>(entry.itemIndex)] = true;
        const SiRItem* item = FindItem(entry.itemIndex);
        if (item == nullptr)
            continue;
        entry.captionWidth = item->layout[kCustomCaption].width;
        entry.captionHeight = item->layout[kCustomCaption].height;
        entry.valueWidth = item->layout[kCustomValue].width;
        entry.valueHeight = item->layout[kCustomValue].height;
        if (entry.location >= kTop && entry.location <= kBottom) {
            auto& row = rows[static_cast<size_t>(entry.location - kTop)];
            entry.order = static_cast<int16_t>(row.size());
            row.push_back(&entry);
            placed[i] = true;
        }
    }

    for (auto& row : rows)
        LayoutCustomRow(row, width, height);

    // Entries that joined no row (a repeated name, an unknown name or row code)
    // carry no computed place; applying them would throw their item to the
    // frame's top-left corner, so only placed entries move items.
    for (size_t i = 0; i < layoutEntries_.size(); ++i) {
        if (!placed[i])
            continue;
        const SiLayoutEntry& entry = layoutEntries_[i];
        SiRItem* item = FindItem(entry.itemIndex);
        if (item == nullptr)
            continue;
        item->layout[kCustomCaption].x = entry.captionX;
        item->layout[kCustomCaption].y = entry.captionY;
        item->layout[kCustomValue].x = entry.valueX;
        item->layout[kCustomValue].y = entry.valueY;
    }
}

void SpiItemSet::LayoutCustomRow(std::vector<SiLayoutEntry*>& row, int width, int height) const
{
    if (row.empty())
        return;
    int x = 0;
    int rowY = -1;
    for (SiLayoutEntry* entry : row) {
        entry->captionX = static_cast<int16_t>(x);
        x += entry->captionWidth;
        entry->valueX = static_cast<int16_t>(x);
        x += entry->valueWidth;
        int y = 0;
        switch (entry->location) {
        case kUpper: y = entry->captionHeight; break;
        case kLower: y = height - 2 * entry->captionHeight; break;
        case kBottom: y = height - entry->captionHeight; break;
        default: break;
        }
        // A row that does not fit the frame's height, or whose entries would
        // stand at different heights, stops at that entry.
        if (entry->location != kTop && y < 0)
            break;
        if (rowY == -1)
            rowY = y;
        else if (y != rowY)
            break;
        entry->captionY = static_cast<int16_t>(y);
        entry->valueY = static_cast<int16_t>(y);
    }

    const int n = static_cast<int>(row.size());
    const int free = width - x;
    if (!settings_->alignLeft) {
        for (SiLayoutEntry* entry : row) {
            entry->captionX = static_cast<int16_t>(entry->captionX + free);
            entry->valueX = static_cast<int16_t>(entry->valueX + free);
        }
    }
    if (free > 0 && n > 1 && settings_->alignDistributed) {
        // free / (n - 1), rounded half up.
        const int gap = (2 * free + n - 1) / (2 * (n - 1));
        x = 0;
        for (int i = 0; i < n; ++i) {
            SiLayoutEntry* entry = row[static_cast<size_t>(i)];
            if (i > 0)
                x += gap;
            entry->captionX = static_cast<int16_t>(x);
            x += entry->captionWidth;
            entry->valueX = static_cast<int16_t>(x);
            x += entry->valueWidth;
        }
    }
}
