// The SDK-v5 camera document over a simulated camera: typed parameter access
// with compare-before-set, commands, the offline answers, read failures,
// and faults of the camera.

#include "SimulatedV5Camera.h"
#include "camera/docs/CameraDocClasses.h"
#include "controls/CameraDocPort.h"
#include "platform/app/MessageBoxAnswers.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using camdoctest::SimulatedV5Camera;

struct WriteCase {
    const char* name;
    std::function<int(CSarnV5Doc&)> operation;
    // What reaches the camera, "id=text"; empty when nothing may.
    std::string written;
    int answer;
};

class ParameterWrites : public testing::TestWithParam<WriteCase> {};

TEST_P(ParameterWrites, WritesWhatTheCameraNeeds)
{
    SimulatedV5Camera sim;
    sim.camera->Refuse(1016, 105);
    sim.camera->ClearLog();
    EXPECT_EQ(GetParam().operation(sim.doc), GetParam().answer);
    const std::vector<std::string> writes = sim.camera->Writes();
    if (GetParam().written.empty())
        EXPECT_TRUE(writes.empty()) << writes.front();
    else
        EXPECT_EQ(writes, std::vector<std::string>{GetParam().written});
}

INSTANTIATE_TEST_SUITE_P(
    Camera, ParameterWrites,
    testing::Values(
        WriteCase{"text", [](CSarnV5Doc& d) { return d.SetParamText(2020, "6dB"); }, "2020=6dB", 1},
        WriteCase{"long", [](CSarnV5Doc& d) { return d.SetParamLong(2500, 3); }, "2500=3", 1},
        WriteCase{"short keeps 16 bits", [](CSarnV5Doc& d) { return d.SetParamShort(2034, 70000); }, "2034=4464", 1},
        WriteCase{"bool", [](CSarnV5Doc& d) { return d.SetParamBool(1060, true); }, "1060=TRUE", 1},
        WriteCase{"equal text writes nothing", [](CSarnV5Doc& d) { return d.SetRecGain("0dB"); }, "", 1},
        WriteCase{"changed text", [](CSarnV5Doc& d) { return d.SetRecGain("12dB"); }, "2020=12dB", 1},
        WriteCase{"refused", [](CSarnV5Doc& d) { return d.SetParamText(1016, "REC02"); }, "1016=REC02", 0},
        WriteCase{"read only", [](CSarnV5Doc& d) { return d.SetParamText(1017, "pz7"); }, "1017=pz7", 0},
        WriteCase{"play range", [](CSarnV5Doc& d) { return d.SetPlayRange(2, 0, -1); }, "3012=2 0 -1", 1},
        WriteCase{"play range already set", [](CSarnV5Doc& d) { return d.SetPlayRange(1, 0, -1); }, "", 1}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(SarnV5Reads, TypedReadsOfTheCamera)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(3515, "10 250");
    EXPECT_TRUE(sim.doc.IsConnected());
    EXPECT_EQ(sim.doc.GetParamText(1502), "READY");
    EXPECT_EQ(sim.doc.GetParamLong(1069), 4);
    EXPECT_EQ(sim.doc.GetParamShort(2500), 1);
    int32_t low = -1;
    int32_t high = -1;
    EXPECT_TRUE(sim.doc.GetParamRange(3515, low, high));
    EXPECT_EQ(low, 10);
    EXPECT_EQ(high, 250);
    EXPECT_EQ(sim.doc.GetStatusCaption(), "Detached") << "no status read yet";
    sim.doc.UpdateCameraStatus();
    EXPECT_EQ(sim.doc.GetStatusCaption(), "READY");
    EXPECT_TRUE(sim.readFailures.empty());
}

TEST(SarnV5Reads, LiveSwitchIsTheControlsOwnState)
{
    SimulatedV5Camera sim;
    sim.camera->ClearLog();
    EXPECT_FALSE(sim.doc.GetParamBool(1901));
    EXPECT_TRUE(sim.camera->Log().empty()) << "1901 sends no request";
    EXPECT_EQ(sim.doc.SetParamBool(1901, true), 1);
    EXPECT_TRUE(sim.doc.GetParamBool(1901));
    EXPECT_EQ(sim.camera->Log(), std::vector<std::string>{"command 9"});
}

TEST(SarnV5Reads, FailedReadGoesToTheReporterAndAnswersZero)
{
    SimulatedV5Camera sim;
    EXPECT_EQ(sim.doc.GetParamLong(9999), 0);
    EXPECT_FALSE(sim.doc.GetParamBool(9998));
    ASSERT_EQ(sim.readFailures.size(), 2u);
    EXPECT_EQ(sim.readFailures[0], "GetLong(1 , 9999)\n");
    EXPECT_EQ(sim.doc.GetParamText(9997), "") << "a text read fails quietly";
    EXPECT_EQ(sim.readFailures.size(), 2u);
}

TEST(SarnV5Offline, WithoutControlEverythingIsNeutralAndSilent)
{
    ui::MessageBoxAnswers boxes;
    CSarnV5Doc doc;
    doc.SetNodeNumber(1);
    EXPECT_FALSE(doc.IsConnected());
    EXPECT_EQ(doc.GetStatusCaption(), "Detached");
    EXPECT_EQ(doc.GetParamText(1502), "");
    EXPECT_EQ(doc.GetParamLong(1069), 0);
    EXPECT_FALSE(doc.GetParamBool(1901));
    int32_t low = 5;
    int32_t high = 5;
    EXPECT_FALSE(doc.GetParamRange(3515, low, high));
    EXPECT_EQ(low, 0);
    EXPECT_EQ(doc.SetParamText(2020, "6dB"), 0);
    EXPECT_EQ(doc.SetParamShort(2034, 2), 0);
    EXPECT_EQ(doc.SendParamRaw(1502, ""), 0);
    EXPECT_EQ(doc.CameraCommand1(), 0);
    EXPECT_EQ(doc.CameraCommand6(), 0);
    EXPECT_TRUE(doc.IsPlayDataInvalid());
    EXPECT_EQ(doc.GetSegmentCount(), 1);
    EXPECT_EQ(doc.GetDevType(), "---");
    EXPECT_TRUE(boxes.Asked().empty());
}

TEST(SarnV5Offline, DisconnectedNodeAnswersOfflineWithoutWriting)
{
    SimulatedV5Camera sim;
    sim.camera->SetConnected(false);
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SetParamText(2020, "6dB"), 0);
    EXPECT_EQ(sim.doc.CameraCommand2(), 0);
    EXPECT_TRUE(sim.doc.IsPlayDataInvalid());
    EXPECT_TRUE(sim.camera->Writes().empty());
}

