#pragma once

// File > Snapshot in the layout window: the layout's picture, with the graph
// pane joined below when the options ask for it and it is shown, saved at
// once into the options' snapshot folder under a new time-stamped name in
// the options' format; the folder opens afterwards when asked.

class CThumbnailChildFrame;

void RunLayoutSnapshot(CThumbnailChildFrame& frame);
