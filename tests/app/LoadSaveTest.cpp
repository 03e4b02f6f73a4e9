// The settings file as a whole: a realistic file read and saved, a missing
// file, round trips, failed saves, the order of the load, and numbers under
// a German locale.

#include "SettingsTestSupport.h"
#include "app/SettingsValues.h"
#include "platform/win/IniText.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace settings_test {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::string Fixture(const std::string& name)
{
    return TempDir::read(fs::path(std::getenv("VARIR_TEST_DATA")) / "app" / name);
}

std::vector<std::string> FolderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SettingsFileTest : public testing::Test {
protected:
    RegistryContent registry; // no registry options unless a test sets them
    SettingsFolder folder;
    RecordingPorts ports;
};

TEST_F(SettingsFileTest, FixtureLoadsToTheValues)
{
    folder.Write(Fixture("VARIR.ini"));
    const AppSettings s = folder.Load(ports);
    struct Row {
        const char* what;
        std::string loaded;
        std::string expected;
    };
    const Row rows[] = {
        {"OPTION/BATCH_CONV_FOLDER", s.option.batchConvFolder, "/srv/tests/batch"},
        {"OPTION/CONVERT_TYPE=11", Text(s.option.convertType), "2"},
        {"OPTION/CAM_FRAME_TIME missing, FRAME_TIME=5", Text(s.option.camFrameTime), "5"},
        {"OPTION/THUM_LAYOUT_COLUMN=9 with MAX=6", Text(s.option.thumLayoutColumn), "6"},
        {"OPTION/DAZE_1000BASE_MULTI_DL_CNT=5 with MULTI=2", Text(s.option.daze1000BaseMultiDlCnt), "2"},
        {"OPTION/DAZE_100BASE_MULTI_DL_CNT=-1", Text(s.option.daze100BaseMultiDlCnt), "2"},
        {"OPTION/CUSTOM_AEAREA_DRAG_MARK_CLR=0x0000ff", Text(s.option.customAeAreaDragMarkClr), "255"},
        {"OPTION/AUTO_CONV with a missing file", Text(s.option.autoConv), "0"},
        {"SARN/LOWLIGHT_KT=60", s.sarn.lowlightKt, "100pps"},
        {"SARN/AUTOSEQCOUNT=5000000000", Text(s.sarn.autoSeqCount), "4294967295"},
        {"SARN/R_CAMSEL_ENB missing", Text(s.sarn.rCamSelEnb), "0"},
        {"SARN/POST_TRIG_FRAME_LIMIT=0", Text(s.sarn.postTrigFrameLimit), "65536"},
        {"CONVERSION/COMPSTR in CP932", s.conversion.compStr, "全フレーム(未圧縮)"},
        {"CONVERSION/COMP_RATIO=65636", Text(s.conversion.compRatio), "100"},
        {"CONVERSION/SI_CFFAMILY=48", Text(s.conversion.siCustomFont.pitchAndFamily), "49"},
        {"PROGRAM/LocalizationUS", Text(s.program.localizationUS), "2"},
        {"PROGRAM/LIST_ITEM0_COLOR", Text(s.program.listItem0Color), "255"},
        {"PROGRAM/AUTO_LIVE_PRATE_COEFF=0", Text(s.program.autoLivePRateCoeff), "100"},
        {"PROGRAM/KT_GUI_COMPATI missing, no registry value", Text(s.program.ktGuiCompati), "0"},
        {"SARN/IRIG_LOCK_EVENT2 outside KT mode", Text(s.sarn.irigLockEvent2), "1"},
        {"WAVE_VIEW/SGC_YMIN", Text(s.waveView.sgcYMin), "-1.5"},
        {"WAVE_VIEW/SGC_NAMYAXIS", s.waveView.sgcNamYAxis, "Voltage [V]"},
        {"ATNWIN0 right", Text(s.atnWin0.rect.right), "522"},
        {"CLIENT_DLL error codes", Text(static_cast<int>(s.clientDll.errorCodes.size())), "1"},
        {"CLIENT_DLL/ERR_WAIT=3", Text(s.clientDll.errWaitMs), "3000"},
        {"COLOR entries", Text(static_cast<int>(s.kindColors.size())), "1"},
        {"DEBUG/OUTPUT", Text(s.debug.output), "5"},
        {"open-file limit", Text(s.openFileLimit), "50"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.loaded, row.expected) << row.what;
    const KindColors* rec = s.FindKindColors("REC");
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(*rec, (KindColors{0x0000FF, 0xFFFFFF, 0x000000, 0, 0}));
    EXPECT_EQ(s.FindKindColors("VIEW"), nullptr) << "built-in kinds are not added to a file's own table";
    EXPECT_EQ(s.FindKindColors("rec"), nullptr) << "names compare with letter case";
}

TEST_F(SettingsFileTest, FixtureSavesTheExpectedFile)
{
    folder.Write(Fixture("VARIR.ini"));
    AppSettingsPorts plain;
    AppSettings s = folder.Load(plain);
    ASSERT_EQ(s.SaveSettings(plain), 1);
    EXPECT_EQ(folder.Read(), Fixture("VARIR.saved.ini"));
}

TEST_F(SettingsFileTest, UntouchedFileSurvivesLoadAndSaveByteForByte)
{
    AppSettingsPorts plain;
    for (const std::string& start : {Fixture("VARIR.saved.ini"), std::string()}) {
        SettingsFolder f;
        if (!start.empty())
            f.Write(start);
        AppSettings first = f.Load(plain);
        ASSERT_EQ(first.SaveSettings(plain), 1);
        const std::string saved = f.Read();
        struct stat before {};
        ::stat(f.IniPath().c_str(), &before);

        AppSettings second = f.Load(plain);
        ASSERT_EQ(second.SaveSettings(plain), 1);
        EXPECT_EQ(f.Read(), saved);
        struct stat after {};
        ::stat(f.IniPath().c_str(), &after);
        EXPECT_EQ(after.st_ino, before.st_ino) << "an unchanged file is not replaced";
    }
}

TEST_F(SettingsFileTest, MissingFileGivesTheDefaults)
{
    ports.imageFolder = "/srv/images";
    const AppSettings s = folder.Load(ports);
    const AppSettings constructed;
    EXPECT_EQ(s.option.batchConvFolder, constructed.option.batchConvFolder);
    EXPECT_EQ(s.option.convertType, 2);
    EXPECT_EQ(s.option.camFrameTime, 0);
    EXPECT_EQ(s.sarn.autoSeqCount, 1u);
    EXPECT_EQ(s.sarn.lowlightKt, "100pps");
    EXPECT_EQ(s.conversion.compStr, "全フレーム(未圧縮)");
    EXPECT_EQ(s.videoSave.compressorName, "(Uncompressed)");
    EXPECT_EQ(s.clientDll.errorCodes, std::vector<int>{99});
    EXPECT_EQ(s.kindColors.size(), 7u);
    EXPECT_EQ(*s.FindKindColors("TVR"), (KindColors{0x0080FF, 0x0080FF, 0x000000, 0, 0}));
    EXPECT_EQ(s.openFileLimit, 50);
    EXPECT_EQ(AppSettings::GetOpenFileLimitDefault(), 50);
    EXPECT_TRUE(AppSettings::GetChannelDefaultOn());
    EXPECT_TRUE(AppSettings::IsWaveDataEnabled());
    EXPECT_EQ(constructed.openFileLimit, 16);
    EXPECT_EQ(s.zevedUduv.saveFolder, "/srv/images");
    const std::string dir = folder.Dir().path().string() + "/";
    EXPECT_EQ(s.sarn.autoSeqFName, dir + "AutoSeq.ini");
    EXPECT_EQ(s.program.ktCompatiFile, dir + "RuZedu_KtCompati.ini");
    EXPECT_EQ(s.channelColors, std::vector<int>{0xFF}) << "an empty colour list gets the built-in colours";
    EXPECT_FALSE(fs::exists(folder.IniPath())) << "loading writes nothing";
}

TEST_F(SettingsFileTest, DefaultImageFolderWhenTheOptionStoreHasNone)
{
    const AppSettings s = folder.Load(ports);
    EXPECT_EQ(s.option.snapRootFolder, DefaultImageFolder());
    EXPECT_NE(DefaultImageFolder().find("ImageData"), std::string::npos);
}

TEST_F(SettingsFileTest, LoadFollowsTheProgramOrder)
{
    folder.Write("[OPTION]\nFRATE_PRIORITY=0\nDEF_AUTO_CONV_FILE=" + folder.Dir().path().string() +
                 "/*.fcv\n[CAMCTRL]\nBASE_CTRL_X=3\nBASE_CTRL_Y=9\n");
    folder.Dir().write("auto.fcv", "[CONV_PARAM]\n");
    ports.fileColors = {1, 2};
    const AppSettings s = folder.Load(ports);
    const std::vector<std::string> expected = {
        "log \n// Read INI file",
        "log " + folder.IniPath(),
        "option store load",
        "rate priority 0",
        "conv param " + folder.Dir().path().string() + "/*.fcv",
        "io read",
        "spi read SPI_CUSTOM",
        "layout 3,9",
        "channel colors read",
        "user setting 1",
        "user setting 2",
        "user setting 3",
    };
    EXPECT_EQ(ports.calls, expected);
    EXPECT_EQ(s.channelColors, (std::vector<int>{1, 2})) << "colours from the file get no defaults added";
}

TEST_F(SettingsFileTest, SaveLetsTheRecordsWriteIntoTheSameFile)
{
    AppSettings s = folder.Load(ports);
    ports.calls.clear();
    ASSERT_EQ(s.SaveSettings(ports), 1);
    const std::vector<std::string> expected = {"option store save", "io write", "spi write SPI_CUSTOM",
                                               "user settings save"};
    EXPECT_EQ(ports.calls, expected);
    EXPECT_EQ(folder.Value("OPTION_STORE", "LAYOUT_SCREEN_DIV"), std::optional<std::string>("4"));
    EXPECT_EQ(folder.Value("SPI_CUSTOM", "ITEM0"), std::optional<std::string>("1"));
    EXPECT_EQ(folder.Value("OPTION", "CONVERT_TYPE"), std::optional<std::string>("2"));
}

TEST_F(SettingsFileTest, FailedSaveReportsFailureAndKeepsTheOldFile)
{
    const std::string old = Fixture("VARIR.ini");
    struct Case {
        const char* name;
        bool recordFails;
        rlim_t sizeLimit; // 0: none
    };
    const Case cases[] = {
        {"disk full", false, 1024},
        {"a record's write fails", true, 0},
    };
    for (const Case& c : cases) {
        SettingsFolder f;
        f.Write(old);
        RecordingPorts p;
        AppSettings s = f.Load(p);
        s.option.convertType = 7; // something to write
        p.failWrites = c.recordFails;
        int result = -1;
        {
            std::optional<testing_support::FileSizeLimit> limit;
            if (c.sizeLimit != 0)
                limit.emplace(c.sizeLimit);
            result = s.SaveSettings(p);
        }
        EXPECT_EQ(result, 0) << c.name;
        EXPECT_EQ(f.Read(), old) << c.name;
        EXPECT_EQ(FolderEntries(f.Dir().path()), std::vector<std::string>{"VARIR.ini"}) << c.name << ": left over";
    }
}

TEST_F(SettingsFileTest, SaveNeedsAWritablePlace)
{
    AppSettings neverLoaded;
    EXPECT_EQ(neverLoaded.SaveSettings(ports), 0);

    AppSettings s;
    s.LoadSettings({(folder.Dir() / "missing/VARIR.ini").string(), folder.Dir().path().string()}, ports);
    EXPECT_EQ(s.SaveSettings(ports), 0);

    fs::create_directory(folder.Dir() / "folder.ini");
    AppSettings onFolder;
    onFolder.LoadSettings({(folder.Dir() / "folder.ini").string(), folder.Dir().path().string()}, ports);
    EXPECT_EQ(onFolder.SaveSettings(ports), 0);
}

TEST_F(SettingsFileTest, SaveKeepsModeAndSymbolicLink)
{
    folder.Dir().write("real/VARIR.ini", "[OPTION]\nCONVERT_TYPE=3\n");
    const fs::path real = folder.Dir() / "real/VARIR.ini";
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(real, folder.IniPath());

    AppSettings s = folder.Load(ports);
    s.option.convertType = 4;
    ASSERT_EQ(s.SaveSettings(ports), 1);
    EXPECT_TRUE(fs::is_symlink(folder.IniPath()));
    EXPECT_EQ(RIniFile(real.string()).GetInt("OPTION", "CONVERT_TYPE", 0), 4);
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsFileTest, HandEditedKeysSurviveSaves)
{
    folder.Write("; my notes\n[OPTION]\nTHUM_LAYOUT_MAX=6\nPLAYBB_TEMP_DIFF=-4\n[MY_TOOL]\nX=1\n");
    AppSettings s = folder.Load(ports);
    ASSERT_EQ(s.SaveSettings(ports), 1);
    const std::string saved = folder.Read();
    EXPECT_EQ(saved.rfind("; my notes\n[OPTION]\nTHUM_LAYOUT_MAX=6\nPLAYBB_TEMP_DIFF=-4\n", 0), 0u) << saved;
    EXPECT_NE(saved.find("[MY_TOOL]\nX=1\n"), std::string::npos) << saved;
}

TEST_F(SettingsFileTest, NumbersKeepThePointUnderAGermanLocale)
{
    CommaLocale german;
    if (!german.Active())
        GTEST_SKIP() << "no German locale installed";
    folder.Write("[WAVE_VIEW]\nSGC_YMIN=-1.5\nSGC_YMAX=0,5\n");
    AppSettings s = folder.Load(ports);
    EXPECT_DOUBLE_EQ(s.waveView.sgcYMin, -1.5);
    EXPECT_DOUBLE_EQ(s.waveView.sgcYMax, 0.0) << "a comma ends the number as it does in the file's own locale";
    s.waveView.sgcYMax = 2.25;
    ASSERT_EQ(s.SaveSettings(ports), 1);
    EXPECT_EQ(folder.Value("WAVE_VIEW", "SGC_YMIN"), std::optional<std::string>("-1.500000"));
    EXPECT_EQ(folder.Value("WAVE_VIEW", "SGC_YMAX"), std::optional<std::string>("2.250000"));
}

TEST(WaveGetters, RangeAndNameGoToTheMembers)
{
    AppSettings s;
    s.SetWaveYRange(1, -2.0, 3.5);
    double lo = 0, hi = 0;
    EXPECT_EQ(s.GetWaveYRange(&lo, &hi), 1);
    EXPECT_EQ(lo, -2.0);
    EXPECT_EQ(hi, 3.5);
    s.SetWaveYAxisName("mV");
    s.GetWaveYAxisName() += "/s";
    EXPECT_EQ(s.waveView.sgcNamYAxis, "mV/s");
    s.SetWaveYAxisName(nullptr);
    EXPECT_EQ(s.GetWaveYAxisName(), "");
}

} // namespace
} // namespace settings_test

