#include "foundation/IniFile.h"
#include "support/TempDir.h"
#include "wave/GraphSettings.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class GraphSettings : public ::testing::Test {
protected:
    std::string Ini(const std::string& text) { return dir_.write("VARIR.ini", text).string(); }
    testing_support::TempDir dir_;
};

TEST_F(GraphSettings, RoundTripsFrameLinesAndAxes)
{
    WaveChannelInfo record;
    record.frame.colBk1 = 0x102030;
    record.frame.grid = 3;
    record.frame.intervalV = 0.5f;
    std::strcpy(record.frame.title, "Run 7");
    GraphChannelLine line;
    line.device = 1;
    line.channel = 2;
    line.color = 0xFF00FF;
    line.on = 1;
    record.AddLine(line);
    line.channel = 3;
    record.AddLine(line);
    SubGraphAxis axis;
    axis.yMin = -1.5;
    axis.yMax = 2;
    std::strcpy(axis.name, "kPa,abs");
    record.AddAxis(axis);
    std::strcpy(axis.name, "");
    record.AddAxis(axis);
    const std::string path = Ini("");
    ASSERT_TRUE(WriteGraphSettings(path, record));
    EXPECT_EQ(RIniFile(path).GetString("GRD_GSC", "GSC_INTERVALGRID_V", ""), "0.500000");

    WaveChannelInfo back;
    ASSERT_TRUE(ReadGraphSettings(path, back));
    EXPECT_EQ(back.frame.colBk1, 0x102030u);
    EXPECT_EQ(back.frame.grid, 3);
    EXPECT_EQ(back.frame.intervalV, 0.5f);
    EXPECT_STREQ(back.frame.title, "Run 7");
    ASSERT_EQ(back.LineCount(), 2);
    EXPECT_EQ(back.Lines()[1].channel, 3);
    EXPECT_EQ(back.Lines()[1].color, 0xFF00FFu);
    // A comma and an empty name no longer change the axis count.
    ASSERT_EQ(back.AxisCount(), 2);
    EXPECT_STREQ(back.Axes()[0].name, "kPa,abs");
    EXPECT_STREQ(back.Axes()[1].name, "");
    EXPECT_EQ(back.Axes()[0].yMin, -1.5);
}

TEST_F(GraphSettings, ListCountMismatchRejectsBothListSectionsButKeepsTheFrame)
{
    const std::string path = Ini("[GRD_GSC]\nGSC_COLBK1=255\n"
                                 "[GRD_GCHC]\nGCHC_IDXDEV=0,0,0\nGCHC_IDXCH_=0,1,2\nGCHC_IDXSGC=0,0,0\n"
                                 "GCHC_TYPLINE=1,1,1\nGCHC_COLLINE=1,2\nGCHC_ONOFF=1,1,1\nGCHC_ONOFF_LE=0,0,0\n"
                                 "[GRD_SGC]\nSGC_TYPMINMAX=0\nSGC_YMIN=0\nSGC_YMAX=1\nSGC_NAMYAXIS=V\n");
    WaveChannelInfo record;
    EXPECT_FALSE(ReadGraphSettings(path, record));
    EXPECT_EQ(record.frame.colBk1, 255u);
    EXPECT_EQ(record.LineCount(), 0);
    EXPECT_EQ(record.AxisCount(), 0);
}

TEST_F(GraphSettings, ListItemsAndLongTitles)
{
    const std::string title(70, 'T');
    const std::string path = Ini("[GRD_GSC]\nGSC_TITLE=" + title + "\n[L]\nA=1,,2\nB=a%2Cb,%00,50%25\n");
    const RIniFile ini(path);
    std::vector<std::string> items;
    EXPECT_EQ(ReadIniList(ini, "L", "A", items), 2); // runs of commas count as one
    EXPECT_EQ(ReadIniList(ini, "L", "B", items), 3);
    EXPECT_EQ(items, (std::vector<std::string>{"a,b", "", "50%"}));
    EXPECT_EQ(ReadIniList(ini, "L", "missing", items), 0);
    WaveChannelInfo record;
    ReadGraphSettings(path, record);
    EXPECT_EQ(std::string(record.frame.title, 64), title.substr(0, 64));
}

TEST_F(GraphSettings, LinesWithoutAxesWriteFalse)
{
    WaveChannelInfo record;
    record.AddLine(GraphChannelLine());
    const std::string path = Ini("");
    EXPECT_FALSE(WriteGraphSettings(path, record));
    EXPECT_EQ(RIniFile(path).GetString("GRD_GCHC", "GCHC_TYPLINE", ""), "10");
    EXPECT_EQ(RIniFile(path).GetString("GRD_SGC", "SGC_YMIN", "none"), "none");
}

TEST_F(GraphSettings, LineColoursSkipMissingKeys)
{
    std::vector<int> colors;
    ReadLineColors(Ini("[CH_LINE_COLORS]\nItems=3\nColor0=255\nColor2=65280\n"), colors);
    EXPECT_EQ(colors, (std::vector<int>{255, 65280}));
    std::vector<int> defaults;
    AppendDefaultLineColors(defaults);
    ASSERT_EQ(defaults.size(), 15u);
    EXPECT_EQ(defaults[0], 0x00FFFF);
    EXPECT_EQ(defaults[14], 0xFFFFFF);
}

TEST(WaveChannelInfoRecord, SortKeepsFirstOfEqualKeysAndSerialisesBack)
{
    WaveChannelInfo info;
    for (auto [device, channel, color] : {std::tuple{1, 0, 1u}, {0, 5, 2u}, {0, 5, 3u}, {0, 1, 4u}}) {
        GraphChannelLine line;
        line.device = static_cast<uint8_t>(device);
        line.channel = static_cast<uint8_t>(channel);
        line.color = color;
        info.AddLine(line);
    }
    info.SortLines();
    ASSERT_EQ(info.LineCount(), 3);
    EXPECT_EQ(info.Lines()[0].color, 4u);
    EXPECT_EQ(info.Lines()[1].color, 2u);
    info.AddAxis(SubGraphAxis());
    const std::vector<uint8_t> bytes = info.Serialize();
    EXPECT_EQ(bytes.size(), 176u + 3 * 16 + 40);
    WaveChannelInfo back;
    ASSERT_TRUE(back.FromAddinRecord(bytes.data(), bytes.size()));
    EXPECT_EQ(back.LineCount(), 3);
    // Counts that do not fit the record's size are refused.
    EXPECT_FALSE(back.FromAddinRecord(bytes.data(), bytes.size() - 1));
    EXPECT_EQ(back.LineCount(), 0);
    GraphChannelLine out;
    EXPECT_FALSE(info.GetGraphChannelLine(3, out));
    EXPECT_FALSE(info.SetGraphChannelLine(-1, out));
}

} // namespace
