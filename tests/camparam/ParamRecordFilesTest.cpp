// Recording, play and connection records, the auto-connect list and the
// camera parameter file.

#include "FixtureFiles.h"

#include "camparam/ConnectParam.h"
#include "camparam/RecPlayParam.h"
#include "camparam/SarnParamFile.h"
#include "strings/StringIds.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using camparam_test::CopyFixture;
using camparam_test::FixtureBytes;
using camparam_test::UnwritablePath;
using testing_support::TempDir;

// ---- recording and play records

TEST(RecordingParameters, FixtureLoadsByKeyIndexAndSavesBackUnchanged)
{
    TempDir dir;
    const std::string path = CopyFixture(dir, "recording.rec");
    CRecParam rec;
    ASSERT_TRUE(rec.Read(path));
    EXPECT_TRUE(rec.IsLoaded());
    EXPECT_EQ(rec.Path(), path);
    EXPECT_EQ(rec.GetKeyCount(), 25);
    EXPECT_EQ(rec.Value(CRecParam::NICKNAME), "Line A");
    EXPECT_EQ(rec.Value(CRecParam::FRAME_RATE_STR), "2000");
    EXPECT_EQ(rec.Value(CRecParam::LUT_SEL), "LUT1");
    std::string text = "before";
    EXPECT_FALSE(rec.GetValue(CRecParam::COMMENT, text)) << "an empty value is not set";
    EXPECT_EQ(text, "before");

    ASSERT_TRUE(rec.Write(path));
    EXPECT_EQ(TempDir::read(path), FixtureBytes("recording.rec")) << "CR LF, comment and [PLAY_PARAM] kept";

    CPlayParam play;
    ASSERT_TRUE(play.Read(path));
    EXPECT_EQ(play.Value(CPlayParam::NICKNAME), "kept");
    EXPECT_EQ(play.GetKeyCount(), 17);
}

TEST(RecordingParameters, WriteAndReadRoundTripOfEveryKey)
{
    TempDir dir;
    const std::string path = dir.write("x.rec", "[OTHER]\nA=1\n").string();
    CRecParam rec;
    for (int32_t i = 0; i < rec.GetKeyCount(); ++i)
        rec.SetValue(i, "v" + std::to_string(i));
    rec.SetValue(CRecParam::SCENE, "");
    ASSERT_TRUE(rec.Write(path));
    const std::string bytes = TempDir::read(path);
    EXPECT_EQ(bytes.rfind("[OTHER]\nA=1\n[REC_PARAM]\nNICKNAME=v0\nIPADDRESS=v1\n", 0), 0u);
    EXPECT_NE(bytes.find("\nSCENE=\n"), std::string::npos);
    EXPECT_NE(bytes.find("\nLUT_SEL=v24\n"), std::string::npos);

    CRecParam back;
    ASSERT_TRUE(back.Read(path));
    for (int32_t i = 0; i < rec.GetKeyCount(); ++i)
        EXPECT_EQ(back.Value(i), rec.Value(i)) << rec.GetKeyName(i);
    EXPECT_FALSE(back == rec) << "the loaded flag differs";
    rec.Read(path);
    EXPECT_TRUE(back == rec);
}

TEST(RecordingParameters, RefusalsAndFailures)
{
    TempDir dir;
    CRecParam rec;
    rec.SetValue(CRecParam::CID, "12");
    rec.SetValue(99, "x");
    rec.AssignValue(-1, "x");
    std::string text;
    EXPECT_FALSE(rec.GetValue(25, text));
    EXPECT_FALSE(rec.Read(""));
    EXPECT_FALSE(rec.Read((dir / "none.rec").string()));
    EXPECT_FALSE(rec.Write(""));
    EXPECT_EQ(rec.Value(CRecParam::CID), "12") << "failed reads change nothing";
    EXPECT_FALSE(rec.IsLoaded());
    EXPECT_FALSE(rec.Write(UnwritablePath(dir, "a.rec"))) << "a failed write is reported";

    const std::string path = dir.write("only.rec", "[REC_PARAM]\nNICKNAME=abc\n").string();
    ASSERT_TRUE(rec.Read(path));
    EXPECT_EQ(rec.Value(0), "abc");
    EXPECT_FALSE(rec.GetValue(1, text));
    EXPECT_EQ(rec.Value(CRecParam::CID), "") << "a missing key reads empty";
    rec.Clear();
    for (int32_t i = 0; i < rec.GetKeyCount(); ++i)
        EXPECT_EQ(rec.Value(i), "");
    EXPECT_TRUE(rec.IsLoaded());

    rec.SetValue(CRecParam::COMMENT, "two\nlines");
    EXPECT_FALSE(rec.Write(path));
    EXPECT_EQ(TempDir::read(path), "[REC_PARAM]\nNICKNAME=abc\n") << "a refused write changes nothing";
}

