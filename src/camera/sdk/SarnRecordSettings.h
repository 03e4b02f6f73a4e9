#pragma once

// The recording settings a camera document hands to a camera node in one go
// (the managers' SetRecordParams): each member feeds one property of the
// control object, named here by its dispatch id.

#include <array>
#include <cstdint>
#include <string>

namespace camsdk {

struct SarnRecordSettings {
    int16_t p26 = 0;
    int16_t p27 = 0;
    uint8_t p37 = 0;
    uint32_t p25 = 0;
    // Properties 28 to 35.
    std::array<int32_t, 8> p28to35{};
    uint8_t p36 = 0;
    std::string p70;
    // Properties 38 to 42.
    std::array<int32_t, 5> p38to42{};
    // Properties 43 to 45.
    std::array<uint8_t, 3> p43to45{};
    int32_t p46 = 0;
    int32_t p47 = 0;
    // Properties 54 to 65.
    std::array<bool, 12> p54to65{};
    bool p66 = false;
    bool p48 = false;
    std::string p68;
    uint8_t p49 = 0;
    int32_t p50 = 0;
    int32_t p51 = 0;
    int32_t p69 = 0;
    int32_t p52 = 0;
    int32_t p53 = 0;
    uint32_t p71 = 0;
    bool p72 = false;
};

} // namespace camsdk
