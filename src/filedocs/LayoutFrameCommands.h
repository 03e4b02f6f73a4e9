#pragma once

// What the layout window's commands do to the layout and its panes, without
// widgets: turning and mirroring every pane, the layout options, the
// player's seek, and whether a video export may start.

#include "foundation/BlockFrame.h"

class CThumbnailDoc;

// Every pane document turned to the angle; the layout is laid out again.
void RotateAllPanes(CThumbnailDoc& layout, int angle);
// The check mark of an angle: every pane document shows it.
bool AllPanesAtAngle(const CThumbnailDoc& layout, int angle);
// Each pane document flips its own flag, so mixed states stay mixed.
void FlipAllPanes(CThumbnailDoc& layout, bool topBottom);
// The check mark of a flip: no pane document has the flag clear.
bool AllPanesFlipped(const CThumbnailDoc& layout, bool topBottom);
// "Show File and Test name" and "Centering images" (the layout's own options).
void ToggleLayoutTitles(CThumbnailDoc& layout);
void ToggleLayoutCentring(CThumbnailDoc& layout);
// The player's seek: every pane to the time of the position at the layout's
// rate; false when the synchronisation failed.
bool SeekPanes(CThumbnailDoc& layout, const BlockFrame& position);
// A video export needs synchronised play.
bool CanExportVideo(const CThumbnailDoc& layout);
