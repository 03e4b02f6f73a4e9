#pragma once

// Reader and writer of one settings (ini) file, on the profile functions:
// each call reads or writes the file by its path; nothing is kept open.

#include "platform/win/Types.h"

#include <string>
#include <vector>

// The settings file of a program: its path with ".ini" in place of a ".exe"
// suffix, or added to the name ("/opt/varir/VARIR" gives "/opt/varir/VARIR.ini").
std::string IniPathForProgram(const std::string& programPath);
// IniPathForProgram of the running executable's real path.
std::string DefaultIniPath();

class RIniFile {
public:
    // A null path selects DefaultIniPath(); any other text is kept as it is
    // (an empty one makes every read give its default).
    explicit RIniFile(const char* path);
    // An empty path selects DefaultIniPath().
    explicit RIniFile(const std::string& path = std::string());
    virtual ~RIniFile() = default;

    const std::string& Path() const { return path_; }

    // The value's leading sign and digits; the default when the file, section or key is missing.
    int GetInt(const char* section, const char* key, int def) const;
    int GetInt(const std::string& section, const std::string& key, int def) const;
    // At most 4095 characters; one pair of surrounding quotes is removed.
    std::string GetString(const char* section, const char* key, const char* def) const;
    std::string GetString(const std::string& section, const std::string& key, const char* def) const;
    // Section names in file order, as many as fit a 4096-byte list.
    std::vector<std::string> GetSectionNames() const;
    // The "key=value" lines of a section in file order, as many as fit a 4096-byte list.
    std::vector<std::string> GetSection(const char* section) const;
    std::vector<std::string> GetSection(const std::string& section) const { return GetSection(section.c_str()); }
    // Every section and every key of a section, without the list limit above.
    size_t CountSections() const;
    size_t CountKeys(const char* section) const;

private:
    std::string path_;
};

// The iterations a count read from a file may drive: each counted item needs
// an entry of its own (a section or a key), so a count above the entries the
// file holds is damage and is cut to them. 0 for a count below 1. Loaders that
// refuse such a file test CountBackedBy(count, held) < count.
int CountBackedBy(int count, size_t held);

class WIniFile {
public:
    explicit WIniFile(const char* path) : path_(path ? path : "") {}
    explicit WIniFile(const std::string& path) : path_(path) {}
    virtual ~WIniFile() = default;

    const std::string& Path() const { return path_; }

    // Writes "%d"; nonzero on success.
    win::BOOL WriteInt(const char* section, const char* key, int value) const;
    win::BOOL WriteInt(const std::string& section, const std::string& key, int value) const;
    // Creates the file, section and key as needed; while `quote` is set the
    // value is stored between double quotes. A null value deletes the key.
    win::BOOL WriteString(const char* section, const char* key, const char* value) const;
    win::BOOL WriteString(const std::string& section, const std::string& key, const char* value) const;

    // Set and cleared by callers between writes.
    bool quote = false;

private:
    std::string path_;
};
