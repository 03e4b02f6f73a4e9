#include "recfile/LutTableFile.h"

#include "foundation/FileHelpers.h"
#include "platform/win/StringTable.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace {

// The next line of text from pos (without its line break); false at the end.
bool NextLine(const std::string& text, size_t& pos, std::string_view& line)
{
    if (pos >= text.size())
        return false;
    size_t end = text.find('\n', pos);
    if (end == std::string::npos)
        end = text.size();
    line = std::string_view(text).substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    pos = end + 1;
    return true;
}

// A whole line of one decimal integer, blanks around it allowed.
bool ParseWhole(std::string_view line, long long& value)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    if (!line.empty() && line.front() == '+')
        line.remove_prefix(1);
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
    return ec == std::errc() && end == line.data() + line.size() && !line.empty();
}

} // namespace

std::string FormatLutTable(std::span<const uint16_t> table)
{
    std::string text = std::to_string(table.size()) + "\n";
    text.reserve(table.size() * 6 + 8);
    for (const uint16_t v : table) {
        text += std::to_string(v);
        text += '\n';
    }
    return text;
}

bool ParseLutTable(const std::string& text, LutTable& out, std::string& message)
{
    size_t pos = 0;
    std::string_view line;
    long long count = 0;
    if (!NextLine(text, pos, line) || !ParseWhole(line, count) || count != kLutEntryCount) {
        message = win::LoadStringText(IDS_LUT_COUNT);
        return false;
    }
    LutTable table{};
    for (int i = 0; i < kLutEntryCount; ++i) {
        if (!NextLine(text, pos, line)) {
            message = win::LoadStringText(IDS_LUT_COUNT);
            return false;
        }
        long long value = 0;
        if (!ParseWhole(line, value) || value < 0 || value > 65535) {
            message = win::FormatString(win::LoadStringText(IDS_LUT_RANGE).c_str(), i + 2);
            return false;
        }
        table[static_cast<size_t>(i)] = static_cast<uint16_t>(value);
    }
    out = table;
    message.clear();
    return true;
}

std::string LutFileReadMessage(const std::string& path)
{
    const int id = errno == EFBIG ? IDS_LUT_FILE_TOO_LARGE : IDS_LUT_READ_FAILED;
    return win::FormatString(win::LoadStringText(id).c_str(), path.c_str());
}

bool LoadLuminanceTable(const std::string& path, LutTable& out, std::string& message)
{
    std::string text;
    if (!ReadTextFile(path, text, kLutFileMaxBytes)) {
        message = LutFileReadMessage(path);
        return false;
    }
    return ParseLutTable(text, out, message);
}

LutSaveResult SaveLutTableFile(const std::string& path, std::span<const uint16_t> table,
                               const ConfirmOverwrite& confirm, std::string& message)
{
    message.clear();
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !(confirm && confirm(path)))
        return LutSaveResult::Declined;
    if (!WriteTextFile(path, FormatLutTable(table))) {
        message = win::FormatString(win::LoadStringText(IDS_LUT_WRITE_FAILED).c_str(), path.c_str());
        return LutSaveResult::WriteFailed;
    }
    return LutSaveResult::Saved;
}
