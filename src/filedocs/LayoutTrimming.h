#pragma once

// The trimming area in the layout window: the menu's commands over every
// pane, the pane popup's over one pane, and the drag of the area's handles
// in a pane while it is being edited. Rectangles are those of the pane
// document (image pixels of the turned picture, right and bottom exclusive).

#include "docview/LiveBackParam.h"
#include "platform/win/Types.h"

class CFileCtrlDoc;
class CThumbnailDoc;

// "Enable trimming" of the layout menu: every pane document trims.
void EnableTrimmingAllPanes(CThumbnailDoc& layout);
// "Edit trimming area" of the layout menu: editing starts for every pane
// (trimming off, an empty area becoming the whole picture), or ends for all
// when all were editing.
void EditTrimmingAllPanes(CThumbnailDoc& layout);
// The pane popup's items on one document: an empty area becomes the whole
// picture first. Enable toggles trimming and ends editing; Edit toggles
// editing and switches trimming off, answering whether trimming was on.
void TogglePaneTrimming(CFileCtrlDoc& doc);
bool TogglePaneTrimEditing(CFileCtrlDoc& doc);

// The handle of the area under a view point: 0..8 a handle square (row by
// row from the top left, centre 4), 9 inside the area, -1 elsewhere.
// `pane` is the pane whose geometry shows the area.
int TrimHandleAt(const LiveBackParam& geometry, int pane, const win::RECT& area, win::POINT view);
// The area of a drag of a handle by delta image pixels from the area at the
// drag's start: Ctrl keeps the start's ratio, an area turned inside out is
// made upright and the result is clamped to a width x height picture.
win::RECT DragTrimArea(const win::RECT& start, int handle, win::POINT delta, bool keepAspect, int32_t width,
                       int32_t height);
// The picture the area lies in: the document's source size, swapped while it
// is shown turned by a quarter turn against its conversion.
win::SIZE TrimBounds(const CFileCtrlDoc& doc);
