#pragma once

// Camera parameters that are lists: custom values ("CUSTOM,3,10 20 30"),
// integer triples ("1,2,10 11 12 20 21 22 "), a pair of numbers with a list
// ("5,7,1 2 3 "), the recording save range and a row of three numbers.
// Numbers are read as strtol reads them.

#include <cstdint>
#include <string>
#include <vector>

class CustomValueList {
public:
    int32_t Count = 0;
    std::vector<int32_t> Values;
    std::string Mode;
    std::string Extra;

    CustomValueList() = default;
    explicit CustomValueList(const std::string& text) { Parse(text); }

    void Set(int32_t count, const std::vector<int32_t>& values, const std::string& mode);
    bool IsCustom() const { return Mode == "CUSTOM"; }
    // Mode and count, and for a custom list at most Count of the values present.
    bool Parse(const std::string& text);
    // Always written as a custom list, without a trailing blank.
    std::string ToString() const;
};

class IntTripleListParam {
public:
    int32_t Value1 = 0;
    int32_t Count = 0; // as declared by the text; the lists hold what was present
    std::vector<int32_t> List1;
    std::vector<int32_t> List2;
    std::vector<int32_t> List3;

    IntTripleListParam() = default;
    explicit IntTripleListParam(const std::string& text) { Parse(text); }

    void Clear();
    void Add(int32_t a, int32_t b, int32_t c);
    // False when index is greater than Count.
    bool Insert(uint32_t index, int32_t a, int32_t b, int32_t c);
    bool Parse(const std::string& text);
    std::string ToString() const;
};

class IntPairListParam {
public:
    int32_t Value1 = -1;
    int32_t Value2 = -1;
    std::vector<int32_t> Values;

    IntPairListParam() = default;
    explicit IntPairListParam(const std::string& text) { Parse(text); }

    bool Parse(const std::string& text);
    std::string ToString() const;
};

class SaveRangeParam {
public:
    int32_t Value1 = 1;
    int32_t Value2 = 2;
    int32_t Value3 = 1;
    int32_t Value4 = 1;
    std::string Mode1 = "START";
    std::string Mode2 = "START";
    int32_t Value5 = 0;
    int32_t Value6 = 0;
    int32_t Value7 = 1;
    int32_t Value8 = 1;

    SaveRangeParam() = default;
    explicit SaveRangeParam(const std::string& text) { Parse(text); }
    friend bool operator==(const SaveRangeParam&, const SaveRangeParam&) = default;

    // Exactly ten comma-separated pieces; otherwise false, unchanged.
    bool Parse(const std::string& text);
    std::string ToString() const;
};

class ThreeIntParam {
public:
    int32_t Value1 = 0;
    int32_t Value2 = 0;
    int32_t Value3 = 0;

    ThreeIntParam() = default;
    explicit ThreeIntParam(const std::string& text) { Parse(text); }

    // Exactly three blank-separated numbers; otherwise false, unchanged.
    bool Parse(const std::string& text);
};
