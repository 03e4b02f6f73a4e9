// The root document's own texts: frame times, the sidecar's name and the
// files a document consists of.

#include "DocTestKinds.h"
#include "docview/BlockLists.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(RootInfoText, FrameTimesAreSecondsAtTheRecordRate)
{
    TestDoc doc;
    EXPECT_EQ(doc.GetFrameTimeText({0, 1500}, 1000, 3), ""); // no block list yet
    doc.Load(SingleList(-500, 5000));
    EXPECT_EQ(doc.GetFrameTimeText({0, 1500}, 1000, 3), "1.500");
    EXPECT_EQ(doc.GetFrameTimeText({0, -250}, 1000, 3), "-0.250");
    EXPECT_EQ(doc.GetFrameTimeText({0, 1}, 3000, 6), "0.000333");
}

TEST(RootInfoText, TheSidecarAndTheDocumentsFiles)
{
    testing_support::TempDir dir;
    const std::string movie = dir.write("run01.avi", "x").string();
    TestDoc doc;
    ASSERT_TRUE(doc.SetPathParts(movie, false));
    EXPECT_EQ(doc.GetInfoTextName(), "run01_avi.txt");
    EXPECT_EQ(doc.GetInfoTextPath(), (dir / "run01_avi.txt").string());
    std::vector<std::string> files{"stale"};
    doc.GetDocumentFiles(files);
    EXPECT_EQ(files, std::vector<std::string>{movie});
    dir.write("run01_avi.txt", "File Type : AVI\n");
    doc.GetDocumentFiles(files);
    EXPECT_EQ(files, (std::vector<std::string>{movie, (dir / "run01_avi.txt").string()}));
}

} // namespace
