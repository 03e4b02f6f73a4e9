#pragma once

// The automation boolean as callers hold it: 16 bits, all set for true. It is
// a type of its own, apart from int16_t and from bool, so a by-reference
// argument that an object fills with an automation boolean keeps its 16-bit
// form in the caller's variable (0xFFFF for true, not 1).

#include <cstdint>

namespace com {

enum class VARIANT_BOOL : int16_t {};

inline constexpr VARIANT_BOOL VARIANT_TRUE = VARIANT_BOOL(-1);
inline constexpr VARIANT_BOOL VARIANT_FALSE = VARIANT_BOOL(0);

} // namespace com
