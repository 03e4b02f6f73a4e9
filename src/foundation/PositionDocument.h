#pragma once

// What the position helpers need of a document: its frame positions, its
// record rate and time texts. The root document implements it; documents
// without a block list report a range of two zero positions.

#include "docview/BlockFrame.h"

#include <string>

class PositionDocument {
public:
    virtual ~PositionDocument() = default;

    virtual BlockFrame GetCurFrame() const = 0;
    virtual BlockFrame GetFirstFrame() const = 0;
    virtual BlockFrame GetLastFrame() const = 0;
    // Frames per second of the document's data.
    virtual int GetRecordRate() const = 0;
    // The time of the position at the rate, with the given number of decimals.
    virtual void GetFrameTimeText(BlockFrame position, int rate, std::string& text, int decimals) const = 0;
    // May refuse or adjust the position: read GetCurFrame afterwards.
    virtual bool SetCurFrame(BlockFrame position) = 0;
    // The first and last positions of the document's block list.
    virtual void GetBlockRange(BlockFrame* first, BlockFrame* last) const = 0;
};
