#pragma once

// The camera views' context menu (menu 473) as data, when it may open, and
// which of its display items carry a check mark.

#include "docview/DocContextMenu.h"
#include "docview/CameraMenuCommandIds.h"

#include <cstdint>
#include <set>
#include <string>

// Popups of menu 473 by position; only "Image" (1) belongs to the camera
// views, the others are empty here.
inline constexpr int kCameraImagePopup = 1;
// ---- the BZ8 views' popup: "1st" and "2nd", then the "Image" items ----
inline constexpr int kBz8LiveImagePopup = 3;
// ---- the BZ5 head models' popup: the "Image" items, then "Split Display" ----
inline constexpr int kBz5LiveImagePopup = 2;
PopupMenu CameraViewPopup(int index);

// No menu while the right button ends a zoom-rectangle selection (tool
// mode 1), while the host plays the document, or outside VIEW, ARM, REC,
// READY and PAUSE.
bool CameraContextMenuAllowed(int toolMode, bool hostPlaying, const std::string& status);

// The items checked for the document's exposure display mode (0 original,
// 1 over exposure, 2 exposure colour), its composite display and its
// composite fit direction.
std::set<uint32_t> CameraContextMenuChecks(int exposureMode, bool compositeOn, bool fitHeight);
