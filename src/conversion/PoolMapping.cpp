#include "conversion/PoolMapping.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace conversion {

size_t MapPoolFrames(FramePool& pool, int32_t width, int32_t height, int32_t bitCount, size_t bytes)
{
    if (width <= 0 || height <= 0)
        return 0;
    const int32_t stride = Bitmap::strideFor(width, bitCount);
    if (stride <= 0 || static_cast<size_t>(stride) * 8 != static_cast<size_t>(width) * static_cast<size_t>(bitCount))
        return 0;
    const size_t frameBytes = static_cast<size_t>(stride) * static_cast<size_t>(height);
    const size_t count = std::min(pool.Capacity(), bytes / frameBytes);
    // Held until all are made, then let go together: they wait in the pool.
    std::vector<std::shared_ptr<Bitmap>> mapped;
    try {
        mapped.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            std::shared_ptr<Bitmap> frame = pool.Acquire(width, height, bitCount);
            if (!frame)
                break; // out of memory: the workers allocate what they need
            mapped.push_back(std::move(frame));
        }
    } catch (const std::bad_alloc&) {
        // As many as there was memory for; the workers allocate the rest.
    }
    return mapped.size();
}

} // namespace conversion
