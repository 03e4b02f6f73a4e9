#pragma once

// The current local time as text.

#include <string>

// "YYYYMMDDhhmmss"
std::string GetLocalTimeStamp();
// "YYYY/MM/DD hh:mm:ss"
std::string LocalTimeText();
// "YYYY/MM/DD hh:mm:ss:mmm"
std::string LocalTimeTextMs();
