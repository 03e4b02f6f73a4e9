#pragma once

// The dispatcher of T=0 and frame-number requests: a request of the T=0
// dialogs or of the layout's T=0 buttons becomes calls on one document,
// after the checks that the document can take it, that the renumbered
// frames stay in the 32-bit range, and, for requests covering all files,
// the user's confirmation. The time axis of the document's wave data moves
// with its frames.

#include "foundation/BlockFrame.h"

#include <cstdint>
#include <string>
#include <vector>

class CollectedMessages;

// The wave data shown with a recording: its time axis is moved in
// milliseconds, or in samples while EST synchronisation is on.
class T0WaveData {
public:
    virtual ~T0WaveData() = default;
    virtual void SetOffsetTime(double milliseconds) = 0;
    virtual void SetOffset(int32_t samples) = 0;
    virtual void ResetOffset() = 0;
};

// What the dispatcher asks of a document.
class T0Document {
public:
    virtual ~T0Document() = default;
    // For the messages of the all-files requests.
    virtual std::string Name() const = 0;
    // False for a recorded-data file of the old format.
    virtual bool SupportsT0() const = 0;
    // A burst or linear recording.
    virtual bool IsBurst() const = 0;
    // The thumbnail layout (the panes shown in sync).
    virtual bool IsLayout() const = 0;
    virtual bool HasNoBlocks() const = 0;
    virtual BlockFrame CurrentPosition() const = 0;
    // First and last frame of the current block, or over all blocks.
    virtual void FrameRange(bool allBlocks, int32_t& first, int32_t& last) const = 0;
    // The block's trigger frame plus its stored T=0 offset.
    virtual int32_t GetBlockT0Frame(int16_t block) const = 0;
    // Milliseconds of a number of frames at the recording rate.
    virtual double FrameToTime(int32_t frames) const = 0;
    virtual bool IsEstSyncOn() const = 0;
    // Null when the document has no wave data.
    virtual T0WaveData* CurrentWaveData() = 0;

    virtual void SetT0Block(const BlockFrame& position, int32_t offset, int32_t number) = 0;
    virtual void SetT0AllBlocks(const BlockFrame& position, int32_t offset, int32_t number) = 0;
    virtual void ResetT0Block(const BlockFrame& position) = 0;
    virtual void ResetT0AllBlocks() = 0;
    // Publishes the changed offsets; then the document's wave views follow.
    virtual void ApplyT0Change() = 0;
    virtual void RefreshWaveViews() = 0;
    // The wave view goes back to position (0, 0) after a reset.
    virtual void MoveWaveViewToStart() = 0;
    // The layout's playback bar after an all-files request.
    virtual void RefreshPlayBar(int32_t number) = 0;
};

enum class T0Mode : int { Reset = 0, Set = 1, FrameNumber = 2 };

enum class T0Request : int {
    SetBlock = 0,
    SetAllBlocks = 1,
    SetAllFiles = 2,
    ResetBlock = 3,
    ResetAllBlocks = 4,
    ResetAllFiles = 5,
    Refused = 6,
};

// False when moving the frames first..last so that `current` becomes
// `number` leaves the 32-bit range.
bool T0ShiftFitsRange(int32_t first, int32_t last, int32_t current, int32_t number);

struct T0Arguments {
    T0Mode mode = T0Mode::Set;
    int type = 0; // a T0Request value; other values call nothing on the document
    bool anyBurst = false;       // some open recording is a burst or linear one
    bool anyUnsupported = false; // some open recording is of the old format
    int32_t number = 0;          // what the current frame becomes (0 for T=0)
};

// Whether the request for one document of a single block or of all its
// blocks is refused (the old format, a burst or linear recording, frames
// that would leave the 32-bit range): checked before any document is
// changed by a request over several.
bool RefusesT0(const T0Document& doc, const T0Arguments& args);

// The request for one document (nothing for null). `openDocuments` are the
// recordings an all-files request applies to; `messages` collects what the
// documents report and is shown under string 884 at the end.
void SetT0ForDoc(T0Document* doc, const T0Arguments& args, const std::vector<T0Document*>& openDocuments,
                 CollectedMessages& messages);
