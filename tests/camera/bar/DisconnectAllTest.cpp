// The disconnect of all cameras as the main window sees it, deferred and
// run later, the error box of a failed connection, Control > Syncing's
// flag, and the frame-time mode the V3 cameras are put on.

#include "BarFixture.h"
#include "camera/bar/SarnBarPort.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/TestCameraDoc.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace camerabar;

namespace {

using Events = std::vector<std::string>;

struct LoggedFrame : CameraMainFramePort {
    explicit LoggedFrame(Events& log) : log_(log) {}
    void ShowMessage(const std::string& text) override { log_.push_back("show " + text); }
    void CloseMessage() override { log_.push_back("close"); }

private:
    Events& log_;
};

struct DisconnectHost : bartest::RecordingHost {
    Events events;
    LoggedFrame frame {events};
    bool canDisconnect = true;
    bool hasFrame = true;
    CameraMainFramePort* MainFrame() override { return hasFrame ? &frame : nullptr; }
    bool CanDisconnectNow() const override { return canDisconnect; }
    void DisableMainWindow() override { events.push_back("disable"); }
    void EnableMainWindow() override { events.push_back("enable"); }
    void HideCameraBar() override { events.push_back("hide bar"); }
    void CloseCameraDocuments() override { events.push_back("close documents"); }
};

struct RecordedBoxes : ui::MessageBoxPresenter {
    std::vector<ui::MessageBoxRequest> shown;
    int Show(const ui::MessageBoxRequest& request) override
    {
        shown.push_back(request);
        return ui::IDOK;
    }
};

class DisconnectAll : public ::testing::Test, public bartest::BarFixture {
protected:
    DisconnectAll()
    {
        win::SetStringLanguage(win::LANG_ENGLISH_US);
        bar = std::make_unique<CSarnBar>(host_, Context());
        bar->CreateBarWindow(window);
        previous = ui::SetMessageBoxPresenter(&boxes);
    }
    ~DisconnectAll() override
    {
        ui::SetMessageBoxPresenter(previous);
        bar.reset();
    }
    std::shared_ptr<DisconnectHost> host_ = std::make_shared<DisconnectHost>();
    DisconnectHost& dhost = *host_;
    RecordedBoxes boxes;
    ui::MessageBoxPresenter* previous = nullptr;
};

const Events kWholeDisconnect = {"show Disconnect...", "disable", "hide bar", "show Disconnect...", "enable",
                                 "close"};

TEST_F(DisconnectAll, WithoutCamerasTheWindowIsDisabledAndGivenBackWithinTheCall)
{
    bar->Connection().SetSkipSync(true);
    const int before = bar->Connection().GetDisconnectCompletions();
    EXPECT_EQ(bar->Disconnect(), 1);
    EXPECT_EQ(dhost.events, kWholeDisconnect);
    EXPECT_EQ(bar->Connection().GetDisconnectCompletions(), before + 1);
    EXPECT_FALSE(bar->Connection().IsSkipSync()) << "a disconnect ends Control > Syncing's skipping";
}

// A camera document whose time-sync mark is set and whose recording was
// read from its camera.
class LoadedDoc : public camdoctest::TestCameraDoc {
public:
    explicit LoadedDoc(int kind) : kind_(kind)
    {
        BarMarks().timeSync = 1;
        opened = 1;
    }
    int GetDocType() const override { return kind_; }

private:
    int kind_;
};

struct DocList : CameraDocSource {
    std::vector<std::shared_ptr<CDevCtlDoc>> docs;
    std::vector<std::shared_ptr<CDevCtlDoc>> AllCameraDocs() const override { return docs; }
};

TEST_F(DisconnectAll, TheCamerasLetTheirTimeSyncMarksAndTheirReadRecordingsGo)
{
    auto list = std::make_shared<DocList>();
    std::vector<std::shared_ptr<LoadedDoc>> docs;
    for (int kind : {9, 13, 18, 8, 16}) {
        docs.push_back(std::make_shared<LoadedDoc>(kind));
        list->docs.push_back(docs.back());
    }
    InstallCameraDocSource(list);
    EXPECT_EQ(bar->Disconnect(), 1);
    InstallCameraDocSource(nullptr);
    for (const auto& doc : docs) {
        // The time-sync mark belongs to the SDK families (9, 13, 15 to 17).
        const bool sdk = doc->GetDocType() == 9 || doc->GetDocType() == 13 || doc->GetDocType() == 16;
        EXPECT_EQ(doc->BarMarks().timeSync, sdk ? 0 : 1) << "kind " << doc->GetDocType();
        EXPECT_EQ(doc->IsOpened(), 0) << "kind " << doc->GetDocType() << " still counts as read";
    }
    // The video selection is put back under its own text; "Disconnect..."
    // shows again afterwards.
    ASSERT_FALSE(dhost.messageDlgTexts.empty());
    EXPECT_EQ(dhost.messageDlgTexts.front(), win::LoadStringText(camera::IDS_VIDEO_SELECTION_CHANGING));
    EXPECT_EQ(dhost.events, kWholeDisconnect);
}

TEST_F(DisconnectAll, AMainFrameThatCannotTakeItDefersItUntilRunPendingDisconnect)
{
    dhost.canDisconnect = false;
    EXPECT_EQ(bar->Disconnect(), 1);
    EXPECT_TRUE(bar->Connection().IsDisconnectPending());
    EXPECT_TRUE(dhost.events.empty());

    // Still refused: the disconnect stays pending.
    bar->RunPendingDisconnect();
    EXPECT_TRUE(bar->Connection().IsDisconnectPending());
    EXPECT_TRUE(dhost.events.empty());

    dhost.canDisconnect = true;
    bar->Connection().SetPendingDisconnectCloses(true);
    bar->RunPendingDisconnect();
    Events expected = kWholeDisconnect;
    expected.insert(expected.end(), {"close documents", "hide bar"});
    EXPECT_EQ(dhost.events, expected);
    EXPECT_FALSE(bar->Connection().IsDisconnectPending());

    dhost.events.clear();
    bar->RunPendingDisconnect();
    EXPECT_TRUE(dhost.events.empty()) << "nothing pending any more";
}

TEST_F(DisconnectAll, NoMainFrameMeansNoDisconnect)
{
    dhost.hasFrame = false;
    bar->Connection().SetSkipSync(true);
    EXPECT_EQ(bar->Disconnect(), 0);
    EXPECT_TRUE(dhost.events.empty());
    EXPECT_TRUE(bar->Connection().IsSkipSync());
}

TEST_F(DisconnectAll, TheConnectErrorBoxListsTheStatusLinesOnceAndMayDisconnect)
{
    bar->ReportConnectError("Camera Connection Failed", 0);
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].text, "Camera Connection Failed\n");
    EXPECT_EQ(boxes.shown[0].caption, "Camera Connection Failed");
    EXPECT_TRUE(dhost.events.empty());

    camdoctest::TestCameraDoc doc;
    bar->AddCameraMessage(doc, "first");
    bar->AddCameraMessage(doc, "second");
    const std::vector<std::string> lines = bar->Messages().CameraMessages();
    bar->ReportConnectError("Failed", 1);
    ASSERT_EQ(boxes.shown.size(), 2U);
    EXPECT_EQ(boxes.shown[1].text, "Failed\n" + lines[0] + "\n" + lines[1] + "\n");
    EXPECT_TRUE(bar->Messages().CameraMessages().empty());
    EXPECT_EQ(dhost.events, kWholeDisconnect);
}

