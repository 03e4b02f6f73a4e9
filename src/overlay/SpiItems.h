#pragma once

// One piece of recording information drawn over a frame: a caption line and
// a value line on one text row, each placed and styled per font slot. Slots
// 0..3 are the four font-size types, slot 4 the custom superimpose font.
// Items add their primitives to a display list when the set renders.

#include "overlay/SpiDisplayList.h"
#include "overlay/SpiSettings.h"
#include "platform/win/Types.h"

#include <array>
#include <cstdint>
#include <string>

class SpiItemSet;

inline constexpr int kSpiSlotCount = 5;
inline constexpr int kSpiCustomSlot = 4;

// Place and style of one line in one slot.
struct SiLayoutRecord {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    win::COLORREF textColor = 0; // the event mark's marker: box and outline
    win::COLORREF backColor = 0; // the event mark's marker: the circle's fill
    int32_t weight = 0;
    int32_t italic = 0;
    int32_t useDcFont = 0; // 1: drawn in the target's current font
    int32_t height = 0;    // box height; the text height follows from it
};

// Records 0..4: the caption line in slots 0..4; records 5..9: the value line.
using SiLayout = std::array<SiLayoutRecord, 2 * kSpiSlotCount>;

class SiRItem {
public:
    SiRItem(const SpiSettings& settings, std::string caption, std::string value, const SiLayout& layout);
    virtual ~SiRItem() = default;
    SiRItem(const SiRItem&) = delete;
    SiRItem& operator=(const SiRItem&) = delete;

    virtual void Emit(SiDisplayList& list);

    // Each colour byte moved towards white: 255 - ((255 - c) * w >> 8), w
    // capped at 256; the top byte passes through.
    static win::COLORREF BlendColor(win::COLORREF color, unsigned weight);
    // Extent of the text and a pad ("@@" for a value, "I" for a caption) in the font.
    static win::SIZE MeasureText(const std::string& text, const SiFont& font, bool padValue);

    void SetEnable(bool caption, bool value);
    // An empty text keeps the old one: an item is blanked only through its show flags.
    void SetText(const std::string& text);
    void SetText2(const std::string& text);
    // y of both lines in the current slot; returns the slot.
    int SetLinesY(int yCaption, int yValue);
    void Init(win::COLORREF captionText, win::COLORREF captionBack, win::COLORREF valueText,
              win::COLORREF valueBack);
    // The slot in use: 4 with the custom font, else the font-size type when it is 0..4, else 0.
    int FontSlot() const;
    // Widens the current slot's caption and value boxes to their texts as
    // the item's own font draws them: the stored widths suit the fonts of
    // another system, and a box narrower than its text cuts it to "...".
    // Boxes only grow, so a row keeps its places from frame to frame.
    void FitBoxesToTexts();

    SiLayout layout;
    std::string caption;
    std::string value;
    bool showCaption = false;
    bool showValue = false;
    int16_t fontSizeType = 0;
    int16_t customSpacing = 0;

protected:
    // Adds one line as a text primitive; a non-zero colour replaces the record's text colour.
    void EmitLine(SiDisplayList& list, const SiLayoutRecord& record, const std::string& text, int slot,
                  win::COLORREF colorOverride) const;
    // Lines shrink by the slot's margin, except in the custom font.
    int Shrink(int slot) const;

    const SpiSettings& settings_;
};

class RIText : public SiRItem {
public:
    using SiRItem::SiRItem;
    void Emit(SiDisplayList& list) override;
};

// The event-mark item: caption text and a round marker.
class RIElps : public SiRItem {
public:
    using SiRItem::SiRItem;
    void Emit(SiDisplayList& list) override;

    char markOn = 0;
};

class SiRItem2 : public SiRItem {
public:
    using SiRItem::SiRItem;
    virtual void SetMessage(const std::string& text, const SpiItemSet& set);
    virtual void SetSpiType(int type, const SpiItemSet& set);
    virtual void SetFrameSize(int width, int height, const SpiItemSet& set);
    virtual void Layout(const SpiItemSet& set);

    int32_t spiType = 0; // 0 none, 1 frame only, 2 all items, 3 custom
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
};

// The comment: one message line in a box placed at a corner chosen by
// messagePosition, kept clear of the item rows.
class RIRMsg : public SiRItem2 {
public:
    using SiRItem2::SiRItem2;
    void Emit(SiDisplayList& list) override;
    // Blank text hides the item and keeps the old message; otherwise the text
    // without surrounding blanks, measured in every slot.
    void SetMessage(const std::string& text, const SpiItemSet& set) override;
    void SetSpiType(int type, const SpiItemSet& set) override;
    void SetFrameSize(int width, int height, const SpiItemSet& set) override;
    void Layout(const SpiItemSet& set) override;

    int32_t messagePosition = 4; // 1..4
};

// The spacing of items in the custom font of height h: ((4h + 2) / 3 + 3)
// down to a multiple of 4, minus h, in 16-bit arithmetic.
int16_t SpiCustomSpacing(int32_t fontHeight);
