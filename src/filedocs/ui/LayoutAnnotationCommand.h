#pragma once

// Tools > Annotation (Ctrl+Shift+A) in the layout window: the annotation
// editor for a new annotation, which after OK is added on top of the chosen
// pane's overlay list, or of every pane's.

#include "platform/app/CommandTarget.h"

#include <functional>

class CThumbnailDoc;
class QWidget;
struct AnnotationItem;

// Maps the command and its update rule on the frame; `redraw` shows the
// layout again after an annotation was added.
void MapLayoutAnnotationCommand(ui::CommandTarget& frame, CThumbnailDoc& layout, QWidget* parent,
                                std::function<void()> redraw);
// The new annotation's overlays, one per pane it goes to (all shown panes
// for destination -1), under the layout's picture lock; false when none was
// added (a line or an arrow, or a pane that is not shown).
bool AddLayoutAnnotation(CThumbnailDoc& layout, const AnnotationItem& item);
