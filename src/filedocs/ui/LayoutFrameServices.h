#pragma once

// What the layout window asks of the program around it: the T=0 dispatch of
// the pane documents, closing a pane's recording out of its test, and the
// snapshot page of the options. An empty service does nothing (no snapshot
// options: the snapshot does nothing).

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CBNLightDoc;

struct LayoutSnapshotOptions {
    std::string folder;
    int format = 0; // 0 BMP, 1 JPEG, 2 TIFF, 3 PNG
    bool includeGraph = true;
    bool openFolder = false;
};

struct LayoutFrameServices {
    // T=0 at each document's current position (set), or reset, for its
    // current block: every document or, when one refuses (and says why),
    // none. True when they took it.
    std::function<bool(const std::vector<CBNLightDoc*>& docs, bool set)> t0;
    // The recording shown in the pane leaves its test (the layout is laid
    // out again, or everything closes with the last one).
    std::function<void(int pane)> closePaneFile;
    std::function<std::optional<LayoutSnapshotOptions>()> snapshotOptions;
};
