#pragma once

// Reads the frames a tracking run needs next on a thread of its own while the
// run matches the frame it has, so that a run costs about as much as the
// slower of reading and matching instead of both added up. Every read goes
// through that one thread, as a frame source serves one thread at a time.
//
// The thread follows the run's order of frames by itself and keeps up to
// `depth` frames read ahead, so it does not wait for the run to ask. Each
// side sleeps on a condition only when it is short: the run when no frame
// is read yet, the thread when the depth is full.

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
    TrackFrameAhead(TrackFrameSource& source, After after, size_t depth = 2);
    // Waits for a read under way, one frame's at most.
    ~TrackFrameAhead();
    TrackFrameAhead(const TrackFrameAhead&) = delete;
    TrackFrameAhead& operator=(const TrackFrameAhead&) = delete;

    // Frame `index` (null when it cannot be read): the one read ahead when
    // the run takes its frames in order, else read now, the thread then
    // going on from there.
    QImage Take(int32_t index);

private:
    struct Read {
        int32_t index = 0;
        QImage frame;
    };
    void Run();

    TrackFrameSource& source_;
    const After after_;
    const size_t depth_;
    std::mutex lock_;
    // The thread: room for a frame, a new place to read from, or the end.
    std::condition_variable readerWake_;
    // Take: a frame read.
    std::condition_variable taken_;
    // The frames read ahead, in the run's order.
    std::deque<Read> ready_;
    // The frame the thread reads next; none once the run's order ends.
    std::optional<int32_t> next_;
    // The frame the thread is reading.
    std::optional<int32_t> reading_;
    // Bumped when Take starts the thread over elsewhere, so a read under way
    // from before is dropped.
    uint64_t restarts_ = 0;
    bool quit_ = false;
    std::thread thread_;
};
