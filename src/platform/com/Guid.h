#pragma once

// Class and interface identifiers, written as
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in texts.

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace com {

struct Guid {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    std::array<uint8_t, 8> data4{};

    // The braced text form only (hex digits in either case); nullopt for
    // anything else, blanks included.
    static std::optional<Guid> Parse(std::string_view text);

    // Braced, upper-case hex.
    std::string ToString() const;
    bool IsNull() const { return *this == Guid{}; }

    friend bool operator==(const Guid&, const Guid&) = default;
    friend auto operator<=>(const Guid&, const Guid&) = default;
};

using CLSID = Guid;
using IID = Guid;

inline constexpr Guid GUID_NULL{};

} // namespace com
