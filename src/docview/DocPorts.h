#pragma once

// What a document reaches beyond itself, as small interfaces without toolkit
// types: the wave data sets it shows, its wave tab view, its child frame's
// graph pane, its player, and the main frame's parts it uses. The subsystems
// that own those objects implement the interfaces; tests implement fakes.

#include "foundation/BlockFrame.h"
#include "docview/DocContextMenu.h"
#include "platform/app/MessageTarget.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CBNLightDoc;
class SBILIST;

// Told the share of a job done (0 to 1); answers false when the job is to
// stop.
using JobProgress = std::function<bool(double done)>;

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
    bool LoadFile(const std::string& path, bool convert) { return LoadFile(path, convert, {}); }
    // Tells its progress; when that answers false the load stops and fails
    // with the set as it was. May run on a worker thread: a set is loaded
    // before anyone else holds it.
    virtual bool LoadFile(const std::string& path, bool convert, const JobProgress& progress) = 0;
    virtual std::string GetPathName() const = 0;
    virtual std::string GetHeaderText() const = 0;
    virtual void ShiftOffsetTime(double milliseconds) = 0;
    virtual void ResetOffset() = 0;
    virtual int GetChannelCount() const = 0;
    // Sampling rate and sample range of a channel; false when it has none.
    virtual bool GetChannelTiming(int channel, int32_t& sampleRate, int64_t& firstSample,
                                  int64_t& lastSample) const = 0;
    virtual void SetChannelName(int channel, const std::string& name) = 0;
    // The set's own output name for a recording's path (a free name beside
    // it); empty where the set gives none.
    virtual std::string MakeUniqueFileName(const std::string&) const { return {}; }
    // Writes the set, whole or the time range (seconds); false on failure.
    virtual bool SaveFile(const std::string&, bool /*range*/, double /*from*/, double /*to*/) { return false; }
    // Why the last LoadFile failed, naming the file; empty when it did not.
    virtual std::string LoadError() const { return {}; }
    // Whether a conversion of the document writes the set's rows beside its
    // output (on unless the set's owner turns it off).
    bool IsExportOn() const { return exportOn_.load(); }
    void SetExportOn(bool on) { exportOn_.store(on); }

private:
    std::atomic<bool> exportOn_{true};
};

using WaveDataPtr = std::shared_ptr<DocWaveData>;

// Makes empty wave data sets; set by the wave subsystem.
class WaveDataFactory {
public:
    virtual ~WaveDataFactory() = default;
    virtual WaveDataPtr Create() = 0;
    // Whether an add-in reads the file.
    virtual bool IsReadableWaveFile(const std::string& path) const = 0;
};

// Runs a document's load of a wave file; set by the user interface, which
// runs it on a worker and shows its progress with Cancel once it takes
// longer than a moment. Without one a load runs on the caller's thread.
class WaveLoadRunner {
public:
    enum class Outcome { Loaded, Failed, Cancelled };
    virtual ~WaveLoadRunner() = default;
    // `load` touches no window and stops when its progress answers false.
    virtual Outcome Run(const std::string& path, const std::function<bool(const JobProgress&)>& load) = 0;
};

