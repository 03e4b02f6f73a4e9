#pragma once

// The sensor chip selection: a kind and up to eight selected areas written as
// a row of "0" and "1" characters, area 1 last ("1 00000101": areas 1 and 3).

#include <cstdint>
#include <string>
#include <vector>

class CChpSelParam {
public:
    std::vector<int32_t> Areas; // selected areas 1..8, ascending
    int32_t Kind = 0;
    uint32_t Mask = 0; // bit n: area n + 1
    int32_t AreaTotal = 8;
    int32_t Reserved = 0;

    CChpSelParam() = default;
    explicit CChpSelParam(const std::string& text) { Parse(text); }
    CChpSelParam(const CChpSelParam&) = default;
    CChpSelParam& operator=(const CChpSelParam&) = default;
    virtual ~CChpSelParam() = default;

    // Two words separated by one blank. A mask with a character other than
    // "0" and "1" among its first eight leaves mask and areas as they were.
    void Parse(const std::string& text);
    bool IsValid() const { return Kind > 0; }
    std::string ToString() const;
    bool IsSame(const CChpSelParam& other) const;
};
