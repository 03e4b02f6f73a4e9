#pragma once

// Comparing and collecting lists of texts. Numbers in texts are read as
// base-10 integers from their leading part (0 without digits).

#include <string>
#include <vector>

// Appends each source text the destination does not hold yet, in source order.
void MergeUniqueTexts(const std::vector<std::string>& source, std::vector<std::string>& destination);
// Whether the trimmed text equals one of the trimmed texts of the list.
bool ContainsTrimmedText(const std::string& text, const std::vector<std::string>& list);
// As ContainsTrimmedText; index is the first match, or the list's size.
bool IndexOfTrimmedText(const std::string& text, const std::vector<std::string>& list, int& index);
// Appends the texts to out with the separator between them.
void JoinTexts(const std::vector<std::string>& texts, const std::string& separator, std::string& out);
// Appends the values as "%d" with the separator between them.
void IntVectorToText(const std::vector<int>& values, char separator, std::string& out);
// The smallest value; INT_MAX for an empty list.
int MinOfTexts(const std::vector<std::string>& texts);
// Keep, in order, the texts whose value is at least / at most n, or a
// multiple of n (for n 0, the texts whose value is 0).
void FilterTextsAtLeast(std::vector<std::string>& texts, int n);
void FilterTextsAtMost(std::vector<std::string>& texts, int n);
void FilterTextsMultipleOf(std::vector<std::string>& texts, int n);
// Appends, in ascending text order, every distinct text that occurs exactly n times.
void FindTextsWithCount(int n, const std::vector<std::string>& texts, std::vector<std::string>& out);
// Reads "WxH" texts into two lists of distinct "%d" texts, each sorted as
// texts; true when both hold at least one entry.
bool SplitSizeTexts(const std::vector<std::string>& sizes, std::vector<std::string>& widths,
                    std::vector<std::string>& heights);
// The smallest frame a "pz" model can deliver: in modes up to 3 at least 320
// wide, in modes from 4 at least 1280 pixels.
bool CheckModelFrameSize(int mode, int width, int height, const std::string& model);
