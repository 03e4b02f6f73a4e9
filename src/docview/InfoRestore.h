#pragma once

// Reading the recording state of a converted file back from its
// information lines: the list type, the time-format codes of its time
// texts, the block text, the conversion range, and its trigger and event
// frames. Pure functions of the lines.

#include "docview/InfoSections.h"
#include "foundation/BlockFrame.h"

#include <cstdint>
#include <set>
#include <string>

// The block list's mode from the trigger mode and the block count: BURST 1,
// LINEAR 3, else 2 for two blocks or more and 0 for one.
int32_t InfoListType(int16_t trigMode, int blockCount);
// The time format of the trigger and event time lists: 0 for the camera
// types "KO", "PJ2" and "KT...", else 1.
int UsesFineListTimes(const InfoLines& lines);
// The time format of the block text: 0 for "KO" and "PJ2", and for "KT..."
// types whose "BlockInfoUS:" text gives no block; else 1.
int UsesFineBlockTimes(const InfoLines& lines, int32_t listType);
// "BlockInfo_NS:", else "BlockInfoUS:", else "BlockInfo:"; the coarse text
// whenever the block format is 0.
std::string SelectBlockText(const InfoLines& lines, int blockTextFormat);
// A conversion range value "start  -> end"; false when it does not read.
bool ParseRangeValue(const std::string& value, int32_t& start, int32_t& end);
// The block -> trigger frame entries of "TriggerFrameList: " (entry i of
// the list for block i).
std::set<BlockFrame> TriggerFramesFromLines(const InfoLines& lines);
// The frame-mark text of the event and trigger frames (the latter moved by
// the reference frame), in order, without a first frame at the range start.
std::string FrameMarkTextFromLines(const InfoLines& lines, int32_t refFrame, int32_t rangeStart);

class SBILIST;

// The block list of a multi-trigger file. Each block of the parsed list
// (block 0, then blocks 1 to 63) gets the selected range of its line
// ("Conversion Range :" for block 0, "Conversion Range%d :" with the block
// number plus one); the file holds the converted frames alone, so a block
// keeps only the frames of its range, a block without a line keeps none,
// and a range that does not read (no numbers: the block was converted
// whole) leaves the block whole. The first and last block numbers are those of the blocks with a
// line (32767 and -32768 when none has one).
SBILIST RestoreMultiTriggerList(const SBILIST& parsed, const InfoLines& lines);
// Cuts a burst list to start..end: a valid block wholly outside is cleared,
// one crossing an edge is cut there (frames and range), and a block whose
// first frame moved has its times moved on by those frames at the rate. The
// first and last block numbers are recomputed over the blocks left (63 and 0
// when none is).
void ClipBlocksToRange(SBILIST& list, int32_t start, int32_t end, int32_t rate);
// The single block start..end of a recording converted over that range,
// with the time and reference frame of the parsed list's first block.
SBILIST SingleRangeList(const SBILIST& parsed, int32_t start, int32_t end);
// Applies a "ConversionBlockInfo :" value of a burst list ("count/block
// first..last/..."): every block with a field's number gets its frames as
// frames and selected range.
void ApplyConversionBlockInfo(SBILIST& list, const std::string& value);
// The rotation a "CONVERT_ANGLE=" value gives: 0, 90, 180 or 270 as read,
// anything else 0.
uint16_t ConvertAngleFromText(const std::string& value);