struct MbcsCase {
    const char* name;
    const char* text;
    int32_t limit;
    bool countSingle;
    int32_t expected;
};

class MbcsCount : public testing::TestWithParam<MbcsCase> {};

TEST_P(MbcsCount, CountsTwoByteCharacters)
{
    EXPECT_EQ(CountMbcsChars(GetParam().text, GetParam().limit, GetParam().countSingle), GetParam().expected);
}

const MbcsCase kMbcsCases[] = {
    {"TwoByteOnly", "ab\x82\xa0", -1, false, 1},
    {"WithSingles", "ab\x82\xa0", -1, true, 3},
    {"SecondByteBelow80", "\x81\x40x", -1, true, 2},
    {"LimitStopsAfterPosition", "abcd", 1, true, 2},
    {"LoneLeadByteAtEnd", "a\x82", -1, true, 2},
    {"Empty", "", -1, true, 0},
};

INSTANTIATE_TEST_SUITE_P(Texts, MbcsCount, testing::ValuesIn(kMbcsCases),
                         [](const testing::TestParamInfo<MbcsCase>& info) { return std::string(info.param.name); });

// ---- connection records and the auto-connect list

TEST(AutoConnectList, FixtureReadsWithUnquotedTypeAndSavesBackUnchanged)
{
    TempDir dir;
    const std::string path = CopyFixture(dir, "autoconnect.ini");
    CAutoConnectParam list;
    ASSERT_TRUE(list.Read(path));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_STREQ(list[0].GetValue(CConnectParam::DEV_TYPE), "bz5 ") << "quotes keep the blank";
    EXPECT_STREQ(list[0].GetValue(CConnectParam::CAM_TYPE), "N1W1");
    EXPECT_EQ(list[1].GetSection(), "CAMERA1");
    EXPECT_STREQ(list[1].GetValue(CConnectParam::PORTNO), "2");

    ASSERT_TRUE(list.Write(path));
    EXPECT_EQ(TempDir::read(path), FixtureBytes("autoconnect.ini"));

    ASSERT_TRUE(list.Read(path));
    EXPECT_EQ(list.size(), 4u) << "reading appends to the records held";
}

TEST(AutoConnectList, WritingAShorterListLeavesNoOldSections)
{
    TempDir dir;
    const std::string path = CopyFixture(dir, "autoconnect.ini");
    CAutoConnectParam list;
    CConnectParam record;
    record.SetValue(CConnectParam::NICKNAME, "Solo");
    record.SetValue(CConnectParam::DEV_TYPE, "l5_");
    list.push_back(record);
    ASSERT_TRUE(list.Write(path));
    EXPECT_EQ(TempDir::read(path), "[CONNECT_PARAM]\nCOUNT=1\n[CAMERA0]\nNICKNAME=Solo\nIPADDRESS=\nCID=\n"
                                   "DEV_TYPE=\"l5_\"\nPORTNO=\nBEGTIME=\nENDTIME=\nCAM_TYPE=\n");
    EXPECT_EQ(list[0].GetSection(), "CAMERA0");
    EXPECT_EQ(list[0].Path(), path);

    CAutoConnectParam back;
    ASSERT_TRUE(back.Read(path));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_STREQ(back[0].GetValue(CConnectParam::DEV_TYPE), "l5_");
}

