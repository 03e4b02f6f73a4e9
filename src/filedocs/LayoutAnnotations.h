#pragma once

// The layout's annotations where it draws a pane: every annotation of the
// pane's list is expanded for the frame being shown, with the pane's
// document, the layout itself as the active document and the application's
// settings as sources. Runs on a drawing worker under the layout's picture
// lock (the lists and the geometry do not change meanwhile); no widget is
// touched.

#include "overlay/AnnotationMacros.h"

#include <memory>
#include <vector>

struct AnnotationItem;
class CBNLightDoc;
class CThumbnailDoc;
class LiveBackParam;

using ExpandedAnnotations = std::vector<ExpandedAnnotation>;

// Null when the pane has no overlay list.
std::shared_ptr<const ExpandedAnnotations> ExpandLayoutPaneAnnotations(const CThumbnailDoc& layout,
                                                                       const LiveBackParam& geometry, int pane,
                                                                       CBNLightDoc* paneDoc);
// The text to draw for an overlay: its expansion when it has one; a text box
// left out of the expansion (created during this paint) draws no text; any
// other overlay draws its own text.
std::string AnnotationTextToDraw(const ExpandedAnnotations* expanded, const COverlayRect& object);
// The new annotation's overlays, one per pane it goes to (all shown panes
// for destination -1), on top of their lists, under the layout's picture
// lock; false when none was added (a line or an arrow, or a pane that is not
// shown).
bool AddLayoutAnnotation(CThumbnailDoc& layout, const AnnotationItem& item);
