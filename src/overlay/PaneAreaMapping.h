#pragma once

// The arithmetic of the image overlay: the opacity as the user types it and
// as a blend byte, and the mapping of a source area from one pane onto
// another through a reference segment drawn in each.

#include "overlay/GdiRect.h"
#include "overlay/ImageOverlaySettings.h"
#include "overlay/OverlayShape.h"

#include <optional>
#include <string>

// The integer part of percent / 100 * 255: 50 gives 127.
int AlphaPercentToByte(int percent);
// The leading number of the text clamped to 0..100; 0 without one.
int ParseAlphaPercent(const std::string& text);

// The corner rectangle of a source area scaled by the ratio of the two
// segments' lengths, turned by the difference of their directions and placed
// so that the middle of the source pane's segment lands on the middle of
// the destination's. Nothing when either segment has no length: there is
// no scale to take from it.
std::optional<OverlayShape> MapShapeBetweenPanes(const GdiRect& area, const ImageOverlaySettings::Segment& from,
                                                 const ImageOverlaySettings::Segment& to);
