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
