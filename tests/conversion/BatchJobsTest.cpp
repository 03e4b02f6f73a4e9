#include "conversion/BatchConv.h"
#include "foundation/FileSearch.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <thread>

using namespace conversion;
using testing_support::TempDir;

namespace {

std::tm Second()
{
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 31;
    t.tm_hour = 23;
    t.tm_min = 59;
    t.tm_sec = 59;
    return t;
}

CBatchConvData SampleJob(const TempDir& dir)
{
    CBatchConvData job;
    job.SrcFileName = dir.write("rec.tvr", "x").string();
    job.DstFileName = (dir / "out" / "rec.avi").string();
    job.FcvFileName = dir.write("rec.fcv", "[CONV_PARAM]\n").string();
    job.BaseName = "rec; with = and %s";
    job.DstFileType = kBatchJpeg;
    return job;
}

TEST(BatchJobFile, WritesTheSevenKeysInOrderAndReadsThemBack)
{
    TempDir dir;
    const CBatchConvData job = SampleJob(dir);
    const std::string path = (dir / "BatchConv_20240131235959_0001.ini").string();
    ASSERT_TRUE(job.Write(path));
    const std::string text = TempDir::read(path);
    const char* keys[] = {"SRC_FNAME=", "DST_FNAME=", "SRC_FTYPE=11", "DST_FTYPE=16", "FCV_FNAME=", "BASE_NAME=",
                          "STATE=0"};
    size_t at = text.find("[GENERAL]");
    ASSERT_NE(at, std::string::npos);
    for (const char* key : keys) {
        const size_t next = text.find(key, at);
        ASSERT_NE(next, std::string::npos) << key << " in\n" << text;
        at = next;
    }
    CBatchConvData back;
    ASSERT_TRUE(back.Read(path));
    EXPECT_EQ(back.IniPath, path);
    EXPECT_EQ(back.SrcFileName, job.SrcFileName);
    EXPECT_EQ(back.BaseName, job.BaseName);
    EXPECT_EQ(back.DstFileType, kBatchJpeg);
}

struct BrokenCase {
    const char* words;
    const char* bytes;
    size_t size; // 0: the whole C string
};

class BrokenJobFile : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenJobFile, IsAClearErrorNamingTheFileAndLosesNothing)
{
    TempDir dir;
    const BrokenCase& c = GetParam();
    const std::string bytes(c.bytes, c.size ? c.size : std::strlen(c.bytes));
    const std::string path = dir.write("BatchConv_20240131235959_0001.ini", bytes).string();
    CBatchConvData job;
    job.SrcFileName = "kept";
    std::string error;
    EXPECT_FALSE(job.Read(path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << "[" << error << "]";
    EXPECT_EQ(job.SrcFileName, "kept");
    EXPECT_TRUE(job.IniPath.empty());
    EXPECT_EQ(TempDir::read(path), bytes);

    CBatchConvList list;
    std::vector<std::string> problems;
    EXPECT_TRUE(list.ReadAll(dir.path().string(), &problems));
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], error);
}

const char kWhole[] = "[GENERAL]\nSRC_FNAME=/a\nDST_FNAME=/b\nSRC_FTYPE=11\nDST_FTYPE=12\nFCV_FNAME=/c\n"
                      "BASE_NAME=\nSTATE=0\n";

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenJobFile,
    ::testing::Values(BrokenCase{"empty", "", 0},
                      BrokenCase{"another section", "[OTHER]\nSRC_FNAME=/a\n", 0},
                      BrokenCase{"cut after three keys", kWhole, 48},
                      BrokenCase{"a state that is no number", "[GENERAL]\nSRC_FNAME=/a\nDST_FNAME=/b\nSRC_FTYPE=11\n"
                                                              "DST_FTYPE=12\nFCV_FNAME=/c\nBASE_NAME=\nSTATE=done\n",
                                 0},
                      BrokenCase{"a type beyond 32 bits", "[GENERAL]\nSRC_FNAME=/a\nDST_FNAME=/b\nSRC_FTYPE=99999999999\n"
                                                          "DST_FTYPE=12\nFCV_FNAME=/c\nBASE_NAME=\nSTATE=0\n",
                                 0},
                      BrokenCase{"binary", "\x00\x01\xff[GENERAL\x00\n", 12}),
    [](const auto& info) { return testing_support::CaseName(info.param.words); });

TEST(BatchJobFile, AFailedWriteLeavesTheOldFile)
{
    TempDir dir;
    CBatchConvData job = SampleJob(dir);
    const std::string path = dir.write("BatchConv_20240131235959_0001.ini", "old").string();
    ::chmod(path.c_str(), 0444);
    EXPECT_FALSE(job.Write(path));
    EXPECT_EQ(TempDir::read(path), "old");
    ::chmod(path.c_str(), 0644);

    job.DstFileName = "/out\nSTATE=2";
    EXPECT_FALSE(job.Write(path));
    EXPECT_EQ(TempDir::read(path), "old");
    EXPECT_FALSE(job.Write(""));
    EXPECT_FALSE(SampleJob(dir).Write((dir / "missing" / "job.ini").string()));
    EXPECT_FALSE(SampleJob(dir).Write(dir.path().string()));
}

