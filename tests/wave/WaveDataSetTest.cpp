#include "ZwfFixtures.h"
#include "ZwfFile.h"
#include "support/TempDir.h"
#include "wave/WacqDevices.h"
#include "wave/WaveChartModel.h"
#include "wave/WaveDataSet.h"
#include "foundation/IniFile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(WaveComment, EscapesLineBreaksAndLiteralBackslashN)
{
    const struct {
        std::string text;
        std::string stored;
    } cases[] = {
        {"one\r\ntwo", "one\\ntwo"},
        {"a\\nb", "a\\\\nb"},
        {"plain", "plain"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeComment(c.text), c.stored) << c.text;
        EXPECT_EQ(UnescapeComment(c.stored), c.text) << c.stored;
    }
}

TEST(WaveUniqueName, FirstFreeCandidateAndNeverATakenOne)
{
    testing_support::TempDir dir;
    const std::string base = (dir / "run").string();
    WaveDataSet set(nullptr);
    EXPECT_EQ(set.MakeUniqueFileName(base + ".avi"), base + ".zwf");
    dir.write("run.zwf", "");
    EXPECT_EQ(set.MakeUniqueFileName(base + ".avi"), base + "-0.zwf");
    for (int k = 0; k < 100; ++k)
        dir.write("run-" + std::to_string(k) + ".zwf", "");
    EXPECT_EQ(set.MakeUniqueFileName(base + ".avi"), base + "-100.zwf");
    // A dot in a folder's name is no extension.
    EXPECT_EQ(set.MakeUniqueFileName("/tmp/a.b/run"), "/tmp/a.b/run.zwf");
}

TEST(WaveBlockSize, SixtyFourBitsAndCapped)
{
    EXPECT_EQ(wave::DataBlockSize(2, 1000), 16448u);
    EXPECT_EQ(wave::DataBlockSize(16, 10000000), 128u + 2560 + 1280000000);
    EXPECT_EQ(wave::DataBlockSize(16, 40000000), 0u); // beyond the 32-bit size field
    EXPECT_EQ(wave::DataBlockSize(0x7FFFFFFF, 2), 0u);
    EXPECT_EQ(wave::DataBlockSize(0, 10), 0u);
}

TEST(ZwfFileView, RefusesEveryCutOfAValidFile)
{
    zwffix::Options options;
    options.samples = 20;
    options.userInfo = {{{"USER_INFO", "COMMENT"}, "hello"}};
    const std::string bytes = zwffix::ZwfBytes(options);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto whole = zwf::ZwfFile::FromBytes(data, bytes.size());
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->Channels(), 2u);
    EXPECT_EQ(whole->UserInfo("USER_INFO", "COMMENT"), "hello");
    for (size_t cut = 0; cut < bytes.size(); cut += 7)
        EXPECT_EQ(zwf::ZwfFile::FromBytes(data, cut), nullptr) << cut;
}

TEST(WacqDevices, ReadSkipsNamelessSectionsAndWriteKeepsByteOrder)
{
    testing_support::TempDir dir;
    dir.write("Wacq.ini", "[WACQ_DEVICE]\nDevices=3\n[DEVICE_0]\nName=adc\nUse=1\n[DEVICE_1]\nUse=1\n"
                          "[DEVICE_2]\nName=dio\nUse=0\n[DEVICE_3]\nName=old\nUse=1\n");
    WacqDeviceMap devices;
    ASSERT_TRUE(ReadWacqDevice(dir.path(), devices));
    EXPECT_EQ(devices, (WacqDeviceMap{{"adc", 1}, {"dio", 0}}));

    ASSERT_TRUE(WriteWacqDevice(dir.path(), {{"b", 1}, {"A", 0}}));
    const RIniFile ini((dir / "Wacq.ini").string());
    EXPECT_EQ(ini.GetString("DEVICE_0", "Name", ""), "A");
    EXPECT_EQ(ini.GetString("DEVICE_1", "Name", ""), "b");
    EXPECT_EQ(ini.GetString("DEVICE_3", "Name", ""), "old"); // left behind, ignored
    WacqDeviceMap again;
    ReadWacqDevice(dir.path(), again);
    EXPECT_EQ(again.size(), 2u);

    WacqDeviceMap none;
    EXPECT_TRUE(ReadWacqDevice(dir / "missing", none));
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(ReadWacqDevice({}, none));
    EXPECT_EQ(MakeAddinIniPath("/opt/varir", "adc").string(), "/opt/varir/addins/adc.ini");
}

TEST(WaveJoin, NumbersAndTexts)
{
    std::string out;
    JoinNumbers(out, {1, 2.5}, ';');
    EXPECT_EQ(out, "1.000000;2.500000");
    std::string texts;
    JoinTexts(texts, {"a", "b"}, ',');
    EXPECT_EQ(texts, "a,b");
}

// A block an acquisition add-in recorded: C channels in unit `unit`, the
// channels listed in `scaled` with a direct scaling of gradient 2.
WaveBuffer AcquiredBlock(uint32_t channels, const std::string& unit, std::vector<uint32_t> scaled = {})
{
    const uint64_t size = wave::DataBlockSize(channels, 4);
    WaveBuffer buffer = WaveBuffer::Allocate(size);
    uint8_t* b = buffer.bytes.get();
    std::memset(b, 0, size);
    wave::InitBlock(b, channels, static_cast<uint32_t>(size));
    wave::Put<uint32_t>(b + wave::kPrmRate, 1000);
    wave::Put<uint32_t>(b + wave::kPrmHeldCount, 4);
    wave::Put<int32_t>(b + wave::kPrmHeldLast, 3);
    for (uint32_t k = 0; k < channels; ++k) {
        uint8_t* ch = b + wave::kBlockFixedSize + size_t{wave::kChannelBlockSize} * k;
        wave::Put<uint32_t>(ch + wave::kChSize, wave::kChannelBlockSize);
        wave::PutText(ch + wave::kChUnit, wave::kUnitWidth, unit);
    }
    for (uint32_t k : scaled) {
        uint8_t* ch = b + wave::kBlockFixedSize + size_t{wave::kChannelBlockSize} * k;
        wave::Put<int16_t>(ch + wave::kChScaling, 2);
        wave::Put<float>(ch + wave::kChGradient, 2.0f);
    }
    return buffer;
}

