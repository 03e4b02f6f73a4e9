#pragma once

// What the playback bar's commands and the split bar's share: the play
// buttons' icons, whether a document plays or loops, and the main window's
// Close item, greyed while a document plays.

#include "docview/BNLightDoc.h"

inline constexpr int kIconPlayIdle = 199;
inline constexpr int kIconReverseIdle = 209;
inline constexpr int kIconPlayRunning = 215;
inline constexpr int kIconReverseRunning = 216;
inline constexpr int kIconLoopRunning = 1349;
inline constexpr int kIconLoopPlayback = 1106;

inline bool Loops(const CBNLightDoc* doc)
{
    return doc && doc->PlaybackSnapshot()->loopPlay != 0;
}

inline bool Plays(const CBNLightDoc* doc)
{
    return doc && doc->PlaybackSnapshot()->playing != 0;
}

inline void EnableMainClose(const CBNLightDoc* doc, bool enable)
{
    if (MainWindowPort* window = doc ? doc->FramePorts().window : nullptr)
        window->EnableSysMenuClose(enable);
}
