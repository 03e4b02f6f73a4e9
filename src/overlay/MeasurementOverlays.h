#pragma once

// The annotation boxes the measurement puts on the image for each point and
// each analysis: named after the record's id, their text is macros that the
// annotation language expands on every frame, their colours follow the
// record's colour.

#include "overlay/OverlayRect.h"
#include "platform/win/Types.h"

#include <memory>
#include <optional>
#include <string>

class OverlayList;

std::string PointOverlayName(int32_t id);
std::string AnalysisOverlayName(uint32_t id);
// The id an overlay name gives, when it is the name of a point's or an
// analysis's box.
std::optional<int32_t> PointIdOfOverlay(const std::string& name);
std::optional<uint32_t> AnalysisIdOfOverlay(const std::string& name);

// "name: X value unit, Y value unit, Angle" of point `id`.
std::unique_ptr<COverlayRect> MakePointOverlay(int32_t id, win::COLORREF color, bool visible);
// "name: value unit" of analysis `id`.
std::unique_ptr<COverlayRect> MakeAnalysisOverlay(uint32_t id, win::COLORREF color);
// Border and background take the colour, the text its complement; nothing
// when the list has no overlay of that name.
void RecolourOverlay(OverlayList& overlays, const std::string& name, win::COLORREF color);
// Shows or hides the overlay; a hidden one is deselected.
void SetOverlayVisible(OverlayList& overlays, const std::string& name, bool visible);
