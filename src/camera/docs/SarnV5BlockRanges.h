#pragma once

// The recorded (3515), save (3516) and chip (1573) ranges of an SDK-v5
// camera's recording blocks, and the per-block range entries sent back to
// it: "%d %ld %ld" per block of the block list, (0, -1) for a block outside
// the range, joined into one write on a control new enough for it. Only the
// port talks to the camera, so the rules can be tried without a document.

#include "foundation/BlockFrame.h"
#include "recfile/SbiList.h"

#include <cstdint>
#include <string>
#include <vector>

class SarnV5RangePort {
public:
    virtual ~SarnV5RangePort() = default;
    virtual std::string ReadText(int32_t id) const = 0;
    // A write that waits for the camera; chip -1 writes the node itself.
    virtual int WriteText(int32_t chip, int32_t id, const std::string& text) = 0;
    // The SDK control is new enough for the id.
    virtual bool IsParamSupported(int32_t id) = 0;
    virtual const SBILIST& BlockList() const = 0;
    virtual int32_t TimeFormat() const = 0;
};

class SarnV5BlockRanges {
public:
    static constexpr int32_t kRecordedRangesParam = 3515;
    static constexpr int32_t kSaveRangesParam = 3516;
    static constexpr int32_t kChipRangesParam = 1573;
    static constexpr int32_t kPlayRangeParam = 3012;
    static constexpr int32_t kPlayRangesParam = 3521;
    static constexpr int32_t kSaveRangeParam = 3047;
    static constexpr int32_t kSaveRangesWriteParam = 3522;

    explicit SarnV5BlockRanges(SarnV5RangePort& port) : port_(port) {}

    // The records of a range parameter; none for an empty text or "0",
    // items that do not parse skipped.
    BlockRangeList Read(int32_t id) const;
    // The record at the position of a list; (0, -1) past its end.
    static BlockRange At(const BlockRangeList& list, int16_t position);
    BlockRange RecordAt(int32_t id, int16_t position) const;
    // The chip ranges (a count, then "/"-separated entries); present when
    // the text holds more than blanks and "/".
    BlockRangeList ReadChipRanges(bool& present) const;
    // In burst mode every block number is 0.
    BlockFrame InListMode(BlockFrame position) const;
    // The first and last used positions of the chip ranges when the camera
    // keeps them, else of the recorded ranges; false without a record, the
    // outputs untouched then and while no record is used.
    bool RecordedRange(BlockFrame& first, BlockFrame& last) const;

    // One entry per block of the list for start to end; burst frame numbers
    // run over every valid block.
    static std::vector<BlockRange> EntriesBetween(const SBILIST& list, const BlockFrame& start,
                                                  const BlockFrame& end);
    // Per block the frames between the times t0 and t1 (seconds) at the rate.
    static std::vector<BlockRange> EntriesInTime(const SBILIST& list, int32_t rate, double t0, double t1);
    // Per block the same frame numbers, cut to the block's frames.
    static std::vector<BlockRange> SameFrameEntries(const SBILIST& list, int32_t first, int32_t last);
    // An inverted entry (not the empty (0, -1)) takes the block's own range
    // of the parameter.
    std::vector<std::string> CorrectedTexts(const std::vector<BlockRange>& entries, int32_t rangesId) const;
    // The block list's entries for start to end as texts; with correct an
    // inverted one takes the block's recorded range.
    std::vector<std::string> PlayEntries(const BlockFrame& start, const BlockFrame& end, bool correct) const;

    // Joined into 3521 (3522) on a newer control, else one 3012 (3047)
    // write each, all attempted. The list is emptied.
    int WritePlayRanges(std::vector<std::string>& texts, int32_t chip);
    int WriteSaveRanges(std::vector<std::string>& texts);
    // The corrected save entries to the camera.
    bool SendSaveRanges(const std::vector<BlockRange>& entries);
    // The save range of one chip: per chip unless the camera keeps chip
    // ranges, which then take the whole list.
    bool WriteChipSaveRange(const BlockFrame& start, const BlockFrame& end, int32_t chip);

private:
    SarnV5RangePort& port_;
};
