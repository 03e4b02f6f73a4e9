#pragma once

// Byte buffers kept for reuse between the threads of a run, and of the runs
// after it. A buffer keeps its capacity: a fresh one per frame maps memory
// of its own, whose mapping holds the process's memory map against the page
// faults of every worker reading into its frame. The buffers an encoded
// frame travels in, from the worker that encodes it to the commit that
// stores it, come back emptied; the buffers a raw run reads packed frames
// into come back as they were, so that the next read into one clears no
// bytes it overwrites anyway.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace conversion {

class ByteBuffers {
public:
    enum class Kept { Emptied, AsTheyWere };

    // At most `most` buffers wait for the next use.
    ByteBuffers(size_t most, Kept kept) : most_(most), kept_(kept) {}

    // A kept buffer, with the capacity it had, else one without any. Any thread.
    std::vector<uint8_t> Take();
    // Keeps the buffer for a next use; a buffer without room, or one past
    // the most kept, is freed. Any thread.
    void GiveBack(std::vector<uint8_t> bytes);
    size_t Count() const;
    size_t Most() const { return most_; }

private:
    const size_t most_;
    const Kept kept_;
    mutable std::mutex mutex_;
    std::vector<std::vector<uint8_t>> free_;
};

} // namespace conversion
