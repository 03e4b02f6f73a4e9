#include "overlay/SpiItems.h"

#include "foundation/DebugTrace.h"
#include "overlay/SpiItemSet.h"

#include <algorithm>

namespace {

constexpr unsigned kSpiTrace = 17;

// Room on both sides of a text fitted into its box.
constexpr int kTextMargin = 4;

// Margin between a line's box and its text height, per slot.
constexpr std::array<int, kSpiSlotCount> kSlotShrink = {2, 7, 10, 20, 0};

// Width of one item row per slot, from the 514-pixel row of slot 0.
constexpr std::array<int, kSpiSlotCount> kRowWidth = {514, 771, 1156, 2313, 514};

int SlotShrink(int slot)
{
    return slot >= 0 && slot < kSpiSlotCount ? kSlotShrink[static_cast<size_t>(slot)] : 2;
}

} // namespace

int16_t SpiCustomSpacing(int32_t fontHeight)
{
    auto h = static_cast<int16_t>(fontHeight < 0 ? -fontHeight : fontHeight);
    auto rounded = static_cast<int16_t>(((4 * h + 2) / 3 + 3) & ~3);
    return static_cast<int16_t>(rounded - h);
}

SiRItem::SiRItem(const SpiSettings& settings, std::string caption_, std::string value_, const SiLayout& layout_)
    : layout(layout_), caption(std::move(caption_)), value(std::move(value_)), settings_(settings)
{
}

void SiRItem::Emit(SiDisplayList&) {}

win::COLORREF SiRItem::BlendColor(win::COLORREF color, unsigned weight)
{
    unsigned w = std::min(weight, 256u);
    win::COLORREF result = color & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        unsigned c = (color >> shift) & 0xFFu;
        result |= (255u - (((255u - c) * w) >> 8)) << shift;
    }
    return result;
}

win::SIZE SiRItem::MeasureText(const std::string& text, const SiFont& font, bool padValue)
{
    return SpiPainter::MeasureText(text + (padValue ? "@@" : "I"), font);
}

void SiRItem::SetEnable(bool caption_, bool value_)
{
    showCaption = caption_;
    showValue = value_;
}

void SiRItem::SetText(const std::string& text)
{
    if (!text.empty())
        value = text;
}

void SiRItem::SetText2(const std::string& text)
{
    if (!text.empty())
        caption = text;
}

int SiRItem::SetLinesY(int yCaption, int yValue)
{
    int slot = FontSlot();
    layout[static_cast<size_t>(slot)].y = yCaption;
    layout[static_cast<size_t>(kSpiSlotCount + slot)].y = yValue;
    return slot;
}

void SiRItem::Init(win::COLORREF captionText, win::COLORREF captionBack, win::COLORREF valueText,
                   win::COLORREF valueBack)
{
    for (int i = 0; i < kSpiSlotCount; ++i) {
        layout[static_cast<size_t>(i)].textColor = captionText;
        layout[static_cast<size_t>(i)].backColor = captionBack;
        layout[static_cast<size_t>(kSpiSlotCount + i)].textColor = valueText;
        layout[static_cast<size_t>(kSpiSlotCount + i)].backColor = valueBack;
    }
}

int SiRItem::FontSlot() const
{
    if (settings_.useCustomFont)
        return kSpiCustomSlot;
    return fontSizeType >= 0 && fontSizeType < kSpiSlotCount ? fontSizeType : 0;
}

void SiRItem::FitBoxesToTexts()
{
    const int slot = FontSlot();
    // The custom font's boxes are measured when the font is chosen; a line in
    // the target's font has no font of its own to measure with.
    if (slot == kSpiCustomSlot || settings_.useCustomFont)
        return;
    const auto fit = [&](SiLayoutRecord& r, const std::string& text) {
        if (text.empty() || r.width <= 0 || r.useDcFont == 1)
            return;
        const SiFont font{.height = r.height - Shrink(slot), .weight = r.weight, .italic = r.italic != 0};
        r.width = std::max(r.width, SpiPainter::MeasureText(text, font).cx + kTextMargin);
    };
    fit(layout[static_cast<size_t>(slot)], caption);
    fit(layout[static_cast<size_t>(kSpiSlotCount + slot)], value);
}

int SiRItem::Shrink(int slot) const
{
    return settings_.useCustomFont ? 0 : SlotShrink(slot);
}

void SiRItem::EmitLine(SiDisplayList& list, const SiLayoutRecord& r, const std::string& text, int slot,
                       win::COLORREF colorOverride) const
{
    int textHeight = r.height - Shrink(slot);
    int32_t mode = SiText::kOwnFont;
    if (slot == kSpiCustomSlot || settings_.useCustomFont) {
        mode = SiText::kCustomFont;
        textHeight -= 2;
    } else if (r.useDcFont == 1) {
        mode = SiText::kTargetFont;
        textHeight -= 2;
    }
    list.AddText(static_cast<int16_t>(r.x), static_cast<int16_t>(r.y), static_cast<int16_t>(r.x + r.width),
                 static_cast<int16_t>(r.y + r.height), colorOverride != 0 ? colorOverride : r.textColor,
                 r.backColor, text, static_cast<int16_t>(textHeight), static_cast<int16_t>(r.weight), r.italic != 0,
                 mode);
}

