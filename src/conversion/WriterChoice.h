#pragma once

// Which writer converts to an output, from the output's extension (lower
// case, without its dot), and whether it gets the wave-graph composite.

#include "conversion/AviWriters.h"
#include "conversion/FrameWriter.h"
#include "conversion/OutputNaming.h"

#include <cstdint>
#include <memory>
#include <string>

namespace conversion {

enum class WriterKind { None, MjpegAvi, Avi, Jpeg, TiffDeep, Tiff, Bmp, Recorded };

struct WriterChoice {
    WriterKind kind = WriterKind::None;
    int compositeKind = 0; // 1: frame and wave graph
};

struct WriterChoiceInputs {
    bool softMjpeg = false;
    int32_t imageDepth = 24;  // 16 or 48 take the deep TIFF writer
    bool hasWaveGraph = false;
    bool waveComposite = false;
};

// The extension compares exactly: "AVI" gives no writer.
WriterChoice ChooseWriter(const std::string& ext, const WriterChoiceInputs& in);

// What a writer is made with. width and height are the composite's output
// size, quality is on the 0..10000 scale, outputDepth 8 writes grey BMP and
// TIFF files and monochrome AVI; `movie` holds the rest of an AVI writer's
// settings (its path, size, quality and depth come from here).
struct WriterParams {
    int32_t width = 0;
    int32_t height = 0;
    int32_t quality = 7500;
    int32_t outputDepth = 24;
    AviWriterSettings movie;
};

// The writer of a choice; null for the kinds that do not write frame by
// frame through a conversion run (deep TIFF, recorded-data files).
std::unique_ptr<FrameWriter> CreateWriter(WriterKind kind, const OutputNaming& naming, const WriterParams& params);

} // namespace conversion
