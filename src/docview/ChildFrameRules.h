#pragma once

// The rules a document's child frame applies to the main frame's bars and to
// the command items, without a widget: which commands a document's state
// allows, how the graph pane stands beside the image for a graph division,
// what an activation change feeds the bars, and which typed positions and
// zoom values the frame takes.

#include "foundation/BlockFrame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The document state the enabling rules look at; `present` false for no
// document.
struct DocEnableState {
    bool present = false;
    bool playing = false;
    bool opened = false;
    bool noImageData = false;
};

// What a rule says: the item's enable state (empty: left as it is) and the
// rule's answer to its caller.
struct EnableAnswer {
    std::optional<bool> enable;
    bool result = true;
    friend bool operator==(const EnableAnswer&, const EnableAnswer&) = default;
};

// Commands on the active document: refused while it plays, before it is
// opened and without image data; no document leaves the item alone.
EnableAnswer CanEnableCommandRule(const DocEnableState& doc);
// Commands on a layout pane's document, also refused while that half of
// the split bar plays (panes 0 and 1 only).
EnableAnswer CanEnablePaneCommandRule(const DocEnableState& paneDoc, int pane, bool halfPlaying);
// Navigation in a pane: an empty pane allows it, else an opened document
// with image data.
EnableAnswer EnablePaneNavigationRule(const DocEnableState& paneDoc);
// Allowed without a document, else for an opened document with image data.
EnableAnswer EnableIfNotEmptyRule(const DocEnableState& doc);

// Where the graph pane stands: below the image (rows) or right of it
// (columns). Divisions 0 and 2 are rows, 1 and 3 columns, 4 (both) rows;
// any other value keeps the panes as they are.
enum class GraphSplit { Below, Right };
std::optional<GraphSplit> GraphSplitOf(int division);

// Slider value 8 for a document kind: 0 for the single-picture and movie
// kinds, 200 for the recordings and the rest.
int SliderParam8ForKind(int kind);

// What an activation change tells the bars: the document's active flag,
// and whether the bars get the document (true) or are emptied.
struct ActivationFeed {
    int isActive = 0;
    bool barsActive = false;
    // Copy the wave channel and the graph division into the application.
    bool takeWaveSettings = false;
    friend bool operator==(const ActivationFeed&, const ActivationFeed&) = default;
};
ActivationFeed FeedForActivation(bool activate, bool opened, bool hasWaveData);

// Typed positions the frame applies: the current frame within its block and
// the recording, the start no later than the end and the end no earlier
// than the start.
bool AcceptsCurrent(const BlockFrame& p, bool inBlock, const BlockFrame& first, const BlockFrame& last);
bool AcceptsStart(const BlockFrame& p, const BlockFrame& first, const BlockFrame& end);
bool AcceptsEnd(const BlockFrame& p, const BlockFrame& start, const BlockFrame& last);

// The zoom percentage of a ratio (integer division); 0 for a zero denominator.
int ZoomPercent(int numerator, int denominator);
// A typed percentage: the text's leading decimal integer.
int ParseZoomPercent(const std::string& text);

// Control ids of the main frame's bars that an activation change switches.
namespace BarIds {
// Playback toolbar.
inline constexpr int kCurFrame = 1015, kStartFrame = 1107, kEndFrame = 1105;
inline constexpr int kCurBlock = 1233, kStartBlock = 1234, kEndBlock = 1235;
inline constexpr int kZoomEdit = 1032, kZoomSpin = 1050, kPlayRate = 1295, kPlayState = 1199;
// The hand, zoom and full-screen tools are kCmdHandTool, kCmdZoomTool and
// kCmdFullScreen (FrameCommandIds.h).
inline constexpr int kThirdTool = 1047;
inline constexpr int kNoHandler = 1012, kCutOut = 1204, kCamView = 1023;
// Split bar edits, left then right.
inline constexpr std::array<int, 6> kSplitEdits = {2551, 2553, 2555, 2571, 2573, 2575};
// Camera-selector bar.
inline constexpr std::array<int, 7> kCamCtrlSwitched = {1023, 1026, 1020, 1021, 2090, 2091, 2087};
inline constexpr std::array<int, 3> kCamCtrlRate = {32825, 1580, 1579};
// Enter commits these edits, in this order: the playback toolbar's (or the
// split bar's), then the camera-selector bar's.
inline constexpr std::array<int, 11> kEnterEdits = {1032, 1023, 1107, 1105, 1015, 2551, 2553, 2555, 2571, 2573, 2575};
inline constexpr std::array<int, 3> kEnterCamEdits = {1026, 1020, 1021};
// Disabled on the playback toolbar while a document is active.
inline constexpr std::array<int, 5> kActiveDisabled = {1087, 1026, 1020, 1021, 1204};
// Disabled on the playback toolbar when the bars are emptied.
inline constexpr std::array<int, 11> kEmptyDisabled = {1045, 1032, 1047, 1046, 1050, 32973,
                                                       1023, 1026, 1020, 1021, 1204};
} // namespace BarIds
