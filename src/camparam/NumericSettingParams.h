#pragma once

// Camera settings exchanged as a row of blank-separated numbers: the SDK-v3
// live setting, the SDK-v5 video output, the PZ1 display mode and its list
// entry, a segment range and an SB-Kor copy range. Reading follows sscanf:
// it stops at the first number that cannot be read and leaves the fields
// after it as they were.

#include <cstdint>
#include <string>

class CLiveSettingParam {
public:
    int32_t Value1 = 0;
    int32_t Value2 = 0;
    int32_t Value3 = 0;
    int32_t Value4 = 0;
    int32_t Divisor = 2; // live image reduction 1, 2 or 4 ("1/%d")
    int32_t Value6 = 2;

    CLiveSettingParam() = default;
    explicit CLiveSettingParam(const std::string& text) { Parse(text); }
    virtual ~CLiveSettingParam() = default;
    CLiveSettingParam(const CLiveSettingParam&) = default;
    CLiveSettingParam& operator=(const CLiveSettingParam&) = default;

    // The number of values read, -1 for an empty text.
    int Parse(const std::string& text);
    std::string ToString() const;
};

class CVideoSettingParam {
public:
    int32_t Value1 = 0;
    int32_t Value2 = 0;
    int32_t Value3 = 0;
    int32_t Value4 = 0;
    int32_t HScale = 2; // 0x4000 full size, 0x8000 one half, 0x10000 one quarter
    int32_t VScale = 2;

    CVideoSettingParam() = default;
    explicit CVideoSettingParam(const std::string& text) { Parse(text); }
    virtual ~CVideoSettingParam() = default;
    CVideoSettingParam(const CVideoSettingParam&) = default;
    CVideoSettingParam& operator=(const CVideoSettingParam&) = default;

    int Parse(const std::string& text);
    std::string ToString() const;
};

class CDispModeParam {
public:
    int32_t Value1 = 0; // in display mode "VIDEO": the image width
    int32_t Value2 = 0; // and height
    int32_t Value3 = 0;
    int32_t Value4 = 0;

    CDispModeParam() = default;
    explicit CDispModeParam(const std::string& text) { CDispModeParam::Parse(text); }
    CDispModeParam(const CDispModeParam&) = default;
    ~CDispModeParam() = default; // a value type: never deleted through the base
    CDispModeParam& operator=(const CDispModeParam&) = default;

    // True only when all four numbers were read.
    virtual bool Parse(const std::string& text);
    virtual std::string ToString() const;
};

class CDispModeLstParam final : public CDispModeParam {
public:
    int32_t Number = 0;

    CDispModeLstParam() = default;
    explicit CDispModeLstParam(const std::string& text) { CDispModeLstParam::Parse(text); }
    CDispModeLstParam(const CDispModeLstParam&) = default;
    CDispModeLstParam& operator=(const CDispModeLstParam&) = default;
    ~CDispModeLstParam() = default;

    // Zeroes the fields, then reads "Number Value1 .. Value4"; true when all five were read.
    bool Parse(const std::string& text) override;
    std::string ToString() const override;
};

class CSegFree {
public:
    int32_t First = 0;
    int32_t Second = 0;

    CSegFree() = default;
    explicit CSegFree(const std::string& text) { Parse(text); }
    bool Parse(const std::string& text);
};

class CSBKorCopyFrm {
public:
    int32_t Value1 = 0;
    int32_t Value2 = 0;
    int32_t Value3 = 0;

    CSBKorCopyFrm() = default;
    explicit CSBKorCopyFrm(const std::string& text) { Parse(text); }
    bool Parse(const std::string& text);
};
