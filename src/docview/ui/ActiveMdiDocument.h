#pragma once

// The document of the main window's active child frame, which the main
// window's commands act on; null with no child frame or one of no recording.

class CBNLightDoc;

namespace ui {
class MainFrameBase;
}

CBNLightDoc* GetActiveMdiDocument(const ui::MainFrameBase& frame);
