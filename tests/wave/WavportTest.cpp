// Wavport and our reader as the program loads them, through the host, and
// wave data sets loaded through them.

#include "AddinFolder.h"
#include "ZwfFixtures.h"
#include "wave/AddinWrappers.h"
#include "wave/WaveDataSet.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>

namespace {

class Wavport : public ::testing::Test {
protected:
    // Wavport with the given readers beside it, loaded.
    void LoadWith(const std::vector<std::string>& readers)
    {
        folder_.Add(WAVPORT_ADM);
        for (const std::string& reader : readers)
            folder_.Add(reader);
        ASSERT_TRUE(folder_.Load());
        tables_.converters = folder_.host->CollectTables(addin::kKindWaveConverter);
        ASSERT_EQ(tables_.converters.size(), 1u);
    }

    std::string WriteZwf(const std::string& name, const zwffix::Options& options)
    {
        return folder_.dir.write(name, zwffix::ZwfBytes(options)).string();
    }

    AddinFolder folder_;
    WaveAddinTables tables_;
};

TEST_F(Wavport, PassesTheHandshakeAndOffersItsTable)
{
    LoadWith({ZWF_READER});
    EXPECT_TRUE(folder_.Logged("Wavport.adm loaded"));
    const addin::AddinRecord& record = folder_.host->Records().at(0);
    EXPECT_STREQ(record.name, "ZEV:WaveWavport");
    EXPECT_EQ(addin::TableTag(record.exportedTable), addin::kTagWfco);
    EXPECT_EQ(addin::TableVersion(record.exportedTable), 110u);
    addin::AIWconv conv;
    ASSERT_TRUE(addin::FindConvAddin(tables_.converters, "/data/RUN.ZWF", conv));
    EXPECT_EQ(conv.CallTableEntry(), "Zev Wave File(*.zwf)|*.zwf|");
    EXPECT_FALSE(addin::FindConvAddin(tables_.converters, "/data/run.csv", conv));
}

TEST_F(Wavport, WithoutReadersOffersNothing)
{
    LoadWith({});
    addin::AIWconv conv;
    conv.SetTable(tables_.converters[0]);
    EXPECT_FALSE(conv.Check());
    EXPECT_FALSE(addin::FindConvAddin(tables_.converters, "a.zwf", conv));
}

TEST_F(Wavport, LoadsAZwfFileIntoADataSet)
{
    LoadWith({ZWF_READER});
    zwffix::Options options;
    options.channels = 2;
    options.samples = 1000;
    options.first = -100;
    options.names = {"Pressure", "Force"};
    options.units = {"kPa", "N"};
    options.value = [](uint32_t c, uint32_t j) { return c * 1e6 + j; };
    const std::string path = WriteZwf("run.ZWF", options);
    addin::AIWconv conv;
    ASSERT_TRUE(addin::FindConvAddin(tables_.converters, path, conv));
    EXPECT_EQ(conv.GetDataSize(path.c_str()), 128 + 320 + 16000);
    EXPECT_EQ(conv.GetRecordSize(path.c_str()), 248);

    WaveDataSet set(&tables_);
    ASSERT_TRUE(set.LoadFile(path, false)) << set.LoadError();
    EXPECT_TRUE(set.IsConverted());
    ASSERT_EQ(set.GetChannelCount(), 1);
    const WaveChannel& block = *set.GetChannelData(0);
    EXPECT_EQ(block.GetChannelCount(), 2u);
    EXPECT_EQ(block.HeldFirst(), -100);
    EXPECT_EQ(block.HeldLast(), 899);
    EXPECT_EQ(block.ChannelName(1), "Force");
    EXPECT_EQ(block.Samples()[2 * 10 + 1], 1e6 + 10);
    const WaveChannelInfo* info = set.GetChannelInfo(5); // beyond: the first
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->LineCount(), 2);
    ASSERT_EQ(info->AxisCount(), 1);
    EXPECT_STREQ(info->Axes()[0].name, "kPa");
    const std::string text = set.GetHeaderText();
    EXPECT_NE(text.find("Sampling Rate : 1000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Sampling Range[F] : -100 -> 899\n"), std::string::npos);
    EXPECT_NE(text.find("Trigger Select : Same as Camera\n"), std::string::npos);
    EXPECT_NE(text.find("Trigger Signal : Undetected\n"), std::string::npos);
    EXPECT_NE(text.find("\nChan No,Chan Name,Range,Unit,Linear Equation,Offset[sec]\n"
                        "0,Pressure,+/-10V,kPa,Unused,0.000000\n1,Force,+/-10V,N,Unused,0.000000\n"),
              std::string::npos)
        << text;
}

