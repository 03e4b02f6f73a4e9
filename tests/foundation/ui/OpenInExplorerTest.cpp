#include "foundation/ui/OpenInExplorer.h"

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

} // namespace

#include "OpenInExplorerTest.moc"
