#pragma once

// The zoom of a third-generation camera's live view, relative to the
// full-resolution image: a camera that sends its images reduced by a live
// divisor of 2 or 4 is shown with a zoom list whose every ratio is the
// standard one multiplied by the divisor, so the ratios the user works with
// stay those of the full-size image. Ratio words carry the numerator in the
// high and the denominator in the low 16 bits; fractions stay unreduced.

#include <cstdint>
#include <optional>
#include <vector>

// The view's 31 ratios for a divisor: the standard list for 1 (and any
// divisor but 2 and 4), else each numerator multiplied by the divisor,
// the standard 1/2 written as the whole ratio it becomes.
std::vector<uint32_t> LiveZoomRatios(int32_t divisor);

// The list to show at a divisor, when the current one is a 31-entry list
// made for another divisor (its first numerator over 16); none when the
// current list stays.
std::optional<std::vector<uint32_t>> RebuiltLiveZoomRatios(const std::vector<uint32_t>& current, int32_t divisor);

// A zoom asked relative to the full-resolution image: what the document
// keeps (a denominator that is a multiple of the numerator reduced to 1/n)
// and the ratio the view's base zoom takes (the numerator times the
// divisor).
struct LiveZoomStep {
    uint16_t keptNum = 1;
    uint16_t keptDen = 1;
    uint32_t viewNum = 1;
    uint32_t viewDen = 1;
    friend bool operator==(const LiveZoomStep&, const LiveZoomStep&) = default;
};

// None, nothing to change, for a zero numerator or denominator or when the
// view shows that ratio already (currentView is its ratio word).
std::optional<LiveZoomStep> PlanLiveZoom(int32_t num, int32_t den, int32_t divisor, uint32_t currentView);

// The view's ratio word as a zoom relative to the full-resolution image:
// the denominator times the divisor.
void LiveZoomOfView(uint32_t viewWord, int32_t divisor, int32_t& num, int32_t& den);
