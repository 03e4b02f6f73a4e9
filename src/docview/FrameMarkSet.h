#pragma once

// Marked frame positions of a recording (its T=0 frames), and the position
// last examined during playback so that "did playback pass a mark since the
// previous check" can be answered, also across a loop back to the start.

#include "foundation/BlockFrame.h"

#include <set>
#include <string>
#include <vector>

class SBILIST;

class FrameMarkSet {
public:
    using Marks = std::set<BlockFrame>;

    // Replaces the marks by the blank-separated frame numbers of the text,
    // all in block 0 (as burst recordings number their positions); a piece
    // that is no number reads as frame 0.
    void ParseList(const std::string& text);
    void SetFromList(const std::vector<BlockFrame>& positions);

    bool Contains(const BlockFrame& position) const;
    // Whether a mark lies in the stretch passed between the previous call's
    // position and `current` in the playback direction; stores `current`.
    bool FindNext(const BlockFrame& current, const SBILIST& list, int direction);

    void Insert(const BlockFrame& position) { marks.insert(position); }
    void Clear() { marks.clear(); }
    bool IsEmpty() const { return marks.empty(); }
    size_t Size() const { return marks.size(); }
    const Marks& GetMarks() const { return marks; }
    Marks::const_iterator begin() const { return marks.begin(); }
    Marks::const_iterator end() const { return marks.end(); }

    BlockFrame GetLastPosition() const { return lastPosition; }
    void SetLastPosition(const BlockFrame& position) { lastPosition = position; }

    friend bool operator==(const FrameMarkSet&, const FrameMarkSet&) = default;

private:
    Marks marks;
    BlockFrame lastPosition;
};

// The bounds of a block list's selected range as the mark search sees them.
BlockFrame SelectionStartPosition(const SBILIST& list);
BlockFrame SelectionEndPosition(const SBILIST& list);