namespace settings_test {
namespace {

TEST(DamagedSettingsFile, GivesDefaultsOrBoundedValues)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"binary bytes", std::string("\x00\xff\xfe[OPTION]\x00=\x01\nCONVERT_TYPE\x00=5\n", 30)},
        {"section never closed", "[OPTION\nCONVERT_TYPE=5\n[SARN]\nAUTOSEQCOUNT=zzz\n"},
        {"lines without keys", "[OPTION]\n=5\nCONVERT_TYPE\n==\n[WAVE_VIEW]\nSGC_YMIN=--1\n"},
        {"huge values", "[SARN]\nLOWLIGHT_KT=" + std::string(100000, 'p') + "\n[OPTION]\nCONVERT_TYPE=" +
                            std::string(5000, '9') + "\n"},
        {"broken UTF-8", "[CONVERSION]\nCOMPSTR=\xe3\x81\n[OPTION]\nCONVERT_TYPE=-99999999999\n"},
    };
    for (const Case& c : cases) {
        SettingsFolder folder;
        folder.Write(c.bytes);
        AppSettingsPorts ports;
        AppSettings s = folder.Load(ports);
        EXPECT_GE(s.option.convertType, 0) << c.name;
        EXPECT_LE(s.option.convertType, 10) << c.name;
        EXPECT_GE(s.sarn.autoSeqCount, 1u) << c.name;
        EXPECT_NE(s.sarn.lowlightKt.find("pps"), std::string::npos) << c.name;
        EXPECT_LE(s.sarn.lowlightKt.size(), 4095u) << c.name;
        EXPECT_EQ(s.waveView.sgcYMin, 0.0) << c.name;
        EXPECT_EQ(s.SaveSettings(ports), 1) << c.name;
        EXPECT_EQ(folder.Load(ports).option.convertType, s.option.convertType) << c.name << ": saved form reads back";
    }
}

} // namespace
} // namespace settings_test

namespace settings_test {
namespace {

TEST(SettingsTexts, LineBreaksInATextDoNotStopTheSave)
{
    SettingsFolder folder;
    AppSettingsPorts ports;
    AppSettings s = folder.Load(ports);
    s.waveView.sgcNamYAxis = "Force\r\n[N]";
    s.option.convertType = 5;
    ASSERT_EQ(s.SaveSettings(ports), 1);
    const AppSettings again = folder.Load(ports);
    EXPECT_EQ(again.waveView.sgcNamYAxis, "Force  [N]");
    EXPECT_EQ(again.option.convertType, 5);
    EXPECT_FALSE(win::IniText(folder.Read()).hasSection("N")) << "no line of the text became a section";
}

} // namespace
} // namespace settings_test
