#pragma once

// The controls of the playback bars by id: the single playback toolbar and
// the two halves of the two-pane toolbar have the same navigation controls
// under their own ids, and post their own messages to themselves.

#include "docview/FrameCommandIds.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct IconButton {
    int id;
    int icon;
};

struct PlaybarControlIds {
    int slider;
    int curBlock, startBlock, endBlock;
    int curEdit, startEdit, endEdit;
    int playRate;
    int playState;
    std::array<int, 3> unitLabels;
    // Messages the bar posts to itself: select an edit's text, then the
    // slider's position, selection start and end changes, then a
    // document's frame change.
    uint32_t messageBase;
    uint32_t SelectEditText() const { return messageBase; }
    uint32_t PositionChanged() const { return messageBase + 1; }
    uint32_t SelStartChanged() const { return messageBase + 2; }
    uint32_t SelEndChanged() const { return messageBase + 3; }
    uint32_t DocFrameChanged() const { return messageBase + 4; }
};

inline constexpr PlaybarControlIds kMainBarIds{1084, 1233, 1234, 1235, 1015, 1107, 1105, 1295, 1199,
                                               {1529, 1530, 1531}, 0x0600};
inline constexpr PlaybarControlIds kLeftHalfIds{2559, 2550, 2552, 2554, 2551, 2553, 2555, 2556, 2578,
                                                {2580, 2582, 2584}, 0x0800};
inline constexpr PlaybarControlIds kRightHalfIds{2569, 2570, 2572, 2574, 2571, 2573, 2575, 2576, 1200,
                                                 {1532, 1533, 1534}, 0x0820};

// The playback toolbar's transport and tool buttons with their icons.
inline constexpr std::array<IconButton, 15> kMainBarButtons{{{1033, 203}, {1035, 189}, {1036, 198}, {1037, 199},
                                                            {1038, 197}, {1039, 194}, {1042, 206}, {1044, 205},
                                                            {1111, 211}, {1113, 210}, {1046, 208}, {1204, 287},
                                                            {1045, 196}, {1088, 193}, {32973, 407}}};
// Commands the long-press step buttons send: press, release.
inline constexpr std::array<int, 3> kStepBackCommands{kCmdStepBackward, kCmdStepBackwardPress, kCmdStepBackwardRelease};
inline constexpr std::array<int, 3> kStepForwardCommands{kCmdStepForward, kCmdStepForwardPress, kCmdStepForwardRelease};

// The commands of the two-pane toolbar's halves, left then right.
inline constexpr uint32_t kCmdLeftJumpToStart = 2541, kCmdLeftStepBackward = 2543, kCmdLeftStop = 2545,
                          kCmdLeftPlay = 2546, kCmdLeftStepForward = 2547, kCmdLeftJumpToEnd = 2548,
                          kCmdLeftJumpToMark = 2549, kCmdLeftSetStart = 2557, kCmdLeftSetEnd = 2558,
                          kCmdLeftReversePlay = 2590, kCmdLeftLoopSwitch = 2594, kCmdLeftPlayback = 2596,
                          kCmdLeftLoopPlayback = 2598;
inline constexpr uint32_t kCmdRightJumpToStart = 2560, kCmdRightStepBackward = 2561, kCmdRightStop = 2562,
                          kCmdRightPlay = 2563, kCmdRightStepForward = 2564, kCmdRightJumpToEnd = 2565,
                          kCmdRightJumpToMark = 2567, kCmdRightSetStart = 2568, kCmdRightSetEnd = 2577,
                          kCmdRightReversePlay = 2591, kCmdRightLoopSwitch = 2595, kCmdRightPlayback = 2597,
                          kCmdRightLoopPlayback = 2599;

// One half of the two-pane toolbar: its buttons, and the long-press step
// buttons with their commands (button, press, release).
struct SplitHalfButtons {
    std::array<IconButton, 9> buttons; // jump start, back, stop, play, forward, jump end, trigger, set start, set end
    int setT0;
    std::array<int, 3> stepBack;
    std::array<int, 3> stepForward;
};
inline constexpr SplitHalfButtons kLeftHalfButtons{
    {{{kCmdLeftJumpToStart, 203},
      {kCmdLeftStepBackward, 189},
      {kCmdLeftStop, 198},
      {kCmdLeftPlay, 199},
      {kCmdLeftStepForward, 197},
      {kCmdLeftJumpToEnd, 194},
      {kCmdLeftJumpToMark, 205},
      {kCmdLeftSetStart, 211},
      {kCmdLeftSetEnd, 210}}},
    2660,
    {kCmdLeftStepBackward, 2579, 2583},
    {kCmdLeftStepForward, 2581, 2585}};
inline constexpr SplitHalfButtons kRightHalfButtons{
    {{{kCmdRightJumpToStart, 203},
      {kCmdRightStepBackward, 189},
      {kCmdRightStop, 198},
      {kCmdRightPlay, 199},
      {kCmdRightStepForward, 197},
      {kCmdRightJumpToEnd, 194},
      {kCmdRightJumpToMark, 205},
      {kCmdRightSetStart, 211},
      {kCmdRightSetEnd, 210}}},
    2661,
    {kCmdRightStepBackward, 2586, 2588},
    {kCmdRightStepForward, 2587, 2589}};

// The rate item a half of the two-pane toolbar selects after its list is
// filled; -1 when the list does not hold it.
int SplitBarInitialRate(const std::vector<std::string>& labels);

// A half's frame offset for the first position of its slider range.
inline int32_t SplitBarFrameOffset(int32_t firstFrame)
{
    return -firstFrame;
}
