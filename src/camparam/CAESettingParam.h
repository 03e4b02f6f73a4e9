#pragma once

// The auto-exposure setting: "ON CENTER", "OFF FULL HIGH", "ON FULL NORMAL 120"
// (switch, metering area, level, an optional number).

#include <cstdint>
#include <string>
#include <vector>

class CAESettingParam {
public:
    int32_t On = 0;
    std::string Area;
    std::string Level;
    int32_t Value = -1; // -1: absent

    CAESettingParam() = default;
    explicit CAESettingParam(const std::string& text) { Parse(text); }
    CAESettingParam(const CAESettingParam&) = default;
    CAESettingParam& operator=(const CAESettingParam&) = default;
    virtual ~CAESettingParam() = default;

    void Reset();
    // Resets, then reads up to four words of the trimmed text; one word leaves the reset value.
    void Parse(const std::string& text);
    std::string ToString() const;

    // 0 "FULL" .. 6 "CUSTOM"; other codes empty the area.
    void SetArea(int code);
    // 0 "LOW", 1 "NORMAL", 2 "HIGH"; other codes empty the level.
    void SetLevel(int code);
    int GetAreaCode() const;
    int GetLevelCode() const;
    std::string GetOnOffText() const;
    // Appends "OFF" and the three levels the mode list offers.
    static bool FillAeModeList(std::vector<std::string>& list);
    // Appends the six areas the area list offers ("FULL" to "RIGHT").
    static bool FillAreaPositionList(std::vector<std::string>& list);
};