TEST(SarnV5Faults, CompletionThatNeverComesFailsAfterTheLimit)
{
    SimulatedV5Camera sim;
    sim.camera->Silence(2020);
    const uint32_t before = sim.clock;
    EXPECT_EQ(sim.doc.SetParamText(2020, "6dB"), 0);
    EXPECT_GE(sim.clock - before, 30000u);
    EXPECT_FALSE(sim.control.WaitReports().empty());
}

// The camera's completions are posted: a wait whose pump never hands them
// to the control on its own thread runs out although the camera answered.
TEST(SarnV5Faults, CompletionReachesTheControlOnlyThroughItsThread)
{
    SimulatedV5Camera sim;
    uint32_t clock = 0;
    camsim::SimStoreCamCtl control{{sim.camera},
                                   {[&clock] { return clock; },
                                    [&](const std::function<bool()>& ready, uint32_t timeoutMs) {
                                        sim.camera->Drain();
                                        if (ready())
                                            return true;
                                        clock += timeoutMs;
                                        return false;
                                    }}};
    sim.doc.SetControl(&control);
    EXPECT_EQ(sim.doc.SetParamText(2020, "6dB"), 0);
    EXPECT_EQ(sim.camera->Text(2020), "6dB") << "the camera took it";
    EXPECT_EQ(control.DeliverPosted(), 1u) << "its completion was waiting to be delivered";
}

TEST(SarnV5Commands, CommandsAndTheirCompletions)
{
    SimulatedV5Camera sim;
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.CameraCommand1(), 1);
    EXPECT_EQ(sim.camera->Text(1502), "VIEW");
    EXPECT_EQ(sim.doc.CameraCommand6(), 1);
    EXPECT_EQ(sim.doc.CameraCommand7(), 1);
    EXPECT_EQ(sim.camera->Log(), (std::vector<std::string>{"command 1", "command 8", "command 6", "command 7"}));
    EXPECT_EQ(sim.camera->Text(1502), "READY");
}

