#pragma once

// The layout's annotations where it draws a pane: every annotation of the
// pane's list is expanded for the frame being shown, with the pane's
// document, the layout itself as the active document and the application's
// settings as sources, and the application's test list (LayoutTests.h) for
// the test pictures. Runs on a drawing worker under the layout's picture
// lock (the lists and the geometry do not change meanwhile); no widget is
// touched.

#include "overlay/AnnotationMacros.h"

#include <memory>
#include <vector>

struct AnnotationItem;
class Bitmap;
class CBNLightDoc;
class CThumbnailDoc;
class LiveBackParam;
class OverlayList;

// One paint of a pane's annotations: their texts, and the documents of the
// test pictures they show, pinned until the paint ends.
struct LayoutPaneAnnotations {
    std::vector<ExpandedAnnotation> texts;
    std::vector<std::shared_ptr<CBNLightDoc>> testDocs;
};

// Null when the pane has no overlay list. `list` is the pane's own, which
// the annotations' control macros change: the layout's drawing passes it
// while it holds the picture lock. `shown` is the pane's picture as this
// paint draws it (null: none), which analyses of pixel colours read.
std::shared_ptr<const LayoutPaneAnnotations> ExpandLayoutPaneAnnotations(const CThumbnailDoc& layout,
                                                                         OverlayList* list,
                                                                         const LiveBackParam& geometry, int pane,
                                                                         CBNLightDoc* paneDoc, const Bitmap* shown);
// The text to draw for an overlay: its expansion when it has one; a text box
// left out of the expansion (created during this paint) draws no text; any
// other overlay draws its own text.
std::string AnnotationTextToDraw(const LayoutPaneAnnotations* expanded, const COverlayRect& object);
// The document whose picture the overlay shows in its box: null when it
// shows none or its document is no longer one of the test list's.
const CBNLightDoc* AnnotationTestDocToDraw(const LayoutPaneAnnotations* expanded, const COverlayRect& object);
// The new annotation's overlays, one per pane it goes to (all shown panes
// for destination -1), on top of their lists, under the layout's picture
// lock; false when none was added (a line or an arrow, or a pane that is not
// shown).
bool AddLayoutAnnotation(CThumbnailDoc& layout, const AnnotationItem& item);
// The annotations of the files the option "DefaultAnnotationFileList" names,
// in its order, on top of each of the layout's four pane lists; for a new
// layout. A path that is no readable annotation file, and an item that is no
// text box, add nothing; a full list takes no more.
void AddDefaultAnnotations(CThumbnailDoc& layout);
