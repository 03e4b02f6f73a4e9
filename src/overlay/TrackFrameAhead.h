#pragma once

// Reads the frames a tracking run needs next on a thread of its own while the
// run matches the frame it has, so that a run costs about as much as the
// slower of reading and matching instead of both added up. Every read goes
// through that one thread, as a frame source serves one thread at a time.
//
// The thread follows the run's order of frames by itself and keeps up to
// `depth` frames read ahead, so it does not wait for the run to ask. Each
// side sleeps on a condition only when it is short: the run when no frame
// is read yet, the thread when the depth is full. A run that has caught up
// is woken once `batch` frames are ready (or the order ends, or a frame
// could not be read), not for every frame: each wake-up costs the reading
// thread, which sets the pace, a call into the system, and on a busy
// machine the woken side waits for a processor besides.

#include "overlay/TrackFrameSource.h"

#include <QImage>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class TrackFrameAhead {
public:
    // The frame the run takes after frame i; none after its last.
    using After = std::function<std::optional<int32_t>(int32_t)>;
    TrackFrameAhead(TrackFrameSource& source, After after, size_t depth = 2, size_t batch = 1);
    // Waits for a read under way, one frame's at most.
    ~TrackFrameAhead();
    TrackFrameAhead(const TrackFrameAhead&) = delete;
    TrackFrameAhead& operator=(const TrackFrameAhead&) = delete;

    // Frame `index` (null when it cannot be read): the one read ahead when
    // the run takes its frames in order, else read now, the thread then
    // going on from there.
    QImage Take(int32_t index);
    // A frame the run is done with, let go by the thread right before its
    // next read (the latest given back first), so that the read gets that
    // memory back while it is still in the cache. Let go of at once, frames
    // read together leave the allocator free memory enough to hand back to
    // the system, and the next reads pay for fresh pages.
    void GiveBack(QImage frame);

private:
    struct Read {
        int32_t index = 0;
        QImage frame;
    };
    void Run();

    TrackFrameSource& source_;
    const After after_;
    const size_t depth_;
    const size_t batch_;
    std::mutex lock_;
    // The thread: room for a frame, a new place to read from, or the end.
    std::condition_variable readerWake_;
    // Take: a frame read.
    std::condition_variable taken_;
    // The frames read ahead, in the run's order.
    std::deque<Read> ready_;
    // Frames given back, let go of one per read.
    std::deque<QImage> spent_;
    // The frame the thread reads next; none once the run's order ends.
    std::optional<int32_t> next_;
    // The frame the thread is reading.
    std::optional<int32_t> reading_;
    // Frames Take waits for before it is woken; 0 while it does not wait.
    size_t wanted_ = 0;
    // Bumped when Take starts the thread over elsewhere, so a read under way
    // from before is dropped.
    uint64_t restarts_ = 0;
    bool quit_ = false;
    std::thread thread_;
};
