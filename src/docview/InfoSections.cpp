#include "docview/InfoSections.h"

#include "foundation/StringSplit.h"
#include "recfile/SbiList.h"
#include "platform/win/Format.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace {

const std::string kRecordingHeader = "; Recording Information -------------------";
const std::string kFileHeader = "; File Information ------------------------";

std::string FileT0Key(int16_t block)
{
    std::string key;
    FileT0Label(block, key);
    return key;
}

bool Holds(const std::string& line, const std::string& text) { return line.find(text) != std::string::npos; }

std::ptrdiff_t At(size_t index) { return static_cast<std::ptrdiff_t>(index); }

InfoLines SplitTable(const std::string& text)
{
    InfoLines out;
    SplitCStringToArray(text, '\n', out);
    return out;
}

struct SectionScan {
    std::optional<size_t> begin;
    std::optional<size_t> end;
};

// A section's begin and end lines, the scan stopping at the end line or at
// a bracketed "CONV_PARAM" line.
SectionScan ScanSection(const InfoLines& lines, const std::string& beginKey, const std::string& endKey)
{
    SectionScan scan;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (InfoLineHasKey(lines[i], beginKey))
            scan.begin = i;
        if (InfoLineHasKey(lines[i], endKey)) {
            scan.end = i;
            break;
        }
        if (Holds(lines[i], "[CONV_PARAM]"))
            break;
    }
    return scan;
}

void InsertRecordingInfoSection(InfoLines& lines, const InfoSectionTexts& texts)
{
    static const std::array<const char*, 8> kReplaced = {"Recording Mode: ", "Field,", "Top Frame", "Bottom Frame",
                                                         "Trigger Frame", "Event(", "Block(", "T0 Frame"};
    size_t i = 0;
    while (i < lines.size() && !Holds(lines[i], "File Type")) {
        bool replaced = false;
        for (const char* key : kReplaced)
            replaced = replaced || Holds(lines[i], key);
        if (replaced)
            lines.erase(lines.begin() + At(i));
        else
            ++i;
    }
    InfoLines section{kRecordingHeader};
    for (std::string& line : SplitTable(texts.recordingTable))
        section.push_back(std::move(line));
    lines.insert(lines.begin() + At(i), section.begin(), section.end());
}

void InsertRangeTableLines(InfoLines& lines, const SectionScan& scan, const InfoSectionTexts& texts)
{
    const InfoLines table = SplitTable(texts.rangeTable);
    const size_t at = scan.end ? *scan.end : lines.size();
    lines.insert(lines.begin() + At(at), table.begin(), table.end());
}

void InsertFileInfoHeader(InfoLines& lines, const SectionScan& scan)
{
    if (scan.end) {
        lines.insert(lines.begin() + At(*scan.end), kFileHeader);
        return;
    }
    int modeLines = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (InfoLineHasKey(lines[i], "File Information"))
            return;
        if (InfoLineHasKey(lines[i], "Recording Mode: ") && ++modeLines == 2) {
            lines.insert(lines.begin() + At(i), kFileHeader);
            return;
        }
    }
}

void InsertFileT0Lines(InfoLines& lines, const SectionScan& scan, const InfoSectionTexts& texts)
{
    if (scan.begin)
        lines.insert(lines.begin() + At(*scan.begin + 1), texts.fileT0Lines.begin(), texts.fileT0Lines.end());
}

} // namespace

std::string FindInfoValue(const InfoLines& lines, const std::string& key)
{
    for (const std::string& line : lines) {
        if (key.empty() || line.compare(0, key.size(), key) != 0)
            continue;
        const std::string rest = TrimText(line.substr(key.size()));
        if (!rest.empty())
            return rest;
    }
    return {};
}

bool InfoLineHasKey(const std::string& line, const std::string& key)
{
    if (key.empty())
        return false;
    const size_t at = line.find(key);
    return at != std::string::npos && at + key.size() < line.size();
}

bool IsInfoSectionHead(const std::string& line)
{
    static const std::array<const char*, 4> kHeads = {"Recording Information", "File Information", "CONV_PARAM",
                                                      "IIGate: "};
    for (const char* head : kHeads) {
        if (InfoLineHasKey(line, head))
            return true;
    }
    return false;
}

bool SplitAfterChar(const std::string& text, char ch, std::string& head)
{
    const size_t at = text.find(ch);
    if (at == std::string::npos)
        return false;
    head = text.substr(0, at + 1);
    return true;
}

