#pragma once

// Lookup-table text files of the luminance encoding "TABLE": the entry
// count on the first line, then one unsigned decimal entry per line, lines
// ending in CR LF. Only files of exactly 4096 entries in 0..65535 load; a
// save never replaces a file the caller did not agree to replace, and never
// leaves a partial file under the chosen name.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

inline constexpr int kLutEntryCount = 4096;
using LutTable = std::array<uint16_t, kLutEntryCount>;
// 4096 entries of up to 20 digits each with their line ends fit many times
// over; a larger file is no table and is not read into memory.
inline constexpr uint64_t kLutFileMaxBytes = 1 << 20;

// The file text of a table (count line, then the entries, "\n" each).
std::string FormatLutTable(std::span<const uint16_t> table);

// Reads a table from file text. False, out unchanged, with the message to
// show: the count line is not 4096 or fewer entry lines follow (the
// table-size message), or an entry is no number in 0..65535 (the range
// message, naming the line). Lines after the 4096th entry are not read.
bool ParseLutTable(const std::string& text, LutTable& out, std::string& message);
// The same from a file; an unreadable file, and one larger than
// kLutFileMaxBytes, give their own messages.
bool LoadLuminanceTable(const std::string& path, LutTable& out, std::string& message);
// The message for a table file whose read just failed: the size message when
// errno is EFBIG, else the unreadable-file message.
std::string LutFileReadMessage(const std::string& path);

enum class LutSaveResult {
    Saved,
    Declined,   // the file exists and the caller did not agree to replace it
    WriteFailed // message says why; an existing file is as it was
};
// Asked with the path of an existing file; true replaces it.
using ConfirmOverwrite = std::function<bool(const std::string& path)>;
LutSaveResult SaveLutTableFile(const std::string& path, std::span<const uint16_t> table,
                               const ConfirmOverwrite& confirm, std::string& message);
