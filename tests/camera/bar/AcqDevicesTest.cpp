// The acquisition devices the bar opens beside the cameras, over a small
// "Wacq.ini" in a program folder of the test's own and an add-in whose
// table records every call.

#include "BarFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The add-in: devices "AD0" (handle 10), "AD1" (11) and "AD2" (12); a
// name in refused fails to open. Every call is kept.
std::vector<std::string>* g_calls = nullptr;
std::vector<std::string> g_refused;
int32_t g_deviceCount = 3;
int32_t g_startResult = 1;

int32_t Start()
{
    g_calls->push_back("start");
    return g_startResult;
}
int32_t Stop() { return 1; }
int32_t DeviceCount() { return g_deviceCount; }
const char* DeviceName(int32_t index)
{
    static const char* const kNames[] = {"AD0", "AD1", "AD2"};
    return index >= 0 && index < 3 ? kNames[index] : nullptr;
}
int32_t SaveFolder(const char* folder)
{
    g_calls->push_back(std::string("folder ") + folder);
    return 1;
}
uint64_t Open(const char* name)
{
    g_calls->push_back(std::string("open ") + name);
    for (const std::string& refused : g_refused)
        if (refused == name)
            return 0;
    return 10 + static_cast<uint64_t>(name[2] - '0');
}
int32_t Close(uint64_t handle, uint64_t)
{
    if (g_calls)
        g_calls->push_back("close " + std::to_string(handle));
    return 1;
}
int32_t IniFile(uint64_t handle, const char* path)
{
    g_calls->push_back("ini " + std::to_string(handle) + " " + std::filesystem::path(path).filename().string());
    return 1;
}

struct FolderHost : bartest::RecordingHost {
    std::string programFolder;
    std::string ProgramFolder() const override { return programFolder; }
    std::string SaveFolder() const override { return "/data/save/"; }
};

class AcqDevices : public ::testing::Test {
protected:
    AcqDevices()
    {
        g_calls = &calls;
        g_refused.clear();
        g_deviceCount = 3;
        g_startResult = 1;
        table[0] = 31;
        table[3] = reinterpret_cast<AIWord>(&Start);
        table[4] = reinterpret_cast<AIWord>(&Stop);
        table[5] = reinterpret_cast<AIWord>(&DeviceCount);
        table[6] = reinterpret_cast<AIWord>(&DeviceName);
        table[7] = reinterpret_cast<AIWord>(&SaveFolder);
        table[9] = reinterpret_cast<AIWord>(&Open);
        table[10] = reinterpret_cast<AIWord>(&Close);
        table[18] = reinterpret_cast<AIWord>(&IniFile);
        addin->SetTable(table);
        std::filesystem::create_directories(folder / "addins");
        host->programFolder = folder.string() + "/";
        // AD0 in use, AD1 listed but off, AD2 not listed.
        std::ofstream(folder / "addins" / "Wacq.ini") << "[WACQ_DEVICE]\nDevices=2\n"
                                                         "[DEVICE_0]\nName=AD0\nUse=1\n"
                                                         "[DEVICE_1]\nName=AD1\nUse=0\n";
    }
    ~AcqDevices() override { g_calls = nullptr; }
    std::vector<std::string> Opened(const std::vector<CSarnBar::AddinCallbackEntry>& entries) const
    {
        std::vector<std::string> out;
        for (const auto& e : entries)
            out.push_back(e.DeviceName + ":" + std::to_string(e.Kind) + ":" + std::to_string(e.Context));
        return out;
    }

    std::vector<std::string> calls;
    AIWord table[32] = {};
    std::shared_ptr<addin::AIWAcq> addin = std::make_shared<addin::AIWAcq>();
    testing_support::TempDir scratch;
    const std::filesystem::path& folder = scratch.path();
    std::shared_ptr<FolderHost> host = std::make_shared<FolderHost>();
    CSarnBar bar {host};
};

TEST_F(AcqDevices, OnlyTheDevicesInUseOpenWhenAskedForTheEnabledOnes)
{
    std::vector<CSarnBar::AddinCallbackEntry> entries;
    EXPECT_EQ(bar.CollectEnabledCameraAddins(entries, {addin}), 1);
    EXPECT_EQ(Opened(entries), (std::vector<std::string> {"AD0:1:10"}));
    EXPECT_EQ(calls, (std::vector<std::string> {"start", "folder /data/save/", "open AD0", "ini 10 AD0.ini"}));
    EXPECT_NE(entries.front().Wrapper, addin) << "a wrapper of the bar's own on the table";
}

TEST_F(AcqDevices, AllDevicesOpenWithTheirUseValueAndTheCountIncludesEarlierEntries)
{
    std::vector<CSarnBar::AddinCallbackEntry> entries(1);
    entries.front().DeviceName = "earlier";
    g_refused = {"AD1"};
    EXPECT_EQ(bar.CollectAllCameraAddins(entries, {addin}), 3);
    EXPECT_EQ(Opened(entries), (std::vector<std::string> {"earlier:0:0", "AD0:1:10", "AD2:0:12"}));
    // The entries of one add-in share its wrapper.
    EXPECT_EQ(entries[1].Wrapper, entries[2].Wrapper);
}

TEST_F(AcqDevices, AnAddinThatFailsIsSkippedSilently)
{
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"the table does not check", [this] { table[0] = 22; }},
        {"the add-in does not start", [] { g_startResult = 0; }},
        {"no devices", [] { g_deviceCount = 0; }},
        {"no device opens", [] { g_refused = {"AD0", "AD1", "AD2"}; }},
    };
    for (const Case& c : cases) {
        table[0] = 31;
        g_startResult = 1;
        g_deviceCount = 3;
        g_refused.clear();
        c.spoil();
        std::vector<CSarnBar::AddinCallbackEntry> entries;
        EXPECT_EQ(bar.CollectAllCameraAddins(entries, {addin}), 0) << c.name;
    }
    std::vector<CSarnBar::AddinCallbackEntry> entries;
    EXPECT_EQ(bar.CollectAllCameraAddins(entries, {}), 0) << "no add-ins";

    // Without "Wacq.ini" no device is in use.
    std::filesystem::remove(folder / "addins" / "Wacq.ini");
    table[0] = 31;
    g_refused.clear();
    EXPECT_EQ(bar.CollectEnabledCameraAddins(entries, {addin}), 0);
    EXPECT_EQ(bar.CollectAllCameraAddins(entries, {addin}), 3);
}

TEST_F(AcqDevices, ABarThatGoesClosesTheDevicesItHoldsOnce)
{
    auto own = std::make_unique<CSarnBar>(host);
    g_refused = {"AD1"};
    ASSERT_EQ(own->CollectAllCameraAddins(own->GetAddinCallbacks(), {addin}), 2);
    calls.clear();
    own.reset();
    EXPECT_EQ(calls, (std::vector<std::string> {"close 10", "close 12"}));
}

} // namespace
