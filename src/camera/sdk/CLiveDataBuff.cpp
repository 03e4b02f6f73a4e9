#include "camera/sdk/CLiveDataBuff.h"

#include <cstring>

namespace camsdk {

namespace {
constexpr int kSlots = 2;
}

CLiveDataBuff::CLiveDataBuff(const std::string& typeText, int16_t number, int capacity)
    : capacity_(capacity > 0 ? static_cast<size_t>(capacity) : 0)
{
    for (int i = 0; i < kSlots; ++i) {
        auto slot = std::make_unique<CLiveData>();
        slot->SetTypeText(typeText);
        slot->SetNumber(number);
        images_.push_back(std::make_unique_for_overwrite<uint8_t[]>(capacity_));
        slot->SetImage(images_.back().get());
        Add(slot.release());
    }
    writerSlot_ = AcquireFree();
    writerImage_ = writerSlot_ != nullptr ? writerSlot_->GetImage() : nullptr;
}

CLiveDataBuff::~CLiveDataBuff()
{
    std::lock_guard guard(lock_);
    DeleteAll();
    writerSlot_ = nullptr;
    writerImage_ = nullptr;
}

void CLiveDataBuff::Put(const std::string& text, const uint8_t* image, int length)
{
    std::lock_guard guard(lock_);
    if (writerSlot_ == nullptr)
        return;
    if (image != nullptr && writerImage_ != nullptr) {
        if (length < 0 || static_cast<size_t>(length) > capacity_)
            return;
        std::memcpy(writerImage_, image, static_cast<size_t>(length));
    }
    writerSlot_->SetText(text);
    latest_ = writerSlot_;
}

CLiveData* CLiveDataBuff::GetLatest(int* flag)
{
    std::lock_guard guard(lock_);
    if (flag != nullptr)
        *flag = 1;
    if (readerBusy_ || latest_ == nullptr)
        return nullptr;
    CLiveData* result = latest_;
    readerSlot_ = result;
    readerBusy_ = true;
    latest_ = nullptr;
    writerSlot_ = AcquireFree();
    if (writerSlot_ != nullptr) {
        writerImage_ = writerSlot_->GetImage();
    } else if (flag != nullptr) {
        *flag = 0;
    }
    return result;
}

void CLiveDataBuff::Release(CLiveData* slot)
{
    std::lock_guard guard(lock_);
    readerBusy_ = false;
    ReleaseItem(slot);
    if (writerSlot_ == nullptr) {
        writerSlot_ = AcquireFree();
        if (writerSlot_ != nullptr)
            writerImage_ = writerSlot_->GetImage();
    }
}

CLiveData* CLiveDataBuff::GetCurrent(int* flag)
{
    std::lock_guard guard(lock_);
    if (flag != nullptr)
        *flag = readerSlot_ != nullptr ? 1 : 0;
    return readerSlot_;
}

} // namespace camsdk
