#pragma once

// The live buffers of a main camera node, one per unit position (1-based):
// the node's event sink puts each unit's frames into its buffer, the camera
// documents take them through the manager. A frame for a unit the node has no
// buffer for is dropped and counted, never written past the list.
//
// Sizes per generation: v6 8 buffers for a unit of a multi-unit camera (else
// 1) of 2560 x 1920 x 3 + 40 bytes; v5 8 for the BZ5 family (else 1) of
// 1,327,104 + 40; v7 4 for the l5 family (else 1) of 1280 x 1024 x 3 + 40.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "camera/sdk/CLiveDataBuff.h"
#include "camera/sdk/SarnGeneration.h"

namespace camsdk {

// Image bytes of one live buffer slot (the image and its 40-byte header).
int LiveBufferCapacity(SarnGeneration generation);

class NodeLiveBuffers {
public:
    // count new buffers for the node's type text and number.
    void Create(size_t count, const std::string& typeText, int16_t number, int capacity);
    void Delete();
    size_t Count() const { return buffers_.size(); }

    // Writer (the sink): false, and the frame counted as dropped, for an
    // index without a buffer.
    bool Put(int index, const std::string& text, const uint8_t* image, int length);
    // Reader: the newest record of buffer index; when there is none and the
    // repeat flag is set, once the record last handed out (the flag is
    // cleared). Null, with *flag 0, for an index without a buffer.
    CLiveData* Get(int index, int* flag);
    void Release(int index, CLiveData* record);
    // The record last handed to the reader of buffer index, or null.
    CLiveData* GetCurrent(int index, int* flag);

    bool GetRepeatFlag() const { return repeat_; }
    void SetRepeatFlag(bool repeat) { repeat_ = repeat; }
    uint64_t DroppedFrames() const { return dropped_; }
    // A frame refused before it reached a buffer (an image that does not
    // fit, for example).
    void CountDropped() { ++dropped_; }

private:
    CLiveDataBuff* Buffer(int index) const;

    std::vector<std::unique_ptr<CLiveDataBuff>> buffers_;
    std::atomic<bool> repeat_{false};
    std::atomic<uint64_t> dropped_{0};
};

} // namespace camsdk
