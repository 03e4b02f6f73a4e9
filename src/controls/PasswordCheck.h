#pragma once

// The password prompt's check. Callers keep the expected password only in
// scrambled form (each byte exclusive-or'ed with a one-byte mask); the
// prompt unscrambles it to compare. Scrambling is its own inverse.

#include <string>

namespace controls {

inline constexpr unsigned char kPasswordMask = 0x5A;

std::string ScramblePassword(const std::string& text);

enum class PasswordVerdict {
    Accepted,
    NotAlphanumeric, // refused before any comparison
    Different,
};

// Letters and digits only; then a case-sensitive comparison in full (an
// empty entry is compared too).
PasswordVerdict CheckPassword(const std::string& typed, const std::string& scrambledExpected);

} // namespace controls
