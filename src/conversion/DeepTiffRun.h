#pragma once

// 16-bit and 48-bit TIFF output: every planned frame is read from the
// converter in one of its sample forms (raw sensor data, 16-bit monochrome,
// 16 bits a colour sample) and stored unchanged, one TIFF file a frame, with
// no display processing, rotation, cut-out or superimposed text. For the
// whole run the converter's binning, chroma, rotation and cut-out are
// neutralised; they are put back however the run ends.
//
// A frame that cannot be selected is skipped; one that cannot be read or
// stored ends its block (a stored frame's failure says why). A full output
// drive or Cancel ends the run.

#include "conversion/ConversionRun.h"
#include "conversion/ConverterPort.h"

#include <atomic>

namespace conversion {

inline constexpr int16_t kFormRaw = 0;
inline constexpr int16_t kFormMono16 = 4;
inline constexpr int16_t kFormColour48 = 6;

struct DeepTiffSettings {
    std::string outPath;
    int32_t outputPps = 0;
    bool hiddenMode = false;
    int32_t bitDepth = 16;       // 16 or 48
    std::string colorType;       // "RAW2": raw sensor data; any other text: monochrome (16 bits)
    bool rawRestricted = false;  // the recording may not be written raw
    int32_t imageWidth = 0;      // the recorded image size
    int32_t imageHeight = 0;
    bool cutoutOn = false;       // the document's conversion cut-out, put back afterwards
    CutoutRect cutout;
    std::string paramText;
};

// The converter's sample form for an output; -1 for a depth it has none for.
int16_t DeepTiffForm(int32_t bitDepth, const std::string& colorType);

class DeepTiffRun {
public:
    DeepTiffRun(ConversionSource& source, ConverterPort& converter, DiskWatch* diskWatch, DeepTiffSettings settings,
                ConversionCallbacks callbacks);

    // Runs on the calling thread, which must be the converter's.
    ConversionOutcome Write();
    void Cancel() { cancelled_.store(true); }

private:
    // Why the converter gives no samples of the form: the recording's colour
    // or, when that is not it, the form itself.
    std::string NoSamplesText(int16_t form);
    ConversionOutcome WriteFrames(int16_t form, int32_t frameBytes);

    ConversionSource& source_;
    ConverterPort& converter_;
    DiskWatch* diskWatch_;
    DeepTiffSettings settings_;
    ConversionCallbacks callbacks_;
    std::atomic<bool> cancelled_ {false};
    PlanOutputs plan_;
};

} // namespace conversion
