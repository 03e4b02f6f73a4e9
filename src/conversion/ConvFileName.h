#pragma once

// The rule a typed output file title (no folder, no extension) must meet.

#include <string>

namespace conversion {

// Not empty, none of ? . , ; * : < > \ / | and no double quote, and not a
// reserved device name.
bool IsValidConvFileName(const std::string& name);
// False for LPT1-9, COM1-9, CON, AUX, PRN, CLOCK$ and NUL in any letter case.
bool IsNotReservedName(const std::string& name);

} // namespace conversion
