#pragma once

// Position helpers shared by the measurement dialogs and the main frame.
// Each accepts a null document.

#include "foundation/PositionDocument.h"

#include <cstdint>
#include <string>

// -1 before the first frame, 1 after the last frame (or without a document), else 0.
int CompareDocPosition(const PositionDocument* document, BlockFrame position);
// One frame on (or back) in the current block; true only when the document
// is now exactly there.
bool StepDocFrameForward(PositionDocument* document);
bool StepDocFrameBack(PositionDocument* document);
// Sets the position (the document may adjust it); always true.
bool SetDocFrame(PositionDocument* document, BlockFrame position);
// The first position plus `offset` frames; always true.
bool SetDocFrameFromFirst(PositionDocument* document, int32_t offset);
// The current frame counted from the first of the block range, and its time
// text with 6 decimals; nothing changes without a document.
void GetDocFrameOffsetAndTime(const PositionDocument* document, int32_t& offset, std::string& timeText);
// Frames of the block range, first and last included; 0 without a document
// or for a range that ends before it starts.
uint32_t GetDocFrameCount(const PositionDocument* document);
