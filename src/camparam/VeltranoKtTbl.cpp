#include "camparam/VeltranoKtTbl.h"

#include "foundation/StringSplit.h"
#include "platform/win/Module.h"
#include "platform/win/RegularFile.h"
#include "platform/win/StagedFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

bool IsCommentStart(char c)
{
    return c == '#' || c == ';' || c == '/';
}

} // namespace

std::string CVeltranoKtTbl::GetDefaultPath() const
{
    return (win::ProgramFolder() / "VELTRANO.tbl").string();
}

void CVeltranoKtTbl::ParseLine(uint64_t ordinal, const std::string& line)
{
    if (IsCommentStart(line[0])) {
        otherLines_[ordinal] = line;
        return;
    }
    // Runs of commas count as one separator, so a field left empty vanishes;
    // such a line is not an entry but stays in the table as it was written.
    std::vector<std::string> pieces;
    SplitCString(line, ',', pieces, false);
    if (pieces.size() != 4) {
        otherLines_[ordinal] = line;
        return;
    }
    const std::string nickname = TrimText(pieces[0]);
    const std::string ip = TrimText(pieces[1]);
    const std::string type = TrimText(pieces[2]);
    const std::string cid = TrimText(pieces[3]);
    // A nickname that starts like a comment (the line began with commas)
    // would read back as a comment once written without them.
    if (nickname.empty() || type.empty() || cid.empty() || IsCommentStart(nickname[0])) {
        otherLines_[ordinal] = line;
        return;
    }
    CVeltranoKttblParam entry(nickname, type, ip, cid, 1, 0, -1, std::string(), std::string());
    if (entry.IsKt() && ip.empty()) {
        otherLines_[ordinal] = line;
        return;
    }
    if (entry.IsBz() || entry.IsKt() || type.find("jcam") != std::string::npos || entry.IsPz() || entry.IsL1m() ||
        entry.IsL1v() || entry.IsL5() || entry.IsNCam())
        push_back(entry);
    else
        otherLines_[ordinal] = line;
}

void CVeltranoKtTbl::Parse(std::string_view bytes)
{
    clear();
    otherLines_.clear();
    uint64_t ordinal = 0;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string line = TrimText(std::string(bytes.substr(start, end - start)));
        start = end + 1;
        if (line.empty())
            continue;
        ParseLine(++ordinal, line);
    }
}

bool CVeltranoKtTbl::Load(const std::string& path)
{
    clear();
    otherLines_.clear();
    const std::string file = path.empty() ? GetDefaultPath() : path;
    // A FIFO or device given the table's name is refused, not waited on.
    std::string bytes;
    if (!win::ReadBoundedFile(file, bytes, kMaxKtTblFileBytes, "camera table"))
        return false;
    Parse(bytes);
    return true;
}

std::string CVeltranoKtTbl::ToText() const
{
    // Other lines keep their ordinals; the entries take the free places in order.
    std::map<uint64_t, std::string> lines = otherLines_;
    uint64_t next = 1;
    for (const CVeltranoKttblParam& entry : *this) {
        while (lines.count(next) != 0)
            ++next;
        lines[next] = entry.GetText();
    }
    std::string text;
    uint64_t ordinal = 1;
    for (const auto& [at, line] : lines) {
        for (; ordinal < at; ++ordinal)
            text += "\r\n";
        text += line;
        text += "\r\n";
        ordinal = at + 1;
    }
    return text;
}

bool CVeltranoKtTbl::Save(const std::string& path)
{
    lastError_.clear();
    const std::string file = path.empty() ? GetDefaultPath() : path;
    errno = 0;
    if (win::WriteFileReplacing(file, ToText()))
        return true;
    lastError_ = file + ": " + (errno != 0 ? std::strerror(errno) : "the file could not be written");
    return false;
}
