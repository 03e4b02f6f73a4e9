#pragma once

// The recording block list. A recording holds one or more blocks: a burst
// recording is one stretch of frames cut into bursts, a multi-trigger
// recording one block per trigger. The list is parsed from the block
// information string a recording file carries ("N/item/item/..."), answers
// every frame-position question (frames of a block, running index over all
// blocks, selected ranges, frame times) and prints itself back in the same
// form. It is a value type: owners copy it freely.
//
// The strings come from recording files, so every parse is defensive: a
// malformed item is dropped, never read past.

#include "common/AbsTime.h"
#include "common/RelTime.h"
#include "foundation/BlockFrame.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ComboBoxPort;

struct SbiBlock {
    int16_t number = -1;
    AbsTime time;           // absolute time of frame 0 of the block
    int32_t first = -1;
    int32_t last = 0;
    RelTime relTime;        // trigger offset from the list's first stored block
    int32_t rangeStart = 0; // selected range
    int32_t rangeStartSet = 0;
    int32_t rangeEnd = -1;
    int32_t rangeEndSet = 0;
    int32_t frameOffset = 0; // offset last applied by SetFrameOffset
    int32_t reserved = 2;    // carried along; a camera's frame-interval check writes it (2 unknown)
    int32_t refFrame = 0;    // reference frame, moved with the frame numbers

    SbiBlock() = default;
    // Parses one block item; throws on an item that gives no block (wrong
    // number of parts, no frame range, an invalid time stamp).
    SbiBlock(const std::string& item, int32_t timeFormat);

    bool IsValid() const { return last >= first; }
    bool IsRangeValid() const { return rangeEnd >= rangeStart; }
    int32_t GetRangeStart() const { return rangeStartSet == 1 ? rangeStart : first; }
    int32_t GetRangeEnd() const { return rangeEndSet == 1 ? rangeEnd : last; }
    void ResetFrames();
    // Renumbers the frames so that the block's offset becomes newOffset;
    // frame 0 keeps its absolute time.
    void SetFrameOffset(int32_t rate, int32_t newOffset);
};

struct BlockRange {
    int16_t block = 0;
    int32_t start = 0;
    int32_t end = -1;
    friend bool operator==(const BlockRange&, const BlockRange&) = default;
};

class BlockRangeList : public std::vector<BlockRange> {
public:
    using std::vector<BlockRange>::vector;
    // Block of the first (last) record that selects something, else -1.
    int16_t FirstUsedBlock() const;
    int16_t LastUsedBlock() const;
};

// Observer of selected-range changes; an answer of false makes the range
// operation report false.
class BlockRangeListener {
public:
    virtual ~BlockRangeListener() = default;
    virtual bool OnBlockRange(int16_t tag, int16_t block, int32_t start, int32_t end) = 0;
    virtual bool OnRangeStart(int16_t tag, int16_t block, int32_t start) = 0;
    virtual bool OnRangeEnd(int16_t tag, int16_t block, int32_t end) = 0;
};

// Cuts a text at every run of the separator; no empty pieces.
void SplitString(const std::string& text, char separator, std::vector<std::string>& pieces);

// Throws when the item gives no range.
BlockRange ParseBlockRange(const std::string& item, int32_t timeFormat);
BlockRangeList ParseBlockRangeList(const std::string& text, int32_t timeFormat);

class SBILIST {
public:
    int32_t mode = 0;   // 1 and 3 burst; 2 several trigger blocks; 0 single
    int16_t count = -1; // announced blocks less the dropped ones
    std::vector<SbiBlock> blocks;
    int16_t firstBlock = -1;
    int16_t lastBlock = -1;
    BlockRangeListener* listener = nullptr; // not owned
    int32_t timeFormat = 1;                 // 1 microseconds, else 1/840 ms counts

    SBILIST() = default;
    SBILIST(int32_t mode, const std::string& infoString, int32_t timeFormat);
    SBILIST(const SBILIST&) = default;
    SBILIST& operator=(const SBILIST&) = default;
    virtual ~SBILIST() = default;

