#pragma once

// A mode word with a number ("EST 12"), and the G-sensor setting: an ON/OFF
// word with two bounded numbers ("ON 65535 4095").

#include <cstdint>
#include <string>

class ModeValueParam {
public:
    std::string Mode = "EST";
    int32_t Value = 0;

    ModeValueParam() = default;
    explicit ModeValueParam(const std::string& text) { Parse(text); }

    // Exactly two words (any run of blanks between); otherwise false, unchanged.
    bool Parse(const std::string& text);
    std::string ToString() const;
};

class GSensorPrm {
public:
    std::string State = "---";
    int32_t Value1 = -1;
    int32_t Value2 = -1;

    GSensorPrm() = default;
    explicit GSensorPrm(const std::string& text) { Parse(text); }
    GSensorPrm(const GSensorPrm&) = default;
    GSensorPrm& operator=(const GSensorPrm&) = default;
    virtual ~GSensorPrm() = default;

    // Exactly three words separated by single blanks; otherwise false, unchanged.
    bool Parse(const std::string& text);
    // "ON" or "OFF", Value1 in 0..65535, Value2 in 0..4095.
    bool IsValid() const;
    // Empty when not valid.
    std::string ToString() const;
};
