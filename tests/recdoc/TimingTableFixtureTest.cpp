// The timing tables of a recording written by the fixture writer and
// opened as a document: two trigger blocks of 20 and 16 frames at 1000
// frames a second, each block's trigger at its frame 0. The expected texts
// are kept in tests/data/recdoc/timing (run with VARIR_WRITE_GOLDEN=1 to
// write them anew).

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "recfile/TimingTable.h"
#include "support/Golden.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class TimingTableFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    void SetUp() override
    {
        const std::string path = (dir_ / "rec.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, tvrsfix::Options{}).empty());
        ASSERT_TRUE(doc_.OpenFiles(path));
    }

    TimingTableInput Input()
    {
        TimingTableInput in;
        in.rate = 1000;
        in.list = doc_.GetBlockList();
        in.triggers.Parse(doc_.GetTrigTimeListText(), in.list.timeFormat);
        return in;
    }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc doc_;
};

TEST_F(TimingTableFixture, MultiBlockGolden)
{
    std::string table;
    ASSERT_TRUE(WriteTimingTable(Input(), table));
    testing_support::ExpectGolden(table, "recdoc/timing/MultiBlock.csv");
}

TEST_F(TimingTableFixture, SelectedRangesOfTheBlocks)
{
    BlockFrame first, position;
    ASSERT_TRUE(doc_.ApplyBlockRanges({{0, {-5, 3}}, {1, {-2, 6}}}, {}, &first, &position));
    TimingTableInput in = Input();
    in.rangeKind = 1;
    std::string table;
    ASSERT_TRUE(WriteTimingTable(in, table));
    EXPECT_NE(table.find("\nBlock(1),-5,-0000.005000,+3,+0000.003000,"), std::string::npos) << table;
    EXPECT_NE(table.find("\nBlock(2),-2,-0000.002000,+6,+0000.006000,"), std::string::npos) << table;
}

} // namespace
