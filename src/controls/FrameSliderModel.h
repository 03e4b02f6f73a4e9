#pragma once

// The frame slider that the playback bars drive: position, range, selection,
// enable state, marks, block-list text and caption, with three change
// events. Writing the position property reports event 1; the quiet setter
// (for moves the document made itself) reports nothing. Members that the
// bars only store are kept by their dispatch ids.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class FrameSliderModel {
public:
    enum DispId : int32_t {
        kPosition = 1,
        kMin = 2,
        kMax = 3,
        kSelStart = 4,
        kSelEnd = 5,
        kEnabled = 6,
        kOffset = 13,
    };

    std::function<void(int32_t)> onPositionChanged; // event 1
    std::function<void(int32_t)> onSelStartChanged; // event 2
    std::function<void(int32_t)> onSelEndChanged;   // event 3

    int32_t Position() const { return position_; }
    // Moves the thumb (kept inside the range) and reports event 1.
    void SetPosition(int32_t value);
    // Moves the thumb without an event; false outside the range.
    bool SetPositionQuiet(int32_t value);

    int32_t Min() const { return min_; }
    int32_t Max() const { return max_; }
    void SetMin(int32_t value) { SetRange(value, max_ < value ? value : max_); }
    void SetMax(int32_t value) { SetRange(min_ > value ? value : min_, value); }
    // False (and nothing changed) for a minimum above the maximum; the
    // thumb and the selection are brought inside the new range.
    bool SetRange(int32_t minimum, int32_t maximum);
    void GetRange(int32_t& minimum, int32_t& maximum) const;

    int32_t SelStart() const { return selStart_; }
    int32_t SelEnd() const { return selEnd_; }
    void SetSelStart(int32_t value) { selStart_ = value; }
    void SetSelEnd(int32_t value) { selEnd_ = value; }
    bool SetSelection(int32_t start, int32_t end);
    // Selection moves made by the user report their events.
    void UserSetSelStart(int32_t value);
    void UserSetSelEnd(int32_t value);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }

    // Frame indexes separated by blanks; false (marks unchanged) when a word
    // is not a number.
    bool SetMarks(const std::string& text);
    const std::vector<int32_t>& Marks() const { return marks_; }
    bool SetBlockListText(int16_t kind, const std::string& text);
    const std::string& BlockListText() const { return blockText_; }
    bool SetCaption(const std::string& text);
    const std::string& Caption() const { return caption_; }

    // The members the bars only store (dispatch ids 7 to 15).
    int32_t Property(int32_t dispId) const;
    void SetProperty(int32_t dispId, int32_t value);

    // The position under x on a track of the given width (both in pixels),
    // kept inside the range, and back.
    int32_t PositionAt(int32_t x, int32_t trackWidth) const;
    int32_t XOf(int32_t position, int32_t trackWidth) const;

private:
    int32_t Clamp(int32_t value) const;

    int32_t position_ = 0;
    int32_t min_ = 0;
    int32_t max_ = 0;
    int32_t selStart_ = 0;
    int32_t selEnd_ = 0;
    bool enabled_ = true;
    std::vector<int32_t> marks_;
    int16_t blockKind_ = 0;
    std::string blockText_;
    std::string caption_;
    std::map<int32_t, int32_t> properties_;
};
