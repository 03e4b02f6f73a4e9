#pragma once

// The AVI playback rates offered for a movie, the conversion rates offered
// in pictures per second, and the count of frames a conversion rate keeps.

#include "recfile/SbiList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace conversion {

struct AviFpsEntry {
    std::string text;
    int32_t scale = 0;
    int32_t rate = 0; // frames per second = rate / scale
};

// All 17 rows; the last ("0", 0, 0) ends the table and is never offered.
const std::vector<AviFpsEntry>& AviFpsTable();
// Index of the row with that scale and rate; the "30" row when either is 0;
// -1 when none matches.
int FindAviFpsEntry(int32_t scale, int32_t rate);
// Appends the 16 rows that are offered.
void GetAviFpsEntries(std::vector<AviFpsEntry>& list);
// A table text gives its row's rate and scale; any other positive decimal
// gives rate = trunc(value x 1000), scale 1000. False for texts that give no
// rate.
bool ParseAviFpsText(const std::string& text, int32_t& rate, int32_t& scale);
// "24pps" ... "500pps", then the recording-rate entry.
std::vector<std::string> BuildPpsList();

// Output frames between two positions at a conversion rate (0: every frame).
int64_t CountConvFrames(BlockFrame start, BlockFrame end, const SBILIST& list, int32_t sourceRate,
                        int32_t conversionRate);

} // namespace conversion
