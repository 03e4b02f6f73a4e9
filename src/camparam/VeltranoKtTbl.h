#pragma once

// The camera table file "VELTRANO.tbl": one line per camera or camera head
// ("nickname,IP address,type,CID"), with comments and every line it does not
// take as an entry kept at its place (its ordinal among the non-blank lines),
// so that saving writes them back where they stood. Lines end in CR LF when
// written; a bare LF is read too. Texts are kept as the file's bytes.

#include "camparam/VeltranoKttblParam.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A table holds a line per camera model: a few kilobytes. A file past this is
// not a table and is not read.
inline constexpr uint64_t kMaxKtTblFileBytes = uint64_t{4} << 20;

class CVeltranoKtTbl : public std::vector<CVeltranoKttblParam> {
public:
    CVeltranoKtTbl() = default;
    CVeltranoKtTbl(const CVeltranoKtTbl&) = default;
    CVeltranoKtTbl& operator=(const CVeltranoKtTbl&) = default;
    virtual ~CVeltranoKtTbl() = default;

    // "VELTRANO.tbl" in the program folder.
    virtual std::string GetDefaultPath() const;
    // Writes the whole file through a temporary file renamed over the old
    // one; false, with LastError() saying why, when it could not be written
    // (the old file then stays as it was). An empty path means GetDefaultPath().
    virtual bool Save(const std::string& path);
    // False when the file cannot be opened or read, or is larger than
    // kMaxKtTblFileBytes. An empty path means GetDefaultPath().
    virtual bool Load(const std::string& path);

    // Replaces the table by the lines of a file's text.
    void Parse(std::string_view bytes);
    // The file's text as Save writes it.
    std::string ToText() const;

    const std::map<uint64_t, std::string>& OtherLines() const { return otherLines_; }
    const std::string& LastError() const { return lastError_; }

    friend bool operator==(const CVeltranoKtTbl& a, const CVeltranoKtTbl& b)
    {
        return static_cast<const std::vector<CVeltranoKttblParam>&>(a) ==
                   static_cast<const std::vector<CVeltranoKttblParam>&>(b) &&
               a.otherLines_ == b.otherLines_;
    }

private:
    void ParseLine(uint64_t ordinal, const std::string& line);

    std::map<uint64_t, std::string> otherLines_;
    std::string lastError_;
};