// The position refresh is command 4 with its wait for the status
// completion: only an accepted completion in time succeeds, and an offline
// camera is sent nothing.
TEST(SarnV5Commands, PositionRefreshWaitsForAnAcceptedStatusCompletion)
{
    const std::vector<std::string> kSent = {"read 3001", "command 4"};
    struct Case {
        const char* what;
        std::function<void(camsim::SimCameraNode&)> arrange;
        int result;
        std::vector<std::string> log;
        bool timedOut;
    };
    const Case cases[] = {
        {"accepted", [](camsim::SimCameraNode&) {}, 1, kSent, false},
        {"completed with a refused value", [](camsim::SimCameraNode& c) { c.Refuse(1502, 5); }, 0, kSent,
         false},
        {"completed with another accepted value", [](camsim::SimCameraNode& c) { c.Refuse(1502, 19); }, 1,
         kSent, false},
        {"never completed", [](camsim::SimCameraNode& c) { c.Silence(1502); }, 0, kSent, true},
        {"offline", [](camsim::SimCameraNode& c) { c.SetConnected(false); }, 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedV5Camera sim;
        c.arrange(*sim.camera);
        sim.camera->ClearLog();
        const uint32_t before = sim.clock;
        EXPECT_EQ(sim.doc.RefreshPositionCommand(), c.result);
        EXPECT_EQ(sim.camera->Log(), c.log);
        EXPECT_EQ(sim.clock - before >= 30000u, c.timedOut);
        // The wait is disarmed whatever the answer: the next command runs.
        sim.camera->SetConnected(true);
        EXPECT_EQ(sim.doc.CameraCommand7(), 1);
    }
}

TEST(SarnV5Document, KindClassNameAndPlayData)
{
    const std::shared_ptr<CDevCtlDoc> made = CreateCameraDoc(CSarnV5Doc::kClassName);
    ASSERT_NE(dynamic_cast<CSarnV5Doc*>(made.get()), nullptr);
    EXPECT_EQ(made->GetDocType(), 9);
    ASSERT_TRUE(made->OnNewDocument());
    EXPECT_EQ(made->GetStateImage(), 7);
    std::vector<std::string> numbers;
    EXPECT_EQ(made->GetNumberList(numbers), 16);
    EXPECT_EQ(numbers.back(), "16");

    SimulatedV5Camera sim;
    EXPECT_FALSE(sim.doc.IsPlayDataInvalid());
    sim.camera->SetText(3501, "1");
    EXPECT_TRUE(sim.doc.IsPlayDataInvalid());
    EXPECT_EQ(sim.doc.Port().ApplyParamText(2020, "6dB"), 1) << "the dialogs' seam writes through the family";
}

// What the main window and the frame read of every document of the family:
// the video output offered to "All Video ON" (the interface's base offers
// none), and no measurement running on a new document.
TEST(SarnV5Document, OffersVideoOutputAndStartsWithoutAMeasurement)
{
    const std::shared_ptr<CDevCtlDoc> made = CreateCameraDoc(CSarnV5Doc::kClassName);
    EXPECT_TRUE(made->SupportsVideoOutput());
    auto& doc = dynamic_cast<CSarnV5Doc&>(*made);
    EXPECT_FALSE(doc.IsMeasuring());
    doc.SetMeasuring(true);
    EXPECT_TRUE(doc.IsMeasuring());
}

// What the family's constructor gives the layers below it: times of the
// trigger, event and block lists read with microseconds, markers drawn as
// over live images (status text shown, 15-pixel cells), their debugging
// signals as the application has them (the numbered list of 16: above).
TEST(SarnV5Document, ConstructionSetsWhatTheFamilyInherits)
{
    struct Probe : CSarnV5Doc {
        using CSarnV5Doc::blockTextFormat;
        using CSarnV5Doc::trigTextFormat;
    };
    const Probe doc;
    EXPECT_EQ(doc.trigTextFormat, 1);
    EXPECT_EQ(doc.blockTextFormat, 1);
    EXPECT_EQ(doc.LiveMarkers().recordedData, 0);
    EXPECT_EQ(doc.LiveMarkers().CellSize(), 15);
    EXPECT_EQ(doc.LiveMarkers().extendedSignals, doc.Host().LiveMarkers().spiEventDebug);
}

} // namespace
