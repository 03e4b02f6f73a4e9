#pragma once

// Runs the bands of one picture's work (rows of a turn, a tone conversion, a
// colour conversion, a frame's read) on a few helpers on the executor and on
// the calling thread at once, and returns when every band is done. Callers
// at once (several documents' players) share the helpers: they take the bands
// of the earliest caller first, then the next one's, while each caller works
// on its own bands, so no caller ever waits for another's work. Band
// functions must not call Run themselves.

#include <cstdint>
#include <functional>

namespace ParallelBands {

// Calls band(i) for every i in 0 .. count - 1, each exactly once.
void Run(int32_t count, const std::function<void(int32_t)>& band);

// How many bands a picture of `rows` rows is best cut into: one per thread
// that may work on it, none thinner than a few dozen rows.
int32_t CountFor(int32_t rows);

// Calls band(first, end) for the rows first .. end - 1 of every band of a
// picture of `rows` rows, cut as CountFor cuts it and run as Run runs them.
void RunRows(int32_t rows, const std::function<void(int32_t first, int32_t end)>& band);

// Rows first .. end - 1 of band i of `count` over `rows` rows.
inline void BandRows(int32_t i, int32_t count, int32_t rows, int32_t& first, int32_t& end)
{
    first = static_cast<int32_t>(static_cast<int64_t>(rows) * i / count);
    end = static_cast<int32_t>(static_cast<int64_t>(rows) * (i + 1) / count);
}

} // namespace ParallelBands
