#pragma once

// Numbers, flags, colours, points and sizes to texts and back, tests on
// texts, and string-table texts. Parsing follows atol/atof (leading blanks
// skipped, stops at the first character that does not fit, 0 without
// digits) and, like formatting, never depends on the process locale.

#include "platform/win/Types.h"

#include <cstdint>
#include <string>
#include <utility>

int32_t CStringToLong(const std::string& text);
double CStringToDouble(const std::string& text);
// CStringToLong clamped to 0..255.
int CStringToByte(const std::string& text);
uint64_t CStringToUInt64(const std::string& text);
// Kept for callers written against a Japanese numeric locale; integers read
// the same in every locale.
int32_t CStringToLongJa(const std::string& text);
// "WxH" split at 'x'; false unless there are at least two pieces.
bool ParseSizePair(const std::string& text, int& width, int& height);
// ParseSizePair's pair, or (0, 0).
std::pair<int, int> ParseSizeOrZero(const std::string& text);

// The whole text is one number (leading blanks allowed, trailing ones not);
// an empty text is not a number.
bool IsNumericCString(const std::string& text);
bool IsNumberInRange(const std::string& text, double low, double high);
// "TRUE" in any letter case.
bool CStringIsTrue(const std::string& text);
bool StartsWithText(const std::string& text, const std::string& prefix);
bool EndsWithText(const std::string& text, const std::string& suffix);
// Non-overlapping occurrences from the left; 0 when either text is empty.
int CountOccurrences(const std::string& text, const std::string& part);
// The position of the `close` token that matches an `open` token already
// passed, searching from `start`; -1 when there is none.
int FindMatchingClose(const std::string& text, int start, const std::string& open, const std::string& close);

std::string IntToCString(int value);
std::string ByteToCString(unsigned value); // its low byte
std::string LongToCString(int32_t value);
std::string ULongToCString(uint32_t value);
std::string UInt64ToString(uint64_t value);
std::string BoolToCString(bool value);           // "TRUE" / "FALSE"
std::string ColorToCString(win::COLORREF color); // "(r,g,b)"
std::string PointToCString(const win::POINT& point);
std::string SizeToCString(const win::SIZE& size); // "WxH"
// `format` must hold exactly one floating-point conversion (and any "%%");
// any other format gives an empty text rather than reading a missing argument.
std::string FormatDouble(const std::string& format, double value);
std::string FormatResourceDouble(win::UINT id, double value);
// At most `decimals` decimals (all of "%f" when negative), trailing zeros and
// a bare point dropped: 2.5 with 3 gives "2.5", 2.0 with 2 gives "2".
std::string DoubleToCString(double value, int decimals);
// The string-table text of the id in the current language; empty when none.
std::string LoadResString(win::UINT id);
// Without the first and last character when longer than 2, else empty.
std::string StripEnds(const std::string& text);
// "01.3.2.0" becomes "1.3.2.0"; false (text unchanged) unless it holds exactly four numbers.
bool NormalizeVersionText(std::string& text);
