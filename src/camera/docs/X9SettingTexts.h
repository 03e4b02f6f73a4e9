#pragma once

// The X9 camera's parameter texts as the document shows them. A text too
// short for its conversion gives "---" (or, where the camera's text has too
// few fields to be converted at all, the text itself).

#include <string>

namespace x9texts {

// "a b/c d": field 1 before its "/" is "p0.p1.p2.p3", shown "p3.p2.p1.p0".
std::string FirmwareText(const std::string& raw);
// Two-character pieces: the first six as "aabbccddeeff" (compact) or
// "aa-bb-cc-dd-ee-ff"; zeros with fewer than six.
std::string MacText(const std::string& raw, bool compact);
// Field 1 holds yymmddhhmmss: "yy/mm/dd hh:mm:ss".
std::string DateTimeText(const std::string& raw);
// "a b c": a / b seconds, in tenths of a microsecond when b is 10^9, else
// in whole microseconds; "---" for a rate that is not positive.
std::string ShutterValueText(const std::string& raw);
// Codes "0", "1", "2" and texts "0db", "6db", "12db"; empty for others.
std::string SensorGainCodeToText(const std::string& code);
std::string SensorGainTextToCode(const std::string& text);

} // namespace x9texts
