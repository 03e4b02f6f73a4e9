#pragma once

// Lookup-table settings: the custom LUT ("10 20 30") and one block of the
// luminance-encoding table ("0,3,10 20 30 ": start, count, the values as the
// camera writes them).

#include <cstdint>
#include <string>
#include <vector>

class CCustomLutParam {
public:
    int32_t Value1 = 0;
    int32_t Value2 = 0;
    int32_t Value3 = 0;
    int32_t Kind = 0; // 1 once a three-number text has been read

    explicit CCustomLutParam(int32_t kind) : Kind(kind) {}
    // Reads three numbers separated by single blanks; another shape leaves all four 0.
    explicit CCustomLutParam(const std::string& text);
    CCustomLutParam(const CCustomLutParam&) = default;
    CCustomLutParam& operator=(const CCustomLutParam&) = default;
    virtual ~CCustomLutParam() = default;

    std::string ToString() const;
};

class CLutDataTable {
public:
    int32_t Start = 0;
    int32_t Count = 0;
    std::vector<std::string> Values;

    CLutDataTable() = default;
    explicit CLutDataTable(const std::string& text) { Parse(text); }
    CLutDataTable(const CLutDataTable&) = default;
    CLutDataTable& operator=(const CLutDataTable&) = default;
    virtual ~CLutDataTable() = default;

    bool Parse(const std::string& text);
    // "start,count": asks the camera for one block.
    std::string RequestText() const;
    // The request, ",", then at most Count values each followed by a blank.
    std::string ToString() const;
};
