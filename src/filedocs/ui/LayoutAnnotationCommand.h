#pragma once

// Tools > Annotation (Ctrl+Shift+A) in the layout window: the annotation
// editor for a new annotation, which after OK is added on top of the chosen
// pane's overlay list, or of every pane's. The same editor opens on an
// existing annotation box, which OK changes in place.

#include "platform/app/CommandTarget.h"

#include <functional>

class CThumbnailDoc;
class QWidget;
struct LayoutOverlayTarget;

// Maps the command and its update rule on the frame; `redraw` shows the
// layout again after an annotation was added.
void MapLayoutAnnotationCommand(ui::CommandTarget& frame, CThumbnailDoc& layout, QWidget* parent,
                                std::function<void()> redraw);

// The editor on the target's annotation box: its pane and "Related to file"
// fixed, its place and size too when the box may not be resized. True when
// OK changed the box (still there after the dialog); Cancel leaves it.
bool EditAnnotation(CThumbnailDoc& layout, const LayoutOverlayTarget& target, QWidget* parent);
