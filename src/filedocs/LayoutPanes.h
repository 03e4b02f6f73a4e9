#pragma once

// What the thumbnail layout knows of the application's test list and layout
// settings: which document sits in which pane, how many panes are shown, the
// play mode, and the layout options. The layout reads it from its player
// thread and from export workers too, so every implementation answers from any
// thread. LayoutPaneTable is the plain implementation the layout starts with;
// the application may keep its test list in it or install its own.

#include <array>
#include <mutex>
#include <string>

class CBNLightDoc;

struct LayoutOptions {
    bool showTitles = true;    // "LAYOUT_TITLE_VISIBLE"
    bool alignCenter = false;  // "LAYOUT_ALIGN_CENTER_SCREEN"
    bool smoothScaling = true; // OPTION "THUMB_IMAGE_PRI" (default 1)
};

class LayoutPanesPort {
public:
    static constexpr int kMaxPanes = 4;
    virtual ~LayoutPanesPort() = default;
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
    // Exchanges the documents of two panes; false for a pane outside 0..3.
    bool SwapPanes(int a, int b);
    // While one pane of a larger layout is maximised: the former index of the
    // pane swapped into pane 0; -1 otherwise.
    void SetMaximisedPane(int pane);
    int GetMaximisedPane() const;

private:
    mutable std::mutex mutex_;
    std::array<CBNLightDoc*, kMaxPanes> docs_{};
    int count_ = 4;
    int countAtOpening_ = 0;
    bool independent_ = false;
    int maximisedPane_ = -1;
    LayoutOptions options_;
};
