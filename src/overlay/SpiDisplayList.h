#pragma once

// The drawing primitives of the superimposed information and the list that
// holds them in drawing order: items turn their texts into primitives first,
// then the whole list is drawn onto the frame (later primitives over earlier).

#include "overlay/SpiPainter.h"
#include "platform/win/Types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SiItem {
public:
    virtual ~SiItem() = default;
    // `customFont` is the application's custom superimpose font, for lines
    // that are drawn in it.
    virtual int Draw(SpiPainter& dc, const SiFont& customFont) const = 0;
};

// A filled box with one line of text centred in it.
class SiText : public SiItem {
public:
    // How the line's font is built.
    enum FontMode : int32_t {
        kOwnFont = 0,     // "Arial" of fontHeight, weight and italic
        kTargetFont = 1,  // the target's current font with fontHeight as its height
        kCustomFont = 2,  // the custom superimpose font exactly as stored
    };

    SiText() = default;
    SiText(int16_t left, int16_t top, int16_t right, int16_t bottom, win::COLORREF textColor,
           win::COLORREF backColor, std::string text, int16_t fontHeight, int16_t weight, bool italic,
           int32_t fontMode);
    int Draw(SpiPainter& dc, const SiFont& customFont) const override;

    win::RECT rect;
    win::COLORREF textColor = 0;
    win::COLORREF backColor = 0;
    std::string text;
    int16_t fontHeight = 0;
    int16_t weight = 0;
    bool italic = false;
    int32_t fontMode = kOwnFont;
    std::string faceName = "Arial";
};

// A filled box and, when `outline` is 1, an outlined ellipse over it.
class SiElps : public SiItem {
public:
    SiElps(int16_t x1, int16_t y1, int16_t x2, int16_t y2, win::COLORREF color, win::COLORREF fillColor);
    SiElps(int16_t x1, int16_t y1, int16_t x2, int16_t y2, win::COLORREF color, win::COLORREF fillColor,
           char outline, int16_t boxHeight);
    int Draw(SpiPainter& dc, const SiFont& customFont) const override;

    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    win::COLORREF color = 0;     // box fill and ellipse outline
    win::COLORREF fillColor = 0; // ellipse fill
    int16_t boxHeight = 0;       // from y1
    char outline = 0;
};

// Copies share the primitives, which nobody changes once added.
class SiDisplayList {
public:

    // Each returns false, adding nothing, when the primitive cannot be made.
    bool AddText(int16_t left, int16_t top, int16_t right, int16_t bottom, win::COLORREF textColor,
                 win::COLORREF backColor, const std::string& text, int16_t fontHeight, int16_t weight, bool italic,
                 int32_t fontMode);
    bool AddBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, win::COLORREF color, win::COLORREF fillColor);
    bool AddMarker(int16_t x1, int16_t y1, int16_t x2, int16_t y2, win::COLORREF color, win::COLORREF fillColor,
                   char outline, int16_t boxHeight);
    void Clear() { items_.clear(); }
    // false, drawing nothing, without a target.
    bool Draw(SpiPainter* dc, const SiFont& customFont) const;

    size_t Size() const { return items_.size(); }
    const SiItem* At(size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }

private:
    template <class Primitive, class... Args>
    bool Append(Args&&... args);

    std::vector<std::shared_ptr<const SiItem>> items_;
};
