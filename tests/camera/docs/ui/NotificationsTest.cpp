// The camera notices a camera frame receives, as posted messages: what each
// (message, wParam, lParam) does, with and without a camera document, and
// notices posted from a camera's own thread.

#include "CameraFrameFixture.h"

#include "support/CaseName.h"

#include <thread>

namespace {

using namespace camframe;
using camframetest::CameraFrame;
using camframetest::Log;

struct NoticeCase {
    const char* name;
    uint32_t msg;
    uintptr_t wParam;
    intptr_t lParam;
    Log withCamera; // a connected camera in live view holding play data
};

class Notices : public CameraFrame, public testing::WithParamInterface<NoticeCase> {};

TEST_P(Notices, DoWhatTheMessageSays)
{
    Open("VIEW");
    doc->AddLiveTimeSample(5);
    log.clear();
    Post(GetParam().msg, GetParam().wParam, GetParam().lParam);
    EXPECT_EQ(log, GetParam().withCamera);
}

TEST_P(Notices, WithoutACameraDocumentChangeNothing)
{
    cameraDocument = false;
    Open();
    Post(GetParam().msg, GetParam().wParam, GetParam().lParam);
    // Only the progress report still goes to the bar, so that its queue moves on.
    const Log expected = GetParam().msg == kMsgSaveProgress ? Log{"post 2 (1,0) no doc"} : Log{};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(frame->NoPlayDataFlag(), 1);
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Camera, Notices,
    testing::Values(
        NoticeCase{"live frame without a sample", kMsgLiveFrame, 1, -1, {"timer 114"}},
        NoticeCase{"live frame with its sample", kMsgLiveFrame, 1, 0, {"timer 114"}},
        NoticeCase{"bound parameter runs its update", kMsgParamChanged, 1, 2020,
                   {"direct 1", "record rate 500", "options 10", "common 10"}},
        NoticeCase{"only the low 16 bits name the parameter", kMsgParamChanged, 1, 0x30000 | 2024,
                   {"direct 1", "record rate 500", "options 12", "common 12"}},
        NoticeCase{"unbound parameter sets the rate only", kMsgParamChanged, 1, 4242, {"direct 1", "record rate 500"}},
        NoticeCase{"relayed event is a change without direct notification", kMsgParamEvent, 1, 2021,
                   {"direct 0", "record rate 500", "options 8", "common 8"}},
        NoticeCase{"status", kMsgStatusUpdate, 1, 0, {}},
        NoticeCase{"camera error", kMsgCameraError, 1, 0x70005, {}},
        NoticeCase{"state event", kMsgStateEvent, 1, 2, {}},
        NoticeCase{"save start opens the dialog", kMsgSaveStart, 1, 0, {"dialog recording /out/run"}},
        NoticeCase{"conversion save start", kMsgFcSaveStart, 1, 0, {"dialog conversion /out/run"}},
        NoticeCase{"progress is reported back", kMsgSaveProgress, 1, 0, {"post 2 (1,0)"}},
        NoticeCase{"save end", kMsgSaveEnd, 1, 0, {}},
        NoticeCase{"download monitor without a dialog", kMsgDownloadMonitor, 1, 0, {}}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST_F(CameraFrame, LiveFrameStoresOnlyASampleItWasGiven)
{
    Open("VIEW");
    doc->AddLiveTimeSample(5);
    Post(kMsgLiveFrame, 1, -1);
    EXPECT_EQ(doc->LiveTimeMeasurement().Samples.at(0).End, 0u);
    Post(kMsgLiveFrame, 1, 0);
    EXPECT_NE(doc->LiveTimeMeasurement().Samples.at(0).End, 0u);
}

TEST_F(CameraFrame, ParameterChangesWaitForTheCameraSetUp)
{
    Open("VIEW");
    doc->SetInitialized(false);
    Post(kMsgParamChanged, 1, 2020);
    EXPECT_EQ(log, Log{"direct 1"});
    // Before the document is attached to its frame the document follows,
    // the controls do not.
    doc->SetInitialized(true);
    doc->SetFrameConnected(false);
    log.clear();
    Post(kMsgParamChanged, 1, 2020);
    EXPECT_EQ(log, (Log{"direct 1", "record rate 500"}));
}

TEST_F(CameraFrame, RateFollowsThePlayTextOnlyWithPlayData)
{
    struct Case {
        bool noPlayData;
        const char* playRate;
        Log expected;
    };
    for (const Case& c : {Case{false, "---", {"direct 1", "record rate 0"}},
                          Case{false, "2000fps", {"direct 1", "record rate 2000"}},
                          Case{true, "2000fps", {"direct 1"}}}) {
        Open("READY");
        doc->noPlayData = c.noPlayData;
        doc->playRate = c.playRate;
        Post(kMsgParamChanged, 1, 4242);
        EXPECT_EQ(log, c.expected) << c.playRate << " " << c.noPlayData;
        EXPECT_EQ(frame->NoPlayDataFlag(), c.noPlayData ? 1 : 0);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

TEST_F(CameraFrame, RangeChangesRefreshTheBarUnlessTheDocumentCausedThem)
{
    struct Case {
        const char* name;
        int32_t id;
        bool settingRange;
        int refreshResult;
        Log expected;
    };
    for (const Case& c : {Case{"caused by the document", 3012, true, 1, {"direct 1"}},
                          Case{"refresh failed", 3515, false, 0, {"direct 1", "refresh recorded"}},
                          Case{"from the camera", 3501, false, 1,
                               {"direct 1", "refresh recorded", "mark list", "frame marks"}},
                          Case{"chip range", 1573, false, 1, {"direct 1", "record rate 500", "frame marks"}}}) {
        Open("READY");
        doc->SetSettingRange(c.settingRange);
        doc->refreshResult = c.refreshResult;
        Post(kMsgParamChanged, 1, c.id);
        EXPECT_EQ(log, c.expected) << c.name;
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

TEST_F(CameraFrame, PlayStateRefreshesEveryParameterControl)
{
    Open("VIEW");
    doc->lists[10] = {"0dB", "6dB"};
    doc->texts[10] = "6dB";
    bar->common[2] = {"500fps", "1000fps"};
    doc->texts[2] = "1000fps";
    Post(kMsgPlayState);
    EXPECT_EQ(Entries(Combo(1360)), (std::vector<std::string>{"0dB", "6dB"}));
    EXPECT_EQ(Combo(1360)->currentText(), "6dB");
    EXPECT_EQ(Entries(Combo(1362)), (std::vector<std::string>{"500fps", "1000fps"}));
    EXPECT_EQ(Combo(1362)->currentText(), "1000fps");
    // The sensor gain is not among them.
    for (const std::string& line : log)
        EXPECT_EQ(line.find("2089"), std::string::npos);
}

TEST_F(CameraFrame, NoticesPostedFromACameraThreadArriveInOrderOnTheFrame)
{
    Open("VIEW");
    const std::shared_ptr<ui::MessageTarget> target = frame->FrameTarget();
    std::thread camera([target] {
        for (int i = 0; i < 20; ++i) {
            target->PostMessage(kMsgParamChanged, 1, i % 2 ? 2020 : 2024);
            target->PostMessage(kMsgLiveFrame, 1, -1);
        }
    });
    camera.join();
    QCoreApplication::processEvents();
    Log expected;
    for (int i = 0; i < 20; ++i) {
        const std::string kind = i % 2 ? "10" : "12";
        expected.insert(expected.end(),
                        {"direct 1", "record rate 500", "options " + kind, "common " + kind, "timer 114"});
    }
    EXPECT_EQ(log, expected);
}

} // namespace
