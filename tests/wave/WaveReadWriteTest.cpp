// Wave data sets over a reader and writer add-in (kind 109), here a fake
// table in this process: several blocks, the comment, saving and the
// write-back when the last document lets go.

#include "ZwfFixtures.h"
#include "ZwfFile.h"
#include "support/TempDir.h"
#include "wave/CoreTable.h"
#include "wave/WaveDataSet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

struct FakeIo {
    std::vector<std::string> blocks;
    std::string comment;
    int32_t saveResult = 1;
    int32_t setInfoResult = 1;
    std::string openedPath;
    int opens = 0;
    int closes = 0;
    int saves = 0;
    std::string savedComment;
};
FakeIo* g_io = nullptr;

extern "C" {
const char* IoExtension() { return "fio"; }
const char* IoDescription() { return "Fake wave io"; }
AIWord IoOpen(const char* path)
{
    g_io->openedPath = path;
    ++g_io->opens;
    return std::strstr(path, ".fio") ? 7 : 0;
}
int32_t IoBlockCount(AIWord) { return static_cast<int32_t>(g_io->blocks.size()); }
int32_t IoBlockSize(AIWord, int32_t i) { return static_cast<int32_t>(g_io->blocks[static_cast<size_t>(i)].size()); }
int32_t IoReadBlock(AIWord, int32_t i, uint8_t* buffer)
{
    const std::string& block = g_io->blocks[static_cast<size_t>(i)];
    std::memcpy(buffer, block.data(), block.size());
    return 1;
}
int32_t IoRecordCount(AIWord) { return 0; }
char* IoGetUserInfo(AIWord, const char*, const char*)
{
    char* text = static_cast<char*>(std::calloc(g_io->comment.size() + 1, 1));
    std::memcpy(text, g_io->comment.data(), g_io->comment.size());
    return text;
}
int32_t IoSetUserInfo(AIWord, const char*, const char*, const char* value)
{
    g_io->savedComment = value;
    // Changed in place, as a real add-in would.
    std::ofstream(g_io->openedPath, std::ios::app) << "+comment";
    return g_io->setInfoResult;
}
int32_t IoClose(AIWord)
{
    ++g_io->closes;
    return 1;
}
int32_t IoSaveAll(const char* path, const void*)
{
    ++g_io->saves;
    std::ofstream(path) << "saved";
    return g_io->saveResult;
}
}

class WaveReadWrite : public ::testing::Test {
protected:
    WaveReadWrite()
    {
        g_io = &io_;
        table_ = addin::TableNew(22);
        const std::pair<int, void*> entries[] = {
            {1, reinterpret_cast<void*>(&IoExtension)},   {2, reinterpret_cast<void*>(&IoDescription)},
            {3, reinterpret_cast<void*>(&IoOpen)},        {4, reinterpret_cast<void*>(&IoBlockCount)},
            {5, reinterpret_cast<void*>(&IoBlockSize)},   {6, reinterpret_cast<void*>(&IoReadBlock)},
            {7, reinterpret_cast<void*>(&IoRecordCount)}, {16, reinterpret_cast<void*>(&IoGetUserInfo)},
            {19, reinterpret_cast<void*>(&IoSetUserInfo)}, {20, reinterpret_cast<void*>(&IoClose)},
            {22, reinterpret_cast<void*>(&IoSaveAll)},
        };
        for (auto [index, proc] : entries)
            addin::TableSetProc(table_, index, reinterpret_cast<AIWord>(proc));
        tables_.readersWriters = {table_};
        for (const char* device : {"ADC-A", "ADC-B"}) {
            zwffix::Options options;
            options.device = device;
            options.samples = 4000;
            const std::string bytes = zwffix::ZwfBytes(options);
            const auto file = zwf::ZwfFile::FromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            io_.blocks.emplace_back(reinterpret_cast<const char*>(file->Block()), file->BlockSize());
        }
        io_.comment = "first\\nsecond";
        path_ = dir_.write("run.fio", "original").string();
    }
    ~WaveReadWrite() override
    {
        addin::TableFree(table_);
        g_io = nullptr;
    }