TEST(BatchJobFile, PathsWithQuotesOrEdgeBlanksReadBackAsWritten)
{
    TempDir dir;
    CBatchConvData job = SampleJob(dir);
    job.SrcFileName = "\"/data/quoted.tvr\"";
    job.DstFileName = " /out/lead and trail ";
    job.BaseName = "'single'";
    const std::string path = (dir / "job.ini").string();
    ASSERT_TRUE(job.Write(path));
    CBatchConvData back;
    ASSERT_TRUE(back.Read(path));
    EXPECT_EQ(back.SrcFileName, job.SrcFileName);
    EXPECT_EQ(back.DstFileName, job.DstFileName);
    EXPECT_EQ(back.BaseName, job.BaseName);
    job.BaseName = std::string("nul\0inside", 10);
    EXPECT_FALSE(job.Write(path));
}

TEST(BatchJobFile, UnknownStatesReadAsNotDone)
{
    TempDir dir;
    CBatchConvData job = SampleJob(dir);
    const std::string path = (dir / "job.ini").string();
    for (const auto& [written, read] : {std::pair{7, 0}, {1, 1}, {-1, -1}, {2, 2}, {-5, 0}}) {
        job.State = written;
        ASSERT_TRUE(job.Write(path));
        CBatchConvData back;
        ASSERT_TRUE(back.Read(path));
        EXPECT_EQ(back.State, read) << written;
    }
}

TEST(BatchJobList, ListsOnlyJobsStillToRunWhoseFilesExist)
{
    TempDir dir;
    const auto write = [&](const char* name, const CBatchConvData& job) {
        ASSERT_TRUE(job.Write((dir / name).string()));
    };
    const CBatchConvData good = SampleJob(dir);
    write("BatchConv_20240131235959_0001.ini", good);
    CBatchConvData done = good;
    done.State = kBatchStateDone;
    write("BatchConv_20240131235959_0002.ini", done);
    CBatchConvData noSource = good;
    noSource.SrcFileName = (dir / "gone.tvr").string();
    write("BatchConv_20240131235959_0003.ini", noSource);
    CBatchConvData noFcv = good;
    noFcv.FcvFileName = (dir / "gone.fcv").string();
    write("BatchConv_20240131235959_0004.ini", noFcv);
    write("Other_0005.ini", good);

    CBatchConvList list;
    EXPECT_FALSE(list.ReadAll((dir / "nowhere").string()));
    EXPECT_FALSE(list.ReadAll(""));
    ASSERT_TRUE(list.ReadAll(dir.path().string()));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].IniPath, (dir / "BatchConv_20240131235959_0001.ini").string());
    // Read again, the job replaces its own entry.
    ASSERT_TRUE(list.ReadAll(dir.path().string() + "/"));
    EXPECT_EQ(list.size(), 1u);

    // The list's lookup by job file: the first entry of the path, exactly.
    list.push_back(list[0]);
    CBatchConvData other = good;
    other.IniPath = (dir / "BatchConv_20240131235959_0009.ini").string();
    list.push_back(other);
    struct Case {
        std::string iniPath;
        int found;
    };
    const Case cases[] = {
        {list[0].IniPath, 0},
        {other.IniPath, 2},
        {(dir / "batchconv_20240131235959_0001.ini").string(), -1},
        {"", -1},
    };
    for (const Case& c : cases) {
        CBatchConvData job;
        job.IniPath = c.iniPath;
        EXPECT_EQ(list.FindByIniPath(job), c.found) << c.iniPath;
    }
    EXPECT_EQ(CBatchConvList().FindByIniPath(good), -1) << "an empty list";
}

TEST(BatchJobNames, NumbersFollowTheHighestOfTheSecondInsideTheFolder)
{
    TempDir dir;
    const std::string folder = dir.path().string(); // no trailing separator
    dir.write("BatchConv_20240131235959_0007.ini", "");
    dir.write("BatchConv_20240131235959_x.ini", "");
    dir.write("BatchConv_20240131235958_0042.ini", "");
    std::string prefix;
    EXPECT_EQ(CBatchConvList::GetMaxJobNumber(folder, Second(), prefix), 7);
    EXPECT_EQ(prefix, folder + "/BatchConv_20240131235959_");
    std::string path;
    ASSERT_TRUE(CBatchConvList::ReserveJobPath(folder, Second(), path));
    EXPECT_EQ(path, folder + "/BatchConv_20240131235959_0008.ini");
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(CBatchConvList::ReserveJobPath((dir / "nowhere").string(), Second(), path));
}

TEST(BatchJobNames, TwoWritersInOneSecondNeverShareANumber)
{
    TempDir dir;
    const std::string folder = dir.path().string();
    constexpr int kEach = 40;
    std::vector<std::string> paths[2];
    std::thread writers[2];
    for (int w = 0; w < 2; ++w)
        writers[w] = std::thread([&, w] {
            for (int i = 0; i < kEach; ++i) {
                std::string path;
                if (CBatchConvList::ReserveJobPath(folder, Second(), path))
                    paths[w].push_back(path);
            }
        });
    for (auto& t : writers)
        t.join();
    std::set<std::string> all(paths[0].begin(), paths[0].end());
    all.insert(paths[1].begin(), paths[1].end());
    EXPECT_EQ(paths[0].size() + paths[1].size(), 2u * kEach);
    EXPECT_EQ(all.size(), 2u * kEach);
    EXPECT_EQ(*all.rbegin(), folder + "/BatchConv_20240131235959_0080.ini");
}

TEST(EnumSubFolders, NothingMatchingIsMinusOneAndLeavesTheList)
{
    TempDir dir;
    std::vector<std::string> names{"kept"};
    EXPECT_EQ(EnumSubFolders((dir / "none*").string(), names), -1);
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
}

} // namespace
