#pragma once

// A fixed set of items, each free or in use. The buffer does not own the
// items: whoever fills it deletes them (DeleteAll).

#include <cstddef>
#include <utility>
#include <vector>

namespace camsdk {

template <class T>
class CRingBuffer {
public:
    CRingBuffer() = default;
    virtual ~CRingBuffer() = default;
    CRingBuffer(const CRingBuffer&) = delete;
    CRingBuffer& operator=(const CRingBuffer&) = delete;

    // Appends count newly built items, each free.
    virtual void Create(size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            Add(new T());
    }

    void Add(T* item) { entries_.push_back({false, item}); }

    // The first free item, now in use; null when every item is in use.
    T* AcquireFree()
    {
        for (auto& [inUse, item] : entries_) {
            if (!inUse) {
                inUse = true;
                return item;
            }
        }
        return nullptr;
    }

    void ReleaseItem(const T* item)
    {
        for (auto& [inUse, held] : entries_) {
            if (held == item)
                inUse = false;
        }
    }

    void DeleteAll()
    {
        for (auto& entry : entries_)
            delete entry.second;
        entries_.clear();
    }

    bool IsInUse(const T* item) const
    {
        for (const auto& [inUse, held] : entries_) {
            if (held == item)
                return inUse;
        }
        return false;
    }

protected:
    std::vector<std::pair<bool, T*>> entries_;
};

} // namespace camsdk
