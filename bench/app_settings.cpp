// Loading the settings runs at every start of the program; reading some
// three hundred keys must not cost a noticeable part of the start-up
// (well under 10 ms), also when the file holds the keys of the other
// records and the first read has to parse it.

#include "app/AppSettings.h"
#include "platform/win/Format.h"
#include "platform/win/Profile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The sections the other records keep in the same file, as a program that
// has run for a while leaves them.
std::string OtherSections()
{
    std::string text;
    text += "[Recent File List]\r\n";
    for (int i = 1; i <= 10; ++i)
        text += win::FormatString("File%d=/data/tests/run%03d/cam%d.tvr\r\n", i, i * 7, i % 4);
    for (const char* section : {"OPTION_COMMON", "REPORT_SETTING", "EXPORT_SETTING", "GRD_GSC"}) {
        text += std::string("[") + section + "]\r\n";
        for (int i = 0; i < 40; ++i)
            text += win::FormatString("%s_KEY_%02d=%d\r\n", section, i, i * 13);
    }
    text += "[CH_LINE_COLORS]\r\nItems=15\r\n";
    for (int i = 0; i < 15; ++i)
        text += win::FormatString("Color%d=%d\r\n", i, 0x101010 * i);
    text += "[SPI_CUSTOM]\r\n";
    for (int i = 0; i < 10; ++i)
        text += win::FormatString("ITEM%d=%d\r\n", i, i % 2);
    for (int u = 1; u <= 3; ++u) {
        text += win::FormatString("[USER_SETTING%d]\r\n", u);
        for (int i = 0; i < 20; ++i)
            text += win::FormatString("IO_KEY_%02d=%d\r\n", i, i);
    }
    text += "[COLOR]\r\nREGCOUNT=7\r\n";
    const char* names[] = {"VIEW", "ARM", "REC", "READY", "AVI", "TVR", "PAUSE"};
    for (int i = 0; i < 7; ++i)
        text += win::FormatString("MODE%d=%s\r\nBKCOLOR%d=0x00800000\r\nBKTEXT%d=0x00800000\r\nTEXT%d=0x00FFFFFF\r\n", i,
                                  names[i], i, i, i);
    text += "[COTROLBAR-Summary]\r\nBars=9\r\nScreenCX=1920\r\nScreenCY=1080\r\n";
    return text;
}

class RealisticSettings {
public:
    RealisticSettings()
    {
        char pattern[] = "/tmp/varir-bench-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        // Every saved key in its saved form, then the others' sections and
        // the keys that are only ever edited by hand.
        AppSettingsPorts ports;
        AppSettings defaults;
        defaults.LoadSettings(Location(), ports);
        defaults.SaveSettings(ports);
        std::ofstream(Location().iniPath, std::ios::app) << OtherSections()
                                                         << "[DEBUG]\r\nOUTPUT=0\r\nEnableFPN=1\r\n"
                                                            "[CLIENT_DLL]\r\nERR_CHECK_CNT=3\r\nERR_CODE0=5\r\n";
    }
    ~RealisticSettings() { std::filesystem::remove_all(folder_); }

    SettingsLocation Location() const { return {folder_ + "/VARIR.ini", folder_}; }

private:
    std::string folder_;
};

void BM_LoadSettingsFirstRead(benchmark::State& state)
{
    const RealisticSettings file;
    AppSettingsPorts ports;
    for (auto _ : state) {
        win::FlushProfileCache();
        AppSettings settings;
        benchmark::DoNotOptimize(settings.LoadSettings(file.Location(), ports));
    }
}
BENCHMARK(BM_LoadSettingsFirstRead)->Unit(benchmark::kMicrosecond);

void BM_SaveSettingsUnchanged(benchmark::State& state)
{
    const RealisticSettings file;
    AppSettingsPorts ports;
    AppSettings settings;
    settings.LoadSettings(file.Location(), ports);
    for (auto _ : state)
        benchmark::DoNotOptimize(settings.SaveSettings(ports));
}
BENCHMARK(BM_SaveSettingsUnchanged)->Unit(benchmark::kMicrosecond);

} // namespace
