#pragma once

// What a test folder holds and what its recordings are called: the
// recordings of a test (movies and recorded-data files of the folder, then
// the first image of each image-sequence subfolder), its test-information
// and wave files, and the names, search keys and colours the test list and
// the pane selectors show.

#include "platform/win/Types.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The kinds a test may hold, in the order the open dialog lists them:
// recorded data, AVI, WMV, BMP, JPEG, TIFF.
const std::vector<int>& GetSupportedFileKinds();
// "*.ext" of each of those kinds, joined by `separator`.
std::string SupportedFilePatterns(const std::string& separator);
// The path's extension (any letter case) is one of those kinds.
bool IsSupportedFileKind(const std::string& path);
// A file of an image sequence (".tif", ".bmp", ".jpg").
bool IsImageSequenceFile(const std::string& path);

// The test of a recording: the folder holding the file (for an image
// sequence the folder holding the sequence's folder); the folder path
// itself when that folder is the root.
std::string GetTestNameFromPath(const std::string& path);
// The recording: the sequence's folder name, else the file title.
std::string GetRecordingName(const std::string& path);
// How the list names an entry: "recording [test]".
std::string GetEntryTitle(const std::string& path);
// What identifies a recording in the list: the path of a movie or
// recorded-data file; for a sequence member its folder, "/" and its title
// without the trailing number; "" for other files.
std::string GetSearchKey(const std::string& path);
// The pale colour a test's entries are drawn in.
win::COLORREF GetTestColor(const std::string& testName);

// Each appends full paths to `out` and returns how many; 0 for a path that
// is not an existing folder.
// The folder's ".avi", then ".wmv", then ".tvr" files (each run sorted by
// name, extensions in any letter case; of a recording split over part files
// only its first file, found as the recording's file set finds its parts), then for each subfolder by name its
// first ".tif", else ".bmp", else ".jpg" file. Deeper folders are not searched.
// The folder and each subfolder are listed once, so a folder of many
// entries costs one pass. `going` (when given) is told the subfolders done
// and their total as they are searched; when it answers false the search
// stops, nothing is appended and -1 is returned.
using TestScanProgress = std::function<bool(size_t done, size_t total)>;
int CollectTestFiles(const std::string& folder, std::vector<std::string>& out, const TestScanProgress& going = {});
// The folder's ".ini" files that hold a test-information section.
int CollectTestInfoFiles(const std::string& folder, std::vector<std::string>& out);
// The folder's ".csv" files, then its ".zwf" files.
int CollectWaveFiles(const std::string& folder, std::vector<std::string>& out);
// The file has a section named exactly "TestInformation" or "TestInfomation".
bool HasTestInfoSection(const std::string& iniPath);
