#pragma once

// The superimposed information of one recording: twelve items (a top row of
// six, a bottom row of five, and a comment), the event markers and an
// optional overlay picture, laid out for a frame size and drawn onto the
// frame. The owner sets the texts of each frame, picks the superimpose type
// (0 none, 1 frame only, 2 all items, 3 custom) and lets the set lay itself
// out and render; with a null target the set only builds its display list.

#include "overlay/SpiDisplayList.h"
#include "overlay/SpiEventInfo.h"
#include "overlay/SpiItems.h"
#include "overlay/SpiSettings.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Bitmap;
class CSpiParam;

// One item named in a custom layout text, with its computed place.
struct SiLayoutEntry {
    int16_t location = -1;  // 1 Top, 2 Upper, 3 Lower, 4 Bottom, -1 other
    int16_t itemIndex = -1; // 0 "ID" .. 10 "Comment", -1 other
    int16_t order = 0;      // place within its row
    int16_t captionX = 0;
    int16_t captionY = 0;
    int32_t captionWidth = 0;
    int32_t captionHeight = 0;
    int16_t valueX = 0;
    int16_t valueY = 0;
    int32_t valueWidth = 0;
    int32_t valueHeight = 0;
};

// The twelve items in template order, for per-item colours.
enum class SpiItem {
    EventMark, Frame, TriggerTime, Trigger, Scene, Id,
    CameraType, Shutter, RecRate, Cid, Nickname,
    Comment,
};

// What a set draws for one frame, taken from the set: drawn later, on any
// thread, while the set goes on with the texts of other frames.
class SpiDrawing {
public:
    void Draw(SpiPainter& dc) const;

private:
    friend class SpiItemSet;
    SiDisplayList list_;
    SiFont customFont_;
    SpiEventInfo eventInfo_;
    std::shared_ptr<const Bitmap> overlay_;
    int32_t frameWidth_ = 0;
    int32_t frameHeight_ = 0;
    int32_t overlayOn_ = 0;
    int32_t overlayPosition_ = 0;
    int32_t overlayMargin_ = 0;
};

class SpiItemSet {
public:
    static constexpr int kTopCount = 6;
    static constexpr int kBottomCount = 5;
    enum TopIndex { kTopEventMark, kTopFrame, kTopTriggerTime, kTopTrigger, kTopScene, kTopId };
    enum BottomIndex { kBottomCameraType, kBottomShutter, kBottomRecRate, kBottomCid, kBottomNickname };

    // Sets sharing `settings` share the custom table; null gives the set its own.
    explicit SpiItemSet(std::shared_ptr<SpiSettings> settings = nullptr);
    ~SpiItemSet();
    SpiItemSet(const SpiItemSet&) = delete;
    SpiItemSet& operator=(const SpiItemSet&) = delete;

    SpiSettings& Settings() { return *settings_; }
    const SpiSettings& Settings() const { return *settings_; }

    // Texts of the current frame; an empty text keeps the old one.
    void SetIdText(const std::string& text);
    void SetSceneText(const std::string& text);
    void SetTriggerText(const std::string& text);
    void SetTriggerTimeText(const std::string& text);
    void SetFrameTexts(const std::string& caption, const std::string& value);
    void SetNicknameText(const std::string& text);
    void SetCidText(const std::string& text);
    void SetRecRateText(const std::string& text);
    // Caption "Shutter"; a value whose leading integer is 1000 or more shows as "<n>us", n at most 99999.
    void SetShutterText(const std::string& text);
    // Caption "Gate".
    void SetGateText(const std::string& text);
    // The display name of a camera model code, "***" for an unknown code.
    void SetCameraTypeText(const std::string& modelCode);
    void SetCommentText(const std::string& text);

    // Show flags of the type's table (3: the custom table; other types keep
    // the flags), lays the comment out for the type, then renders.
    void ApplyPreset(unsigned type);
    // Fills the shared custom table from the ten items (low 8 bits of each).
    void SetCustomPreset(const CSpiParam& param);
    void SetCommentOptions(bool show, int position);
    void SetFontSizeType(int type);
    void SetItemColors(SpiItem item, win::COLORREF captionText, win::COLORREF captionBack,
                       win::COLORREF valueText, win::COLORREF valueBack);
    // Every item's colours as its template has them.
    void ResetColors();
    void ShowEventMark(bool on);
    // The overlay picture (null: none).
    void SetImageBitmap(std::shared_ptr<const Bitmap> bitmap);
    void SetExtendedSignals(int on) { eventInfo_.extendedSignals = on; }
    void SetMarkerMonochrome(int on);
    void ApplyCustomFontSpacing(const SiFont& font);

    // The frame size and overlay settings, written by the owner.
    void SetFrameSize(int width, int height)
    {
        frameWidth_ = width;
        frameHeight_ = height;
    }
    void SetImageOverlay(int on, int position, int margin)
    {
        imageOverlayOn_ = on;
        imageOverlayPosition_ = position;
        imageOverlayMargin_ = margin;
    }

    // The target the next renders draw on (null: none), then Relayout.
    void SetTarget(SpiPainter* dc, int width, int height);
    // The custom layout while the custom font is on, else the fixed one.
    void Relayout(int width, int height);
    void Render();
    // What SetTarget(dc, width, height) and Render() would draw now, to be
    // drawn later; the set keeps no target.
    SpiDrawing Drawing(int width, int height);

    // Layout.
    void LayoutFixed(int width, int height);
    void LayoutCustom(int width, int height);
    int ParseLayout(const std::string& text);
    void ApplyCustomFontMetrics(const SiFont& font);
    SiRItem* FindItem(int index) const;
    static int LocationOfCode(const std::string& code);
    static int ItemIndexOfName(const std::string& name);
    static std::string ItemNameOfIndex(int index);

    // Access for the comment's placement, the owner and tests.
    SiRItem& TopItem(int index) const { return *topRow_[static_cast<size_t>(index)]; }
    SiRItem& BottomItem(int index) const { return *bottomRow_[static_cast<size_t>(index)]; }
    RIRMsg& CommentItem() const { return *commentItem_; }
    RIElps& EventMarkItem() const;
    SiRItem& Item(SpiItem item) const;
    SpiEventInfo& EventInfo() { return eventInfo_; }
    const SiDisplayList& DisplayList() const { return displayList_; }
    const std::vector<SiLayoutEntry>& LayoutEntries() const { return layoutEntries_; }

private:
    void CreateItems();
    void ApplyEnables(const SpiEnableTable& table);
    void LayoutCustomRow(std::vector<SiLayoutEntry*>& row, int width, int height) const;
    // The items' primitives into the display list.
    void Emit();
    SpiDrawing TakeDrawing() const;

    std::shared_ptr<SpiSettings> settings_;
    std::array<std::unique_ptr<SiRItem>, kTopCount> topRow_;
    std::array<std::unique_ptr<SiRItem>, kBottomCount> bottomRow_;
    std::unique_ptr<RIRMsg> commentItem_;
    std::vector<SiLayoutEntry> layoutEntries_;
    SpiPainter* targetDC_ = nullptr;
    SiDisplayList displayList_;
    int32_t frameWidth_ = 0;
    int32_t frameHeight_ = 0;
    int32_t imageOverlayOn_ = 0;
    int32_t imageOverlayPosition_ = 0;
    int32_t imageOverlayMargin_ = 4;
    int32_t commentPosition_ = 4;
    std::shared_ptr<const Bitmap> imageOverlayBitmap_;
    SpiEventInfo eventInfo_;
};