TEST(AutoConnectList, FailedWriteKeepsTheOldList)
{
    TempDir dir;
    const std::string path = CopyFixture(dir, "autoconnect.ini");
    CAutoConnectParam list;
    list.resize(1);
    list[0].SetValue(CConnectParam::NICKNAME, "a\r\nCOUNT=9");
    EXPECT_FALSE(list.Write(path));
    EXPECT_EQ(TempDir::read(path), FixtureBytes("autoconnect.ini"));
    EXPECT_FALSE(list.Write(""));
    EXPECT_FALSE(CAutoConnectParam().Write(UnwritablePath(dir, "a.ini")));
}

TEST(AutoConnectList, DamagedCountsReadAsFalseAndAppendNothing)
{
    TempDir dir;
    CAutoConnectParam list;
    EXPECT_FALSE(list.Read(dir.write("zero.ini", "[CONNECT_PARAM]\nCOUNT=0\n").string()));
    EXPECT_FALSE(list.Read(dir.write("none.ini", "[CAMERA0]\nNICKNAME=a\n").string()));
    EXPECT_FALSE(list.Read(dir.write("huge.ini", "[CONNECT_PARAM]\nCOUNT=2000000000\n").string()));
    EXPECT_FALSE(list.Read((dir / "missing.ini").string()));
    EXPECT_TRUE(list.empty());

    EXPECT_TRUE(list.Read(dir.write("short.ini", "[CONNECT_PARAM]\nCOUNT=2\n[CAMERA0]\nCID=5\n").string()));
    ASSERT_EQ(list.size(), 2u) << "a missing section reads as empty values";
    EXPECT_STREQ(list[1].GetValue(CConnectParam::CID), "");
}

TEST(ConnectionRecord, ValuesWriteAndRead)
{
    TempDir dir;
    CConnectParam record;
    EXPECT_EQ(record.GetSection(), "CONNECT_PARAM");
    EXPECT_EQ(record.GetValue(8), nullptr);
    std::string text;
    EXPECT_FALSE(record.CopyValue(0, text));
    record.SetValue(CConnectParam::DEV_TYPE, "jcam");
    record.SetValue(9, "x");
    EXPECT_TRUE(record.CopyValue(CConnectParam::DEV_TYPE, text));
    EXPECT_EQ(text, "jcam");

    const std::string path = dir.write("c.ini", "[OTHER]\nK=1\n").string();
    ASSERT_TRUE(record.Write(path));
    EXPECT_EQ(TempDir::read(path).find("[OTHER]\nK=1\n[CONNECT_PARAM]\nNICKNAME=\n"), 0u);
    EXPECT_NE(TempDir::read(path).find("DEV_TYPE=\"jcam\"\n"), std::string::npos);
    CConnectParam back;
    ASSERT_TRUE(back.Read(path));
    EXPECT_STREQ(back.GetValue(CConnectParam::DEV_TYPE), "jcam");
    back.SetSection(nullptr);
    EXPECT_EQ(back.GetSection(), "");
    EXPECT_FALSE(record.Write(UnwritablePath(dir, "c.ini")));
}

// ---- camera parameter file

TEST(CameraParameterFile, FixtureLoadsBothRecords)
{
    TempDir dir;
    CSarnParamFile file;
    ASSERT_TRUE(file.Load(CopyFixture(dir, "camera.prm")));
    ASSERT_EQ(file.size(), 2u);
    const CSarnParam& bz = file[0];
    EXPECT_EQ(bz.DevType, "bz8");
    EXPECT_FALSE(bz.IsLSeries());
    EXPECT_TRUE(bz.IsBzSeries());
    EXPECT_EQ(bz.TriggerVal, 10);
    EXPECT_EQ(bz.LowLight, "ON");
    EXPECT_EQ(bz.LowLightState, "ON");
    EXPECT_EQ(bz.LutCustomMax, 240);
    EXPECT_EQ(bz.LutCustomGamma, -1);

    const CSarnParam& l = file[1];
    EXPECT_TRUE(l.IsLSeries());
    EXPECT_EQ(l.LowLight, "1200") << "the L series keeps its low-light exposure there";
    EXPECT_EQ(l.LowLightState, "OFF");
    EXPECT_EQ(l.RotateImage, 90);
    EXPECT_EQ(l.CameraTime, win::LoadStringText(camparam::IDS_TIME_INTERNAL));
    EXPECT_EQ(l.ExposureTiming, "LEGACY1");
    EXPECT_EQ(l.GTrigLevel, 2048);
    EXPECT_EQ(l.SceneNo, "4");
}

