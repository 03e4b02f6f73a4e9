#pragma once

// The recording-information lines of converted files as text: looking keys
// up, completing the lines with the sections a converted file may lack,
// keeping the "File T0" and range-table lines in step with the T=0 settings,
// and the information text made of the lines. Pure functions of the lines.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using InfoLines = std::vector<std::string>;

// The rest of the first line that begins with the key and whose rest is not
// empty, without surrounding blanks; empty when no line qualifies.
std::string FindInfoValue(const InfoLines& lines, const std::string& key);
// Whether the key occurs in the line with at least one character after its
// first occurrence; false for an empty key.
bool InfoLineHasKey(const std::string& line, const std::string& key);
// Lines that get a blank line before them in the information text.
bool IsInfoSectionHead(const std::string& line);
// The text up to and including the first `ch`; false when there is none.
bool SplitAfterChar(const std::string& text, char ch, std::string& head);
// Replaces the first line holding `key` after the first line holding
// `sectionKey` (both with text after them) by `newLine`. Never adds a line.
void SetInfoLine(InfoLines& lines, const std::string& key, const std::string& newLine, const std::string& sectionKey);

// The T=0 line of a block: its key (FileT0Label) and the negated offset.
std::string FileT0Line(int16_t block, int32_t offset);
// The T=0 settings the lines hold (blocks 0 to 63): block -> offset, the
// negated value of its line; the first line of a key counts.
std::map<int16_t, int32_t> ReadFileT0Lines(const InfoLines& lines);
// Rewrites the existing T=0 lines of the "File Information" section.
void RewriteFileT0Lines(InfoLines& lines, const std::map<int16_t, int32_t>& offsets);
// Rewrites the range-table rows (the table's lines from the third on that
// hold a ',') of the section under `sectionKey`, each found by its text up
// to the first ','.
void RewriteRangeTableLines(InfoLines& lines, const std::string& rangeTable, const std::string& sectionKey);

// What the completion inserts: the recording information table of the
// restored list, the conversion-range table of the block list, and the T=0
// lines of the blocks with a valid selected range.
struct InfoSectionTexts {
    std::string recordingTable;
    std::string rangeTable;
    InfoLines fileT0Lines;
};
// Adds the sections the lines lack; true when any was added. Lines are never
// removed for lack of a "File Type" line: they are the only record of the
// recording a converted file has.
bool UpdateInfoSections(InfoLines& lines, const InfoSectionTexts& texts);

// The information text of the lines: a blank line before each section head,
// every line ended by "\n", one more "\n" at the end; empty for no lines.
// "BlockInfoUS:" lines are shown only with keepFineTimes (the sidecar keeps
// them; the displayed text does not).
std::string BuildInfoLinesText(const InfoLines& lines, bool keepFineTimes);

// The sidecar name of a file: the display name, the extension as "_ext"
// (dots of an extension given with them become '_'; no second '_' after a
// name ending in one) and ".txt".
std::string InfoTextFileName(const std::string& displayName, const std::string& extension);

// Seconds with `decimals` digits (0 to 6) after the point, "-" in front of a
// negative time; empty for other decimals.
std::string SecondsText(char sign, int64_t seconds, int32_t milliseconds, int32_t microseconds, int decimals);

// The blank-separated frame numbers without the first when it equals
// `start`, joined by single blanks.
std::string DropLeadingFrame(int32_t start, const std::string& text);
