#include "foundation/SnapshotName.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::TempDir;

TEST(SnapshotName, Extensions)
{
    EXPECT_EQ(GetSnapshotExt(0), ".bmp");
    EXPECT_EQ(GetSnapshotExt(1), ".jpg");
    EXPECT_EQ(GetSnapshotExt(2), ".tif");
    EXPECT_EQ(GetSnapshotExt(3), ".png");
    EXPECT_EQ(GetSnapshotExt(4), "");
    EXPECT_EQ(GetSnapshotExt(-1), "");
}

TEST(SnapshotName, FormatTimeT)
{
    const std::string stamp = FormatTimeT(0, "%Y%m%d_%H%M%S");
    EXPECT_EQ(stamp.size(), 15u);
    EXPECT_EQ(FormatTimeT(0, nullptr), "");
    EXPECT_EQ(FormatTimeT(0, std::string(200, 'x').c_str()), ""); // does not fit
    EXPECT_EQ(GetNowFileStamp().size(), 15u);
}

TEST(SnapshotName, NamesWithinOneSecondGetCounters)
{
    TempDir dir;
    const std::time_t now = 1700000000;
    const std::string stamp = FormatTimeT(now, "%Y%m%d_%H%M%S");
    const std::string first = MakeSnapshotFileName(dir.path().string(), 1, now);
    EXPECT_EQ(first, (dir / (stamp + ".jpg")).string());
    dir.write(stamp + ".jpg", "1");
    EXPECT_EQ(MakeSnapshotFileName(dir.path().string(), 1, now), (dir / (stamp + "_1.jpg")).string());
    dir.write(stamp + "_1.jpg", "2");
    EXPECT_EQ(MakeSnapshotFileName(dir.path().string(), 1, now), (dir / (stamp + "_2.jpg")).string());
    // Another kind is another name; a folder of the name does not count.
    std::filesystem::create_directory(dir / (stamp + ".png"));
    EXPECT_EQ(MakeSnapshotFileName(dir.path().string(), 3, now), (dir / (stamp + ".png")).string());
    EXPECT_EQ(MakeSnapshotFileName((dir / "missing").string(), 1, now), "");
}

TEST(SnapshotName, SaveReportsTheWritersResult)
{
    TempDir dir;
    std::string written;
    auto ok = [&](const std::string& path) {
        written = path;
        return true;
    };
    auto fails = [](const std::string&) { return false; };
    EXPECT_TRUE(SaveSnapshotToFolder(ok, dir.path().string(), 0, 1700000000));
    EXPECT_EQ(std::filesystem::path(written).extension(), ".bmp");
    EXPECT_FALSE(SaveSnapshotToFolder(fails, dir.path().string(), 0, 1700000000));
    written.clear();
    EXPECT_FALSE(SaveSnapshotToFolder(ok, (dir / "missing").string(), 0, 1700000000));
    EXPECT_TRUE(written.empty());
}

} // namespace
