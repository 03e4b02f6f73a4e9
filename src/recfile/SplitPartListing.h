#pragma once

// The recorded-data files of one folder, listed once, against which the
// parts of every recording in it are matched: finding the parts of many
// recordings (or of one with many parts) never lists the folder again.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class FileNameAna;

class SplitPartListing {
public:
    // Lists the folder's visible ".tvr" files.
    explicit SplitPartListing(const std::string& folder);
    // Takes the names (no folder) of a listing already made, in name order.
    explicit SplitPartListing(const std::vector<std::string>& names);

    // Paths are of files in the listed folder.
    // The parts of path's recording: the unbroken run stem.tvr, stem-V2.tvr,
    // ... when path is in it, else path alone.
    std::vector<std::string> PartsOf(const std::string& path) const;
    // The path is part 2 or later of a recording of several parts (or a
    // second name, differing only in letter case, of one of its parts).
    bool IsLaterPart(const std::string& path) const;
    // The folder holds a file of that name (in any letter case).
    bool Contains(const std::string& path) const { return Held(path) != nullptr; }

private:
    // Where path stands in its recording's run: its index there, or -1.
    struct Place {
        int index = -1;
        size_t runLength = 0;
    };
    Place PlaceOf(const std::string& path, const FileNameAna& name) const;
    // The file the folder holds under a part name, "" when none; names
    // differing only in letter case are one part, the first in name order.
    const std::string* Held(const std::string& partPath) const;
    size_t RunLength(const FileNameAna& name) const;

    std::unordered_map<std::string, std::string> byLowerName_;
    // Run lengths by lower-case stem, each worked out once.
    mutable std::unordered_map<std::string, size_t> runs_;
};