    virtual bool NotifyBlockRange(int16_t tag, int16_t block, int32_t start, int32_t end);
    virtual bool NotifyRangeStart(int16_t tag, int16_t block, int32_t start);
    virtual bool NotifyRangeEnd(int16_t tag, int16_t block, int32_t end);

    bool IsBurstMode() const { return mode == 1 || mode == 3; }
    bool IsMultiTriggerMode() const { return !IsBurstMode(); }
    bool IsValid() const { return count > 0 && !blocks.empty(); }
    bool IsEmpty() const { return firstBlock == 63 && lastBlock == 0; }
    int GetBlockCount() const { return static_cast<int>(blocks.size()); }
    int GetSegmentCount() const { return IsBurstMode() ? 1 : GetBlockCount(); }
    // No range check: callers pass positions below GetBlockCount.
    SbiBlock& GetBlock(int index) { return blocks[static_cast<size_t>(index)]; }
    const SbiBlock& GetBlock(int index) const { return blocks[static_cast<size_t>(index)]; }

    // Parsing and building.
    bool Parse(int32_t mode, const std::string& infoString, int32_t timeFormat);
    void SetRanges(const BlockRangeList& ranges);
    // Throws AbsTime::Invalid_arg or std::out_of_range for a bad time text,
    // leaving the list unchanged.
    void SetSingleBlock(int32_t first, int32_t last, const std::string& timeText, int yearMode);
    void AddBlock(const SbiBlock& block);
    int CopyValidBlocks(SBILIST& target) const;

    // ---- download ranges cut to the recorded blocks ----
    // The frames of each block that the range start..end covers, cut to the
    // block's own frames; clampedStart and clampedEnd (which may be start and
    // end themselves) then lie on frames that exist. sameRange: every block
    // takes start's frame to end's frame (the application's download range
    // kept for all blocks). False, with (0, 0) and (0, -1), when no frame is
    // covered. perBlock, when given, receives the (first, last) of every
    // block from the first valid one on, (0, -1) for a block that gives none.
    bool ClampRangeToBlocks(const BlockFrame& start, const BlockFrame& end, BlockFrame& clampedStart,
                            BlockFrame& clampedEnd, bool sameRange,
                            std::vector<std::pair<int32_t, int32_t>>* perBlock = nullptr) const;

    // Lookup.
    bool FindBlock(int16_t number, SbiBlock& out) const;
    bool GetFrameRange(int16_t block, int32_t& first, int32_t& last) const;
    bool GetTotalRange(int32_t& first, int32_t& last) const;
    bool GetValidFrameSpan(int32_t& first, int32_t& last) const { return GetTotalRange(first, last); }
    void GetFirstLastPosition(BlockFrame& start, BlockFrame& end) const;
    void GetFirstLast(BlockFrame& start, BlockFrame& end) const { GetFirstLastPosition(start, end); }
    bool GetBlockBounds(int position, BlockFrame& start, BlockFrame& end) const;
    int32_t ClampFrame(int16_t block, int32_t frame) const;
    bool ClipRange(int16_t block, int32_t start, int32_t end, int32_t& clippedStart, int32_t& clippedEnd) const;

    // Running frame index over the frames of all valid blocks in list order.
    bool BlockFrameToIndex(int16_t block, int32_t frame, int32_t& index) const;
    bool IndexToBlockFrame(int32_t index, int16_t& block, int32_t& frame) const;
    bool GetSelectedIndexRange(int32_t& startIndex, int32_t& endIndex) const;

    // Selected ranges.
    bool GetSelectedRange(BlockFrame& start, BlockFrame& end) const;
    bool GetBurstRangeSpan(int32_t& start, int32_t& end) const;
    bool GetRangeFrames(int16_t block, int32_t& start, int32_t& end) const;
    bool SetRangeStart(int16_t tag, int16_t block, int32_t frame);
    bool SetRangeEnd(int16_t tag, int16_t block, int32_t frame);
    void SetBlockRangeStart(int16_t tag, int16_t position, int32_t frame);
    void SetBlockRangeEnd(int16_t tag, int16_t position, int32_t frame);

