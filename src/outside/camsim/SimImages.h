#pragma once

// The images a simulated camera hands over: packed DIBs (information
// header, a grey colour table for 8 bits, bottom-up rows) whose pixel
// bytes all read `fill`.

#include <cstdint>
#include <vector>

namespace camsim {

std::vector<uint8_t> MakePackedDib(int32_t width, int32_t height, int32_t bitCount, uint8_t fill);

} // namespace camsim
