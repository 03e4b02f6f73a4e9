#pragma once

// The geometry of the two exposure scales, apart from their widgets: the
// over-exposure scale on which the threshold is dragged or stepped, and the
// legend of the brightness bands with its tooltip ranges; and the
// threshold's place in the settings file.

#include "platform/win/Types.h"

#include <cstdint>
#include <string>
#include <vector>

class CExposureColorParam;

inline constexpr uint32_t kDefaultOverExposureThreshold = 240;

// [OPTION] EXPOSURE_COLOR (the key holds the over-exposure threshold): a
// value 0 to 255 read, else `current`.
uint32_t ReadOverExposureThreshold(const std::string& iniPath, uint32_t current);
bool WriteOverExposureThreshold(const std::string& iniPath, uint32_t threshold);

// The over-exposure scale of `width` pixels for values 0 to `maximum`.
struct OverExposureScale {
    int width = 0;
    uint32_t maximum = 255;
    uint32_t threshold = kDefaultOverExposureThreshold;

    // Pixels per value (width / maximum); 0 on a scale narrower than the
    // values, which then places values proportionally instead.
    int Step() const;
    int XOf(uint32_t value) const;
    // The value under x, limited to 0 and the maximum (the drag).
    uint32_t ValueAt(int x) const;
    // 1 on the marker (3 pixels either side of the threshold, 0 to 3 for
    // threshold 0), 2 left of it, 3 right of it, 0 on its right edge.
    int HitTest(int x) const;
    // Left edge of the box the threshold's number is drawn in: left of the
    // marker above 14, right of it otherwise.
    int NumberLeft() const;
};

// One cell of the legend: its right edge, the band's highest brightness
// and colour.
struct LegendCell {
    int right = 0;
    int high = 0;
    win::COLORREF colour = 0;
};

// The cells of the bands that GetBand gives, spread over `width` pixels by
// the brightness partition (255 when the partition is 0).
std::vector<LegendCell> LayoutLegend(const CExposureColorParam& param, int width);
// The range text ("%d To %d", string 998) of the first cell whose right
// edge is at or right of x; false right of the last cell.
bool LegendTipText(const std::vector<LegendCell>& cells, int x, std::string& text);
