#pragma once

// One entry of a camera's image-size table:
// "index rate rateText sizeText extra1 height width extra2" ("1 1000 1000 640x480 0 480 640 0").

#include <cstdint>
#include <string>

class CIFSZData {
public:
    std::string Text;
    int32_t Index = -1;
    int32_t Rate = -1;
    std::string RateText;
    std::string SizeText;
    int32_t Extra1 = 0;
    int32_t Height = 0;
    int32_t Width = 0;
    int32_t Extra2 = 0;

    CIFSZData() = default;
    // Exactly eight fields separated by single blanks; otherwise index -1, rate 0.
    explicit CIFSZData(const std::string& text);
    CIFSZData(const CIFSZData&) = default;
    // Copies the fields and writes Text afresh from them.
    CIFSZData& operator=(const CIFSZData& other);
    virtual ~CIFSZData() = default;

    bool IsParsed() const { return parsed_; }
    virtual std::string ToString() const;
    bool IsSame(const CIFSZData& other) const;
    bool IsDifferent(const CIFSZData& other) const { return !IsSame(other); }
    static bool IsLessByText(const CIFSZData& a, const CIFSZData& b);

private:
    bool parsed_ = false;
};
