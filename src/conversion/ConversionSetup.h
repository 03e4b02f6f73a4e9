#pragma once

// Everything one conversion needs besides its source, made from the output
// the user chose: the writer of the output's extension, the composite and
// the disk watch of the output folder. For a frame writer the caller runs
//   ConversionRun run(source, *setup.composite, *setup.writer, setup.diskWatch.get(), setup.settings, callbacks);
// recorded-data files and deep TIFF files (kind Recorded, TiffDeep) are
// written through the recording's converter and get neither writer nor
// composite.

#include "conversion/ConversionRun.h"
#include "conversion/WriterChoice.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace conversion {

struct ConversionRequest {
    std::string outPath;
    int32_t outputPps = 0;      // 0: every recorded frame
    int32_t quality = 7500;     // JPEG quality, percent x 100
    int32_t outputDepth = 24;   // 8 writes grey BMP and TIFF files, monochrome AVI
    int32_t imageWidth = 0;     // the frames' size as the source reads them
    int32_t imageHeight = 0;
    WriterChoiceInputs choice;
    GraphImageSource* graph = nullptr; // the wave view's export, when compositing
    GraphPlacement placement = GraphPlacement::Below;
    double effectiveRecordRate = 0;
    bool hiddenMode = false;
    bool deleteSources = false;
    std::string paramText;
    uint64_t diskMarginBytes = 100ull << 20;
    // Movies: AVI 2.0 or 1.0, the playback rate (the job's scale and rate,
    // or the recording rate with recRateAvi), the compressor of the codec
    // writer and the room kept below a FAT volume's file limit.
    bool avi2 = false;
    int32_t fpsScale = 1;
    int32_t fpsRate = 30;
    bool recRateAvi = false;
    int32_t recordRate = 0;
    uint32_t codecHandler = 0; // FOURCC; 0 or "DIB ": uncompressed
    int32_t keyFrameEvery = 0;
    int32_t bytesPerSecond = 0;
    std::string codecState; // hexadecimal
    uint64_t fileSystemMarginBytes = 100ull << 20;
    FileLimitSource fileLimit; // by the folder's file system when empty
    unsigned workers = 0;      // threads on frames, the run's own counted; 0: one per core
};

struct ConversionSetup {
    WriterKind kind = WriterKind::None;
    std::unique_ptr<ConvExBase> composite;
    std::unique_ptr<FrameWriter> writer;
    std::unique_ptr<DiskWatch> diskWatch;
    ConversionSettings settings;
};

// Null with `error` ("not support conversiontype " and the extension) when
// no writer of this program takes the output's extension.
std::optional<ConversionSetup> PrepareConversion(const ConversionRequest& request, std::string& error);

} // namespace conversion
