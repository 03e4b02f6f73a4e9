#pragma once

// Decodes the next frames of a movie on a worker while the caller shows the
// current one, so playing costs the decoder's time per frame, not the
// decoder's plus the caller's. It reads ahead only while frames are asked for
// in order; any other request drops what was decoded ahead and waits for the
// next run in order. At most `depth` frames are held.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace outside {

class FrameReadAhead {
public:
    // Decodes frame n into the buffer (resized by the decoder); false when it
    // cannot. Runs on the worker; it must not share state with the caller's
    // own decoding.
    using Decoder = std::function<bool(int32_t n, std::vector<std::byte>& frame)>;

    // Frames 0 .. end - 1 exist.
    FrameReadAhead(Decoder decoder, int32_t end, size_t depth);
    ~FrameReadAhead();
    FrameReadAhead(const FrameReadAhead&) = delete;
    FrameReadAhead& operator=(const FrameReadAhead&) = delete;

    // Copies frame n into `out` when it was decoded ahead (waiting for it when
    // the worker is on it); false when the caller must decode it itself. Either
    // way a request in order makes the worker go on ahead of n.
    bool Take(int32_t n, std::span<std::byte> out);

private:
    struct Frame {
        int32_t n;
        std::vector<std::byte> bytes;
    };
    void Run();

    Decoder decoder_;
    const int32_t end_;
    const size_t depth_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Frame> ready_;
    int32_t next_ = -1;     // the frame the worker decodes next; -1 for none
    int32_t busy_ = -1;     // the frame the worker is decoding now
    int32_t lastTaken_ = -2;
    uint64_t generation_ = 0; // bumped when the run in order breaks
    bool quit_ = false;
    std::thread worker_;
};

} // namespace outside
