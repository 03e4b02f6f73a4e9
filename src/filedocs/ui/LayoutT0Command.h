#pragma once

// T=0 in the layout window: the playback bar's "SetT=0", Control > "T=0
// Setting" and "T=0 Reset" over every pane document, and the two-half bar's
// "SetT=0" of pane 0 or 1. Each pane document goes through the program's
// T=0 dispatch; then the layout's time axis is made again and the layout
// goes to T=0 (in independent play the halves follow the first pane).

class CThumbnailChildFrame;

void MapLayoutT0Commands(CThumbnailChildFrame& frame);