    // Frame-number offsets and reference frames (none for burst lists).
    bool SetBlockFrameOffset(int32_t rate, int16_t block, int32_t newOffset);
    bool ResetBlockFrameOffset(int32_t rate, int16_t block) { return SetBlockFrameOffset(rate, block, 0); }
    int32_t GetBlockFrameOffset(int16_t block) const;
    bool SetBlockRefFrame(int16_t tag, int16_t block, int32_t frame);
    int32_t GetBlockRefFrame(int16_t block) const;

    // Times; seconds as double.
    double FrameToTime(int32_t rate, int16_t block, int32_t frame) const;
    int32_t TimeToFrame(int32_t rate, double seconds) const;
    RelTime FrameTimeText(int32_t rate, int32_t frame) const;
    RelTime BlockFrameTimeText(int32_t rate, int16_t block, int32_t frame) const;
    std::string FramePositionTimeText(int32_t rate, int16_t block, int32_t frame, int layout) const;
    AbsTime FrameAbsTime(int32_t rate, int16_t block, int32_t frames, int layout) const;
    bool RefFrameTimeText(int32_t rate, int16_t block, std::string& text, int layout) const;
    bool GetFramesInTimeRange(int32_t rate, int16_t block, double t0, double t1, int32_t& start,
                              int32_t& end) const;

    // Texts in the block information form; empty unless count equals the
    // number of stored blocks.
    std::string GetBlockSummaryText() const;
    std::string GetBlockSummaryTextFull() const;
    std::string GetRangeSummaryText() const;
    std::string GetRangeSummaryTextFull() const;
    std::string GetBlockListText(int timeFlag) const;

    // Fills the combos for choosing a block, the first and the last block
    // (any may be null): the valid blocks 1-based for a multi-trigger list,
    // else the single item "1". Sets firstBlock and lastBlock when unset.
    void FillBlockCombos(ComboBoxPort* blockCombo, ComboBoxPort* firstCombo, ComboBoxPort* lastCombo);

private:
    // Two frame fields of a block: its frames or its selected range.
    struct FramePair {
        int32_t SbiBlock::*lo;
        int32_t SbiBlock::*hi;
    };
    // The pair for a block: the only block's in a single list, burstSpan's
    // over the whole list in a burst list, else the numbered block's when
    // that pair is not empty.
    bool BlockPair(int16_t block, FramePair pair, bool (SBILIST::*burstSpan)(int32_t&, int32_t&) const,
                   int32_t& lo, int32_t& hi) const;
    bool CountMatchesBlocks() const { return count > 0 && count == GetBlockCount(); }
    const SbiBlock* FindBlockPtr(int16_t number) const;
    SbiBlock* FindBlockPtr(int16_t number);
    // The first stored block of the number, whatever the count says.
    const SbiBlock* FirstOfNumber(int16_t number) const;
    void IndexLastBlock();
    void Reindex();
    std::string BuildText(bool withSecondFraction, bool ranges, int timeFlag) const;

    // Position of the first block of each number 0 and up (-1: none), so that
    // the per-block questions of a list of many thousand blocks stay
    // constant-time. Parse, AddBlock and SetSingleBlock keep it; while it does
    // not cover every stored block (a caller filled `blocks` itself), and for
    // a number it does not hold, lookups search the list.
    std::vector<int32_t> positionOf_;
    size_t indexed_ = 0;
};

// Frame times of a recording without blocks, in seconds.
double FrameToTime(int32_t rate, int32_t frame);
double FrameToTimePrecise(int32_t rate, int32_t frame);
double RelTimeSeconds(const RelTime& t);
int64_t MapFrameBySwitch(int64_t frame, int64_t factor, int64_t switchFrame);

std::string FrameTimeTextOf(const SBILIST& list, int32_t rate, int16_t block, int32_t frame);
std::string FrameTimeTextOfFine(const SBILIST& list, int32_t rate, int16_t block, int32_t frame);

void ConversionRangeLabel(int n, std::string& text);
void FileT0Label(int n, std::string& text);
