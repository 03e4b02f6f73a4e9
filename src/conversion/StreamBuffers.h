#pragma once

// The byte buffers a writer's encoded frames travel in, from the worker that
// encodes a frame to the commit that stores it, and back. A buffer keeps its
// capacity: a fresh one per frame maps memory of its own, whose mapping holds
// the process's memory map against the page faults of every worker reading
// into its frame.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace conversion {

class StreamBuffers {
public:
    // At most this many buffers wait for the next frames.
    static constexpr size_t kKept = 64;

    // An empty buffer, with the capacity it had. Any thread.
    std::vector<uint8_t> Take();
    // Keeps the buffer, emptied, for a next frame; beyond kKept it is freed.
    void GiveBack(std::vector<uint8_t> bytes);
    size_t Kept() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::vector<uint8_t>> free_;
};

} // namespace conversion
