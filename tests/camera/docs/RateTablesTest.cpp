// The frame-rate, shutter and frame-size lists that the main ini file keeps
// per group of device types.

#include "TestCameraDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using camdoctest::TestCameraDoc;

class RateTables : public testing::Test {
protected:
    std::string Ini(const std::string& text)
    {
        const std::string path = (dir / "VARIR.ini").string();
        std::ofstream(path) << text;
        return path;
    }
    std::vector<std::string> Read(const std::string& ini, const std::string& type, const std::string& key,
                                  bool expected = true)
    {
        std::vector<std::string> list;
        EXPECT_EQ(CDevCtlDoc::ReadRateTable(ini, type, key, list), expected) << type << " " << key;
        return list;
    }
    testing_support::TempDir dir;
};

TEST_F(RateTables, FirstTableNamingTheTypeWins)
{
    const std::string ini = Ini("[DEFINE_DEFTYPE]\nCOUNT=2\nTBL0=bz2,bz5\nTBL1=bz5,pz7\n"
                                "[TBL0]\nFRAME_RATE=,,500,1000,,2000\n"
                                "[TBL1]\nFRAME_RATE=60\nFRAME_RATE_SHUTTER1000=1/1000,1/2000\n");
    EXPECT_EQ(Read(ini, "bz5", "FRAME_RATE"), (std::vector<std::string>{"500", "1000", "2000"}))
        << "doubled and leading commas give no empty pieces";
    EXPECT_EQ(Read(ini, "bz5   ", "FRAME_RATE"), (std::vector<std::string>{"500", "1000", "2000"}))
        << "a type reported with trailing blanks";
    EXPECT_EQ(Read(ini, "pz7", "FRAME_RATE"), std::vector<std::string>{"60"});
    EXPECT_TRUE(Read(ini, "bz5", "FRAME_RATE_SHUTTER1000", false).empty()) << "TBL0 has no such key";
    EXPECT_TRUE(Read(ini, "kt9", "FRAME_RATE", false).empty());
}

TEST_F(RateTables, NoTablesOrNoFile)
{
    EXPECT_TRUE(Read(Ini("[DEFINE_DEFTYPE]\nCOUNT=0\nTBL0=bz5\n[TBL0]\nFRAME_RATE=1\n"), "bz5", "FRAME_RATE", false)
                    .empty());
    EXPECT_TRUE(Read(Ini("[DEFINE_DEFTYPE]\nCOUNT=-1\nTBL0=bz5\n[TBL0]\nFRAME_RATE=1\n"), "bz5", "FRAME_RATE", false)
                    .empty());
    EXPECT_TRUE(Read((dir / "missing.ini").string(), "bz5", "FRAME_RATE", false).empty());
}

TEST_F(RateTables, RateKeysTakeTheRecordingRateTextAsItIs)
{
    struct Doc : TestCameraDoc {
        std::string GetDevType() override { return "bz5"; }
        std::string GetRecFrameRateStr() override { return rate; }
        std::string rate = "1000";
    };
    struct Host : CameraDocHost {
        std::string IniPath() const override { return path; }
        std::string path;
    };
    auto host = std::make_shared<Host>();
    host->path = Ini("[DEFINE_DEFTYPE]\nCOUNT=1\nTBL0=bz5\n[TBL0]\nFRAME_RATE=500,1000\n"
                     "FRAME_RATE_SHUTTER1000=OPEN,1/2000\nFRAME_RATE_SIZE1000=1024x1024\n"
                     "FRAME_RATE_SIZE1000pps=512x512\n");
    Doc doc;
    doc.SetHost(host);
    std::vector<std::string> list{"kept"};
    EXPECT_TRUE(doc.ReadShutterListForRate(list));
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "OPEN", "1/2000"})) << "pieces are appended";
    list.clear();
    EXPECT_TRUE(doc.ReadFrameSizeListForRate(list));
    EXPECT_EQ(list, std::vector<std::string>{"1024x1024"});
    doc.rate = "1000pps";
    list.clear();
    EXPECT_TRUE(doc.ReadFrameSizeListForRate(list));
    EXPECT_EQ(list, std::vector<std::string>{"512x512"});
    list.clear();
    EXPECT_TRUE(doc.ReadFrameRateList(list));
    EXPECT_EQ(list.size(), 2u);
}

} // namespace
