#pragma once

// Clean-up of dated log folders (named "YYYYMMDD hhmmss" after their creation
// time) older than a number of days, directly in a folder or in its
// sub-folders whose names begin with a prefix.
//
// The folder comes from settings, so the clean-up is careful: it refuses an
// empty folder and the root, only ever deletes below the folder it was given,
// never follows a symbolic link (a link is removed as a link), and touches
// only entries whose names have the exact dated form of a real date.

#include "common/YMDhms.h"

#include <cstdint>
#include <string>

// Today's local date at 00:00:00.
YMDhms LocalToday();

class LogMgr {
public:
    explicit LogMgr(const std::string& folder);
    virtual ~LogMgr() = default;

    // False for an empty folder, the root, or a folder that does not exist.
    bool IsUsable() const { return usable_; }

    // Deletes the dated folders directly in the folder that are older than
    // `today` minus `days`. Returns how many were deleted, -1 when refused.
    int DeleteOldDatedFolders(int32_t days, const YMDhms& today = LocalToday());
    // The same inside every sub-folder whose name begins with `prefix`, then
    // removes such sub-folders that held dated folders and are now empty.
    // A prefix holding "/" is refused.
    int DeleteOldLogs(int32_t days, const std::string& prefix, const YMDhms& today = LocalToday());

private:
    int DeleteOldIn(const std::string& folder, const YMDhms& cutoff, bool* foundAny) const;

    std::string folder_;
    bool usable_ = false;
};

// Deletes a folder with everything in it. Symbolic links inside are removed,
// never followed; a link, a file, the root or an empty path is refused.
// Entries that cannot be deleted are left (and so is their folder). True when
// the folder itself is gone.
bool DeleteFolderTree(const std::string& path);
