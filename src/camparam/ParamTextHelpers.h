#pragma once

// Free helpers that read mode words and packed numbers out of camera
// parameter texts. Words are compared exactly and case-sensitively.

#include <cstdint>
#include <string>

// Zeroes the three, reads "%d %d %d"; true when `a` is not negative.
bool ScanThreeInts(const std::string& text, int32_t& a, int32_t& b, int32_t& c);
// "n/d" packed as n in the upper and d in the lower 16 bits.
uint32_t ParseRatioText(const std::string& text);
// The packed ratio as "n/d", n signed, d unsigned.
std::string RatioText(uint32_t packed);
// "x4".
std::string CountSuffixText(int32_t n);
// width x height x bits / 8 of a "WxH" text, in wrapping 32-bit arithmetic.
int32_t FrameBytesFromSizeText(const std::string& sizeText, int32_t bitsPerPixel);

// Leave `code` unchanged for a word that is not theirs.
void EstModeWordToSyncCode(const std::string& word, bool alternate, int32_t& code);
void SyncWordToSyncCode(const std::string& word, int32_t& code);

bool IsMulti1Mode(const std::string& text);
bool IsMulti2Mode(const std::string& text);
bool IsMulti3Mode(const std::string& text);
bool IsMultiMode(const std::string& text);
void IsOnText(const std::string& text, int32_t& flag);
// a sorts after b, byte by byte.
bool IsTextGreater(const std::string& a, const std::string& b);
