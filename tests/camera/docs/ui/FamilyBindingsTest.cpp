// The parameter changes the fifth-generation, PZ and window-move frames
// bind on top of the base's table: which document operations and control
// refreshes each reported parameter runs, and what reaches the bar.

#include "CameraFrameFixture.h"

#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/SimulatedV5Camera.h"
#include "camera/docs/ui/CPZWndMoveChildFrame.h"

#include <algorithm>

namespace {

using namespace camframetest;
using camframe::kMsgParamChanged;

class LiveHost : public CameraDocHost {
public:
    bool LiveEnabled() const override { return live; }
    bool live = true;
};

// A camera whose family operations log what they are asked.
class BindingDoc : public ScriptedCameraDoc {
public:
    explicit BindingDoc(Log& log) : ScriptedCameraDoc(log), log_(log) {}
    std::string GetImageTriggerText() override { return "ON 12"; }
    int SetImageTrigger(const std::string& text) override
    {
        log_.push_back("image trigger " + text);
        return 1;
    }
    void RememberCurrentEstMode() override { log_.push_back("remember EST"); }
    int32_t GetCurrentSegment() override { return segment; }
    bool IsTableModelOver9999() override { return over9999; }
    std::string GetRecFrameRateStr() override { return recRate; }
    int32_t GetFullResRequest() override { return fullResRequest; }
    int ApplyLivePosition(const BlockFrame& p) override
    {
        log_.push_back("live position " + std::to_string(p.block) + ":" + std::to_string(p.frame));
        return 1;
    }
    void SetLastShownPosition(const std::string& text) override { log_.push_back("shown " + text); }
    bool IsMultiChipSelection() override { return multiChip; }
    bool GetParamPlayRange(BlockFrame& start, BlockFrame& end) override
    {
        log_.push_back("chip range");
        start = BlockFrame(1, 4);
        end = BlockFrame(2, 7);
        return true;
    }
    bool GetBlockPlayRange(BlockFrame& start, BlockFrame& end) override
    {
        log_.push_back("block range from " + std::to_string(start.block) + ":" + std::to_string(start.frame));
        end = BlockFrame(0, 30);
        return true;
    }
    std::string GetSensorGainText() override { return sensorGain; }
    int RefreshSegmentStatus(const std::map<int32_t, int32_t>&) override
    {
        log_.push_back("segment status");
        return 1;
    }

    int32_t segment = 3;
    bool over9999 = true;
    std::string recRate = "1000";
    int32_t fullResRequest = 0;
    bool multiChip = false;
    std::string sensorGain = "2";

private:
    Log& log_;
};

class NoticeBar : public RecordingBar {
public:
    explicit NoticeBar(Log& log) : RecordingBar(log), log_(log) {}
    void PostBarMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        log_.push_back("bar " + std::to_string(msg) + " (" + std::to_string(wParam) + "," + std::to_string(lParam) +
                       ")");
    }
    int32_t GetDocStateImageIndex(int32_t, CDevCtlDoc&) const override { return icon; }
    int32_t icon = 5;

private:
    Log& log_;
};

class TitledMainFrame : public WatchedMainFrame {
public:
    explicit TitledMainFrame(Log& log) : log_(log) {}
    void UpdateLockTitle(bool withLock) override { log_.push_back(std::string("title ") + (withLock ? "lock" : "")); }

private:
    Log& log_;
};

enum class Family { SdkV5, Pz, WindowMove };

class FamilyBindings : public CameraFrame {
protected:
    void SetUp() override
    {
        CameraFrame::SetUp();
        services.bar = noticeBar;
        services.mainFrame = titledMain;
        makeDocument = [this] {
            auto made = std::make_unique<BindingDoc>(log);
            made->SetHost(host);
            made->SetNodeNumber(1);
            return made;
        };
        makeFrame = [this](ui::Document& d, ui::DocTemplate& t) -> CDevCtrlChildFrame* {
            switch (family) {
            case Family::Pz: return new CPZ1ChildFrame(d, t, services);
            case Family::WindowMove: return new CPZWndMoveChildFrame(d, t, services);
            default: return new CSarnV5ChildFrame(d, t, services);
            }
        };
    }
    BindingDoc* Doc() const { return static_cast<BindingDoc*>(doc); }
    // The frame opened in the state, the change reported, the log it left.
    Log Change(int32_t id, const std::string& status = "READY", const std::function<void()>& before = {})
    {
        Open(status);
        if (HasFailure())
            return {};
        doc->SetFrameConnected(true);
        if (before)
            before();
        log.clear();
        Post(kMsgParamChanged, 1, id);
        Log changed = log;
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
        return changed;
    }
    static bool Has(const Log& l, const std::string& entry) { return std::find(l.begin(), l.end(), entry) != l.end(); }

