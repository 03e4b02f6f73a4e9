// The documents' settings as the settings file holds them: the values of a
// file are served, a missing key gives the program's default, and what the
// viewer changes is written back by the next save.

#include "app/SettingsTestSupport.h"
#include "app/ui/AppDocSettings.h"

#include <gtest/gtest.h>

namespace settings_test {
namespace {

struct Served {
    bool shortcuts;
    std::string stepRate;
    bool eventMarks;
    int dragMode;
    int cursorStyle;
    bool legend;
    bool nanoseconds;
    bool englishList;
    int division;
};

Served Serve(const AppDocSettings& port)
{
    const WaveViewSettings wave = port.GetWaveViewSettings();
    return {port.GetKeyboardShortcut(), port.GetStepPlayRateText(), port.GetShowFrameMark(), wave.dragMode,
            wave.cursorStyle,           wave.legend,                wave.timeInNanoseconds, wave.englishList,
            port.GetAppGViewDiv()};
}

void ExpectServed(const Served& got, const Served& expected)
{
    EXPECT_EQ(got.shortcuts, expected.shortcuts);
    EXPECT_EQ(got.stepRate, expected.stepRate);
    EXPECT_EQ(got.eventMarks, expected.eventMarks);
    EXPECT_EQ(got.dragMode, expected.dragMode);
    EXPECT_EQ(got.cursorStyle, expected.cursorStyle);
    EXPECT_EQ(got.legend, expected.legend);
    EXPECT_EQ(got.nanoseconds, expected.nanoseconds);
    EXPECT_EQ(got.englishList, expected.englishList);
    EXPECT_EQ(got.division, expected.division);
}

class DocSettingsFileTest : public testing::Test {
protected:
    RegistryContent registry;
    SettingsFolder folder;
};

TEST_F(DocSettingsFileTest, AFileWithoutTheKeysGivesTheProgramsDefaults)
{
    folder.Write("[PROGRAM]\nPLAY_RATE=30\n");
    AppSettings settings = folder.Load();
    const AppDocSettings port(settings);
    ExpectServed(Serve(port), {.shortcuts = true,
                               .stepRate = "120",
                               .eventMarks = false,
                               .dragMode = 2,
                               .cursorStyle = 2,
                               .legend = true,
                               .nanoseconds = false,
                               .englishList = true,
                               .division = 0});
}

TEST_F(DocSettingsFileTest, TheFilesValuesAreServed)
{
    folder.Write("[OPTION]\nSHORTCUTKEY_VARIR=0\nWAVE_LIST_LANG=0\n"
                 "[PROGRAM]\nSTEP_PLAY_RATE=1/4\nDSP_EVTMK=1\n"
                 "[WAVE_VIEW]\nGZ_TYPE=3\nGCS_TYPE=1\nLGND_DISP=0\nDISP_NSEC=1\nGDIV_TYPE=3\n");
    AppSettings settings = folder.Load();
    const AppDocSettings port(settings);
    ExpectServed(Serve(port), {.shortcuts = false,
                               .stepRate = "1/4",
                               .eventMarks = true,
                               .dragMode = 3,
                               .cursorStyle = 1,
                               .legend = false,
                               .nanoseconds = true,
                               .englishList = false,
                               .division = 3});
}

TEST_F(DocSettingsFileTest, WhatTheViewerChangesIsSavedAndReadBack)
{
    folder.Write("[PROGRAM]\nPLAY_RATE=30\n");
    {
        AppSettings settings = folder.Load();
        AppDocSettings port(settings);
        port.SetShowFrameMark(true);
        WaveViewSettings wave = port.GetWaveViewSettings();
        wave.dragMode = 1;
        wave.cursorStyle = 3;
        wave.legend = false;
        wave.timeInNanoseconds = true;
        wave.englishList = false;
        port.SetWaveViewSettings(wave);
        port.SetAppGViewDiv(2);
        AppSettingsPorts none;
        settings.SaveSettings(none);
    }
    EXPECT_EQ(folder.Value("PROGRAM", "DSP_EVTMK"), "1");
    EXPECT_EQ(folder.Value("WAVE_VIEW", "GZ_TYPE"), "1");
    AppSettings reloaded = folder.Load();
    const AppDocSettings port(reloaded);
    ExpectServed(Serve(port), {.shortcuts = true,
                               .stepRate = "120",
                               .eventMarks = true,
                               .dragMode = 1,
                               .cursorStyle = 3,
                               .legend = false,
                               .nanoseconds = true,
                               .englishList = false,
                               .division = 2});
}

TEST_F(DocSettingsFileTest, TheGraphFoldersStayAsLastSet)
{
    AppSettings settings = folder.Load();
    AppDocSettings port(settings);
    WaveViewSettings wave = port.GetWaveViewSettings();
    wave.exportFolder = "/data/lists";
    wave.waveFileFolder = "/data/waves";
    port.SetWaveViewSettings(wave);
    EXPECT_EQ(port.GetWaveViewSettings().exportFolder, "/data/lists");
    EXPECT_EQ(port.GetWaveViewSettings().waveFileFolder, "/data/waves");
}

// The frame counter of new documents is the run's, not the file's: times at
// the start, then what the last document set, and nothing of it is saved.
TEST_F(DocSettingsFileTest, TheFrameCounterStartsInTimesAndKeepsTheLastSetting)
{
    folder.Write("[OPTION]\nRELATIVE_TIME=0\n");
    AppSettings settings = folder.Load();
    AppDocSettings port(settings);
    EXPECT_EQ(port.GetFrameCounterSetting(), 1);
    port.SetFrameCounterSetting(0);
    EXPECT_EQ(port.GetFrameCounterSetting(), 0);
    port.SetFrameCounterSetting(1);
    EXPECT_EQ(port.GetFrameCounterSetting(), 1);
    EXPECT_EQ(settings.option.relativeTime, 0) << "the option of the settings file stays";
}

} // namespace
} // namespace settings_test
