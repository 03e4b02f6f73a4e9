#pragma once

// The camera's shutter values by index, read from a blank-separated camera
// text ("3 100 200 300": the count, then the values), with the unit of those
// values and a limit from the frame period; the shutter text is the selected
// value clamped to that limit.

#include <cstdint>
#include <map>
#include <string>

class ShutterValueTable {
public:
    bool Loaded = false;
    std::map<int32_t, int32_t> Table;
    uint32_t Unit = 1; // value units per second
    int32_t Limit = 0;
    int32_t Current = 0;
    int32_t Index = 0;

    // A text without pieces changes nothing.
    void Parse(const std::string& text, int32_t value, int32_t unit);
    int32_t SetLimit(int32_t value, uint32_t unit);
    int32_t SetLimit(int32_t value) { return SetLimit(value, Unit); }
    int64_t LimitNs() const;
    // Sets Current to the selected value clamped to the limit and returns it as "%ld".
    std::string GetValueText();
    // A missing index reads as 0 (the table is not changed by reading).
    int32_t GetValue() const { return GetValueAt(Index); }
    int32_t GetValueAt(int32_t i) const;

private:
    // The limit in nanoseconds: with a nanosecond unit the selected value is
    // compared in nanoseconds, and Limit (microseconds) would cut it to a
    // thousandth.
    int64_t limitNs_ = 0;
};
