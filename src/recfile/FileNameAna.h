#pragma once

// The name analysis of one recorded-data file: a recording split over part
// files is stored as stem.tvr, stem-V2.tvr, stem-V3.tvr ... in one folder.

#include <cstdint>
#include <string>

class FileNameAna {
public:
    explicit FileNameAna(const std::string& path);
    virtual ~FileNameAna() = default;

    // The path of part index + 1 (index 0 is stem.tvr); empty when the
    // analysis found no folder or stem, or for a negative index.
    std::string MakePartName(int index) const;

    std::string stem;       // file name without extension and part suffix
    std::string path;       // the path analysed
    std::string folder;     // everything before the last separator
    int32_t partNumber = -1; // the number after "-V", or -1
};
