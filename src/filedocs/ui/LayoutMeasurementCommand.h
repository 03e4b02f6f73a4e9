#pragma once

// Tools > Measurement in the layout window: the measurement dialog over the
// document of the layout's first pane, made once and kept by the frame;
// while it shows, the view's left-button clicks and drags on pane 0's image
// go to it, and the cursor position is shown in its pages. The command and
// its menu item are enabled, and the camera control bar's "Measurement"
// button is shown, only while the layout shows one pane.

class CThumbnailChildFrame;

void MapLayoutMeasurementCommand(CThumbnailChildFrame& frame);
