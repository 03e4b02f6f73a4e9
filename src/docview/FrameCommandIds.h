#pragma once

// Command ids of the document window's playback bar buttons, which its
// child frame handles.

#include <cstdint>

enum PlaybackCommand : uint32_t {
    kCmdJumpToStart = 1033,
    kCmdStepBackward = 1035,
    kCmdStopPlaying = 1036,
    kCmdPlay = 1037,
    kCmdStepForward = 1038,
    kCmdJumpToEnd = 1039,
    kCmdJumpToMark = 1044,
    kCmdSetStart = 1111,
    kCmdReversePlay = 1112,
    kCmdSetEnd = 1113,
};
