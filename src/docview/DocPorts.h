#pragma once

// What a document reaches beyond itself, as small interfaces without toolkit
// types: the wave data sets it shows, its wave tab view, its child frame's
// graph pane and its player. The subsystems that own those objects implement
// the interfaces; tests implement fakes.

#include "docview/BlockFrame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CBNLightDoc;

// One loaded wave file, shared by every document that shows it. Ownership is
// shared: a document, its player and the graph views each hold a reference,
// so a set is freed only when the last of them lets go, never under a player
// that is reading it. Attach and Detach only keep the set's list of documents
// (for its change notices).
class DocWaveData {
public:
    virtual ~DocWaveData() = default;
    virtual void Attach(CBNLightDoc* doc) = 0;
    virtual void Detach(CBNLightDoc* doc) = 0;
    virtual bool LoadFile(const std::string& path, bool convert) = 0;
    virtual std::string GetPathName() const = 0;
    virtual std::string GetHeaderText() const = 0;
    virtual void ShiftOffsetTime(double milliseconds) = 0;
    virtual void ResetOffset() = 0;
    virtual int GetChannelCount() const = 0;
    // Sampling rate and sample range of a channel; false when it has none.
    virtual bool GetChannelTiming(int channel, int32_t& sampleRate, int64_t& firstSample,
                                  int64_t& lastSample) const = 0;
    virtual void SetChannelName(int channel, const std::string& name) = 0;
};

using WaveDataPtr = std::shared_ptr<DocWaveData>;

// Makes empty wave data sets; set by the wave subsystem.
class WaveDataFactory {
public:
    virtual ~WaveDataFactory() = default;
    virtual WaveDataPtr Create() = 0;
};

// The document's wave tab view (graph and list of its wave data).
class WaveTabPort {
public:
    virtual ~WaveTabPort() = default;
    virtual void ClearViews() = 0;
    virtual void RefreshParts(int flags) = 0;
    virtual void PlayStarted() = 0;
    virtual void PlayEnded() = 0;
    virtual void ReinitWave() = 0;
    virtual void UpdateGraphDoc() = 0;
    // The graph cursor's time in ms; false when there is none.
    virtual bool GetCursorTime(double& milliseconds) const = 0;
};

// The graph pane of the document's child frame.
class GraphFramePort {
public:
    virtual ~GraphFramePort() = default;
    virtual void UpdateGraphWnd(bool show) = 0;
    virtual void SetGraphData(const std::vector<WaveDataPtr>& sets) = 0;
    virtual void RestoreGraphPaneSizes() = 0;
    // Notices that the user must see (a wave file that would not load).
    virtual void ShowLoadFailure(const std::string& path) = 0;
};

// The document's player thread. Requests are queued; the player runs them in
// posting order.
class DocPlayer {
public:
    virtual ~DocPlayer() = default;
    virtual void PostRequest(int messageId, void* argument) = 0;
    // Posts a stop and returns once the player confirmed it.
    virtual void StopAndWait() = 0;
    // Ends the player thread and joins it.
    virtual void Quit() = 0;
};

// Starts a player for a document; set by the playback subsystem.
class DocPlayerFactory {
public:
    virtual ~DocPlayerFactory() = default;
    virtual std::unique_ptr<DocPlayer> Start(CBNLightDoc& doc) = 0;
};