TEST(CameraParameterFile, UntouchedFileStaysByteIdenticalInBothLanguages)
{
    for (win::WORD language : {win::LANG_ENGLISH_US, win::LANG_JAPANESE}) {
        win::SetStringLanguage(language);
        TempDir dir;
        const std::string path = CopyFixture(dir, "camera.prm");
        CSarnParamFile file;
        ASSERT_TRUE(file.Load(path));
        ASSERT_TRUE(file.Save(path));
        EXPECT_EQ(TempDir::read(path), FixtureBytes("camera.prm"))
            << "the time source and exposure timing go back to the camera's texts (language " << language << ")";
        CSarnParamFile again;
        ASSERT_TRUE(again.Load(path));
        EXPECT_TRUE(static_cast<std::vector<CSarnParam>&>(again) == static_cast<std::vector<CSarnParam>&>(file));
    }
    win::SetStringLanguage(win::LANG_ENGLISH_US);
}

TEST(CameraParameterFile, SaveWritesLSeriesKeysOnlyForLRecords)
{
    TempDir dir;
    const std::string path = (dir / "new.prm").string();
    CSarnParamFile file;
    CSarnParam bz;
    bz.DevType = "bz8";
    bz.LowLight = "5";
    bz.LowLightState = "OFF";
    bz.EvtFrmEnb = "TRUE";
    CSarnParam l;
    l.DevType = "l1m";
    l.LowLight = "300";
    l.CameraTime = "BZ-HUB Time";
    l.ExposureTiming = "Y4 COMPATI";
    file.push_back(bz);
    file.push_back(l);
    ASSERT_TRUE(file.Save(path));
    EXPECT_EQ(file.GetPath(), path);

    const std::string bytes = TempDir::read(path);
    EXPECT_EQ(bytes.find("[PARAM]\nCAMCOUNT=2\n[REC_PARAM0]\nNICKNAME=\n"), 0u);
    const std::string first = bytes.substr(0, bytes.find("[REC_PARAM1]"));
    const std::string second = bytes.substr(bytes.find("[REC_PARAM1]"));
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 2 + 1 + 29);
    EXPECT_EQ(std::count(second.begin(), second.end(), '\n'), 1 + 29 + 23);
    EXPECT_EQ(first.find("EVTFRM_ENB"), std::string::npos);
    EXPECT_EQ(first.find("LOWLIGHTEXP"), std::string::npos);
    EXPECT_NE(first.find("\nLOWLIGHT=OFF\n"), std::string::npos) << "the state OFF wins over the value";
    EXPECT_NE(second.find("\nLOWLIGHT=300\nCURSEG="), std::string::npos);
    EXPECT_NE(second.find("\nSENSORGAIN=\nLOWLIGHTEXP=300\nROTATE_IMAGE=0\n"), std::string::npos);
    EXPECT_NE(second.find("\nCAMERA_TIME=BZ-HUB Time\n"), std::string::npos);
    EXPECT_NE(second.find("\nEXPOSURE_TIMING=Y4 COMPATI\n"), std::string::npos);
    EXPECT_NE(second.find("\nSCENE_NO=\n"), std::string::npos);
}

