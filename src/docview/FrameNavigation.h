#pragma once

// Where the frame window's navigation commands take a document: the target
// of a step back or forward and the next trigger or event mark of the mark
// cycle. Pure functions of the values they are given, so the rules can be
// checked without a document; the document-level forms read those values
// from a document.

#include "foundation/BlockFrame.h"

#include <functional>
#include <optional>
#include <set>

class CBNLightDoc;
class SBILIST;

// A position and its time in milliseconds.
struct TimedPosition {
    BlockFrame position;
    double time = 0.0;
    friend bool operator==(const TimedPosition&, const TimedPosition&) = default;
};

struct StepInputs {
    BlockFrame cur;
    BlockFrame first;
    BlockFrame last;
    int stepSize = 1;
    bool estSyncOn = false;
    // The wave graph's step, when the document follows the graph's cursor
    // (not the tick master and the graph has a cursor time).
    std::optional<TimedPosition> waveStep{};
};

// The target of one step (direction -1 back, +1 forward) through the list.
// Burst lists move the frame number by the step size; other lists move a
// running index over their blocks and stay put at the first (last) position.
// A single recording without external sync never steps beyond its first or
// last position's time.
TimedPosition StepTarget(const StepInputs& in, const SBILIST& list, int direction,
                         const std::function<double(const BlockFrame&)>& timeOf);

struct MarkSearch {
    BlockFrame first;
    BlockFrame last;
    std::set<BlockFrame> marks{};
    // The trigger frame of the list's first block (several trigger blocks).
    std::optional<int32_t> firstBlockTrigger{};
    // Index of the mark the cycle reached last time.
    int state = 0;
};

struct MarkFound {
    BlockFrame position;
    int state = 0; // the index the next search starts at
    friend bool operator==(const MarkFound&, const MarkFound&) = default;
};

// The position the trigger command shows: the trigger position joined to
// the marks, then the marks from `state` on that lie within first..last and
// (except in burst lists) within their own block; after the last one the
// cycle starts again from the first.
MarkFound NextMarkFrame(const MarkSearch& in, const SBILIST& list);

// The document-level forms: they read the document's positions, marks, wave
// cursor and mark state (GetNextMarkFrame also stores the new state).
TimedPosition GetStepBackTarget(const CBNLightDoc& doc);
TimedPosition GetStepForwardTarget(const CBNLightDoc& doc);
BlockFrame GetNextMarkFrame(CBNLightDoc& doc);