TEST(AcquiredWaveData, TheChannelRecordFollowsTheApplicationsConfigurationOrDefaults)
{
    WaveDataSet::AcquiredDefaults defaults;
    defaults.lineColours = {0x11, 0x22};
    defaults.yMode = 2;
    defaults.yMin = -3;
    defaults.yMax = 7;
    {
        // No configuration of the application: default lines, colours in
        // turn, one axis named after the first channel's unit.
        WaveDataSet set(nullptr);
        std::vector<WaveBuffer> blocks;
        blocks.push_back(AcquiredBlock(2, "kPa", {1}));
        blocks.push_back(AcquiredBlock(1, "N"));
        ASSERT_TRUE(set.AdoptBlocks(std::move(blocks), defaults));
        const WaveChannelInfo* info = set.GetChannelInfo(0);
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(info->Lines().size(), 3u);
        const struct {
            uint8_t device, channel, linear;
            uint32_t colour;
        } lines[] = {{0, 0, 0, 0x11}, {0, 1, 1, 0x22}, {1, 0, 0, 0x11}};
        for (size_t i = 0; i < 3; ++i) {
            const GraphChannelLine& line = info->Lines()[i];
            EXPECT_EQ(line.device, lines[i].device) << i;
            EXPECT_EQ(line.channel, lines[i].channel) << i;
            EXPECT_EQ(line.linear, lines[i].linear) << i;
            EXPECT_EQ(line.color, lines[i].colour) << i;
            EXPECT_EQ(line.on, 1) << i;
            EXPECT_EQ(line.lineType, 1) << i;
        }
        ASSERT_EQ(info->Axes().size(), 1u);
        EXPECT_STREQ(info->Axes()[0].name, "kPa");
        EXPECT_EQ(info->Axes()[0].scaleMode, 2);
        EXPECT_DOUBLE_EQ(info->Axes()[0].yMax, 7);
        // The blocks chart with a line per channel.
        wave::WaveChartModel chart;
        chart.SetGraphConfig(*info);
        chart.PlotGraph({set.GetChannelData(0), set.GetChannelData(1)});
        EXPECT_EQ(chart.Data().series.size(), 3u);
        EXPECT_TRUE(set.IsLinearEquationOn(0, 1));
        EXPECT_FALSE(set.IsLinearEquationOn(0, 0));
        EXPECT_FALSE(set.IsLinearEquationOn(2, 0)); // no such line
    }
    {
        // New lines start as shown as the application's default says.
        WaveDataSet::AcquiredDefaults hidden = defaults;
        hidden.lineOn = false;
        WaveDataSet set(nullptr);
        std::vector<WaveBuffer> blocks;
        blocks.push_back(AcquiredBlock(1, "N"));
        ASSERT_TRUE(set.AdoptBlocks(std::move(blocks), hidden));
        ASSERT_NE(set.GetChannelInfo(0), nullptr);
        ASSERT_EQ(set.GetChannelInfo(0)->Lines().size(), 1u);
        EXPECT_EQ(set.GetChannelInfo(0)->Lines()[0].on, 0);
    }
    {
        // Without a unit the axis is the voltage.
        WaveDataSet set(nullptr);
        std::vector<WaveBuffer> blocks;
        blocks.push_back(AcquiredBlock(1, ""));
        ASSERT_TRUE(set.AdoptBlocks(std::move(blocks), defaults));
        EXPECT_STREQ(set.GetChannelInfo(0)->Axes()[0].name, "Voltage[V]");
    }
    // The application's configuration with a line per channel: its lines,
    // placed on the channels, and its axes.
    GraphChannelLine mine;
    mine.color = 0xABCDEF;
    mine.axis = 1;
    mine.on = 1;
    SubGraphAxis first, second;
    std::strcpy(second.name, "second");
    defaults.current.AddLine(mine);
    defaults.current.AddLine(mine);
    defaults.current.AddAxis(first);
    defaults.current.AddAxis(second);
    std::strcpy(defaults.current.frame.title, "mine");
    for (const uint32_t channels : {2u, 3u}) {
        WaveDataSet set(nullptr);
        std::vector<WaveBuffer> blocks;
        blocks.push_back(AcquiredBlock(channels, "G", {0}));
        ASSERT_TRUE(set.AdoptBlocks(std::move(blocks), defaults));
        const WaveChannelInfo& info = *set.GetChannelInfo(0);
        EXPECT_STREQ(info.frame.title, "mine") << channels; // the frame in both cases
        ASSERT_EQ(info.Lines().size(), channels);
        const bool matches = channels == 2;
        EXPECT_EQ(info.Lines()[1].color, matches ? 0xABCDEFu : 0x22u) << channels;
        EXPECT_EQ(info.Lines()[1].channel, 1) << channels;
        EXPECT_EQ(info.Lines()[0].linear, 1) << channels;
        EXPECT_EQ(info.Axes().size(), matches ? 2u : 1u) << channels;
    }
    WaveDataSet set(nullptr);
    EXPECT_FALSE(set.AdoptBlocks({}, defaults));
}

} // namespace
