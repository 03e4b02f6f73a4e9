#pragma once

// The orders in which the bar sorts a choice list merged from every
// camera's own list: partition factors ("x4"), recording frame rates,
// recording frame sizes ("%ldx%ld") and shutter speeds. Each is a strict
// weak order: two texts the rules of the kind cannot tell apart are ordered
// byte-wise, so a sort of any list is defined (and equal texts stay equal).

#include <string>

bool LessByPartitionFactor(const std::string& a, const std::string& b);
// Plain rates ascending, then texts marked "*", then "CUSTOM".
bool LessByFrameRate(const std::string& a, const std::string& b);
// Widest first (taller first at equal width), then "*", then "CUSTOM".
bool LessByFrameSize(const std::string& a, const std::string& b);
// "OPEN", plain numbers, "k" texts, "us" texts, each ascending.
bool LessByShutterSpeed(const std::string& a, const std::string& b);
