#pragma once

// Automatic tracking of a document's track points by template matching: from
// the shown frame forward to the end of the range, back to the start frame,
// backward to the range's first frame, and back to the start frame.
//
// The run happens on a worker, a job on the executor. The worker reads
// frames through a frame source (side-effect-free reads of the document),
// on further lanes where the source gives more readers, each frame matched
// in turn by the lane that read it, and tracks copies of the track records
// that it owns for the run; it never touches the point list, the document's
// position or a window. It reports through a poster (progress, a frame to
// show, a question, the end); the UI thread answers through FrameShown and
// Answer, moves the shown frame itself, and on the end calls Finish, which
// puts the tracked records back into the list. Every wait of the worker is
// bounded or ends on a stop request, so a stop always ends the run within
// one frame.

#include "overlay/IMTrackList.h"
#include "overlay/TrackFrameSource.h"
#include "outside/track/TemplateMatcher.h"
#include "platform/win/ExecutorJob.h"

#include <QImage>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class MeasureDocument;

// Frame indexes of a run: the range [first, last] and the start frame.
struct TrackRange {
    int32_t first = 0;
    int32_t last = 0;
    int32_t start = 0;
};

struct TrackPointPosition {
    int32_t id = 0;
    double x = 0.0;
    double y = 0.0;
    bool valid = false;
};

struct TrackEvent {
    enum Kind { Progress, ShowFrame, LowCorrelation, Finished };
    Kind kind = Progress;
    // The frame tracked (Progress, ShowFrame) or to show at the end (Finished).
    int32_t frame = 0;
    int32_t processed = 0;
    int32_t total = 0;
    // ShowFrame: where the points are in that frame.
    std::vector<TrackPointPosition> positions;
    // LowCorrelation: the point and both figures in percent, truncated.
    std::string pointName;
    int32_t correlationPercent = 0;
    int32_t thresholdPercent = 0;
};

class AutoTracker {
public:
    // `post` is called on the worker (in Start for a run whose worker cannot
    // start) and must only hand the event on.
    using Poster = std::function<void(TrackEvent)>;
    // The worker and its further lanes run on `executor`.
    AutoTracker(IMTrackList& list, const MeasureDocument& document, Poster post,
                win::Executor& executor = win::Executor::Shared());
    // Stops a run and waits for its worker, which ends at its next poll.
    ~AutoTracker();
    AutoTracker(const AutoTracker&) = delete;
    AutoTracker& operator=(const AutoTracker&) = delete;

    // Before a run of point p (-1: all). `inform` shows "There is no track
    // points."; `ask` asks to retry a tracked point (true: Yes, which clears
    // its tracked flag). True when some considered track point is untracked.
    bool CanStart(int p, const std::function<void(const std::string&)>& inform,
                  const std::function<bool(const std::string&)>& ask);
    // Starts the worker over the range; false while a run is going on or for
    // a range that does not hold its start frame. A worker that cannot start
    // ends the run at once as one stopped before its first frame: its
    // Finished event is posted from here and nothing is tracked.
    bool Start(int p, const TrackRange& range, std::shared_ptr<TrackFrameSource> frames);
    bool IsRunning() const { return running_.load(); }
    // "Interruption" or a closing layout: the worker ends at its next poll.
    void RequestStop();
    bool IsStopRequested() const { return stop_.load(); }
    // "Update image view": whether the worker asks for each frame to be shown.
    void SetShowFrames(bool show) { showFrames_.store(show); }
    // The UI showed the frame of the last ShowFrame.
    void FrameShown();
    // The answer to the last LowCorrelation question (true: cancel tracking).
    void Answer(bool cancel);
    // After the Finished event: waits for the worker's end (it has posted its
    // last event) and puts the tracked records into the list.
    void Finish();

    // Deletes the results of point p (-1: all) and starts them again from
    // the shown frame: clears `tracked`, one empty slot per frame, the shown
    // frame's result at the point, a template cut from `currentFrame`.
    void ClearResults(int p, const QImage& currentFrame);
    // Every track point takes the result of the document's shown frame.
    void ApplyCurrentFrame();

    // How long the worker waits for a frame to be shown before going on.
    std::chrono::milliseconds showTimeout{10000};

private:
    struct Job;
    void Worker(Job& job);
    int TrackFrame(Job& job, int32_t index, const QImage& frame);
    bool WaitFor(std::atomic<bool>& flag, std::chrono::milliseconds limit);
    std::vector<int> Considered(int p) const;

    IMTrackList& list_;
    const MeasureDocument& document_;
    Poster post_;
    win::Executor& executor_;
    std::unique_ptr<Job> job_;
    win::ExecutorJob worker_;
    std::atomic<bool> running_{false};
    std::atomic<bool> stop_{false};
    std::atomic<bool> showFrames_{true};
    std::atomic<bool> frameShown_{true};
    std::atomic<bool> answered_{true};
    std::atomic<bool> cancelAnswer_{false};
    std::mutex waitLock_;
    std::condition_variable wake_;
};
