#pragma once

// Small readings of camera words that every camera family shares.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The word is exactly "ON".
bool IsOnText(const std::string& text);
// 1 "ON", 2 "EST1", 3 "EST2", 4 "SYNC1K", 5 "PERIOD"; 0 for any other word.
int EstModeCode(const std::string& text);
// The number in front of the first 'x' ("640x480" gives 640); -1 when the
// text has no 'x'.
int32_t LeadingNumberBeforeX(const std::string& text);
// The number of segments a memory-partition choice names: the count in
// front of its first 'x' ("4x", "4x2GB"), or, for a per-segment capacity
// ("16GBx4", "8.5GBx2", "104MBx1"), the count after its last 'x'; -1 when
// the text names none.
int32_t PartitionSegmentCount(const std::string& text);
// The text right-aligned in four places, padded with '0' ("7" gives
// "0007"); a longer text whole.
std::string ZeroPadded4(const std::string& text);

// ---- records of three words ----
// The three blank-separated fields of a record text, empty fields kept
// ("TRIG1  NEGA" gives "TRIG1", "", "NEGA"); none for another number of
// blanks.
std::optional<std::array<std::string, 3>> RecordFields(const std::string& text);
