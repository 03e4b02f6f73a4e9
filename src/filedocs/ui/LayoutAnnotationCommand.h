#pragma once

// Tools > Annotation (Ctrl+Shift+A) in the layout window: the annotation
// editor for a new annotation, which after OK is added on top of the chosen
// pane's overlay list, or of every pane's.

#include "platform/app/CommandTarget.h"

#include <functional>

class CThumbnailDoc;
class QWidget;

// Maps the command and its update rule on the frame; `redraw` shows the
// layout again after an annotation was added.
void MapLayoutAnnotationCommand(ui::CommandTarget& frame, CThumbnailDoc& layout, QWidget* parent,
                                std::function<void()> redraw);
