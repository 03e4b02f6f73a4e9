// The end of a connection as the application and the camera frames see it:
// the live-image switch taken from [SARN] LIVE_ENABLE when the connection
// used the connection parameters, the main frame's item bars, the note that
// a connection completed, each connected camera's frame taking the camera
// up, the recording's checks run once and the main frame's refresh.

#include "ConnectScript.h"

#include <gtest/gtest.h>

namespace {

using namespace bartest;
using namespace camerabar;

// A camera that logs the refreshes of the connection's end.
class EndDoc : public ScriptedDoc {
public:
    EndDoc(CallLog& log, int kind, const std::string& nickname) : ScriptedDoc(log, kind, nickname), log_(log) {}
    void RefreshAfterConnect() override { log_.push_back(name + " refreshed"); }
    void RefreshSegmentInfo() override { log_.push_back(name + " segments"); }
    // A camera of several chips, whose cell pictures the bar can redraw.
    bool HasChipSelection() override { return chips; }
    bool HasMultiChipSelection() override { return chips; }
    void RebuildImageBitmap() override { log_.push_back(name + " picture"); }

    bool chips = false;

private:
    CallLog& log_;
};

class ConnectEnd : public ::testing::Test, public ConnectFixture {
protected:
    ConnectEnd() { host->completionLog = &log; }

    // A listed camera of the family, registered by the connection.
    std::shared_ptr<EndDoc> Listed(CameraFamily family, const std::string& name)
    {
        auto doc = std::make_shared<EndDoc>(log, KindOf(family), name);
        source->docs.push_back(doc);
        return doc;
    }
    // A camera filed as connected, for a completion run on its own.
    std::shared_ptr<EndDoc> Filed(const std::string& name, int32_t node)
    {
        auto doc = Listed(kFamilyV5, name);
        bar->SetNodeEntry(kFamilyV5, node, doc.get(), nullptr);
        bar->Family(kFamilyV5).Nodes += 1;
        return doc;
    }
    void CompleteAgain()
    {
        log.clear();
        bar->SetConnected(false);
        bar->OnConnectComplete();
    }
    // What the end of a connection did, in order.
    CallLog EndCalls() const
    {
        CallLog kept;
        const auto endsWith = [](const std::string& text, const std::string& tail) {
            return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
        };
        for (const std::string& entry : log) {
            if (entry == "item bars" || entry == "connected once" || entry.rfind("frame taken up ", 0) == 0 ||
                entry.rfind("live ", 0) == 0 || endsWith(entry, " refreshed") || endsWith(entry, " segments") ||
                endsWith(entry, " picture"))
                kept.push_back(entry);
        }
        return kept;
    }
};

TEST_F(ConnectEnd, TheApplicationAndTheFramesHearOfACompletedConnectionInOrder)
{
    Listed(kFamilyV5, "A");
    Listed(kFamilyV5, "B");
    bar->Connect(1);
    DeliverAll();
    ASSERT_EQ(bar->IsConnected(), 1);
    // The application's settings connect with the connection parameters.
    EXPECT_EQ(EndCalls(), (CallLog{"live on", "A refreshed", "B refreshed", "item bars", "connected once",
                                   "frame taken up A", "A segments", "frame taken up B", "B segments"}));

    // Control > Syncing on the connected bar completes nothing again.
    log.clear();
    bar->RequestSyncSetting(1);
    DeliverAll();
    EXPECT_EQ(bar->IsConnected(), 1);
    EXPECT_TRUE(EndCalls().empty());
}

TEST_F(ConnectEnd, ADetachedCameraIsNeitherListedNorTakenUpByItsFrame)
{
    Filed("A", 1);
    Filed("OFF", 2)->connected = false;
    bar->OnConnectComplete();
    EXPECT_EQ(EndCalls(),
              (CallLog{"live on", "A refreshed", "item bars", "connected once", "frame taken up A", "A segments"}));
}

TEST_F(ConnectEnd, WithoutAConnectedCameraNothingIsNoted)
{
    bar->OnConnectComplete();
    EXPECT_TRUE(EndCalls().empty());
    EXPECT_EQ(bar->Downloads().Scenes().size(), 0u);
}

TEST_F(ConnectEnd, TheItemBarsTakeTheCamerasOnlyWithTheSmallItemToolbar)
{
    Filed("A", 1);
    for (const int size : {0, 1, 2}) {
        host->settings.option.itemToolBarSize = size;
        CompleteAgain();
        const CallLog calls = EndCalls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "item bars"), size == 0 ? 1 : 0) << "size " << size;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "connected once"), 1) << "size " << size;
    }
}

TEST_F(ConnectEnd, TheLiveSwitchFollowsLiveEnableOnlyWhenTheConnectionUsesItsParameters)
{
    struct Case {
        const char* name;
        int paramSet;
        int liveEnable;
        bool switchBefore;
        bool switchAfter;
        CallLog calls;
    };
    const Case cases[] = {
        {"without the parameters the switch stays on", 0, 0, true, true, {}},
        {"without the parameters a switch that is off stays off", 0, 1, false, false, {"CHIPS picture"}},
        {"the parameters switch live off", 1, 0, true, false, {"live off", "CHIPS picture"}},
        {"the parameters switch live on", 1, 1, false, true, {"live on"}},
    };
    auto doc = Filed("CHIPS", 1);
    doc->chips = true;
    for (const Case& c : cases) {
        host->settings.option.connectParamSet = c.paramSet;
        host->settings.sarn.liveEnable = c.liveEnable;
        host->liveImages = c.switchBefore;
        CompleteAgain();
        CallLog calls;
        for (const std::string& entry : EndCalls()) {
            if (entry.rfind("live ", 0) == 0 || entry == "CHIPS picture")
                calls.push_back(entry);
        }
        EXPECT_EQ(calls, c.calls) << c.name << ": the cells' pictures are redrawn only with live images off";
        EXPECT_EQ(host->liveImages, c.switchAfter) << c.name;
    }
}

// An application with a main window that asks for its refresh after a
// connection.
struct MainWindowHost : RecordingHost {
    bool HasMainFrame() const override { return true; }
    void FocusMainFrame() override { completionLog->push_back("main frame focused"); }
    void EnableSysMenuClose() override { completionLog->push_back("close item"); }
};

TEST_F(ConnectEnd, TheMainFrameIsRefreshedAtTheEndOnlyWhenTheApplicationAsksForIt)
{
    const auto windowHost = std::make_shared<MainWindowHost>();
    windowHost->completionLog = &log;
    bar = std::make_unique<CSarnBar>(windowHost, Context());
    bar->SetCommandTargets(std::make_unique<RecordingTargets>(log, familyResults));
    Filed("A", 1);
    for (const bool asks : {false, true}) {
        windowHost->mainFrameRefresh = asks;
        CompleteAgain();
        CallLog calls;
        for (const std::string& entry : log) {
            if (entry == "main frame focused" || entry == "close item" || entry == "A segments")
                calls.push_back(entry);
        }
        // The Close item is enabled once with the scenes; the refresh
        // enables it again after the cameras' segments were read.
        EXPECT_EQ(calls, asks ? (CallLog{"close item", "A segments", "main frame focused", "close item"})
                              : (CallLog{"close item", "A segments"}))
            << (asks ? "asked" : "not asked");
    }
}

} // namespace
