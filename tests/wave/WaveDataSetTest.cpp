#include "ZwfFixtures.h"
#include "ZwfFile.h"
#include "support/TempDir.h"
#include "wave/WacqDevices.h"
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

} // namespace
