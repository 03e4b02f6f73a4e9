#pragma once

// The live buffer of one camera stream: two slots with preallocated image
// buffers handed between one writer (the event sink, on any thread) and one
// reader (the document side). The reader always gets the newest complete
// frame and the writer never writes into the slot the reader holds. Every
// operation, the image copy included, runs under the buffer's lock.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "camera/sdk/CLiveData.h"
#include "camera/sdk/CRingBuffer.h"

namespace camsdk {

class CLiveDataBuff : public CRingBuffer<CLiveData> {
public:
    // Two slots whose records carry typeText and number, each with an image
    // buffer of capacity bytes.
    CLiveDataBuff(const std::string& typeText, int16_t number, int capacity);
    ~CLiveDataBuff() override;

    // Writer: fills the writer's slot with text and length bytes of image
    // (none when image is null: the slot's pixels stay) and publishes it.
    // Dropped while the writer has no slot, and when the image does not fit
    // the slot (a partial frame beside a new status text would be wrong).
    void Put(const std::string& text, const uint8_t* image, int length);
    // Reader: the newest published slot, now the reader's, or null. *flag
    // (when given) becomes 0 when the writer is left without a slot, else 1.
    CLiveData* GetLatest(int* flag);
    // Reader: gives a taken slot back.
    void Release(CLiveData* slot);
    // Reader: the slot last taken (it need not be released), or null; *flag
    // tells which.
    CLiveData* GetCurrent(int* flag);

    size_t Capacity() const { return capacity_; }

private:
    std::mutex lock_;
    CLiveData* readerSlot_ = nullptr;
    CLiveData* latest_ = nullptr;
    bool readerBusy_ = false;
    std::vector<std::unique_ptr<uint8_t[]>> images_;
    size_t capacity_ = 0;
    CLiveData* writerSlot_ = nullptr;
    uint8_t* writerImage_ = nullptr;
};

} // namespace camsdk