    Family family = Family::SdkV5;
    std::shared_ptr<NoticeBar> noticeBar = std::make_shared<NoticeBar>(log);
    std::shared_ptr<TitledMainFrame> titledMain = std::make_shared<TitledMainFrame>(log);
    std::shared_ptr<LiveHost> host = std::make_shared<LiveHost>();
};

TEST_F(FamilyBindings, SdkV5ChangesRunTheirDocumentOperations)
{
    struct Case {
        const char* name;
        int32_t id;
        Log expected;
    };
    const std::string rate = "record rate 500";
    const Case cases[] = {
        {"image trigger compared and stored", 2063, {"image trigger ON 12", rate}},
        {"EST mode remembered", 2036, {"remember EST", rate}},
        {"segment notice: segment high, node low", 1538, {"bar 32786 (196609,6)", rate}},
        {"an area change needs nothing, not even the rate", 2062, {}},
        {"an id of no family", 4242, {rate}},
    };
    for (const Case& c : cases) {
        const Log changed = Change(c.id);
        Log calls;
        std::copy_if(changed.begin(), changed.end(), std::back_inserter(calls), [](const std::string& e) {
            return e.rfind("options", 0) != 0 && e.rfind("common", 0) != 0;
        });
        EXPECT_EQ(calls, c.expected) << c.name;
    }
}