// Damaged files fail with a message naming the file, and a set keeps the
// data it had.
TEST_F(Wavport, DamagedFilesFailAndTheSetKeepsItsData)
{
    LoadWith({ZWF_READER});
    zwffix::Options options;
    const std::string good = WriteZwf("good.zwf", options);
    const std::string bytes = zwffix::ZwfBytes(options);
    std::string hugeCount = bytes;
    // The channel count in the block's parameter block: 32 + 8 + 32 + 4.
    const uint32_t huge = 0x7FFFFFFF;
    std::memcpy(hugeCount.data() + 40 + 32 + 4, &huge, 4);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut.zwf", bytes.substr(0, bytes.size() / 2)},
        {"header.zwf", bytes.substr(0, 20)},
        {"huge.zwf", hugeCount},
        {"empty.zwf", ""},
    };
    WaveDataSet set(&tables_);
    ASSERT_TRUE(set.LoadFile(good, false));
    for (const auto& c : cases) {
        const std::string path = folder_.dir.write(c.name, c.bytes).string();
        EXPECT_FALSE(set.LoadFile(path, false)) << c.name;
        EXPECT_EQ(set.LoadError().rfind(path, 0), 0u) << set.LoadError();
        EXPECT_EQ(set.GetPathName(), good);
        EXPECT_EQ(set.GetChannelCount(), 1);
    }
    // A FIFO named ".zwf" fails at once rather than blocking the load.
    const std::string fifo = (std::filesystem::path(good).parent_path() / "fifo.zwf").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(set.LoadFile(fifo, false));
    EXPECT_EQ(set.GetPathName(), good);
}

// A reader without the all-channel export: channel by channel; the
// trigger offset places the samples.
TEST_F(Wavport, ChannelByChannelReaderAndStrokeFlag)
{
    LoadWith({FAKE_READER_SMALL});
    const std::string path = folder_.dir.write("a.fkw", "").string();
    WaveDataSet plain(&tables_);
    ASSERT_TRUE(plain.LoadFile(path, false)) << plain.LoadError();
    const WaveChannel& block = *plain.GetChannelData(0);
    EXPECT_EQ(block.HeldFirst(), -256);
    EXPECT_EQ(block.HeldLast(), 767);
    // Sample j of channel c lies at (j + 256) * 2 + c.
    EXPECT_EQ(block.Samples()[(0 + 256) * 2 + 1], 100000.0 + 256);
    EXPECT_EQ(block.Stroke(), 0);
    EXPECT_STREQ(plain.GetChannelInfo(0)->Axes()[0].name, "Value");

    WaveDataSet stroke(&tables_);
    ASSERT_TRUE(stroke.LoadFile(path, true));
    EXPECT_EQ(stroke.GetChannelData(0)->Stroke(), 1);
    EXPECT_EQ(stroke.GetChannelData(0)->Unit(0), "stroke");
    EXPECT_STREQ(stroke.GetChannelInfo(0)->Axes()[0].name, "stroke");
}

TEST_F(Wavport, OversizedCountsAreRefusedBeforeAnyAllocation)
{
    LoadWith({FAKE_READER_HUGE});
    const std::string path = folder_.dir.write("a.fkw", "").string();
    WaveDataSet set(&tables_);
    EXPECT_FALSE(set.LoadFile(path, false));
    EXPECT_NE(set.LoadError().find("a.fkw"), std::string::npos);
}

// A load cancelled before or after the conversion (the points where it
// asks) leaves the set with what it had; a later plain load still works.
TEST_F(Wavport, ACancelledLoadLeavesTheSetAsItWas)
{
    LoadWith({ZWF_READER});
    zwffix::Options first;
    first.channels = 3;
    first.samples = 100;
    zwffix::Options second;
    second.channels = 5;
    second.samples = 200;
    const std::string had = WriteZwf("had.zwf", first);
    const std::string next = WriteZwf("next.zwf", second);
    for (const double cancelAt : {0.0, 1.0}) {
        WaveDataSet set(&tables_);
        ASSERT_TRUE(set.LoadFile(had, false));
        std::vector<double> told;
        EXPECT_FALSE(set.LoadFile(next, false, [&](double done) {
            told.push_back(done);
            return done < cancelAt;
        })) << cancelAt;
        EXPECT_EQ(told.back(), cancelAt);
        EXPECT_EQ(set.GetPathName(), had);
        EXPECT_EQ(set.GetChannelData(0)->GetChannelCount(), 3u);
        EXPECT_EQ(set.GetChannelInfo(0)->Lines().size(), 3u);
        EXPECT_NE(set.LoadError().find("cancelled"), std::string::npos) << set.LoadError();
        ASSERT_TRUE(set.LoadFile(next, false, [](double) { return true; }));
        EXPECT_EQ(set.GetChannelData(0)->GetChannelCount(), 5u);
    }
}

// Colours beyond the converter's 16 repeat from the start of its table.
TEST_F(Wavport, LineColoursRepeatAfterSixteen)
{
    LoadWith({ZWF_READER});
    zwffix::Options options;
    options.channels = 20;
    options.samples = 10;
    WaveDataSet set(&tables_);
    ASSERT_TRUE(set.LoadFile(WriteZwf("c.zwf", options), false));
    const std::vector<GraphChannelLine>& lines = set.GetChannelInfo(0)->Lines();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0].color, 0x00FFFFu);
    EXPECT_EQ(lines[16].color, lines[0].color);
    EXPECT_EQ(lines[19].color, lines[3].color);
}

} // namespace