void RIText::Emit(SiDisplayList& list)
{
    int slot = FontSlot();
    win::COLORREF captionColor = 0;
    win::COLORREF valueColor = 0;
    if (settings_.useCustomFont || slot == kSpiCustomSlot) {
        slot = kSpiCustomSlot;
        customSpacing = SpiCustomSpacing(settings_.customFont.height);
        valueColor = settings_.fontColor;
        captionColor = BlendColor(settings_.fontColor, 128);
    }
    if (showCaption)
        EmitLine(list, layout[static_cast<size_t>(slot)], caption, slot, captionColor);
    if (showValue)
        EmitLine(list, layout[static_cast<size_t>(kSpiSlotCount + slot)], value, slot, valueColor);
}

void RIElps::Emit(SiDisplayList& list)
{
    int slot = FontSlot();
    if (showCaption && markOn != 0)
        EmitLine(list, layout[static_cast<size_t>(slot)], caption, slot, 0);
    if (showValue) {
        const SiLayoutRecord& r = layout[static_cast<size_t>(kSpiSlotCount + slot)];
        list.AddMarker(static_cast<int16_t>(r.x), static_cast<int16_t>(r.y), static_cast<int16_t>(r.x + r.width),
                       static_cast<int16_t>(r.y + r.width), r.textColor, r.backColor, markOn,
                       static_cast<int16_t>(r.height));
    }
}

void SiRItem2::SetMessage(const std::string&, const SpiItemSet&) {}

void SiRItem2::SetSpiType(int type, const SpiItemSet&)
{
    spiType = type;
}

void SiRItem2::SetFrameSize(int, int, const SpiItemSet&) {}

void SiRItem2::Layout(const SpiItemSet&) {}

void RIRMsg::Emit(SiDisplayList& list)
{
    int slot = FontSlot();
    if (showValue)
        EmitLine(list, layout[static_cast<size_t>(kSpiSlotCount + slot)], value, slot, 0);
}

void RIRMsg::SetMessage(const std::string& text, const SpiItemSet& set)
{
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        SetEnable(false, false);
        return;
    }
    size_t last = text.find_last_not_of(' ');
    value = text.substr(first, last - first + 1);
    for (int i = 0; i < kSpiSlotCount; ++i) {
        SiLayoutRecord& r = layout[static_cast<size_t>(kSpiSlotCount + i)];
        SiFont font;
        if (i == kSpiCustomSlot) {
            font = settings_.customFont;
        } else {
            font.height = r.height - SlotShrink(i) - (r.useDcFont == 1 ? 2 : 0);
            font.weight = r.weight;
            font.italic = r.italic != 0;
        }
        r.width = MeasureText(value, font, false).cx + 10;
    }
    Layout(set);
}

void RIRMsg::SetSpiType(int type, const SpiItemSet& set)
{
    spiType = type;
    Layout(set);
}

void RIRMsg::SetFrameSize(int width, int height, const SpiItemSet& set)
{
    frameWidth = width;
    frameHeight = height;
    Layout(set);
}

void RIRMsg::Layout(const SpiItemSet& set)
{
    int slot = FontSlot();
    SiLayoutRecord& r = layout[static_cast<size_t>(kSpiSlotCount + slot)];
    const int W = r.width;
    const int H = r.height;
    const int F = frameWidth;
    const int G = frameHeight;
    const int R = kRowWidth[static_cast<size_t>(slot)];
    const SiRItem& mark = set.TopItem(SpiItemSet::kTopEventMark);
    const SiRItem& frame = set.TopItem(SpiItemSet::kTopFrame);
    const int E = mark.layout[static_cast<size_t>(mark.FontSlot())].x;
    const int T = frame.layout[static_cast<size_t>(frame.FontSlot())].x;

    int x = -1;
    int y = -1;
    const bool framesOnly = spiType == 0 || spiType == 1;
    const bool withRows = spiType == 2 || spiType == 3;
    if (framesOnly || withRows) {
        switch (messagePosition) {
        case 1:
            x = F - R;
            y = framesOnly ? 0 : H;
            break;
        case 2:
            x = F - R;
            y = framesOnly ? G - H : G - 2 * H;
            break;
        case 3:
            x = (spiType == 1 ? T : E) - W;
            y = framesOnly ? 0 : H;
            break;
        case 4:
            x = F - W;
            y = framesOnly ? G - H : G - 2 * H;
            break;
        default:
            break;
        }
    }
    x = std::max(x, 0);
    DebugTraceFormat(kSpiTrace, "SpiType=%d FontType=%d Pos=%d  =>  cod=(%d,%d)\n", spiType, slot, messagePosition,
                     x, y);
    r.x = x;
    r.y = y;
}
