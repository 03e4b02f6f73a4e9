#pragma once

// Which writer converts to an output, from the output's extension (lower
// case, without its dot), and whether it gets the wave-graph composite.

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

// The writer of a choice for frames of width x height; null for the kinds
// this program does not write yet (movies, TIFF, recorded-data files).
// quality is on the 0..10000 scale; outputDepth 8 writes grey BMP files.
std::unique_ptr<FrameWriter> CreateWriter(WriterKind kind, const OutputNaming& naming, int32_t width,
                                          int32_t height, int32_t quality, int32_t outputDepth);

} // namespace conversion