void SetInfoLine(InfoLines& lines, const std::string& key, const std::string& newLine, const std::string& sectionKey)
{
    size_t i = 0;
    while (i < lines.size() && !InfoLineHasKey(lines[i], sectionKey))
        ++i;
    for (++i; i < lines.size(); ++i) {
        if (InfoLineHasKey(lines[i], key)) {
            lines[i] = newLine;
            return;
        }
    }
}

std::string FileT0Line(int16_t block, int32_t offset)
{
    return win::FormatString("%s %ld", FileT0Key(block).c_str(), static_cast<long>(-static_cast<int64_t>(offset)));
}

std::map<int16_t, int32_t> ReadFileT0Lines(const InfoLines& lines)
{
    std::map<int16_t, int32_t> offsets;
    for (int16_t block = 0; block < 64; ++block) {
        const std::string value = FindInfoValue(lines, FileT0Key(block));
        if (!value.empty())
            offsets[block] = -static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 10));
    }
    return offsets;
}

void RewriteFileT0Lines(InfoLines& lines, const std::map<int16_t, int32_t>& offsets)
{
    for (const auto& [block, offset] : offsets)
        SetInfoLine(lines, FileT0Key(block), FileT0Line(block, offset), "File Information");
}

void RewriteRangeTableLines(InfoLines& lines, const std::string& rangeTable, const std::string& sectionKey)
{
    const InfoLines table = SplitTable(rangeTable);
    for (size_t i = 2; i < table.size(); ++i) {
        std::string key;
        if (SplitAfterChar(table[i], ',', key))
            SetInfoLine(lines, key, table[i], sectionKey);
    }
}

bool UpdateInfoSections(InfoLines& lines, const InfoSectionTexts& texts)
{
    bool changed = false;
    SectionScan scan = ScanSection(lines, "Recording Information", "File Type");
    if (!scan.begin || !scan.end) {
        InsertRecordingInfoSection(lines, texts);
        changed = true;
    }
    scan = ScanSection(lines, "File Information", "Video codec : ");
    if (!scan.begin || !scan.end) {
        InsertRangeTableLines(lines, scan, texts);
        changed = true;
    }
    scan = ScanSection(lines, "File Information", "File Type");
    if (!scan.begin || !scan.end) {
        InsertFileInfoHeader(lines, scan);
        changed = true;
    }
    scan = ScanSection(lines, "Conversion Range", "File T0");
    if (!scan.begin || !scan.end) {
        InsertFileT0Lines(lines, scan, texts);
        changed = true;
    }
    return changed;
}

std::string BuildInfoLinesText(const InfoLines& lines, bool keepFineTimes)
{
    if (lines.empty())
        return {};
    std::string text;
    for (const std::string& line : lines) {
        if (IsInfoSectionHead(line))
            text += "\n";
        if (keepFineTimes || !InfoLineHasKey(line, "BlockInfoUS:"))
            text += line + "\n";
    }
    return text + "\n";
}

std::string InfoTextFileName(const std::string& displayName, const std::string& extension)
{
    std::string part = "_" + extension;
    if (!extension.empty() && extension.front() == '.') {
        part = extension;
        for (char& c : part)
            if (c == '.')
                c = '_';
    }
    if (!displayName.empty() && displayName.back() == '_') {
        const size_t keep = part.find_first_not_of('_');
        part.erase(0, keep == std::string::npos ? part.size() : keep);
    }
    return displayName + part + ".txt";
}

std::string SecondsText(char sign, int64_t seconds, int32_t milliseconds, int32_t microseconds, int decimals)
{
    if (decimals < 0 || decimals > 6)
        return {};
    int64_t scale = 1;
    for (int i = decimals; i < 6; ++i)
        scale *= 10;
    const int64_t fraction = (static_cast<int64_t>(milliseconds) * 1000 + microseconds) / scale;
    // The fraction is padded to `decimals` digits; with none it still prints
    // its single digit, as the "%d.%0<n>d" form of the text always did.
    std::string digits = std::to_string(fraction);
    if (static_cast<int>(digits.size()) < decimals)
        digits.insert(0, static_cast<size_t>(decimals) - digits.size(), '0');
    const std::string text = std::to_string(seconds) + "." + digits;
    return sign == '-' ? "-" + text : text;
}

std::string DropLeadingFrame(int32_t start, const std::string& text)
{
    std::vector<std::string> frames;
    SplitCString(text, ' ', frames, false);
    std::string out;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (i == 0 && std::strtol(frames[i].c_str(), nullptr, 10) == start)
            continue;
        out += (out.empty() ? "" : " ") + frames[i];
    }
    return out;
}
