#pragma once

// The conversion of one frame: green-channel edge enhancement, red/green/blue
// gains, then the colour stage (tone curve lookup, contrast and brightness on
// luminance, chroma gain and hue rotation on the colour differences, back to
// red, green and blue). All stages are integer arithmetic on values with one
// extra bit of precision (twice the 8-bit sample).
//
// A pipeline is prepared from a snapshot of the parameters and the curve
// table and is immutable afterwards, so one handle's frames may be converted
// from several threads at once while its settings change.

#include "libs/tone/ColourRow.h"
#include "libs/tone/DibRows.h"
#include "libs/tone/ToneParams.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tone {

class TonePipeline {
public:
    // `table` is the curve table, `lo` its lowest index (the curve's input
    // minimum) and `hi` its highest; indexes are limited to lo..hi and to
    // the table.
    TonePipeline(const ToneParams& params, const std::vector<int16_t>& table, int lo, int hi);

    // Converts width x height pixels; the source and destination may be the
    // same rows. Padding bytes after each row are neither read nor written.
    void Convert(ConstDibRows src, DibRows dst, int width, int height) const;
    // Converts only rows first .. end - 1 (DIB order) of the picture. With
    // enhancement a row reads the source rows next to it, so bands of one
    // picture converted at once must not convert in place; without it each
    // row reads only itself.
    void ConvertRows(ConstDibRows src, DibRows dst, int width, int height, int first, int end) const;

    bool EnhancementActive() const { return enhance_; }

private:
    struct Kernel {
        int32_t wVn, wVc, sV, tV;
        int32_t wH[5], wHc, sH, tH;
    };

    int32_t Lookup(int32_t index) const;
    template <class T>
    void ConvertDirect(ConstDibRows src, DibRows dst, int width, int first, int end,
                       const std::array<std::array<T, 256>, 3>& direct) const;
    template <class T>
    void ConvertEnhanced(ConstDibRows src, DibRows dst, int width, int height, int first, int end) const;

    std::vector<int16_t> table_;
    int32_t lo_ = 0;
    int32_t hi_ = 0;
    // Whether every curve value is a byte; the colour stage is fastest then.
    bool byteCurve_ = false;
    // After-gain value of each 8-bit sample, per channel (red, green, blue).
    std::array<std::array<int32_t, 256>, 3> gained_{};
    // Curve output of each 8-bit sample when there is no enhancement.
    std::array<std::array<int32_t, 256>, 3> direct_{};
    std::array<std::array<uint8_t, 256>, 3> direct8_{};
    Kernel kernel_{};
    bool enhance_ = false;
    ColourFactors colour_{};
};

} // namespace tone
