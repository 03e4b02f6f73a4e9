#pragma once

// Base of the parameter-file records. Each record implements Clear, Write and
// Read over RIniFile / WIniFile with this contract: an empty path gives false
// and changes nothing; Read of a missing file gives false and changes nothing;
// otherwise the record takes `path` as its path, reads or writes every key of
// its section and gives true, and Read sets the loaded flag.

#include <string>

class CParamFile {
public:
    CParamFile() = default;
    virtual ~CParamFile() = default;
    CParamFile(const CParamFile&) = default;
    CParamFile& operator=(const CParamFile&) = default;

    // Same loaded flag and the same path text (exact, case-sensitive).
    bool IsSame(const CParamFile& other) const;
    // Clears the loaded flag, then the record's parameters; the path stays.
    void Reset();

    virtual void Clear() = 0;
    virtual bool Write(const std::string& path) = 0;
    virtual bool Read(const std::string& path) = 0;

    const std::string& Path() const { return path_; }
    bool IsLoaded() const { return loaded_; }

protected:
    std::string path_;
    bool loaded_ = false;
};
