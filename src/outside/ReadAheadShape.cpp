#include "outside/ReadAheadShape.h"

#include <algorithm>

namespace outside {

namespace {

// Frames read ahead of one movie, at most this much memory.
constexpr size_t kBudgetBytes = size_t{96} << 20;

} // namespace

ReadAheadShape ShapeReadAhead(unsigned cores, size_t frameBytes, bool decoded)
{
    ReadAheadShape shape;
    // A core is left to the caller, which shows what the workers decode,
    // and half of the others to the rest of the program.
    const size_t spare = cores > 1 ? cores - 1 : 1;
    const size_t most = decoded ? ReadAheadShape::kMostDecoders : ReadAheadShape::kMostWorkers;
    shape.workers = std::clamp<size_t>(spare / 2, 1, most);
    shape.depth = shape.workers + 1;
    const size_t fits = frameBytes > 0 ? std::max<size_t>(1, kBudgetBytes / frameBytes) : shape.depth;
    shape.depth = std::min(shape.depth, fits);
    shape.workers = std::min(shape.workers, shape.depth);
    return shape;
}

} // namespace outside
