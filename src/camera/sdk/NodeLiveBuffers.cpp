#include "camera/sdk/NodeLiveBuffers.h"

namespace camsdk {

int LiveBufferCapacity(SarnGeneration generation)
{
    switch (generation) {
    case SarnGeneration::V5: return 1327104 + 40;
    case SarnGeneration::V6: return 2560 * 1920 * 3 + 40;
    case SarnGeneration::V7: break;
    }
    return 1280 * 1024 * 3 + 40;
}

void NodeLiveBuffers::Create(size_t count, const std::string& typeText, int16_t number, int capacity)
{
    for (size_t i = 0; i < count; ++i)
        buffers_.push_back(std::make_unique<CLiveDataBuff>(typeText, number, capacity));
}

void NodeLiveBuffers::Delete()
{
    buffers_.clear();
}

CLiveDataBuff* NodeLiveBuffers::Buffer(int index) const
{
    if (index < 1 || static_cast<size_t>(index) > buffers_.size())
        return nullptr;
    return buffers_[static_cast<size_t>(index) - 1].get();
}

bool NodeLiveBuffers::Put(int index, const std::string& text, const uint8_t* image, int length)
{
    CLiveDataBuff* buffer = Buffer(index);
    if (buffer == nullptr) {
        ++dropped_;
        return false;
    }
    buffer->Put(text, image, length);
    return true;
}

CLiveData* NodeLiveBuffers::Get(int index, int* flag)
{
    CLiveDataBuff* buffer = Buffer(index);
    if (buffer == nullptr) {
        if (flag != nullptr)
            *flag = 0;
        return nullptr;
    }
    CLiveData* record = buffer->GetLatest(flag);
    if (record == nullptr && repeat_.exchange(false))
        record = buffer->GetCurrent(flag);
    return record;
}

void NodeLiveBuffers::Release(int index, CLiveData* record)
{
    if (CLiveDataBuff* buffer = Buffer(index))
        buffer->Release(record);
}

CLiveData* NodeLiveBuffers::GetCurrent(int index, int* flag)
{
    CLiveDataBuff* buffer = Buffer(index);
    if (buffer == nullptr) {
        if (flag != nullptr)
            *flag = 0;
        return nullptr;
    }
    return buffer->GetCurrent(flag);
}

} // namespace camsdk