TEST_F(FamilyBindings, RemoteSourceRetitlesOnlyWhenTheStateIconChanges)
{
    for (const int32_t icon : {5, 9}) {
        noticeBar->icon = icon;
        Open("READY");
        const int32_t before = doc->GetStateImage();
        Post(kMsgParamChanged, 1, 1543);
        EXPECT_EQ(doc->GetStateImage(), icon);
        EXPECT_EQ(Has(log, "title lock"), icon != before) << icon;
        // The frame's own setting of the icon asks the bar as well.
        doc->SetStateIconIndex(3);
        EXPECT_EQ(cameraFrame->SetDocumentStateIcon(), doc);
        EXPECT_EQ(doc->GetStateImage(), icon);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

TEST_F(FamilyBindings, RateRuleOfTheLargeModelsRefreshesSizeAndShutterAtExactly1000)
{
    struct Case {
        const char* name;
        bool over9999;
        const char* rate;
        bool refreshed;
    };
    for (const Case& c : {Case{"1000 on a large model", true, "1000", true},
                          Case{"a trailing blank", true, "1000 ", false},
                          Case{"another rate", true, "2000", false},
                          Case{"a small model", false, "1000", false}}) {
        const Log changed = Change(2121, "VIEW", [&] {
            Doc()->over9999 = c.over9999;
            Doc()->recRate = c.rate;
        });
        EXPECT_EQ(Has(changed, "options 4"), c.refreshed) << c.name << ": size";
        EXPECT_EQ(Has(changed, "options 6"), c.refreshed) << c.name << ": shutter";
    }
}

TEST_F(FamilyBindings, PlayPositionReachesTheLiveImageOnlyWhenItCanShowIt)
{
    struct Case {
        const char* name;
        bool live;
        int32_t fullResRequest;
        bool shown;
    };
    for (const Case& c : {Case{"no live images", false, 0, true},
                          Case{"live images without a full-resolution transfer", true, 0, false},
                          Case{"live images with a full-resolution transfer", true, 1, true}}) {
        host->live = c.live;
        const Log changed = Change(3001, "READY", [&] { Doc()->fullResRequest = c.fullResRequest; });
        EXPECT_EQ(Has(changed, "live position 0:0"), c.shown) << c.name;
        EXPECT_EQ(Has(changed, "shown 0,0"), c.shown) << c.name;
    }
}

TEST_F(FamilyBindings, PlayRangeBarTakesTheChipRangesOrTheBlockListFromZero)
{
    for (const bool multiChip : {true, false}) {
        const Log changed = Change(1573, "READY", [&] { Doc()->multiChip = multiChip; });
        EXPECT_EQ(Has(changed, "chip range"), multiChip);
        EXPECT_EQ(Has(changed, "block range from 0:0"), !multiChip);
    }
    Open("READY");
    doc->SetSettingRange(true);
    log.clear();
    Post(kMsgParamChanged, 1, 1573);
    EXPECT_FALSE(Has(log, "block range from 0:0")) << "the document's own range write";
}

TEST_F(FamilyBindings, PzFramesSendTheirSegmentNoticeAsTheirOwnMessage)
{
    for (const Family f : {Family::SdkV5, Family::Pz, Family::WindowMove}) {
        family = f;
        const Log changed = Change(1538);
        const bool pz = f != Family::SdkV5;
        EXPECT_EQ(Has(changed, "bar 32790 (196609,6)"), pz);
        EXPECT_EQ(Has(changed, "bar 32786 (196609,6)"), !pz);
    }
}

TEST_F(FamilyBindings, PzChangesTheFrameHandlesItselfSetNoRate)
{
    family = Family::Pz;
    for (const int32_t id : {1121, 1131, 1653, 1657, 1138})
        EXPECT_FALSE(Has(Change(id), "record rate 500")) << id;
    EXPECT_TRUE(Has(Change(1138), "segment status"));
}

TEST_F(FamilyBindings, SensorGainMovesTheComboByItsNumberInViewOnly)
{
    family = Family::Pz;
    for (const char* status : {"VIEW", "READY"}) {
        QWidget camCtrlBar;
        bars->SetCamCtrlBar(&camCtrlBar);
        auto* combo = new QComboBox(&camCtrlBar);
        combo->setObjectName("2089");
        combo->addItems({"0db", "6db", "12db"});
        Change(6201, status);
        EXPECT_EQ(combo->currentText().toStdString(), std::string(status) == "VIEW" ? "12db" : "0db") << status;
        bars->SetCamCtrlBar(nullptr);
    }
}

TEST_F(FamilyBindings, OnlyTheWindowMoveFrameRefreshesRateAndSizeForTheWindow)
{
    for (const Family f : {Family::Pz, Family::WindowMove}) {
        family = f;
        const Log changed = Change(2107, "VIEW");
        EXPECT_EQ(Has(changed, "options 2"), f == Family::WindowMove);
        EXPECT_EQ(Has(changed, "options 4"), f == Family::WindowMove);
    }
}

// The PZ handlers on a PZ document over the simulated camera.
TEST_F(FamilyBindings, PzLiveResolutionChangeFollowsTheCamera)
{
    camdoctest::SimulatedV5Camera sim;
    family = Family::Pz;
    CPZ1Doc* pz = nullptr;
    makeDocument = [&]() -> std::unique_ptr<ui::Document> {
        auto made = std::make_unique<CPZ1Doc>();
        made->SetNodeNumber(1);
        made->SetWaitContext(sim.Context());
        made->SetControl(&sim.control);
        pz = made.get();
        return made;
    };
    for (const char* mode : {"FULL", "HALF"}) {
        sim.camera->SetText(1121, std::string(mode) + " 640 480");
        sim.camera->SetText(1131, "x1");
        sim.camera->SetText(1502, "VIEW");
        Open();
        ASSERT_NE(pz, nullptr);
        pz->UpdateCameraStatus();
        pz->SetInitialized(true);
        Post(kMsgParamChanged, 1, 1121);
        Post(kMsgParamChanged, 1, 1131);
        EXPECT_EQ(pz->IsFullResolutionOn(), std::string(mode) == "FULL") << mode;
        EXPECT_EQ(pz->GetKeptLiveRatio(), "1/1");
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

} // namespace
