#include "filedocs/LayoutTests.h"

#include <atomic>

namespace {

std::atomic<LayoutTestsPort*> installed{nullptr};

} // namespace

void LayoutTestTable::SetEntries(const std::vector<CBNLightDoc*>& docs)
{
    std::vector<LayoutDocRef> entries;
    entries.reserve(docs.size());
    for (CBNLightDoc* doc : docs)
        entries.emplace_back(doc);
    std::lock_guard lock(mutex_);
    entries_ = std::move(entries);
}

int LayoutTestTable::GetCount() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(entries_.size());
}

std::shared_ptr<CBNLightDoc> LayoutTestTable::Pin(int index) const
{
    std::lock_guard lock(mutex_);
    if (index < 0 || static_cast<size_t>(index) >= entries_.size())
        return nullptr;
    return entries_[static_cast<size_t>(index)].Pin();
}

std::shared_ptr<CBNLightDoc> LayoutTestTable::PinListed(const CBNLightDoc* doc) const
{
    std::lock_guard lock(mutex_);
    for (const LayoutDocRef& entry : entries_)
        if (entry.Is(doc))
            return entry.Pin();
    return nullptr;
}

void SetLayoutTests(LayoutTestsPort* tests) { installed.store(tests); }

LayoutTestsPort* LayoutTests() { return installed.load(); }
