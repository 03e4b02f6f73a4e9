// The checks that keep wave input and EPO detection by the acquisition
// devices apart from camera settings that spoil them.

#include "BarFixture.h"
#include "camera/bar/CameraWaveAddins.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/TestCameraDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

const std::string kEpoHead = "If you want to detect EPO in the waveform input device\n";
const std::string kBlocked =
    "There is a camera that is these settings.The wave input cannot be done. \nWhen recording, the wave input is not done. ";
const std::string kBurst = "The BURST recording\n";
const std::string kBlocks = "The number of blocks is two or more. \n";

class Camera : public camdoctest::TestCameraDoc {
public:
    Camera(int docKind, std::string recRate, std::string recShutter, std::string recMode = "NORMAL")
        : kind(docKind), rate(std::move(recRate)), shutter(std::move(recShutter)), mode(std::move(recMode))
    {
        connected = true;
    }
    int GetDocType() const override { return kind; }
    std::string GetRecFrameRateStr() override { return rate; }
    std::string GetRecShutterSpeed() override { return shutter; }
    std::string GetRecTrigger() override { return mode; }
    int kind;
    std::string rate, shutter, mode;
};

using Listed = bartest::ListedDocs;

struct FolderHost : bartest::RecordingHost {
    std::string folder;
    std::string ProgramFolder() const override { return folder; }
};

class WaveInputChecks : public ::testing::Test, public bartest::BarFixture {
protected:
    WaveInputChecks()
    {
        auto withFolder = std::make_shared<FolderHost>();
        withFolder->folder = dir.path().string() + "/";
        host = withFolder;
        bar = std::make_unique<CSarnBar>(host, Context());
        std::filesystem::create_directories(dir.path() / "addins");
        InstallCameraDocSource(source);
    }
    ~WaveInputChecks() override { InstallCameraDocSource(nullptr); }

    // An acquisition device of a camera add-in, with its file's lines.
    void AddDevice(const std::string& name, const std::string& lines, int32_t kind = 1)
    {
        if (!lines.empty())
            std::ofstream((dir.path() / "addins" / (name + ".ini"))) << "[ADDEV]\n" << lines;
        bar->GetCameraAddins().push_back(acq);
        bar->GetAddinCallbacks().push_back({acq, kind, 0, name});
    }
    std::shared_ptr<Camera> AddCamera(int kind, const char* rate, const char* shutter, const char* mode = "NORMAL")
    {
        auto cam = std::make_shared<Camera>(kind, rate, shutter, mode);
        source->docs.push_back(cam);
        return cam;
    }

    testing_support::TempDir dir;
    std::shared_ptr<Listed> source = std::make_shared<Listed>();
    std::shared_ptr<addin::AIWAcq> acq = std::make_shared<addin::AIWAcq>();
};

TEST_F(WaveInputChecks, TheFastestCameraMustLeaveRoomForEpoDetection)
{
    struct Case {
        const char* name;
        const char* shutter;
        const char* device;
        int result;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"shutter below the window", "20k", "FREQ_SAMPLE=20000\nEPO_SYNC=1\n", 0,
         kEpoHead +
             "In the current shutter value may fail to detect EPO.\nPlease change the shutter value  from  75.0us to "
             "125.0us in the range."},
        {"shutter inside", "100us", "FREQ_SAMPLE=20000\nEPO_SYNC=1\n", 1, kEpoHead},
        {"shutter open", "OPEN", "FREQ_SAMPLE=20000\nEPO_SYNC=1\n", 0,
         kEpoHead +
             "In the current shutter value may fail to detect EPO.\nPlease change the shutter value  from  75.0us to "
             "125.0us in the range."},
        // Exactly three times the rate is enough; the shutter then decides.
        {"three times the rate", "100us", "FREQ_SAMPLE=15000\nEPO_SYNC=1\n", 1, kEpoHead},
        {"sampling too slow", "100us", "FREQ_SAMPLE=14999\nEPO_SYNC=1\n", 0,
         kEpoHead +
             "Waveform sampling frequency is required more than three times that of Camera recording speed.\nPlease "
             "change the Waveform sampling frequency or Camera Frame Rate."},
        {"no EPO detection", "20k", "FREQ_SAMPLE=20000\n", 1, "untouched"},
        // A missing file reads as 1000 Hz without EPO detection.
        {"no device file", "20k", "", 1, "untouched"},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        bar->GetAddinCallbacks().clear();
        std::filesystem::remove_all(dir.path() / "addins");
        std::filesystem::create_directories(dir.path() / "addins");
        AddCamera(9, "1000", "1/1000");
        AddCamera(9, "5000", c.shutter);
        AddCamera(9, "5000", "OPEN"); // a tie keeps the earlier camera
        AddDevice("dev", c.device);
        std::string message = "untouched";
        EXPECT_EQ(bar->CheckAddevSampling(message), c.result) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
    }
}

