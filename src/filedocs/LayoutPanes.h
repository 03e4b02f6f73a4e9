#pragma once

// What the thumbnail layout knows of the application's test list and layout
// settings: which document sits in which pane, how many panes are shown, the
// play mode, and the layout options. The layout reads it from its player
// thread and from export workers too, so every implementation answers from any
// thread. A reader off the user-interface thread takes one Snapshot for a
// whole piece of work and never reads the table again meanwhile: the table
// changes under it (a pane replaced or closed while the layout plays), the
// snapshot does not. LayoutPaneTable is the plain implementation the layout
// starts with; the application may keep its test list in it or install its
// own.
//
// The table holds a pane's document as its owners allow a reader to: weakly,
// through the owner's own reference, so a document freed while still named
// here (at program end the frames go before the test list) reads as an empty
// pane; the snapshot locks it under the table's lock and pins it, which keeps
// it alive and open from then on. A document no shared owner holds (one a
// test makes by itself) is named as it is, alive for as long as its maker
// keeps it.

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class CBNLightDoc;
namespace ui {
class Document;
}

struct LayoutOptions {
    bool showTitles = true;    // "LAYOUT_TITLE_VISIBLE"
    bool alignCenter = false;  // "LAYOUT_ALIGN_CENTER_SCREEN"
    bool smoothScaling = true; // OPTION "THUMB_IMAGE_PRI" (default 1)
};

inline constexpr int kLayoutMaxPanes = 4;

// A document as the layout's tables hold it: weakly through its shared owner
// when it has one, else as it is (see above).
class LayoutDocRef {
public:
    LayoutDocRef() = default;
    explicit LayoutDocRef(CBNLightDoc* doc);
    bool Is(const CBNLightDoc* doc) const { return doc != nullptr && doc == doc_; }
    // The document while it lives, its owner held in `holder` meanwhile.
    CBNLightDoc* Alive(std::shared_ptr<ui::Document>& holder) const;
    // Pinned; null for none or a freed one.
    std::shared_ptr<CBNLightDoc> Pin() const;

private:
    CBNLightDoc* doc_ = nullptr;
    std::weak_ptr<ui::Document> owner_;
    bool owned_ = false; // a shared owner held the document when it was set
};

// The panes as one synchronisation or drawing sees them.
struct LayoutPaneSnapshot {
    std::array<std::shared_ptr<CBNLightDoc>, kLayoutMaxPanes> docs; // pinned
    int count = 0;
    bool independent = false;
    LayoutOptions options;
    // Null for an empty pane or another index.
    CBNLightDoc* Doc(int pane) const
    {
        return pane >= 0 && pane < kLayoutMaxPanes ? docs[static_cast<size_t>(pane)].get() : nullptr;
    }
    // The panes shown, 0..4.
    int ActiveCount() const { return count < 0 ? 0 : count > kLayoutMaxPanes ? kLayoutMaxPanes : count; }
};

class LayoutPanesPort {
public:
    static constexpr int kMaxPanes = kLayoutMaxPanes;
    virtual ~LayoutPanesPort() = default;
    // Everything below at one moment, each pane's document pinned.
    virtual LayoutPaneSnapshot Snapshot() const = 0;
    // The document of pane 0..3; null for an empty pane or another index.
    virtual CBNLightDoc* GetPaneDoc(int pane) const = 0;
    // 1, 2 or 4: the panes shown now (1 while one pane is maximised).
    virtual int GetLayoutCount() const = 0;
    // The count the test was opened with.
    virtual int GetCountAtOpening() const = 0;
    // The main frame's play mode is "Independent Play".
    virtual bool IsIndependentPlay() const = 0;
    virtual LayoutOptions GetOptions() const = 0;
    // Number of panes that show a document.
    int CountPaneDocs() const;
};

class LayoutPaneTable : public LayoutPanesPort {
public:
    LayoutPaneSnapshot Snapshot() const override;
    CBNLightDoc* GetPaneDoc(int pane) const override;
    int GetLayoutCount() const override;
    int GetCountAtOpening() const override;
    bool IsIndependentPlay() const override;
    LayoutOptions GetOptions() const override;

    // A pane outside 0..3 changes nothing.
    void SetPaneDoc(int pane, CBNLightDoc* doc);
    // Counts other than 1, 2 and 4 are refused (false). The first count set
    // is also the count at opening.
    bool SetLayoutCount(int count);
    void SetCountAtOpening(int count);
    void SetIndependentPlay(bool independent);
    void SetOptions(const LayoutOptions& options);
    // Called with the options each time they are set, on the setting thread
    // (the user-interface thread): the application keeps them in its
    // settings store, which this table mirrors for the drawing workers.
    void SetOptionsListener(std::function<void(const LayoutOptions&)> listener);
    // Exchanges the documents of two panes; false for a pane outside 0..3.
    bool SwapPanes(int a, int b);
    // While one pane of a larger layout is maximised: the former index of the
    // pane swapped into pane 0; -1 otherwise.
    void SetMaximisedPane(int pane);
    int GetMaximisedPane() const;

private:
    mutable std::mutex mutex_;
    std::array<LayoutDocRef, kMaxPanes> docs_{};
    int count_ = 4;
    int countAtOpening_ = 0;
    bool independent_ = false;
    int maximisedPane_ = -1;
    LayoutOptions options_;
    std::function<void(const LayoutOptions&)> optionsListener_;
};