// The document's wave tab view (graph and list of its wave data).
class WaveTabPort {
public:
    virtual ~WaveTabPort() = default;
    // The sets the panes show, the first one's comment in the comment pane.
    virtual void SetWaveData(const std::vector<WaveDataPtr>&) {}
    virtual void ClearViews() = 0;
    virtual void RefreshParts(int flags) = 0;
    virtual void PlayStarted() = 0;
    virtual void PlayEnded() = 0;
    virtual void ReinitWave() = 0;
    virtual void UpdateGraphDoc() = 0;
    // The panes follow the document's position and the graph re-plots: the
    // data set the document shows has moved under them.
    virtual void RefreshFromDocument() {}
    virtual void SetPositionRedraw(const BlockFrame& position) = 0;
    // The position's sample as both panes' point, whatever the data's time
    // (a camera under EST sync).
    virtual void SetPosition(const BlockFrame& position) = 0;
    // The position quietly, unless it is a camera's echo of a move one of
    // the panes made.
    virtual void SetPositionUnlessLocked(const BlockFrame& position) = 0;
    // The graph cursor's time in ms; false when there is none. Asked on the
    // user-interface thread only: the view calls the document's
    // RefreshWindowValues when its cursor moves, so the player reads the time
    // from the published state.
    virtual bool GetCursorTime(double& milliseconds) const = 0;
    // The time (ms) a step command is about to show: the graph's cursor
    // goes there when the picture arrives.
    virtual void SetPendingTime(double) {}
    // The graph's and the list's cursors go to the time (ms): the frame
    // window tells each time its document shows (the pending time instead,
    // when one is set).
    virtual void SetTime(double) {}
    // What the graph pane's commands ask of the views; times in seconds.
    virtual void ZoomToTimeRange(double /*from*/, double /*to*/) {}
    virtual void ResetZoom() {}
    virtual void SetDragMode(int) {}
    virtual void SetCursorStyle(int) {}
    virtual void SetLegend(bool) {}
    virtual void SetTimeInNanoseconds(bool) {}
    virtual void RecalcFrameTimes() {}
    virtual void PrintGraph() {}
    // The list's rows, all or those of the time range, with the separator.
    virtual bool SaveList(const std::string& /*path*/, char /*separator*/) { return false; }
    virtual bool SaveListRange(const std::string& /*path*/, char /*separator*/, double /*from*/, double /*to*/)
    {
        return false;
    }
};

// The graph pane of the document's child frame.
class GraphFramePort {
public:
    virtual ~GraphFramePort() = default;
    virtual void UpdateGraphWnd(bool show) = 0;
    virtual void SetGraphData(const std::vector<WaveDataPtr>& sets) = 0;
    virtual void RestoreGraphPaneSizes() = 0;
    // The graph display settings dialog for a newly loaded pair of sets.
    virtual void RunGraphDisplaySettings(const std::vector<WaveDataPtr>& pair) = 0;
};

// A position request to the player (a document's Seek): the player shows
// the frame when it lies within the recording, sets `done` and posts
// kMsgPositionShown (DocMessages.h) with the request to `replyTo`, which it
// empties first (the request travels in the reply).
struct SeekRequest {
    BlockFrame position;
    uint64_t requester = 0;
    std::shared_ptr<ui::MessageTarget> replyTo;
    std::atomic<int> done{0};
};

// The document's player thread. Requests are queued; the player runs them in
// posting order. It reads the document's playback state only as published
// values and reaches the windows only by posting to the document's frame
// target.
class DocPlayer {
public:
    virtual ~DocPlayer() = default;
    virtual void PostRequest(int messageId, std::shared_ptr<SeekRequest> request) = 0;
    // True while the player is not playing: before the first play, and once
    // it has carried out a stop. Any thread.
    virtual bool IsStopped() const = 0;
    // Queues a stop behind every request before it and waits until the
    // player has carried it out; false when it has not within the limit.
    // The player never waits for the user-interface thread, so that thread
    // may block here.
    virtual bool Stop(uint32_t timeoutMs) = 0;
    // Cancels a frame read the player waits in (win/StopToken.h), and every
    // later one: for a player about to quit. Any thread.
    virtual void CancelReads() {}
    // Ends the player thread and joins it, cancelling a frame read it is
    // stuck in; never waits for the user-interface thread. The document the
    // player uses outlives the join.
    virtual void Quit() = 0;
};

// Starts a player for a document; set by the playback subsystem.
class DocPlayerFactory {
public:
    virtual ~DocPlayerFactory() = default;
    virtual std::unique_ptr<DocPlayer> Start(CBNLightDoc& doc) = 0;
};

// The main frame's parts as a document sees them, one small interface per
// consumer. Whoever creates a document gives it the parts (MainFramePorts);
// a document outside the program's window has none.

