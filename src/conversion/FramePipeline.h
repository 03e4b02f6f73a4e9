#pragma once

// The frame work of a conversion spread over threads. Each planned frame is
// read and composed on any worker, each worker through a reader of its own
// that it opens at its first frame; the frames are then numbered in plan
// order (a frame that cannot be read takes no file number) and encoded on
// any worker; the run takes the results back in plan order and commits them
// itself. The thread that takes the results works on queued frames while
// the one it waits for is not done, so it counts as one of the workers.
//
// Every frame belongs to the generation it was submitted in. Restart moves
// to a new generation: what is queued or in work from an older one is
// dropped without being read, numbered or encoded any further. Once the
// run's cancel flag is set no frame is read or encoded any more.

#include "conversion/ConversionSource.h"
#include "conversion/FrameComposite.h"
#include "conversion/FrameWriter.h"

#include "platform/win/Executor.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace conversion {

class FramePipeline {
public:
    struct Entry {
        BlockFrame position;     // the source frame to read
        int32_t frameNumber = 0; // the output frame number it carries
        size_t blockPos = 0;     // the plan block it belongs to
    };

    enum class Outcome {
        Encoded,    // ready for the writer's Commit
        Failed,     // numbered, but could not be encoded; `error` may say why
        Unreadable, // the source had no frame: skipped without a number
        Broken,     // reading or composing threw; `error` holds its text
        Dropped     // cancelled, or submitted before a Restart
    };

    struct Result {
        Outcome outcome = Outcome::Dropped;
        size_t blockPos = 0;
        int32_t frameIndex = -1; // the frame's file number, once numbered
        std::unique_ptr<EncodedFrame> encoded;
        std::string error;
    };

    // `threads` counts the thread that takes the results: threads - 1
    // workers run on the executor. `inFlight`: the most frames submitted and
    // not yet taken, for which frames widened to 24 bits are kept for reuse.
    // Workers that cannot be started leave the frames to those that did.
    FramePipeline(const ConversionSource& source, ConvExBase& composite, const FrameWriter& writer,
                  unsigned threads, size_t inFlight, const std::atomic<bool>& cancelled,
                  win::Executor& executor = win::Executor::Shared());
    ~FramePipeline();
    FramePipeline(const FramePipeline&) = delete;
    FramePipeline& operator=(const FramePipeline&) = delete;

    // Queues the next planned frame; frames are taken back in this order.
    void Submit(const Entry& entry);
    // The result of the oldest frame not yet taken, once it is known.
    Result Take();
    // Drops every frame submitted so far; the frames submitted next are
    // numbered from `nextFrameIndex`.
    void Restart(int32_t nextFrameIndex);

private:
    struct Job {
        uint64_t seq = 0;
        uint64_t generation = 0;
        Entry entry;
        int32_t frameIndex = -1;
        std::shared_ptr<const Bitmap> frame; // the composed frame, for an encode
        std::vector<uint8_t> dib;            // or the file's packed frame, for WriteDib
        bool readable = false;
        std::string error;
        bool broken = false;
    };
    struct Done {
        uint64_t generation = 0;
        Result result;
    };

    void Work();
    // Ends the workers' loops and waits for them.
    void StopWorkers();
    void JobQueued();
    // Runs one queued job, encodes first, reading through the calling
    // thread's reader; false when none is queued.
    bool RunOne(std::unique_lock<std::mutex>& lock, std::unique_ptr<FrameReader>& reader);
    void Read(Job& job, std::unique_ptr<FrameReader>& reader);
    void Encode(const Job& job, Result& result);
    // Numbers the read frames that are next in plan order.
    void NumberInOrder();
    bool Stale(const Job& job) const { return job.generation != generation_ || cancelled_.load(); }

    const ConversionSource& source_;
    ConvExBase& composite_;
    const FrameWriter& writer_;
    const std::atomic<bool>& cancelled_;
    const unsigned readers_; // one per thread
    // A raw run (the composite keeps its frames, the readers give the
    // file's own): each frame goes to the writer's WriteDib as the file's
    // decoder renders it.
    const bool keepsFrames_;
    // Fresh memory for every widened frame costs page faults that stall
    // every thread of the process. Its frames are mapped at the first frame
    // to widen, while the other workers wait (conversion::MapPoolFrames).
    FramePool widened_;
    std::once_flag widenedMapped_;

    std::mutex mutex_;
    std::condition_variable jobReady_;
    std::condition_variable resultReady_;
    std::deque<Job> reads_;
    std::deque<Job> encodes_;
    std::map<uint64_t, Job> readDone_; // read out of order, waiting for their number
    std::map<uint64_t, Done> results_;
    uint64_t nextSubmit_ = 0;
    uint64_t nextNumber_ = 0;
    uint64_t nextTake_ = 0;
    uint64_t generation_ = 0;
    int32_t nextFrameIndex_ = 0;
    bool takerWaiting_ = false;
    bool quit_ = false;
    int working_ = 0; // workers whose loop has not returned
    std::condition_variable workerEnded_;
    std::unique_ptr<FrameReader> takerReader_; // the taking thread's own
};

} // namespace conversion
