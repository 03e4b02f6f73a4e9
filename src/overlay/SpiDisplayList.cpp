#include "overlay/SpiDisplayList.h"

#include "foundation/DebugTrace.h"

#include <new>

namespace {
// The superimpose's category in the debug trace.
constexpr unsigned kSpiTrace = 17;
} // namespace

SiText::SiText(int16_t left, int16_t top, int16_t right, int16_t bottom, win::COLORREF textColor_,
               win::COLORREF backColor_, std::string text_, int16_t fontHeight_, int16_t weight_, bool italic_,
               int32_t fontMode_)
    : rect{left, top, right, bottom}, textColor(textColor_), backColor(backColor_), text(std::move(text_)),
      fontHeight(fontHeight_), weight(weight_), italic(italic_), fontMode(fontMode_)
{
    DebugTraceFormat(kSpiTrace, "SiText::SiText(),%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", text.c_str(), rect.left,
                     rect.right, rect.top, rect.bottom, rect.right - rect.left + 1, rect.bottom - rect.top + 1,
                     weight, fontHeight, italic ? 1 : 0, fontMode);
}

int SiText::Draw(SpiPainter& dc, const SiFont& customFont) const
{
    SiFont font;
    if (fontMode == kTargetFont) {
        font = dc.CurrentFont();
        font.height = fontHeight;
    } else if (fontMode == kCustomFont) {
        font = customFont;
    } else {
        font = SiFont{.height = fontHeight, .weight = weight, .italic = italic, .faceName = faceName};
    }
    dc.FillTextBox(rect, backColor, text, font, textColor, kSpiTextCentred | kSpiTextEndEllipsis);
    return 1;
}

SiElps::SiElps(int16_t x1_, int16_t y1_, int16_t x2_, int16_t y2_, win::COLORREF color_, win::COLORREF fillColor_)
    : SiElps(x1_, y1_, x2_, y2_, color_, fillColor_, 0, static_cast<int16_t>(y2_ - y1_))
{
}

SiElps::SiElps(int16_t x1_, int16_t y1_, int16_t x2_, int16_t y2_, win::COLORREF color_, win::COLORREF fillColor_,
               char outline_, int16_t boxHeight_)
    : x1(x1_), y1(y1_), x2(x2_), y2(y2_), color(color_), fillColor(fillColor_), boxHeight(boxHeight_),
      outline(outline_)
{
}

int SiElps::Draw(SpiPainter& dc, const SiFont&) const
{
    dc.FillRect(win::RECT{x1, y1, x2, y1 + boxHeight}, color);
    if (outline == 1)
        dc.DrawEllipse(win::RECT{x1, y1, x2, y2}, color, fillColor);
    return 1;
}

template <class Primitive, class... Args>
bool SiDisplayList::Append(Args&&... args)
{
    // Frames keep coming; a failed allocation drops one primitive, not the program.
    try {
        items_.push_back(std::make_shared<const Primitive>(std::forward<Args>(args)...));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool SiDisplayList::AddText(int16_t left, int16_t top, int16_t right, int16_t bottom, win::COLORREF textColor,
                            win::COLORREF backColor, const std::string& text, int16_t fontHeight, int16_t weight,
                            bool italic, int32_t fontMode)
{
    return Append<SiText>(left, top, right, bottom, textColor, backColor, text, fontHeight, weight, italic,
                          fontMode);
}

bool SiDisplayList::AddBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, win::COLORREF color,
                           win::COLORREF fillColor)
{
    return Append<SiElps>(x1, y1, x2, y2, color, fillColor);
}

bool SiDisplayList::AddMarker(int16_t x1, int16_t y1, int16_t x2, int16_t y2, win::COLORREF color,
                              win::COLORREF fillColor, char outline, int16_t boxHeight)
{
    return Append<SiElps>(x1, y1, x2, y2, color, fillColor, outline, boxHeight);
}

bool SiDisplayList::Draw(SpiPainter* dc, const SiFont& customFont) const
{
    if (dc == nullptr)
        return false;
    for (const auto& item : items_) {
        if (item)
            item->Draw(*dc, customFont);
    }
    return true;
}
