#pragma once

// The curve outputs of one row's B, G, R samples, channel by channel: each
// sample is looked up in its channel's 256-entry table and the results are
// written to three separate rows (red to `a`, green to `c`, blue to `d`).

#include <array>
#include <cstdint>

namespace tone {

template <class T>
using ChannelTables = std::array<std::array<T, 256>, 3>;

template <class T>
void GatherRow(const uint8_t* s, const ChannelTables<T>& tables, T* a, T* c, T* d, int width);

extern template void GatherRow<uint8_t>(const uint8_t*, const ChannelTables<uint8_t>&, uint8_t*, uint8_t*,
                                        uint8_t*, int);
extern template void GatherRow<int32_t>(const uint8_t*, const ChannelTables<int32_t>&, int32_t*, int32_t*,
                                        int32_t*, int);

} // namespace tone