TEST_F(DisconnectAll, ControlSyncingSetsTheSkipSyncFlagThroughThePort)
{
    SarnBarPort port(*bar);
    EXPECT_FALSE(bar->Connection().IsSkipSync());
    port.RequestSyncing();
    EXPECT_TRUE(bar->Connection().IsSkipSync());
}

// ---- the frame-time mode ------------------------------------------------------------

class FrameTimeDoc : public camdoctest::TestCameraDoc {
public:
    FrameTimeDoc(const std::string& title, int16_t mode, bool hub) : title_(title), mode_(mode)
    {
        connected = true;
        sync_ = hub ? "10000" : "00000";
    }
    int GetDocType() const override { return 18; }
    std::string GetNickname() override { return title_; }
    int16_t GetParamShort(int32_t id) const override { return id == 1086 ? mode_ : 0; }
    int SetParamShort(int32_t id, int32_t value) override
    {
        writes.push_back(std::to_string(id) + "=" + std::to_string(value));
        return refuse ? 0 : 1;
    }
    std::string GetCamParam1043Text() override { return sync_; }
    std::vector<std::string> writes;
    bool refuse = false;

private:
    std::string title_;
    int16_t mode_;
    std::string sync_;
};

TEST_F(DisconnectAll, FrameTimeFollowsTheRequestedModeUntilAHubCameraNeedsExposure)
{
    struct Cam {
        int16_t mode;
        bool hub;
        bool refuse;
    };
    struct Case {
        const char* name;
        int32_t useParamSet;
        int32_t force;
        int16_t requested;
        std::vector<Cam> cams;
        std::vector<std::vector<std::string>> writes;
        int32_t result;
        const char* mode; // named in the message; empty: no message
    };
    const Case cases[] = {
        {"nothing asked", 1, 1, -1, {{0, true, true}}, {{}}, 1, ""},
        {"param set: differing cameras only", 1, 0, 0, {{0, false, false}, {1, false, false}, {-1, false, false}},
         {{}, {"1086=0"}, {}}, 1, ""},
        // Once a hub camera raises the request, later cameras follow it.
        {"param set: hub camera first", 1, 0, 0, {{0, true, false}, {0, false, true}},
         {{"1086=1"}, {"1086=1"}}, 0, "Exposure"},
        {"no param set, not forced", 0, 0, 0, {{1, false, false}}, {{}}, 1, ""},
        {"no param set, forced", 0, 1, 0, {{1, false, true}, {1, false, true}}, {{"1086=0"}, {"1086=0"}}, 0,
         "Trigger"},
        {"no param set, hub camera on trigger time", 0, 0, 0, {{0, true, false}, {0, false, false}},
         {{"1086=1"}, {}}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<FrameTimeDoc>> docs;
        int node = 0;
        for (const Cam& cam : c.cams) {
            auto doc = std::make_shared<FrameTimeDoc>("CAM" + std::to_string(node + 1), cam.mode, cam.hub);
            doc->refuse = cam.refuse;
            bar->SetNodeEntry(kFamilyV3, ++node, doc.get(), nullptr);
            docs.push_back(doc);
        }
        std::string message = "before ";
        EXPECT_EQ(bar->CheckFrameTimeSetting(c.useParamSet, c.force, c.requested, message), c.result);
        for (size_t i = 0; i < docs.size(); ++i)
            EXPECT_EQ(docs[i]->writes, c.writes[i]) << "camera " << i + 1;
        if (*c.mode == 0) {
            EXPECT_EQ(message, "before ");
        } else {
            std::string names;
            for (size_t i = 0; i < docs.size(); ++i)
                if (docs[i]->refuse && !docs[i]->writes.empty())
                    names += "\tCAM" + std::to_string(i + 1) + "\n";
            EXPECT_EQ(message, std::string("before There is camera whose setting of \"Frame Time\" is not ") + c.mode +
                                   ".\n" + names + "Are you continue controlling Camera(s)?");
        }
        for (int n = 1; n <= node; ++n)
            bar->SetNodeEntry(kFamilyV3, n, nullptr, nullptr);
    }
}

} // namespace
