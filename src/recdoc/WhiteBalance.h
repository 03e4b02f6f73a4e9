#pragma once

// The white-balance side of a recorded-data document without its dialog:
// the gains in the form the file's conversion method uses (two gains R and
// B for method 1, three gains otherwise), applying typed gains, and the
// area picked on the shown image turned back into file pixels for the
// converter's sample.

#include "recdoc/CutoutGeometry.h"

#include <cstdint>
#include <optional>
#include <string>

class RecordFileSet;

// The conversion method whose files use the two-gain form.
inline constexpr int16_t kTwoGainConvertType = 1;
// The largest gain the converter takes.
inline constexpr double kMaxWbGain = 8.0;

struct WbGains {
    double r = 0.0, g = 0.0, b = 0.0;
    bool twoGain = false; // g is then shown only (never sent)
};

// The gains the converter uses now, as the dialog shows them: method 1
// gives R and B of the two-gain form with the three-gain G beside them (1
// when the file has none); others the three gains.
WbGains ReadWbGains(RecordFileSet& files);
// The gain text as the dialog shows it ("%f"); empty for an unknown (negative) gain.
std::string GainText(double gain);
// The leading decimal number of a typed gain, 0 for none (C locale).
double ParseGainText(const std::string& text);

enum class WbApplyResult { Applied, OutOfRange };
// Sets the custom mode and the typed gains on every file (R and B only in
// the two-gain form); any of the three outside 0..8 refuses them all,
// nothing sent.
WbApplyResult ApplyWbGains(RecordFileSet& files, int16_t convertType, double r, double g, double b);

// A picked area on the shown image, and what the mapping needs of the shown
// image and the document's settings.
struct WbPick {
    CutPoint start, end;      // image points of the press and the release
    CutPoint clickSize;       // area of a plain click (start == end)
    int shownWidth = 0;       // the shown bitmap, as the converter turned it
    int shownHeight = 0;
    bool cutoutOn = false;
    int zoomPercent = 100;    // 100, 50 or 25 (cut-out on only)
    CutPoint cutoutOffset;    // where the zoomed image lies in the window
    int16_t rotation = 0;     // the document's rotation
    bool flipTopBottom = false;
    bool flipLeftRight = false;
};

struct WbSampleArea {
    int x = 0, y = 0, width = 0, height = 0; // file pixels
    friend bool operator==(const WbSampleArea&, const WbSampleArea&) = default;
};

// The file area under the picked area: clamped to the shown image, turned
// back by the rotation and the flips; nothing when it lies wholly outside.
std::optional<WbSampleArea> MapWbPickToFile(const WbPick& pick);
// Sends the sample area and the custom mode to every file.
void SendWbSampleArea(RecordFileSet& files, const WbSampleArea& area);
