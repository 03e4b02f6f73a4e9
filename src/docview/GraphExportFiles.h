#pragma once

// The files of the graph pane's commands: the name proposed for a list
// export beside the recording, and the luminance lookup-table files the
// recorded-data and camera frames load.

#include "camparam/LutParams.h"
#include "common/AbsTime.h"

#include <functional>
#include <string>
#include <vector>

// One entry of a file dialog's filter.
struct FileFilterEntry {
    std::string description;
    std::string pattern;
    friend bool operator==(const FileFilterEntry&, const FileFilterEntry&) = default;
};

// The filter of the related-wave open dialog for a trigger time (year as
// stored, two digits past 2000): the day, day and hour, day, hour and minute
// patterns, the add-ins' entry ("description|pattern", when given), all wave
// files and all files.
std::vector<FileFilterEntry> RelatedWaveFilter(const AbsTime& trigger, const std::string& addinFilter);
// The dialog's title for the trigger time.
std::string RelatedWaveDialogTitle(const AbsTime& trigger);

// The path without its extension (the text before the last '.'); empty for
// a path without a '.'.
std::string PathWithoutExtension(const std::string& path);

// The first free name of base + ".csv", base + "-0.csv", ... base +
// "-98.csv", the base being the document's path without its extension;
// "-98" when all are taken (the save dialog asks before overwriting).
std::string ProposeListFileName(const std::string& documentPath,
                                const std::function<bool(const std::string&)>& exists);

// Reads a luminance table file: its first line the value count, then one
// value per line, kept in records of at most 128 lines. True only for 4096
// values in all; otherwise `error` says why and the result is false.
bool LoadLuminanceTable(std::vector<CLutDataTable>& tables, std::string& error, const std::string& path);
