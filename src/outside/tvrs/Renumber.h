#pragma once

// Frame numbers count from a block's T=0. When a rewrite moves a block's
// trigger frame by d, every frame number of the block moves by -d: these
// helpers move the numbers inside the stored texts that carry them.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tvrs {

// Block information ("N/number time... first.last/..."): the range of every
// item whose block has a shift; other items unchanged.
std::string RenumberBlockText(const std::string& text, const std::map<int16_t, int64_t>& shift);
// Event times ("N/frame time/..."): the frame of every item minus shift.
std::string RenumberEventText(const std::string& text, int64_t shift);
// Event frame numbers separated by blanks, each minus shift.
std::string RenumberFrameList(const std::string& text, int64_t shift);

// frame - shift, or nothing when that leaves the 32-bit range.
std::optional<int32_t> Shifted(int64_t frame, int64_t shift);

} // namespace tvrs
