#pragma once

// Deterministic recorded-data files in our container, for tests, the
// benchmark and the sample test: a dim gradient with a bright blob moving on
// a known path, one or more blocks, trigger and event lists, optionally
// split into parts (name.tvr, name-V2.tvr, ...), with the recording
// properties of a chosen camera family.

#include "outside/tvrs/Container.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tvrsfix {

struct Options {
    tvrs::PixelFormat format = tvrs::PixelFormat::Mono8;
    uint32_t width = 64;
    uint32_t height = 48;
    // Frames per block; block b runs from -(n / 2) to n - 1 - n / 2, its
    // trigger at frame 0.
    std::vector<int32_t> blockFrames = {20, 16};
    int parts = 1;
    int32_t rate = 1000;
    // Camera type code; the family decides the extra properties.
    std::string cameraType = "kt7";
    uint64_t recordingId = 0x5641524952ull;
    // The camera's serial number (property 27).
    int32_t serial = 4711;
    // Property texts written over the family's (a damaged or hostile text).
    tvrs::PropertyMap properties;
};

// The camera type codes of the families the property texts tell apart.
std::vector<std::string> FamilyCameraTypes();

// Writes the recording; the part paths in order, empty when a write failed.
std::vector<std::string> WriteRecording(const std::string& path, const Options& options);

// The first frame number of a block of n frames: the frames are numbered
// from the block's trigger, which lies in its middle.
int32_t FirstFrame(int32_t n);

// The frames of the whole recording, over all blocks.
int64_t FrameCount(const Options& options);
// Writes frames [begin, end) of the recording (running numbers over all
// blocks) as part `part` into file; false when nothing was written.
bool WritePart(const std::string& file, const Options& options, int part, int64_t begin, int64_t end);
// name.tvr for part 1, name-Vn.tvr for part n.
std::string PartPath(const std::string& path, int part);

// The blob's centre in frame number `running` (0 for the first frame of the
// recording, counting over all blocks).
std::pair<int32_t, int32_t> BlobCentre(const Options& options, int64_t running);
// The stored bytes of one frame.
std::vector<std::byte> MakeFrame(const Options& options, int64_t running);
// Microseconds from 2000-01-01 of frame 0 of block b.
int64_t BlockTime(int b);
// The recording's properties as written into every part.
tvrs::PropertyMap Properties(const Options& options);

// A container laid out as given, without the writer's checks, for damaged
// and hostile files: the header's format, size, part number and recording
// id, the properties, blocks and index entries as they stand (an entry
// without an offset or size points at `frame`, which such entries share);
// counts, section offsets and the checksum are filled in.
bool WriteRawContainer(const std::string& file, const tvrs::Recording& recording, std::span<const std::byte> frame);

} // namespace tvrsfix