    FakeIo io_;
    AIWord* table_ = nullptr;
    WaveAddinTables tables_;
    testing_support::TempDir dir_;
    std::string path_;
};

TEST_F(WaveReadWrite, SeveralBlocksAndTheComment)
{
    WaveDataSet set(&tables_);
    ASSERT_TRUE(set.LoadFile(path_, false)) << set.LoadError();
    EXPECT_FALSE(set.IsConverted());
    EXPECT_EQ(set.GetChannelCount(), 2);
    EXPECT_EQ(set.GetComment(), "first\r\nsecond");
    EXPECT_EQ(set.GetChannelInfo(0), nullptr);
    const std::string text = set.GetHeaderText();
    EXPECT_NE(text.find("Input Device : ADC-A,ADC-B\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nInput Device,Chan No,Chan Name,"), std::string::npos) << text;
    EXPECT_NE(text.find("\nADC-B,1,CH2,+/-10V,V,Unused,"), std::string::npos) << text;
    // The converter-only load does not try a reader and writer.
    WaveDataSet convertOnly(&tables_);
    EXPECT_FALSE(convertOnly.LoadFile(path_, true));
}

// Cancelled between blocks, the reload leaves the set with the data, the
// comment and the path it had; no file of the reader's is left open.
TEST_F(WaveReadWrite, ACancelledReloadKeepsWhatTheSetHad)
{
    WaveDataSet set(&tables_);
    ASSERT_TRUE(set.LoadFile(path_, false));
    const std::string other = dir_.write("other.fio", "x").string();
    io_.comment = "other";
    std::vector<double> told;
    EXPECT_FALSE(set.LoadFile(other, false, [&](double done) {
        told.push_back(done);
        return done < 0.5;
    }));
    EXPECT_EQ(told, (std::vector<double>{0.0, 0.5}));
    EXPECT_EQ(set.GetPathName(), path_);
    EXPECT_EQ(set.GetChannelCount(), 2);
    EXPECT_EQ(set.GetComment(), "first\r\nsecond");
    EXPECT_EQ(io_.opens, io_.closes);
}

TEST_F(WaveReadWrite, OffsetsMoveTheHeldRange)
{
    WaveDataSet set(&tables_);
    ASSERT_TRUE(set.LoadFile(path_, false));
    set.SetOffsetTime(500);
    const WaveChannel& block = *set.GetChannelData(0);
    EXPECT_EQ(block.Offset(), 500);
    EXPECT_EQ(block.HeldFirst(), 500);
    EXPECT_EQ(block.HeldLast(), 4499);
    set.ShiftOffsetTime(-200);
    EXPECT_EQ(block.HeldFirst(), 300);
    EXPECT_TRUE(set.IsModified());
    set.ResetOffset();
    EXPECT_EQ(block.HeldFirst(), 0);
}

// A failed save leaves the file as it was, the data still marked changed
// and the user told which file; a good one replaces the file whole. A file
// of the user's that looks like a temporary name is never touched.
TEST_F(WaveReadWrite, SavingReplacesTheFileOnlyWhenTheWriteSucceeded)
{
    std::vector<std::string> told;
    WaveDataSet set(&tables_, {}, [&](const std::string& path) { told.push_back(path); });
    ASSERT_TRUE(set.LoadFile(path_, false));
    const std::string usersOwn = dir_.write("run.fio.saving", "the user's").string();
    std::filesystem::permissions(path_, std::filesystem::perms(0640));
    set.SetOffset(10);
    io_.saveResult = 0;
    EXPECT_FALSE(set.SaveFile(path_, false, 0, 0));
    EXPECT_TRUE(set.IsModified());
    EXPECT_EQ(told, std::vector<std::string>{path_});
    EXPECT_EQ(testing_support::TempDir::read(path_), "original");
    io_.saveResult = 1;
    EXPECT_TRUE(set.SaveFile(path_, false, 0, 0));
    EXPECT_FALSE(set.IsModified());
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(testing_support::TempDir::read(path_), "saved");
    EXPECT_EQ(std::filesystem::status(path_).permissions(), std::filesystem::perms(0640)) << "keeps its mode";
    EXPECT_EQ(testing_support::TempDir::read(usersOwn), "the user's");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 2) << "temporary file left";
}