// The feeders of the playback bars. They also come from a document's player
// thread: an implementation hands them to the user-interface thread and never
// blocks the caller on it.
class PlaybarFeedPort {
public:
    virtual ~PlaybarFeedPort() = default;
    // The T=0 controls of the bars that carry them, for the document (null
    // clears them) and its play state; the second reaches only visible bars.
    virtual void UpdateT0Bars(CBNLightDoc* doc, int playFlag) = 0;
    virtual void NotifyT0BarsPlayState(CBNLightDoc* doc, int playFlag) = 0;
    virtual void ToolbarSetBlockList(int32_t mode, const SBILIST& list) = 0;
    virtual void ToolbarSetSliderRange(const BlockFrame& first, const BlockFrame& last) = 0;
    virtual void ToolbarSetRange(const BlockFrame& start, const BlockFrame& end) = 0;
    virtual void ToolbarSetPos(const BlockFrame& position) = 0;
    virtual void SetToolbarSliderText(const std::string& text) = 0;
    virtual void ToolbarSetFrameMarks(const std::string& text) = 0;
    // Rate lists of the playback toolbar and both halves of the split bar.
    virtual void SetPlayRateLists(const std::vector<std::string>& labels) = 0;
    // Drop-frame icon kind (0 stopped, 1 playing, 2 dropping frames) of the
    // playback toolbar, and of half 0 or 1 of the split bar.
    virtual void SetPlayStateIcon(int kind) = 0;
    virtual void SetPanePlayStateIcon(int half, int kind) = 0;
    // Greys the playback toolbar's transport buttons, keeping their states
    // in `states`, or gives them back (`restore`). User-interface thread.
    virtual void SetPlayButtonStates(bool /*restore*/, std::vector<bool>& /*states*/) {}
    // As the layout draws: the playback toolbar's position texts again from
    // its slider, its position edits as long as the time display's digits
    // need, and the cameras that refused the 100-ns display told.
    // User-interface thread.
    virtual void ApplyTimeDisplayDigits() {}
};

// What the layout shows. Asked on the user-interface thread only; the main
// frame calls RefreshWindowValues on the documents concerned when one of the
// answers changes.
class LayoutQueryPort {
public:
    virtual ~LayoutQueryPort() = default;
    // The first play flag of a half of the split bar.
    virtual int GetPanePlayFlag(int half) const = 0;
    // 1 while two documents are shown side by side.
    virtual int GetLayoutFlag() const = 0;
    // The document shown in layout pane 0 to 3; null for an empty pane.
    virtual CBNLightDoc* GetPaneDoc(int pane) const = 0;
    // The position half 0 (left) or 1 (right) of the split bar shows; none
    // without the bar.
    virtual std::optional<BlockFrame> GetHalfPosition(int /*half*/) const { return std::nullopt; }
};

// Where a newly opened file document finds its wave data.
class WaveSourcePort {
public:
    virtual ~WaveSourcePort() = default;
    // The wave data set that a newly opened file document receives.
    virtual WaveDataPtr GetCurWaveDataSet() const = 0;
    // Offers the wave files (two or more) and gives the chosen one; false when
    // the user cancels.
    virtual bool SelectWaveFile(const std::vector<std::string>& paths, std::string& chosen) = 0;
};

// The main window itself: its popup menus and its Close.
class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    // Shows the popup menu at a screen point; its commands go to the camera
    // control bar.
    virtual void TrackDocContextMenu(const PopupMenu& menu, int32_t x, int32_t y) = 0;
    // Enables or greys the Close command of the main window.
    virtual void EnableSysMenuClose(bool enable) = 0;
};

// The parts a document is given; each null outside the program's window.
struct MainFramePorts {
    PlaybarFeedPort* playbars = nullptr;
    LayoutQueryPort* layout = nullptr;
    WaveSourcePort* waves = nullptr;
    MainWindowPort* window = nullptr;
};
