#include "outside/ReadAheadShape.h"

#include <algorithm>

namespace outside {

namespace {

// Frames read ahead of one movie, at most this much memory.
constexpr size_t kBudgetBytes = size_t{96} << 20;

} // namespace

ReadAheadShape ShapeReadAhead(unsigned cores, size_t frameBytes)
{
    ReadAheadShape shape;
    // A core is left to the caller, which shows what the workers decode.
    const size_t spare = cores > 1 ? cores - 1 : 1;
    shape.workers = std::clamp<size_t>(spare / 2, 1, ReadAheadShape::kMostWorkers);
    shape.depth = shape.workers + 1;
    const size_t fits = frameBytes > 0 ? std::max<size_t>(1, kBudgetBytes / frameBytes) : shape.depth;
    shape.depth = std::min(shape.depth, fits);
    shape.workers = std::min(shape.workers, shape.depth);
    return shape;
}

} // namespace outside
