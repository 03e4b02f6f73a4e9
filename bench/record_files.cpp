// Files of many records: a parameter file of a thousand cameras, a settings
// file whose colour table and error-code list hold a thousand entries, and
// registry files of 80,000 siblings. Each load must stay linear in the file:
// milliseconds, not the seconds a scan of every entry per entry would take.

#include "BenchFolder.h"
#include "app/AppSettings.h"
#include "camparam/SarnParamFile.h"
#include "platform/win/Format.h"
#include "platform/win/Profile.h"
#include "platform/win/RegistryStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kRecords = 1000;

void BM_LoadParameterFileOfAThousandCameras(benchmark::State& state)
{
    const BenchFolder folder;
    const std::string path = folder.File("cameras.prm");
    CSarnParamFile written;
    for (int n = 0; n < kRecords; ++n) {
        CSarnParam record;
        record.Nickname = win::FormatString("CAM%04d", n);
        record.IpAddress = win::FormatString("192.168.%d.%d", n / 250, n % 250 + 1);
        record.FrameRateStr = "1000";
        written.push_back(record);
    }
    if (!written.Save(path))
        state.SkipWithError("the parameter file could not be written");
    for (auto _ : state) {
        win::FlushProfileCache();
        CSarnParamFile loaded;
        benchmark::DoNotOptimize(loaded.Load(path));
    }
}
BENCHMARK(BM_LoadParameterFileOfAThousandCameras)->Unit(benchmark::kMillisecond);

void BM_LoadSettingsWithAThousandEntries(benchmark::State& state)
{
    const BenchFolder folder;
    const SettingsLocation where{folder.File("VARIR.ini"), folder.File("")};
    {
        std::ofstream out(where.iniPath, std::ios::binary);
        out << "[COLOR]\r\nREGCOUNT=" << kRecords << "\r\n";
        for (int i = 0; i < kRecords; ++i)
            out << win::FormatString("MODE%d=KIND%d\r\nBKCOLOR%d=0x00800000\r\nBKTEXT%d=0x00800000\r\nTEXT%d=0x00FFFFFF\r\n",
                                     i, i, i, i, i);
        out << "[CLIENT_DLL]\r\nERR_CHECK_CNT=" << kRecords << "\r\n";
        for (int i = 0; i < kRecords; ++i)
            out << win::FormatString("ERR_CODE%d=%d\r\n", i, i + 1);
    }
    AppSettingsPorts ports;
    for (auto _ : state) {
        win::FlushProfileCache();
        AppSettings settings;
        benchmark::DoNotOptimize(settings.LoadSettings(where, ports));
    }
}
BENCHMARK(BM_LoadSettingsWithAThousandEntries)->Unit(benchmark::kMillisecond);

std::string RegistryText(const std::string& body)
{
    return "Windows Registry Editor Version 5.00\r\n\r\n" + body;
}

// Sibling keys in falling order, each new one sorting before all others.
void BM_ParseRegistryOfEightyThousandSiblingKeys(benchmark::State& state)
{
    std::string body;
    for (int i = 80000; i > 0; --i)
        body += win::FormatString("[HKEY_CURRENT_USER\\Software\\K%06d]\r\n", i);
    const std::string text = RegistryText(body);
    for (auto _ : state) {
        win::RegistryStore store;
        benchmark::DoNotOptimize(store.parse(text));
    }
}
BENCHMARK(BM_ParseRegistryOfEightyThousandSiblingKeys)->Unit(benchmark::kMillisecond);

void BM_ParseRegistryOfEightyThousandValues(benchmark::State& state)
{
    std::string body = "[HKEY_CURRENT_USER\\Software]\r\n";
    for (int i = 0; i < 80000; ++i)
        body += win::FormatString("\"V%06d\"=dword:%08x\r\n", i, i);
    const std::string text = RegistryText(body);
    for (auto _ : state) {
        win::RegistryStore store;
        benchmark::DoNotOptimize(store.parse(text));
    }
}
BENCHMARK(BM_ParseRegistryOfEightyThousandValues)->Unit(benchmark::kMillisecond);

void BM_ParseRegistryStringOfManyPlaceholders(benchmark::State& state)
{
    std::string value;
    for (int i = 0; i < 65536; ++i)
        value += "%PROGRAM_FOLDER%";
    const std::string text = RegistryText("[HKEY_CURRENT_USER\\Software]\r\n\"Path\"=\"" + value + "\"\r\n");
    for (auto _ : state) {
        win::RegistryStore store;
        benchmark::DoNotOptimize(store.parse(text, "/opt/varir"));
    }
}
BENCHMARK(BM_ParseRegistryStringOfManyPlaceholders)->Unit(benchmark::kMillisecond);

} // namespace