// The comment is changed in a copy, which replaces the file only when the
// add-in changed and closed it.
TEST_F(WaveReadWrite, AFailedCommentWriteKeepsTheFileAndTheFlag)
{
    std::vector<std::string> told;
    WaveDataSet set(&tables_, {}, [&](const std::string& path) { told.push_back(path); });
    ASSERT_TRUE(set.LoadFile(path_, false));
    set.SetComment("new", nullptr);
    io_.setInfoResult = 0;
    EXPECT_FALSE(set.SaveComment(path_));
    EXPECT_TRUE(set.IsCommentModified());
    EXPECT_EQ(told, std::vector<std::string>{path_});
    EXPECT_EQ(testing_support::TempDir::read(path_), "original");
    io_.setInfoResult = 1;
    EXPECT_TRUE(set.SaveComment(path_));
    EXPECT_FALSE(set.IsCommentModified());
    EXPECT_EQ(testing_support::TempDir::read(path_), "original+comment");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1) << "temporary file left";
}

// A comment saved under a name that is a FIFO fails at once (the copy reads
// only a regular file) and leaves the FIFO as it was.
TEST_F(WaveReadWrite, ACommentSavedOverAFifoFailsAtOnce)
{
    WaveDataSet set(&tables_, {}, [](const std::string&) {});
    ASSERT_TRUE(set.LoadFile(path_, false));
    set.SetComment("new", nullptr);
    const std::string fifo = (dir_ / "pipe.fio").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(set.SaveComment(fifo));
    EXPECT_TRUE(set.IsCommentModified());
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// The last document to let go asks before anything is written back.
TEST_F(WaveReadWrite, WriteBackOnlyWhenTheOwnerAgrees)
{
    // Documents are only kept as keys here: never called while nothing changes.
    auto* first = reinterpret_cast<CBNLightDoc*>(0x1000);
    auto* second = reinterpret_cast<CBNLightDoc*>(0x2000);
    for (const bool agree : {false, true}) {
        std::vector<std::string> asked;
        WaveDataSet set(&tables_, [&](const std::string& path) {
            asked.push_back(path);
            return agree;
        });
        ASSERT_TRUE(set.LoadFile(path_, false));
        set.SetOffset(5);
        set.SetComment("a\r\nb\\n", nullptr);
        set.Attach(first);
        set.Attach(second);
        io_.saves = 0;
        set.Detach(first);
        EXPECT_TRUE(asked.empty());
        set.Detach(second);
        EXPECT_EQ(asked, std::vector<std::string>{path_});
        EXPECT_EQ(io_.saves, agree ? 1 : 0);
        EXPECT_EQ(set.IsCommentModified(), !agree);
        if (agree) {
            EXPECT_EQ(io_.savedComment, "a\\nb\\\\n");
        }
    }
}

// Without a reader and writer add-in for the file nothing could keep a
// change: nobody is asked, whatever changed.
TEST_F(WaveReadWrite, NoWriteBackQuestionWithoutAWriterForTheFile)
{
    auto* doc = reinterpret_cast<CBNLightDoc*>(0x1000);
    int asked = 0;
    WaveDataSet set(&tables_, [&](const std::string&) { return ++asked, true; });
    ASSERT_TRUE(set.LoadFile(path_, false));
    EXPECT_TRUE(set.CanWriteBack());
    set.SetOffset(5); // as a Display Settings Apply or a moved T=0 leaves it
    set.SetComment("changed", nullptr);
    tables_.readersWriters.clear();
    EXPECT_FALSE(set.CanWriteBack());
    set.Attach(doc);
    io_.saves = 0;
    set.Detach(doc);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(io_.saves, 0);
}

} // namespace
