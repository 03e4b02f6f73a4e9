#pragma once

// The application's test list as the layout's annotations see it: how many
// recordings it holds, their documents for the test pictures that
// annotations show, and for the annotation editor the recordings' names and
// image sizes. The application installs its implementation; without one
// there is no test list.
//
// LayoutTestTable is the part the drawing workers read: the entries'
// documents, held as the pane table holds its documents (LayoutPanes.h), so a
// reader pins a document and never touches one that went.

#include "filedocs/LayoutPanes.h"
#include "platform/win/Types.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class CBNLightDoc;

class LayoutTestTable {
public:
    // The document of every entry in list order, null while not open.
    void SetEntries(const std::vector<CBNLightDoc*>& docs);
    int GetCount() const;
    // Null outside the list, while the entry's document is not open, and
    // once it went.
    std::shared_ptr<CBNLightDoc> Pin(int index) const;
    // Null once the document is no entry's.
    std::shared_ptr<CBNLightDoc> PinListed(const CBNLightDoc* doc) const;

private:
    mutable std::mutex mutex_;
    std::vector<LayoutDocRef> entries_;
};

class LayoutTestsPort {
public:
    virtual ~LayoutTestsPort() = default;
    // Any thread.
    virtual const LayoutTestTable& Table() const = 0;
    // Any thread: the entry's document is wanted although it is not open;
    // the application opens it on its own thread and draws the layout again.
    virtual void RequestOpen(int /*index*/) const {}
    // User-interface thread: one line per entry, "recording [test]".
    virtual std::vector<std::string> GetTestLines() const = 0;
    // User-interface thread: the image size of the entry's document, opened
    // first when it is not open; none when it cannot be.
    virtual std::optional<win::SIZE> OpenTestImageSize(int index) = 0;
};

void SetLayoutTests(LayoutTestsPort* tests);
// Null while none is installed.
LayoutTestsPort* LayoutTests();
