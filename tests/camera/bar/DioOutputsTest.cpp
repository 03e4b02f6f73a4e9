// The ARM and VALID outputs of the digital I/O card follow the cameras; the
// fan countdowns' texts and the camera error text.

#include "BarFixture.h"
#include "app/FakeDioDriver.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/TestCameraDoc.h"
#include "foundation/SystemError.h"

#include <gtest/gtest.h>

using namespace camerabar;

namespace {

struct DioHost : bartest::RecordingHost {
    CVoDuvePacDio* card = nullptr;
    bool mainFrame = true;
    std::vector<std::string> countdownTexts;
    bool HasMainFrame() const override { return mainFrame; }
    CVoDuvePacDio* DioCard() override { return card; }
    void SetCountdownText(const std::string& text) override { countdownTexts.push_back(text); }
};

class Camera : public camdoctest::TestCameraDoc {
public:
    Camera(bool on, uint16_t phase, bool hasData)
    {
        connected = on;
        Sequence().word = static_cast<uint16_t>(phase | 0x100);
        SetNoPlayData(!hasData);
    }
};

using Listed = bartest::ListedDocs;

class DioOutputs : public ::testing::Test, public bartest::BarFixture {
protected:
    DioOutputs()
    {
        bar = std::make_unique<CSarnBar>(dioHost, Context());
        bar->CreateBarWindow(window);
        card.Open("DIO000");
        card.armPoint = 21;  // byte 0, bit 1
        card.validPoint = 32; // byte 1, bit 2
        dioHost->card = &card;
        InstallCameraDocSource(source);
    }
    ~DioOutputs() override { InstallCameraDocSource(nullptr); }
    // (ARM, VALID) as last written.
    std::pair<bool, bool> Signals() const
    {
        const std::array<uint8_t, 2>& last = written.back();
        return {(last[0] & 0x02) != 0, (last[1] & 0x04) != 0};
    }
    std::shared_ptr<FakeDioLog> log = std::make_shared<FakeDioLog>();
    std::vector<std::array<uint8_t, 2>>& written = log->writes;
    CVoDuvePacDio card{std::make_unique<FakeDioDriver>(log)};
    std::shared_ptr<DioHost> dioHost = std::make_shared<DioHost>();
    std::shared_ptr<Listed> source = std::make_shared<Listed>();
};

constexpr uint16_t kArmed = CDevCtlDoc::kPhaseArmed;
constexpr uint16_t kRecording = CDevCtlDoc::kPhaseRecording;
constexpr uint16_t kEnded = CDevCtlDoc::kPhaseRecordEnded;
constexpr uint16_t kReady = CDevCtlDoc::kPhaseReady;

TEST_F(DioOutputs, CameraStatesGiveTheArmAndValidSignals)
{
    struct Cam {
        bool connected;
        uint16_t phase;
        bool hasData;
    };
    struct Case {
        const char* name;
        std::vector<Cam> cameras;
        bool arm;
        bool valid;
    };
    const Case cases[] = {
        {"no camera", {}, false, false},
        {"none connected", {{false, kArmed, true}}, false, false},
        {"all armed, with data: armed counts as busy", {{true, kArmed, true}, {true, kArmed, true}}, true, false},
        {"one not connected", {{false, kReady, true}, {true, kArmed, true}}, false, false},
        {"ready, one with data", {{true, kReady, false}, {true, kReady, true}}, false, true},
        {"ready, none with data", {{true, kReady, false}, {true, kReady, false}}, false, false},
        {"one recording", {{true, kRecording, true}, {true, kReady, true}}, false, false},
        {"one just ended", {{true, kEnded, true}}, false, false},
        {"unconnected data does not count", {{true, kReady, false}, {false, kReady, true}}, false, false},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        for (const Cam& cam : c.cameras)
            source->docs.push_back(std::make_shared<Camera>(cam.connected, cam.phase, cam.hasData));
        written.clear();
        bar->UpdateDioOutputs();
        ASSERT_EQ(written.size(), 1U) << c.name;
        EXPECT_EQ(Signals(), std::make_pair(c.arm, c.valid)) << c.name;
    }
}

TEST_F(DioOutputs, AnOffLevelOfZeroTurnsTheSignalRound)
{
    card.armPoint = 25;
    card.armOnLevel = 0;
    const auto armBit = [this] { return (written.back()[0] & 0x20) != 0; };
    source->docs = {std::make_shared<Camera>(true, kArmed, true)};
    bar->UpdateDioOutputs();
    EXPECT_FALSE(armBit()) << "all armed: low";
    source->docs = {std::make_shared<Camera>(true, kReady, true)};
    bar->UpdateDioOutputs();
    EXPECT_TRUE(armBit());
    source->docs.clear();
    bar->UpdateDioOutputs();
    EXPECT_TRUE(armBit()) << "without cameras the signal is off, which is high";
}

TEST_F(DioOutputs, NothingIsWrittenWithoutTheCardOrTheMainFrameOrAPoint)
{
    source->docs = {std::make_shared<Camera>(true, kArmed, true)};
    dioHost->mainFrame = false;
    bar->UpdateDioOutputs();
    dioHost->mainFrame = true;
    dioHost->card = nullptr;
    bar->UpdateDioOutputs();
    EXPECT_TRUE(written.empty());

    CVoDuvePacDio closed{std::make_unique<FakeDioDriver>(log)};
    dioHost->card = &closed;
    bar->UpdateDioOutputs();
    EXPECT_TRUE(written.empty()) << "a card never opened is not in use";

    dioHost->card = &card;
    card.armPoint = -1;
    card.validPoint = -1;
    bar->UpdateDioOutputs();
    ASSERT_EQ(written.size(), 1U);
    EXPECT_EQ(written[0], (std::array<uint8_t, 2>{0, 0}));
}

TEST_F(DioOutputs, AStatusChangeDrivesTheOutputsOnlyOnceTheBarIsConnected)
{
    auto camera = std::make_shared<Camera>(true, kReady, true);
    source->docs = {camera};
    bar->OnCameraStatusChanged(*camera);
    EXPECT_TRUE(written.empty()) << "not connected yet";

    bar->SetConnected(true);
    bar->OnCameraStatusChanged(*camera);
    ASSERT_EQ(written.size(), 1U);
    EXPECT_EQ(Signals(), std::make_pair(false, true));
}

TEST_F(DioOutputs, TheCountdownsShowTheirTextsWhileACountdownRuns)
{
    bar->OnMessage(0x801C, 0, 3);
    EXPECT_TRUE(dioHost->countdownTexts.empty()) << "no countdown thread: no text";

    bar->StartCountdown(10, 0x801C, 3600 * 1000);
    struct Case {
        uint32_t msg;
        intptr_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {0x801C, 3, "Driving Stop 3s"},
        {0x801D, 125, "Cooling 02m05s"},
        {0x801D, 0, "Stoppable"},
        {0x801D, -4, "Stoppable"},
    };
    for (const Case& c : cases) {
        dioHost->countdownTexts.clear();
        EXPECT_TRUE(bar->OnMessage(c.msg, 0, c.seconds));
        EXPECT_EQ(dioHost->countdownTexts, (std::vector<std::string>{c.text})) << c.seconds;
    }
    EXPECT_EQ(bar->GetCountdownRemaining(), 10);
}

TEST_F(DioOutputs, TheEndOfTheDrivingStopStartsTheCoolingCountdown)
{
    bar->StartCountdown(10, 0x801C, 3600 * 1000);
    ASSERT_EQ(bar->GetFollowUpCountdown(), 540);
    dioHost->countdownTexts.clear();
    bar->OnMessage(0x801C, 0, -1);
    EXPECT_EQ(dioHost->countdownTexts, (std::vector<std::string>{"Driving Stop -1s"}));
    EXPECT_EQ(bar->GetCountdownRemaining(), 540);

    bar->SetFollowUpCountdown(0);
    dioHost->countdownTexts.clear();
    bar->OnMessage(0x801C, 0, 0);
    EXPECT_EQ(dioHost->countdownTexts, (std::vector<std::string>{"Driving Stop 0s", "Stoppable"}));
}

TEST(CameraErrorText, OnlyType2WithANumberGetsTheSystemText)
{
    std::string system;
    ASSERT_TRUE(FormatSystemError(5, system));
    const size_t first = system.find_first_not_of(" \r\n\t");
    const std::string trimmed = system.substr(first, system.find_last_not_of(" \r\n\t") - first + 1);
    struct Case {
        int32_t type;
        int32_t number;
        std::string text;
    };
    const Case cases[] = {
        {1, 5, "ErrorType:0x01 ErrorNo:5 "},
        {2, 0, "ErrorType:0x02 ErrorNo:0 "},
        {2, 5, "ErrorType:0x02 ErrorNo:5 " + trimmed},
        {0x1AB, -3, "ErrorType:0x1AB ErrorNo:-3 "},
        {2, 987654, "ErrorType:0x02 ErrorNo:987654 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSarnBar::CameraErrorText(c.type, c.number), c.text) << c.type << " " << c.number;
}

} // namespace
