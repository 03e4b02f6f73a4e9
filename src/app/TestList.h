#pragma once

// The recordings of every open test: one entry per recording (its path and
// its viewer document, opened the first time the entry is shown in a pane
// and closed when the entry leaves), entries of one test side by side, and
// the documents of the layout's four panes (0 top left, 1 top right, 2
// bottom left, 3 bottom right) with change counters that tell the layout
// which panes changed since the last pane change.
//
// The list lives on the user-interface thread. Its panes are kept in the
// pane table it shares with the layout (Panes()), which the layout reads from
// its player thread and changes when it maximises a pane. The entries'
// documents are kept in a table too (Entries()), which the layout's
// annotations read from its drawing workers.

#include "filedocs/LayoutPanes.h"
#include "filedocs/LayoutTests.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CBNLightDoc;

// How the list opens and closes its entries' documents.
class TestListDocs {
public:
    virtual ~TestListDocs() = default;
    // Opens the recording without showing a window of its own, at its first
    // frame; null when it cannot be opened (the opener has told the user).
    virtual CBNLightDoc* OpenFileDoc(const std::string& path) = 0;
    // Closes an entry's document (a modified one may ask to be saved).
    virtual void CloseDoc(CBNLightDoc* doc) = 0;
    // Every document of the recording kinds, when all tests close.
    virtual void CloseKindDocuments() {}
    // A pane is about to show another document: the layout's tool dialogs go.
    virtual void PaneDocChanging() {}
    // An entry left because its file could not be opened.
    virtual void EntryDropped() {}
};

class TestList {
public:
    static constexpr int kPanes = 4;

    explicit TestList(TestListDocs& docs);

    // ---- queries ----
    int GetTestCount() const { return static_cast<int>(paths_.size()); }
    int GetDocCount() const { return static_cast<int>(documents_.size()); }
    // "" outside the list.
    std::string GetPath(int index) const;
    // Null outside the list.
    CBNLightDoc* GetDoc(int index) const;
    // Null for a pane outside 0..3.
    CBNLightDoc* GetPaneDoc(int pane) const;
    // The first entry with the document, -1 when none.
    int FindDoc(const CBNLightDoc* doc) const;
    // The first pane showing the document, -1 when none.
    int FindPane(const CBNLightDoc* doc) const;
    bool IsPaneDoc(int pane, const CBNLightDoc* doc) const;
    bool IsSamePaneDoc(int a, int b) const;
    bool ShowsDoc(const CBNLightDoc* doc) const;
    bool IsPaneFilled(int pane) const { return GetPaneDoc(pane) != nullptr; }
    int CountPaneDocs() const;
    bool AnyPaneDoc() const { return CountPaneDocs() > 0; }
    // The last entry whose path contains the path's search key; -1 when none.
    int FindEntry(const std::string& path) const;
    bool HasOpenDoc(const std::string& path) const;
    // One name per test, in entry order.
    int CollectTestNames(std::vector<std::string>& names) const;
    // The pane changed since the last pane change.
    bool PaneChanged(int pane) const;

    // ---- changes ----
    // The new entry's index: behind the last entry of its test, else at the
    // end; -1 for a missing, unsupported or already listed file.
    int AddFile(const std::string& path);
    // The files added as AddFile would add them one after the other, with
    // the list published once: the index of the first file added, -1 when
    // none was. A folder's thousands of files take one pass, not one pass of
    // the list per file.
    int AddFiles(const std::vector<std::string>& paths);
    void SetDoc(int index, CBNLightDoc* doc);
    void SetPaneDoc(int pane, CBNLightDoc* doc);
    void SwapPanes(int a, int b);
    void TouchAllPanes();
    // Opens the entry's document when it has none; a file that fails to
    // open takes its entry out of the list (false).
    bool EnsureDocLoaded(int index);
    bool AssignPane(int pane, int index);
    // Closes the entry's document; the panes are the caller's to clear first.
    void RemoveEntry(int index);
    // Empties every pane that shows the pane's document, then removes its entry.
    void ClosePane(int pane);
    // Every entry of the test; 1.
    int CloseTest(const std::string& testName);
    // Forgets everything without closing a document.
    void Clear();
    // Closes the documents of the recording kinds, then Clear.
    void CloseAll();

    // The table the layout reads its panes from.
    const std::shared_ptr<LayoutPaneTable>& Panes() const { return table_; }
    // The entries' documents as they are now.
    const LayoutTestTable& Entries() const { return entries_; }

private:
    void PublishEntries();

    TestListDocs& opener_;
    std::vector<std::string> paths_;
    std::vector<CBNLightDoc*> documents_;
    std::array<int, kPanes> counters_{};
    std::array<int, kPanes> previous_{};
    std::shared_ptr<LayoutPaneTable> table_ = std::make_shared<LayoutPaneTable>();
    LayoutTestTable entries_;
};
