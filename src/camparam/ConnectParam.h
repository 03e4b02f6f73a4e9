#pragma once

// Connection records (what is needed to find and connect one camera again)
// and the auto-connect list file: [CONNECT_PARAM] COUNT, then one
// [CAMERA<n>] section of eight keys per camera, DEV_TYPE between quotes.

#include "foundation/ParamFile.h"

#include <cstdint>
#include <string>
#include <vector>

class ProfileBatch;

class CConnectParam : public CParamFile {
public:
    enum Key { NICKNAME, IPADDRESS, CID, DEV_TYPE, PORTNO, BEGTIME, ENDTIME, CAM_TYPE, KeyCount };

    CConnectParam() { Clear(); }
    CConnectParam(const CConnectParam&) = default;
    CConnectParam& operator=(const CConnectParam&) = default;

    static uint32_t GetKeyCount() { return KeyCount; }
    static const char* GetKeyName(uint32_t index);
    // Null for an index of 8 or more.
    const char* GetValue(uint32_t index) const;
    // False when the index is 8 or more or the value is empty.
    bool CopyValue(uint32_t index, std::string& text) const;
    void SetValue(uint32_t index, const char* text);
    void SetSection(const char* section) { section_ = section ? section : ""; }
    const std::string& GetSection() const { return section_; }

    // Empty values and the section "CONNECT_PARAM"; path and loaded flag stay.
    void Clear() override;
    // Replaces the record's keys in its section in one write; other sections stay.
    bool Write(const std::string& path) override;
    bool Read(const std::string& path) override;

    // The record's keys as Write puts them (DEV_TYPE quoted).
    void AddKeys(ProfileBatch& batch) const;

    friend bool operator==(const CConnectParam& a, const CConnectParam& b)
    {
        return a.IsSame(b) && a.values_ == b.values_ && a.section_ == b.section_;
    }

private:
    friend class CAutoConnectParam; // writes its records as one file

    std::vector<std::string> values_;
    std::string section_;
};

class CAutoConnectParam : public std::vector<CConnectParam> {
public:
    virtual ~CAutoConnectParam() = default;

    // Writes the whole list file anew (an older, longer list leaves nothing
    // behind) through a temporary file renamed over the old one, so a failed
    // write keeps the old list. Each record takes its "CAMERA%d" section and
    // the path. False for an empty path or when the file could not be written.
    virtual bool Write(const std::string& path);
    // Appends the file's records after those already held; false for an
    // empty path, a missing file, a COUNT below 1, or a record that failed to read.
    virtual bool Read(const std::string& path);
};
