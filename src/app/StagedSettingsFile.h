#pragma once

// Many writes to one settings file that take effect together or not at all.
// The file is copied to a staging file beside it; every write (through the
// profile functions, including those of other records given Path()) goes to
// that copy, and Commit() renames it over the file. A failed write, or a
// failure to make the copy, makes Commit() fail and leaves the file exactly
// as it was. Consecutive keys of one section are written in one profile
// write.

#include "platform/win/Profile.h"

#include <string>
#include <vector>

class WIniFile;

class StagedSettingsFile {
public:
    // `target` is the settings file; a missing one is created by Commit().
    explicit StagedSettingsFile(const std::string& target);
    ~StagedSettingsFile(); // removes the staging file unless committed
    StagedSettingsFile(const StagedSettingsFile&) = delete;
    StagedSettingsFile& operator=(const StagedSettingsFile&) = delete;

    // The staging file that writers of other records write to.
    const std::string& Path() const { return staging_; }
    // False once anything failed.
    bool Ok() const { return ok_; }

    void WriteInt(const std::string& section, const std::string& key, int value);
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void DeleteKey(const std::string& section, const std::string& key);
    // Writes what is pending, so that a writer of the staging file sees it.
    void Flush();
    // Records the result of a write made by someone else on Path().
    void Check(bool written);

    // Puts the staged file in place; false (and the file untouched) when any
    // step failed. Nothing is renamed when the content did not change.
    bool Commit();

private:
    std::string target_;  // the file a symbolic link names, when it is one
    std::string staging_; // empty when it could not be made
    std::string original_;
    bool existed_ = false;
    bool ok_ = false;
    bool committed_ = false;
    std::string pendingSection_;
    std::vector<win::ProfileKey> pending_;
};
