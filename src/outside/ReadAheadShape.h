#pragma once

// How many workers read a movie ahead and how many frames they may hold:
// enough workers to use the machine's cores, whether they decode a codec's
// frames or copy stored ones (a copy of a large frame from the page cache
// into memory no cache holds costs as much as a cheap decode, and two
// overlap), and one frame beyond the workers' own, so the frame a player
// waits to show keeps no worker idle. Large frames hold fewer: what the
// read-ahead holds stays within a few of them and within a budget of
// memory, never less than one.

#include <cstddef>

namespace outside {

struct ReadAheadShape {
    // Two workers copying stored frames keep a player of one movie busy; a
    // third would take a core from the rest of the program (another movie,
    // the views) and a frame of memory for little more.
    static constexpr size_t kMostWorkers = 2;
    // A codec's decode costs a core many times a copy's: up to this many
    // decoders, which join only while the player waits for them.
    static constexpr size_t kMostDecoders = 4;
    static constexpr size_t kMostDepth = kMostDecoders + 1;
    size_t workers = 1;
    size_t depth = 1; // frames held or being decoded
};

// `cores`: the processors the program may use; `frameBytes`: one decoded
// frame; `decoded`: a codec decodes the frames (not stored ones copied).
ReadAheadShape ShapeReadAhead(unsigned cores, size_t frameBytes, bool decoded = false);

} // namespace outside
