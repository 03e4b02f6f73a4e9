#pragma once

// What the position helpers need of a document: its frame positions, its
// record rate and time texts. The root document implements it; documents
// without a block list report a range of two zero positions.

#include "foundation/BlockFrame.h"
#include "platform/win/Types.h"

#include <cstdint>
#include <string>

class PositionDocument {
public:
    virtual ~PositionDocument() = default;

    virtual BlockFrame GetCurFrame() const = 0;
    virtual BlockFrame GetFirstFrame() const = 0;
    virtual BlockFrame GetLastFrame() const = 0;
    // Frames per second of the document's data.
    virtual int32_t GetRecordRate() const = 0;
    // The time of the position at the rate, with the given number of decimals.
    virtual std::string GetFrameTimeText(const BlockFrame& position, int32_t rate, int decimals) const = 0;
    // May refuse or adjust the position: read GetCurFrame afterwards.
    virtual win::BOOL SetCurFrame(const BlockFrame& position) = 0;
    // The first and last positions of the document's block list; the block
    // numbers are filled only for a list that works per block, otherwise the
    // caller's stay.
    virtual void GetBlockRange(BlockFrame& first, BlockFrame& last) const = 0;
};