TEST_F(WaveInputChecks, OnlyTheLastDeviceCountsAndCamerasMustBeThere)
{
    std::string message = "untouched";
    EXPECT_EQ(bar->CheckAddevSampling(message), 0) << "no camera document";
    EXPECT_EQ(message, "untouched");

    AddCamera(9, "5000", "20k");
    AddDevice("first", "FREQ_SAMPLE=20000\nEPO_SYNC=1\n");
    AddDevice("second", "FREQ_SAMPLE=20000\nEPO_SYNC=0\n");
    EXPECT_EQ(bar->CheckAddevSampling(message), 1);
    EXPECT_EQ(message, "untouched");
    // An entry that is no device is passed over.
    AddDevice("third", "FREQ_SAMPLE=100\nEPO_SYNC=1\n", 0);
    EXPECT_EQ(bar->CheckAddevSampling(message), 1);
    // A camera that is not connected does not count.
    static_cast<Camera&>(*source->docs.back()).connected = false;
    AddDevice("fourth", "FREQ_SAMPLE=20000\nEPO_SYNC=1\n");
    EXPECT_EQ(bar->CheckAddevSampling(message), 1) << "no connected camera: rate 0";
}

TEST_F(WaveInputChecks, SettingsThatSplitTheRecordingAreRefusedWhileAddinsRun)
{
    struct Case {
        const char* name;
        int docKind;
        int settingKind;
        const char* mode;
        const char* blocks;
        int result;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"SDK v5 in BURST", 9, 34, "BURST", "", 0, kBurst + kBlocked},
        {"SDK v7 in linear", 16, 15, "linear", "", 0, kBurst + kBlocked},
        {"SDK v6 in NORMAL", 13, 34, "NORMAL", "", 1, "untouched"},
        {"V3 with two blocks", 18, 34, "NORMAL", "2", 0, kBlocks + kBlocked},
        {"V3 trigger in MULTI", 18, 15, "MULTI(A)", "1", 0, kBurst + kBlocked},
        {"V3 in NORMAL", 18, 15, "NORMAL", "1", 1, "untouched"},
        {"X9 is not asked", 8, 15, "BURST", "", 1, "untouched"},
        {"other setting kinds pass", 9, 2, "BURST", "", 1, "untouched"},
    };
    AddDevice("dev", "");
    for (const Case& c : cases) {
        Camera cam(c.docKind, "1000", "1/1000", c.mode);
        cam.params[2047] = c.blocks;
        std::string message = "untouched";
        EXPECT_EQ(bar->MapSettingToParamId(cam, c.settingKind, message), c.result) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
    }
    // Without an add-in device nothing is refused.
    bar->GetAddinCallbacks().clear();
    Camera burst(9, "1000", "1/1000", "BURST");
    std::string message;
    EXPECT_EQ(bar->MapSettingToParamId(burst, 34, message), 1);
}

TEST(CameraWaveAddins, ReasonTextsOfBlockingParameters)
{
    std::string message = "old";
    EXPECT_EQ(CameraWaveAddins::AppendWaveBlockReason(2034, message), 1);
    EXPECT_EQ(message, kBlocks + kBlocked);
    EXPECT_EQ(CameraWaveAddins::AppendWaveBlockReason(1234, message), 0);
    EXPECT_EQ(message, "");

    EXPECT_TRUE(CameraWaveAddins::AddinParamsText({}, message));
    EXPECT_EQ(message, kBlocked);
    EXPECT_TRUE(CameraWaveAddins::AddinParamsText({2047, 2020}, message));
    EXPECT_EQ(message, kBurst + kBlocks + kBlocked);
    EXPECT_FALSE(CameraWaveAddins::AddinParamsText({2038, 5, 2047}, message));
    EXPECT_EQ(message, kBurst + kBlocks);
}

} // namespace
