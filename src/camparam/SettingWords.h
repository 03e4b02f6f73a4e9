#pragma once

// The three vocabularies of sync and I/O settings: the words the camera
// exchanges, the numeric sync codes of the multi-camera bar and the display
// texts of the string table (current interface language). Words are compared
// exactly and case-sensitively.

#include <cstdint>
#include <functional>
#include <set>
#include <string>

// The EST mode word of the I/O signal settings in force, which sync code 4
// stands for. The application installs its source at start-up; until then
// the word is empty.
void SetEstModeWordSource(std::function<std::string()> source);
std::string CurrentEstModeWord();

std::string SyncCodeToModeWord(int32_t code);
std::string SyncCodeToSyncWord(int32_t code);
std::string SyncCodeToDisplayText(int32_t code);
std::string SyncDisplayTextToModeWord(const std::string& text);
int32_t SyncDisplayTextToCode(const std::string& text);
// Leaves `code` unchanged for a text that names no time source.
void TimeSourceTextToCode(const std::string& text, int32_t& code);

std::string OnOffToTrigOutWord(const std::string& text);
std::string TrigOutWordToOnOff(const std::string& text);
std::string EdgeWordToDisplayText(const std::string& word);
std::string EdgeDisplayTextToWord(const std::string& text);
std::string SaveFormatTextToWord(const std::string& text);

// The camera reports multi-trigger modes as "MULTIM1(A)"; the program's own words lack the "M".
std::string NormalizeMultiModeText(const std::string& text);
std::string ToMultiMModeText(const std::string& text);

// Dotted firmware versions: -1, 0 or 1. The major numbers compare as numbers,
// the minor parts as texts (firmware writes them with a fixed digit count),
// so "1.10" sorts before "1.9".
int CompareVersionText(const std::string& a, const std::string& b);

// Sets `largest`; true for one element or when the largest is a multiple of
// every element. An empty set, or one holding a value below 1, gives false.
bool CheckLargestIsMultiple(const std::set<int32_t>& values, int32_t& largest);
