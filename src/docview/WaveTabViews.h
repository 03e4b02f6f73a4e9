#pragma once

// Every open wave tab view (the documents' graph panes), so that a change of
// the wave display settings reaches all of them. User-interface thread only.

class CBNLightDoc;
class WaveTabPort;

// What a wave tab view does when the application's wave settings are
// applied again: the cursor style and the legend, and the charts' x axis as
// the document's frame-counter mode (0 frame numbers, else times) asks.
class WaveGraphSettingsPort {
public:
    virtual ~WaveGraphSettingsPort() = default;
    virtual void UpdateEnableGraph(int counterMode, int cursorStyle, bool legend) = 0;
};

// Every open wave window takes the cursor style and the legend switch, its
// x axis as its document's frame-counter mode asks.
void UpdateEnableGraph(int cursorStyle, bool legend);
