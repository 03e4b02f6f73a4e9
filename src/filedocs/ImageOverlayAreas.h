#pragma once

// The image overlay's areas in a thumbnail layout, without widgets: each
// pane's list holds one source area (the part of that pane's image that is
// laid over others) and four render areas (where the images of the panes
// top-left .. bottom-right are drawn in this pane). These functions turn the
// layout's ImageOverlaySettings into the areas' flags, opacity and shapes.
// While one pane is maximised the settings' pane flags are read through
// MapPaneIndex; the overlay lists are not. Each call takes the layout's
// picture lock around the lists. UI thread only.

#include "formats/Bitmap.h"
#include "overlay/GdiRect.h"
#include "overlay/ImageOverlaySettings.h"

#include <array>
#include <memory>
#include <string>

class CThumbnailDoc;
struct LayoutPaneSnapshot;
class COverlayImageSuperimpose;
class COverlayObject;
class OverlayListEdit;

// 0 and the maximised pane's index exchanged while one pane is maximised.
int MapPaneIndex(const CThumbnailDoc& layout, int index);
// The pane's source area, or null.
const COverlayImageSuperimpose* FindSourceArea(const CThumbnailDoc& layout, int pane);
// The render area in pane i for the image of pane j, or null.
const COverlayImageSuperimpose* FindRenderArea(const CThumbnailDoc& layout, int pane, int source);
// The same areas to change, in an edit of the pane's list.
COverlayImageSuperimpose* FindSourceArea(const OverlayListEdit& pane);
COverlayImageSuperimpose* FindRenderArea(const CThumbnailDoc& layout, const OverlayListEdit& pane, int source);
// The pane whose image a render area shows; -1 for any other object.
int RenderAreaSourceIndex(const CThumbnailDoc& layout, const COverlayObject& object);
bool IsSourcePane(const CThumbnailDoc& layout, int pane, bool noMapping);
// The pane's destination check set to `value` (through MapPaneIndex unless
// `noMapping`); a pane outside 0..3 changes nothing.
void SetDestination(CThumbnailDoc& layout, int pane, int value, bool noMapping);
// The overlay is enabled and lays some pane's image over another: among the
// panes shown (the first two of a two-pane layout, else all four, through
// MapPaneIndex) one is a source and one a destination.
bool HasAnyOfBoth(const CThumbnailDoc& layout);
// 0..3 for the four render area names (top-left .. bottom-right), else -1.
int RenderAreaNameIndex(const std::string& name);

// What the render areas named after pane k (RenderAreaNameIndex) show: the
// image of the pane MapPaneIndex(k) and its source area in that image. No
// image where the pane has none or no source area. The caller holds the
// picture lock.
struct OverlaySource {
    std::shared_ptr<const Bitmap> image;
    GdiRect area;
};
std::array<OverlaySource, 4> CollectOverlaySources(const CThumbnailDoc& layout, const LayoutPaneSnapshot& panes);

// Visibility, fill, frame, opacity and editing of every area.
void ApplySettingsToAreas(CThumbnailDoc& layout);

// A check box's three states.
enum class TriState { Unchecked = 0, Checked = 1, Mixed = 2 };
struct FlipChecks {
    TriState vertical = TriState::Unchecked;
    TriState horizontal = TriState::Unchecked;
};
// Mirrored render areas of the pairs shown: checked when all are, mixed when
// some are.
FlipChecks ReadFlipChecks(const CThumbnailDoc& layout);
// Every render area of the pairs shown made upright (horizontal: widths,
// else heights), then mirrored when `mirrored`.
void FlipRenderAreas(CThumbnailDoc& layout, bool horizontal, bool mirrored);

// "Set area as entire image": the source areas, or each pane's render areas,
// over the whole of that pane's image.
void SetSourceAreasToWholeImages(CThumbnailDoc& layout);
void SetRenderAreasToWholeImages(CThumbnailDoc& layout);

// Leaving the mapping mode: each render area from the source area through
// the panes' reference segments (a pane's own area as it is). Pairs without
// a segment of some length keep their areas; false, and nothing changed,
// when such a pair is one the overlay shows (a destination and a source).
bool ApplyMapping(CThumbnailDoc& layout);
// The pane's reference segment drawn in the mapping mode (image coordinates);
// a pane that is not a source becomes a destination. False when nothing changed.
bool SetReferenceSegment(CThumbnailDoc& layout, int pane, const win::POINT& a, const win::POINT& b);