TEST(CameraParameterFile, LegacyEventFramesAndBlockCounts)
{
    TempDir dir;
    const std::string path = dir.write("old.prm", "[PARAM]\nCAMCOUNT=3\n"
                                                  "[REC_PARAM0]\nDEV_TYPE=bz5\nEVTFRM_ENB=TRUE\n"
                                                  "[REC_PARAM1]\nEVTFRM_ENB=TRUE\nREC_METHOD=MULTI2\n"
                                                  "[REC_PARAM2]\nEVTFRM_ENB=TRUE\nREC_METHOD=BURST\n"
                                                  "[REC_PARAM3]\nNICKNAME=ignored\n")
                                 .string();
    CSarnParamFile file;
    ASSERT_TRUE(file.Load(path));
    ASSERT_EQ(file.size(), 3u) << "CAMCOUNT bounds the sections";
    EXPECT_EQ(file[0].RecMethod, "EVENT");
    EXPECT_EQ(file[0].RecNumBlk, "1");
    EXPECT_EQ(file[0].EvtFrmEnb, "");
    EXPECT_EQ(file[0].LowLightState, "ON") << "no LOWLIGHT key";
    EXPECT_EQ(file[0].LutCustomMin, 0) << "missing integers read as 0";
    EXPECT_EQ(file[1].RecMethod, "MULTI2");
    EXPECT_EQ(file[1].RecNumBlk, "1");
    EXPECT_EQ(file[2].RecNumBlk, "2");

    ASSERT_TRUE(file.Save(path));
    EXPECT_EQ(TempDir::read(path).find("EVTFRM_ENB"), std::string::npos);
}

TEST(CameraParameterFile, LSeriesTranslationsAndTypeTests)
{
    TempDir dir;
    const std::string path = dir.write("l.prm", "[PARAM]\nCAMCOUNT=2\n"
                                                "[REC_PARAM0]\nDEV_TYPE=L1M\nCAMERA_TIME=something\nEXPOSURE_TIMING=STANDARD\n"
                                                "ROTATE_IMAGE=65626\n"
                                                "[REC_PARAM1]\nDEV_TYPE=l5v\nLOWLIGHT=7\nLOWLIGHTEXP=9\n")
                                 .string();
    CSarnParamFile file;
    ASSERT_TRUE(file.Load(path));
    EXPECT_EQ(file[0].CameraTime, "");
    EXPECT_EQ(file[0].ExposureTiming, "") << "only the camera's texts are translated";
    EXPECT_EQ(file[0].RotateImage, 90) << "the low 16 bits";
    EXPECT_EQ(file[1].LowLight, "7") << "l5v is not of the L series";

    CSarnParam p;
    for (const char* type : {"l1m", "L1V", " l5", "l5_x"}) {
        p.DevType = type;
        EXPECT_TRUE(p.IsLSeries()) << type;
    }
    for (const char* type : {"l5", "l5v", "l1", "bz8"}) {
        p.DevType = type;
        EXPECT_FALSE(p.IsLSeries()) << type;
    }
    p.DevType = "PZ1";
    EXPECT_TRUE(p.IsPzSeries());
    p.DevType = "p";
    EXPECT_FALSE(p.IsPzSeries());
    p.SetExposureTimingText("Y4 COMPATI");
    EXPECT_EQ(p.ExposureTiming, "LEGACY2");
    p.SetCameraTimeText("IRIG/T-HUB Time");
    EXPECT_EQ(p.CameraTime, win::LoadStringText(camparam::IDS_TIME_IRIG));
}

TEST(CameraParameterFile, FailedLoadsKeepRecordsAndFailedSavesAreReported)
{
    TempDir dir;
    CSarnParamFile file;
    ASSERT_TRUE(file.Load(CopyFixture(dir, "camera.prm")));
    const std::string zero = dir.write("zero.prm", "[PARAM]\nCAMCOUNT=0\n").string();
    EXPECT_FALSE(file.Load(zero));
    EXPECT_EQ(file.GetPath(), zero) << "the path is taken even when the load fails";
    EXPECT_EQ(file.size(), 2u);
    EXPECT_FALSE(file.Load(dir.write("huge.prm", "[PARAM]\nCAMCOUNT=2147483647\n").string()));
    EXPECT_FALSE(file.Load((dir / "missing.prm").string()));
    EXPECT_FALSE(file.Load(""));
    EXPECT_EQ(file.size(), 2u);

    EXPECT_FALSE(file.Save(""));
    EXPECT_FALSE(file.Save(UnwritablePath(dir, "a.prm")));

    CSarnParamFile copy(file);
    EXPECT_EQ(copy.GetPath(), "") << "a copy has no path";
    EXPECT_EQ(copy.size(), 2u);
    CSarnParamFile target("kept.prm");
    target = file;
    EXPECT_EQ(target.GetPath(), "kept.prm");
    EXPECT_EQ(target.size(), 2u);
}

} // namespace
