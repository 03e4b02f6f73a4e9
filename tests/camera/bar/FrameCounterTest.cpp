// The question whether the frame counter is to show frames, asked about the
// cameras holding EST or DUAL recordings.

#include "BarFixture.h"
#include "camera/bar/SarnBarFramePort.h"
#include "camera/bar/SarnBarRelayPort.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/SimulatedV5Camera.h"
#include "camera/docs/TestCameraDoc.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

namespace {

struct AskingHost : bartest::RecordingHost {
    bool asks = true;
    int switched = 0;
    bool AsksFrameCounterQuestion() const override { return asks; }
    void SetCounterDisplayFrames() override { ++switched; }
};

class DualCamera : public camdoctest::TestCameraDoc {
public:
    DualCamera(const std::string& name, bool dual) : dual_(dual)
    {
        connected = true;
        TableEntry().Nickname = name;
    }
    bool IsDualPlayMode() override { return dual_; }

private:
    bool dual_;
};

using Listed = bartest::ListedDocs;

class FrameCounter : public ::testing::Test, public bartest::BarFixture {
protected:
    FrameCounter() { InstallCameraDocSource(source); }
    ~FrameCounter() override { InstallCameraDocSource(nullptr); }
    std::shared_ptr<AskingHost> asking = std::make_shared<AskingHost>();
    CSarnBar askingBar{asking, Context()};
    std::shared_ptr<Listed> source = std::make_shared<Listed>();
};

const char* const kDualQuestion =
    "The camera or the file of DUAL recording was opened.\nOr, DUAL Recording File exists. \n The Relative Time of "
    "the DUAL recording data cannot be displayed in the frame counter.\n Is the Frame Counter Display changed to "
    "Frame?\n";

TEST_F(FrameCounter, DualRecordingsAreNamedAndYesSwitchesTheCounter)
{
    source->docs = {std::make_shared<DualCamera>("left", true), std::make_shared<DualCamera>("mid", false),
                    std::make_shared<DualCamera>("right", true)};
    for (const int answer : {ui::IDNO, ui::IDYES}) {
        ui::MessageBoxAnswers answers{answer};
        askingBar.AskFrameCounterForDualRecording();
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].type, ui::MB_YESNO);
        EXPECT_EQ(answers.Asked()[0].text, std::string(kDualQuestion) + "\n\tCamera\n\tleft\n\tright\n");
    }
    EXPECT_EQ(asking->switched, 1);
}

TEST_F(FrameCounter, NothingIsAskedWithoutTheOptionOrWithoutSuchACamera)
{
    ui::MessageBoxAnswers answers{ui::IDYES};
    source->docs = {std::make_shared<DualCamera>("mid", false)};
    askingBar.AskFrameCounterForDualRecording();
    askingBar.AskFrameCounterForEstRecording();
    asking->asks = false;
    source->docs = {std::make_shared<DualCamera>("left", true)};
    askingBar.AskFrameCounterForDualRecording();
    // The application without the option: the bar's default host.
    bar->AskFrameCounterForDualRecording();
    EXPECT_TRUE(answers.Asked().empty());
    EXPECT_EQ(asking->switched, 0);
}

TEST_F(FrameCounter, EstRecordingsUnlessTheCameraKeepsTheTimeWithItsEstOn)
{
    const struct {
        const char* name;
        const char* recorded; // 3036: the recorded images' EST mode
        const char* setting;  // 2036: the recording's EST setting
        const char* devType;  // the camera table's device type
        bool connected;
        bool named;
    } cases[] = {
        {"EST2 recorded", "EST2 NEGA POSI", "OFF POSI ---", "bz5", true, true},
        {"ON recorded", "ON NEGA POSI", "OFF POSI ---", "", true, true},
        {"SYNC1K is no EST recording", "SYNC1K NEGA POSI", "OFF POSI ---", "", true, false},
        {"none recorded", "OFF NEGA POSI", "OFF POSI ---", "", true, false},
        {"a BZ camera with EST on keeps the time", "EST1 NEGA POSI", "ON POSI ---", "bz5", true, false},
        {"a PZ camera with EST on keeps the time", "EST1 NEGA POSI", "EST1 POSI ---", "pz1", true, false},
        {"another camera with EST on does not", "EST1 NEGA POSI", "ON POSI ---", "xx", true, true},
        {"offline", "EST2 NEGA POSI", "OFF POSI ---", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camdoctest::SimulatedV5Camera sim;
        sim.camera->SetText(3036, c.recorded);
        sim.camera->SetText(2036, c.setting);
        sim.camera->SetConnected(c.connected);
        sim.doc.TableEntry().DevType = c.devType;
        sim.doc.TableEntry().Nickname = "cam";
        source->docs = {std::shared_ptr<CDevCtlDoc>(std::shared_ptr<CDevCtlDoc>(), &sim.doc)};
        ui::MessageBoxAnswers answers{ui::IDNO};
        askingBar.AskFrameCounterForEstRecording();
        ASSERT_EQ(answers.Asked().size(), c.named ? 1u : 0u);
        if (c.named) {
            EXPECT_NE(answers.Asked()[0].text.find("EST recording was opened"), std::string::npos);
        }
    }
}

// The EST question follows a segment scan of all cameras, and the frames and
// the busy dialog reach both questions through the bar's ports.
TEST_F(FrameCounter, EstQuestionFollowsTheSegmentScanAndIsReachedThroughThePorts)
{
    camdoctest::SimulatedV5Camera sim;
    sim.camera->SetText(3036, "EST2 NEGA POSI");
    sim.camera->SetText(2036, "OFF POSI ---");
    sim.camera->SetText(1502, "VIEW");
    sim.doc.TableEntry().Nickname = "cam";
    source->docs = {std::shared_ptr<CDevCtlDoc>(std::shared_ptr<CDevCtlDoc>(), &sim.doc)};
    {
        // The camera is not READY: its scan is refused with a box, then the
        // question comes.
        ui::MessageBoxAnswers answers{ui::IDOK, ui::IDNO};
        EXPECT_FALSE(askingBar.RunSegmentScanAll(nullptr));
        ASSERT_EQ(answers.Asked().size(), 2u);
        EXPECT_NE(answers.Asked()[1].text.find("EST recording was opened"), std::string::npos);
    }
    for (const auto& [name, ask] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"relay", [this] { SarnBarRelayPort(askingBar).AskFrameCounterForEstRecording(); }},
             {"frame port", [this] { SarnBarFramePort(askingBar).AskFrameCounterForEstRecording(); }},
         }) {
        SCOPED_TRACE(name);
        ui::MessageBoxAnswers answers{ui::IDNO};
        ask();
        EXPECT_EQ(answers.Asked().size(), 1u);
    }
}

} // namespace
