#pragma once

#include <cstdint>

// A pair that is either (0, -1), "the whole recording", or ordered.
struct IntRange {
    int32_t low = 0;
    int32_t high = -1;
    bool IsValid() const { return (low == 0 && high == -1) || high >= low; }
    // Widens this range by other; false only when both are invalid.
    bool Union(const IntRange& other);
};
struct DoubleRange {
    double low = 0.0;
    double high = -1.0;
    bool IsValid() const;
    bool Union(const DoubleRange& other);
};
