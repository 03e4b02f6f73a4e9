#pragma once

// One row of a conversion without enhancement from byte curve outputs: each
// B, G, R sample looked up in its channel's table, then the colour stage.
// Where the processor allows it (and no hue turns), both in one pass over
// the row, 32 pixels at a time in registers; else the gather into the three
// scratch rows `a`, `c`, `d` (width values each), then the colour stage
// from them. Either gives the same bytes. The row may be converted in place:
// each pixel is read before it is written.

#include "libs/tone/ColourRow.h"
#include "libs/tone/GatherRow.h"

#include <cstdint>

namespace tone {

void ToneRow(const ColourFactors& f, const uint8_t* s, const ChannelTables<uint8_t>& tables, uint8_t* a, uint8_t* c,
             uint8_t* d, uint8_t* out, int width);

// The ways a row goes: the gather and the colour stage apart, or (AVX2) in
// one pass. ToneRow takes the one pass where the processor runs it and its
// gather has no wider registers of its own (AVX-512 VBMI).
enum class TonePath { TwoPasses, OnePassAvx2 };

// Whether the processor runs `path` (with the vector kernels allowed).
bool CanRunTonePath(TonePath path);
// The row by `path`, which the processor must run (the tests run each).
void ToneRowBy(TonePath path, const ColourFactors& f, const uint8_t* s, const ChannelTables<uint8_t>& tables,
               uint8_t* a, uint8_t* c, uint8_t* d, uint8_t* out, int width);

} // namespace tone
