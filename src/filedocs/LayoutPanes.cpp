#include "filedocs/LayoutPanes.h"

#include "docview/BNLightDoc.h"

#include <utility>

int LayoutPanesPort::CountPaneDocs() const
{
    int count = 0;
    for (int pane = 0; pane < kMaxPanes; ++pane)
        count += GetPaneDoc(pane) != nullptr;
    return count;
}

LayoutDocRef::LayoutDocRef(CBNLightDoc* doc) : doc_(doc)
{
    if (!doc)
        return;
    owner_ = doc->weak_from_this();
    // An empty reference (no shared owner) orders equal to a default one.
    const std::weak_ptr<ui::Document> none;
    owned_ = owner_.owner_before(none) || none.owner_before(owner_);
}

CBNLightDoc* LayoutDocRef::Alive(std::shared_ptr<ui::Document>& holder) const
{
    if (!owned_)
        return doc_;
    holder = owner_.lock();
    return holder ? doc_ : nullptr;
}

std::shared_ptr<CBNLightDoc> LayoutDocRef::Pin() const
{
    std::shared_ptr<ui::Document> holder;
    CBNLightDoc* doc = Alive(holder);
    return doc ? doc->Pin() : nullptr;
}

LayoutPaneSnapshot LayoutPaneTable::Snapshot() const
{
    LayoutPaneSnapshot snapshot;
    std::lock_guard lock(mutex_);
    // Pinned while its owner is held: a document whose last owner went is
    // skipped, never touched.
    for (size_t pane = 0; pane < docs_.size(); ++pane)
        snapshot.docs[pane] = docs_[pane].Pin();
    snapshot.count = count_;
    snapshot.independent = independent_;
    snapshot.options = options_;
    return snapshot;
}

CBNLightDoc* LayoutPaneTable::GetPaneDoc(int pane) const
{
    if (pane < 0 || pane >= kMaxPanes)
        return nullptr;
    std::lock_guard lock(mutex_);
    std::shared_ptr<ui::Document> holder;
    return docs_[static_cast<size_t>(pane)].Alive(holder);
}

int LayoutPaneTable::GetLayoutCount() const
{
    std::lock_guard lock(mutex_);
    return count_;
}

int LayoutPaneTable::GetCountAtOpening() const
{
    std::lock_guard lock(mutex_);
    return countAtOpening_ ? countAtOpening_ : count_;
}

bool LayoutPaneTable::IsIndependentPlay() const
{
    std::lock_guard lock(mutex_);
    return independent_;
}

LayoutOptions LayoutPaneTable::GetOptions() const
{
    std::lock_guard lock(mutex_);
    return options_;
}

void LayoutPaneTable::SetPaneDoc(int pane, CBNLightDoc* doc)
{
    if (pane < 0 || pane >= kMaxPanes)
        return;
    LayoutDocRef entry(doc);
    std::lock_guard lock(mutex_);
    docs_[static_cast<size_t>(pane)] = std::move(entry);
}

bool LayoutPaneTable::SetLayoutCount(int count)
{
    if (count != 1 && count != 2 && count != 4)
        return false;
    std::lock_guard lock(mutex_);
    count_ = count;
    if (!countAtOpening_)
        countAtOpening_ = count;
    return true;
}

void LayoutPaneTable::SetCountAtOpening(int count)
{
    std::lock_guard lock(mutex_);
    countAtOpening_ = count;
}

void LayoutPaneTable::SetIndependentPlay(bool independent)
{
    std::lock_guard lock(mutex_);
    independent_ = independent;
}

void LayoutPaneTable::SetOptions(const LayoutOptions& options)
{
    std::function<void(const LayoutOptions&)> listener;
    {
        std::lock_guard lock(mutex_);
        options_ = options;
        listener = optionsListener_;
    }
    if (listener)
        listener(options);
}

void LayoutPaneTable::SetOptionsListener(std::function<void(const LayoutOptions&)> listener)
{
    std::lock_guard lock(mutex_);
    optionsListener_ = std::move(listener);
}

bool LayoutPaneTable::SwapPanes(int a, int b)
{
    if (a < 0 || a >= kMaxPanes || b < 0 || b >= kMaxPanes)
        return false;
    std::lock_guard lock(mutex_);
    std::swap(docs_[static_cast<size_t>(a)], docs_[static_cast<size_t>(b)]);
    return true;
}

void LayoutPaneTable::SetMaximisedPane(int pane)
{
    std::lock_guard lock(mutex_);
    maximisedPane_ = pane;
}

int LayoutPaneTable::GetMaximisedPane() const
{
    std::lock_guard lock(mutex_);
    return maximisedPane_;
}
