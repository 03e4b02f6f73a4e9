#pragma once

// An annotation box's item as the box is drawn now: its key's destination,
// binding and type, with place, size, angle, text and look taken from the
// box itself (a drag or a macro may have changed them since it was made).
// Defined beside AnnotationItem::FromOverlay, whose field reading it shares.

#include "overlay/AnnotationItem.h"

AnnotationItem AnnotationItemAsShown(const COverlayRect& overlay);
