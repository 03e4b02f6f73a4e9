#pragma once

// What the wave panes share: the display entry naming a data set and how its
// x axis reads, the kinds of the blocks, and whether a pane follows its
// document's position.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class WaveDataSet;

namespace wave {

// 0 sample numbers are frame numbers; 1 time axis; 2 camera-synchronised
// (times from the pulse channel); 3 externally clocked, shifted by the
// document's wave time offset.
struct DisplayEntry {
    std::shared_ptr<WaveDataSet> set;
    int32_t kind = 0;
    uint32_t frameColour = 0; // COLORREF, 0 when not given
};

// One kind per data block of every set, in order; false without blocks.
bool ComputeDisplayKinds(const std::vector<std::shared_ptr<WaveDataSet>>& sets, std::vector<int32_t>& kinds);

// Externally clocked data (the first entry of kind 3) is placed on the
// document's time once: every block whose offset is unchanged is moved
// `seconds(largest rate so far)` earlier, to the nearest sample; an answer
// of -10 or less means the document cannot tell, and nothing moves.
void PlaceExternallyClocked(const std::vector<DisplayEntry>& entries,
                            const std::function<double(int32_t rate)>& seconds);

// The state of the document a pane shows, as far as following it goes.
struct FollowState {
    bool hasDocument = false;
    int32_t documentKind = 0;
    bool cameraReadyPlayOrLoop = false; // kind 9
    bool cameraPlayOrLoop = false;      // kind 18
};
bool FollowsDocumentPosition(const FollowState& state, bool playing);

} // namespace wave
