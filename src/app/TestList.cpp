#include "app/TestList.h"

#include "app/TestFolders.h"
#include "foundation/PathHelpers.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace {

bool InPanes(int pane)
{
    return static_cast<unsigned>(pane) < static_cast<unsigned>(TestList::kPanes);
}

} // namespace

TestList::TestList(TestListDocs& docs) : opener_(docs) {}

std::string TestList::GetPath(int index) const
{
    return index >= 0 && index < GetTestCount() ? paths_[static_cast<size_t>(index)] : std::string();
}

CBNLightDoc* TestList::GetDoc(int index) const
{
    return index >= 0 && index < GetDocCount() ? documents_[static_cast<size_t>(index)] : nullptr;
}

CBNLightDoc* TestList::GetPaneDoc(int pane) const
{
    return table_->GetPaneDoc(pane);
}

int TestList::FindDoc(const CBNLightDoc* doc) const
{
    const auto it = std::find(documents_.begin(), documents_.end(), doc);
    return it == documents_.end() ? -1 : static_cast<int>(it - documents_.begin());
}

int TestList::FindPane(const CBNLightDoc* doc) const
{
    for (int pane = 0; pane < kPanes; ++pane)
        if (GetPaneDoc(pane) == doc)
            return pane;
    return -1;
}

bool TestList::IsPaneDoc(int pane, const CBNLightDoc* doc) const
{
    return InPanes(pane) && GetPaneDoc(pane) == doc;
}

bool TestList::IsSamePaneDoc(int a, int b) const
{
    return GetPaneDoc(a) == GetPaneDoc(b);
}

bool TestList::ShowsDoc(const CBNLightDoc* doc) const
{
    return FindPane(doc) >= 0;
}

int TestList::CountPaneDocs() const
{
    return table_->CountPaneDocs();
}

int TestList::FindEntry(const std::string& path) const
{
    const std::string key = GetSearchKey(path);
    for (int i = GetTestCount() - 1; i >= 0; --i)
        if (paths_[static_cast<size_t>(i)].find(key) != std::string::npos)
            return i;
    return -1;
}

bool TestList::HasOpenDoc(const std::string& path) const
{
    const int index = FindEntry(path);
    return index >= 0 && GetDoc(index) != nullptr;
}

