#pragma once

// The recording-information lines of stored files: looking values up, merging
// the text embedded in an AVI file with its sidecar, and the values the
// documents derive from them. Pure functions of the lines.

#include "docview/InfoSections.h"

#include <cstdint>
#include <string>
#include <vector>

// A key of the merge and where its line is looked for first: 0 the embedded
// text, 1 the sidecar.
struct AviInfoKey {
    std::string key;
    int preference = 0;
};

// The fixed key table of the merge, in its order.
std::vector<AviInfoKey> BuildAviInfoKeys();

// A value read as strtol reads it; 0 unless it is a number above 0.
int PositiveInfoNumber(const std::string& value);

// The merged information lines of an AVI file from its embedded lines and its
// sidecar lines.
std::vector<std::string> MergeInfoLines(const std::vector<std::string>& embedded,
                                        const std::vector<std::string>& sidecar, const std::vector<AviInfoKey>& keys);

// The largest information text read: far more than any recording's lines.
inline constexpr uint64_t kMaxInfoTextFileBytes = 16ull << 20;

// The non-empty lines of a text file (a trailing carriage return dropped);
// false when the file cannot be read or is larger than kMaxInfoTextFileBytes
// (named with the bound in the debug output).
bool ReadInfoTextLines(const std::string& path, std::vector<std::string>& lines);

// The exposure text of a "ShutterSpeed" value: what stands strictly between
// its first "(" and the next ")" (from the start without "("; empty without ")").
std::string ShutterExposureText(const std::string& value);
// The trigger time text of a "Trigger Frame" value: between its second and
// third comma; before the first comma when there is no second one; empty when
// no comma follows the second one (or there is no comma at all).
std::string TriggerFrameTimeText(const std::string& value);
// Seconds from the recording time to the trigger's exposure centre, from the
// "Trigger Frame", "Rec_Time:" and "ShutterSpeed" lines; -10.0 when one of
// them is missing.
double TriggerOffsetFromLines(const std::vector<std::string>& lines, int recordRate);
