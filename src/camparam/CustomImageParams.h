#pragma once

// Further PZ image settings exchanged as blank-separated texts: a counted list
// of DRES points ("2 10 20 30 40"), the IT custom rate setting ("RATE 500 2",
// two 16-bit numbers) and a four-number photo area.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CCustomDresParam {
public:
    struct Point {
        int32_t A = 0;
        int32_t B = 0;
        friend bool operator==(const Point&, const Point&) = default;
    };

    int32_t Count = 0;
    std::vector<Point> Points;

    CCustomDresParam() = default;
    explicit CCustomDresParam(const std::string& text) : Count(1) { Parse(text); }
    CCustomDresParam(const CCustomDresParam&) = default;
    CCustomDresParam& operator=(const CCustomDresParam&) = default;
    virtual ~CCustomDresParam() = default;

    void SetPoints(const std::vector<Point>& points) { Points = points; }
    // Count first, then exactly Count pairs; otherwise false with no points
    // (Count already read). A text without pieces changes only the points.
    bool Parse(const std::string& text);
    // At most Count points are written.
    std::string ToString() const;
};

class CItCustomParam {
public:
    std::string Mode = "RATE";
    int16_t Value1 = 0;
    int16_t Value2 = 0;

    CItCustomParam() = default;
    explicit CItCustomParam(const std::string& text) { Parse(text); }
    CItCustomParam(const CItCustomParam&) = default;
    CItCustomParam& operator=(const CItCustomParam&) = default;
    virtual ~CItCustomParam() = default;

    // Exactly three words; the numbers keep their low 16 bits.
    bool Parse(const std::string& text);
    std::string ToString() const;
};

class CPhotAreaParam {
public:
    int32_t Value1 = 0;
    int32_t Value2 = 0;
    int32_t Value3 = 0;
    int32_t Value4 = 0;

    CPhotAreaParam() = default;
    explicit CPhotAreaParam(const std::string& text) { Parse(text); }
    virtual ~CPhotAreaParam() = default;
    CPhotAreaParam(const CPhotAreaParam&) = default;
    CPhotAreaParam& operator=(const CPhotAreaParam&) = default;
    bool operator==(const CPhotAreaParam& other) const;

    // Exactly four numbers separated by single blanks; otherwise unchanged.
    void Parse(const std::string& text);
    bool IsValid() const;
    std::string ToString() const;
};

// Element i of an integer list into out; false when i is out of range.
bool GetIntAt(const std::vector<int32_t>& list, size_t i, int32_t& out);
bool IntListsEqual(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
