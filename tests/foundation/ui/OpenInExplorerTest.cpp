#include "foundation/ui/OpenInExplorer.h"

#include "support/DesktopEntries.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>

#include <vector>

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

namespace {

TEST(OpenInExplorer, PassesThePathAsAFileUrl)
{
    testing_support::DesktopEntries desktop;
    desktop.AddViewer("inode/directory");
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");

    EXPECT_TRUE(OpenInExplorer("/data/run 1, take 2/clip.avi", true));
    EXPECT_TRUE(OpenInExplorer("/data/run 1, take 2", false));
    EXPECT_FALSE(OpenInExplorer("clip.avi", true)); // no folder to show
    QDesktopServices::unsetUrlHandler("file");

    ASSERT_EQ(recorder.urls.size(), 2u);
    EXPECT_EQ(recorder.urls[0].toLocalFile(), "/data/run 1, take 2");
    EXPECT_EQ(recorder.urls[1].toLocalFile(), "/data/run 1, take 2");
}

// A desktop without a file manager: nothing is started, and the caller
// hears that the folder was not shown.
TEST(OpenInExplorer, ADesktopWithoutAFileManagerOpensNothing)
{
    testing_support::DesktopEntries desktop;
    desktop.AddViewer("application/pdf");
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    EXPECT_FALSE(OpenInExplorer("/data/run 1", false));
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_TRUE(recorder.urls.empty());
}

} // namespace

#include "OpenInExplorerTest.moc"