int TestList::CollectTestNames(std::vector<std::string>& names) const
{
    names.clear();
    for (const std::string& path : paths_) {
        std::string name = GetTestNameFromPath(path);
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    return static_cast<int>(names.size());
}

bool TestList::PaneChanged(int pane) const
{
    return InPanes(pane) && counters_[static_cast<size_t>(pane)] != previous_[static_cast<size_t>(pane)];
}

int TestList::AddFile(const std::string& path)
{
    if (!IsExistingFile(path) || !IsSupportedFileKind(path) || FindEntry(path) >= 0)
        return -1;
    const std::string name = GetTestNameFromPath(path);
    for (int i = GetTestCount() - 1; i >= 0; --i) {
        if (GetTestNameFromPath(paths_[static_cast<size_t>(i)]) == name) {
            const int at = i + 1;
            paths_.insert(paths_.begin() + at, path);
            documents_.insert(documents_.begin() + std::min(at, GetDocCount()), nullptr);
            PublishEntries();
            return at;
        }
    }
    paths_.push_back(path);
    documents_.push_back(nullptr);
    PublishEntries();
    return GetTestCount() - 1;
}

int TestList::AddFiles(const std::vector<std::string>& paths)
{
    // Each new file goes behind the last entry of its test: behind that
    // test's last listed entry, or in a group of its own at the end, groups
    // in the order their tests first come.
    const size_t listed = paths_.size();
    std::unordered_map<std::string, size_t> lastOfTest;
    for (size_t i = 0; i < listed; ++i)
        lastOfTest[GetTestNameFromPath(paths_[i])] = i;
    std::vector<std::vector<std::string>> behind(listed);
    std::vector<std::vector<std::string>> newTests;
    std::unordered_map<std::string, size_t> newTestGroup;
    // The files added so far by folder, sorted, for the duplicate test among
    // them: a file is one already added when an added path of its folder
    // holds its search key, which (the key starting with the folder and a
    // name holding no separator) means that the path starts with the key.
    std::unordered_map<std::string, std::set<std::string>> addedInFolder;
    std::vector<std::string> order; // every file added, in the order added
    for (const std::string& path : paths) {
        if (!IsExistingFile(path) || !IsSupportedFileKind(path) || FindEntry(path) >= 0)
            continue;
        const std::string key = GetSearchKey(path);
        std::set<std::string>& same = addedInFolder[GetPathFolder(path)];
        const auto first = same.lower_bound(key);
        if (first != same.end() && first->compare(0, key.size(), key) == 0)
            continue;
        const std::string name = GetTestNameFromPath(path);
        std::vector<std::string>* group = nullptr;
        if (const auto test = lastOfTest.find(name); test != lastOfTest.end()) {
            group = &behind[test->second];
        } else {
            const auto [at, made] = newTestGroup.emplace(name, newTests.size());
            if (made)
                newTests.emplace_back();
            group = &newTests[at->second];
        }
        group->push_back(path);
        same.insert(path);
        order.push_back(path);
    }
    if (order.empty())
        return -1;
    std::vector<std::string> merged;
    std::vector<CBNLightDoc*> documents;
    merged.reserve(listed + order.size());
    for (size_t i = 0; i < listed; ++i) {
        merged.push_back(std::move(paths_[i]));
        documents.push_back(i < documents_.size() ? documents_[i] : nullptr);
        for (std::string& path : behind[i]) {
            merged.push_back(std::move(path));
            documents.push_back(nullptr);
        }
    }
    for (std::vector<std::string>& group : newTests) {
        for (std::string& path : group) {
            merged.push_back(std::move(path));
            documents.push_back(nullptr);
        }
    }
    paths_ = std::move(merged);
    documents_ = std::move(documents);
    PublishEntries();
    return static_cast<int>(std::find(paths_.begin(), paths_.end(), order.front()) - paths_.begin());
}

void TestList::SetDoc(int index, CBNLightDoc* doc)
{
    if (index < 0)
        return;
    if (index < GetDocCount()) {
        documents_[static_cast<size_t>(index)] = doc;
    } else {
        documents_.resize(static_cast<size_t>(index), nullptr);
        documents_.push_back(doc);
    }
    PublishEntries();
}

void TestList::SetPaneDoc(int pane, CBNLightDoc* doc)
{
    if (!InPanes(pane))
        return;
    if (GetPaneDoc(pane) != doc)
        opener_.PaneDocChanging();
    table_->SetPaneDoc(pane, doc);
    previous_ = counters_;
    ++counters_[static_cast<size_t>(pane)];
}

void TestList::SwapPanes(int a, int b)
{
    CBNLightDoc* first = GetPaneDoc(a);
    SetPaneDoc(a, GetPaneDoc(b));
    SetPaneDoc(b, first);
}

void TestList::TouchAllPanes()
{
    for (size_t p = 0; p < kPanes; ++p) {
        previous_[p] = counters_[p];
        ++counters_[p];
    }
}

bool TestList::EnsureDocLoaded(int index)
{
    if (GetDoc(index))
        return true;
    const std::string path = GetPath(index);
    if (path.empty())
        return false;
    if (CBNLightDoc* doc = opener_.OpenFileDoc(path)) {
        SetDoc(index, doc);
        return true;
    }
    RemoveEntry(index);
    opener_.EntryDropped();
    return false;
}

bool TestList::AssignPane(int pane, int index)
{
    if (!EnsureDocLoaded(index) || !GetDoc(index))
        return false;
    SetPaneDoc(pane, GetDoc(index));
    return true;
}

void TestList::RemoveEntry(int index)
{
    if (index < 0)
        return;
    if (index < GetTestCount())
        paths_.erase(paths_.begin() + index);
    CBNLightDoc* doc = nullptr;
    if (index < GetDocCount()) {
        doc = documents_[static_cast<size_t>(index)];
        documents_.erase(documents_.begin() + index);
    }
    // No annotation may pin the document once its close starts.
    PublishEntries();
    if (doc)
        opener_.CloseDoc(doc);
}

void TestList::ClosePane(int pane)
{
    CBNLightDoc* doc = GetPaneDoc(pane);
    if (!doc)
        return;
    for (int p = 0; p < kPanes; ++p)
        if (GetPaneDoc(p) == doc)
            SetPaneDoc(p, nullptr);
    RemoveEntry(FindDoc(doc));
}

int TestList::CloseTest(const std::string& testName)
{
    for (int i = GetTestCount() - 1; i >= 0; --i) {
        const std::string path = GetPath(i);
        if (GetTestNameFromPath(path) != testName)
            continue;
        const int pane = HasOpenDoc(path) ? FindPane(GetDoc(i)) : -1;
        if (pane >= 0)
            ClosePane(pane);
        else
            RemoveEntry(i);
    }
    return 1;
}

void TestList::PublishEntries()
{
    std::vector<CBNLightDoc*> docs(paths_.size(), nullptr);
    for (size_t i = 0; i < docs.size() && i < documents_.size(); ++i)
        docs[i] = documents_[i];
    entries_.SetEntries(docs);
}

void TestList::Clear()
{
    paths_.clear();
    documents_.clear();
    PublishEntries();
    counters_.fill(0);
    previous_.fill(0);
    for (int pane = 0; pane < kPanes; ++pane)
        table_->SetPaneDoc(pane, nullptr);
}

void TestList::CloseAll()
{
    // The layout must not read a pane or an entry whose document is going.
    for (int pane = 0; pane < kPanes; ++pane)
        table_->SetPaneDoc(pane, nullptr);
    entries_.SetEntries({});
    opener_.CloseKindDocuments();
    Clear();
}
