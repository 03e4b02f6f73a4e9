#pragma once

// Conversions the timing formulas and camera texts need, kept free of
// undefined behaviour: a double that is NaN, infinite or out of range becomes
// a saturated integer instead (a camera that is offline reports a clock or a
// rate of 0, and the formulas divide by them), and scanf-style reads of camera
// texts clamp to 32 bits and never depend on the process locale.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace camparam {

// Truncation toward zero; NaN gives 0, values beyond the type saturate.
int32_t TruncToInt32(double value);
// The same within +-2^62, so that the line counts built on it (a few lines
// more or less) cannot overflow either.
int64_t TruncToInt64(double value);

// The result of sscanf for a format of "%d" conversions, blanks and literals:
// the number of values stored, or -1 when the text ends (blanks aside) before
// the first conversion. Values beyond 32 bits saturate.
int ScanCount(std::string_view text, std::string_view format, std::initializer_list<int32_t*> out);

// The number's low 16 bits as a signed value (two's complement).
int16_t LowWordSigned(int32_t value);

} // namespace camparam
