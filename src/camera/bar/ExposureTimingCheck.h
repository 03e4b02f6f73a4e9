#pragma once

// Whether the exposure timings of the connected cameras can run together,
// from one exposure-timing code per camera: 1 and 11 Y3, 2 and 12 Y3/Y4,
// 3 and 13 Y4, 4, 5, 15 and 6 the starred variants, 7 and 17 BZ native,
// 8 EST, 9 PZ native, 18 EST Y3/Y4*.

#include <cstdint>
#include <vector>

namespace camerabar {

// In master-slave mode EST cameras join any compatible group and code 18
// may not appear; without it EST cameras run only among themselves.
int32_t AreExposureTimingsCompatible(const std::vector<int32_t>& codes, bool masterSlaveMode);
// 1 when every open-shutter flag is 1 (also for none).
int32_t AllFlagsAreOpen(const std::vector<int32_t>& flags);

} // namespace camerabar
