// The chip display of an SDK-v5 document: the preset the document takes
// from its camera.

#include "camera/docs/CSarnV5Doc.h"

// The document takes the camera's chip selection as its own.
void CSarnV5Doc::ApplyChipPreset() { RefreshChipSelection(); }
