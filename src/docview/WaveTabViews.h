#pragma once

// Every open wave tab view (the documents' graph panes), so that a change of
// the wave display settings reaches all of them. User-interface thread only.

#include <functional>

class CBNLightDoc;
class WaveTabPort;

// The documents' SetWaveTabView keeps the list.
void ForEachWaveTabView(const std::function<void(WaveTabPort&)>& apply);
// Every open wave window takes the cursor style and the legend switch.
void UpdateEnableGraph(int cursorStyle, bool legend);
