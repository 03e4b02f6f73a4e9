#include "app/ui/AppLayoutTests.h"

#include "app/TestFolders.h"
#include "app/ui/TestCommands.h"
#include "docview/BNLightDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"

#include <QMetaObject>

AppLayoutTests::AppLayoutTests(AppTestCommands& tests) : tests_(tests), list_(tests.List()) {}

const LayoutTestTable& AppLayoutTests::Table() const { return list_.Entries(); }

void AppLayoutTests::RequestOpen(int index) const
{
    {
        std::lock_guard guard(lock_);
        if (!asked_.insert(index).second)
            return;
    }
    // Gone with the commands when they go first.
    QMetaObject::invokeMethod(&tests_, [this, index] { Open(index); }, Qt::QueuedConnection);
}

void AppLayoutTests::Open(int index) const
{
    {
        std::lock_guard guard(lock_);
        asked_.erase(index);
    }
    if (list_.GetDoc(index) || index >= list_.GetTestCount())
        return;
    list_.EnsureDocLoaded(index);
    if (CThumbnailChildFrame* frame = tests_.LayoutFrame(); frame && frame->LayoutView())
        frame->LayoutView()->RefreshIfIdle(true);
}

std::vector<std::string> AppLayoutTests::GetTestLines() const
{
    std::vector<std::string> lines;
    for (int i = 0; i < list_.GetTestCount(); ++i)
        lines.push_back(GetEntryTitle(list_.GetPath(i)));
    return lines;
}

std::optional<win::SIZE> AppLayoutTests::OpenTestImageSize(int index)
{
    if (!list_.EnsureDocLoaded(index))
        return std::nullopt;
    CBNLightDoc* doc = list_.GetDoc(index);
    if (!doc)
        return std::nullopt;
    int32_t width = 0;
    int32_t height = 0;
    doc->GetImageSize(width, height);
    return win::SIZE{width, height};
}
