// Registration: each camera document is filed under its node in the map of
// its family, with its frame, and works through the family's control; the
// controls' message texts reach only registered documents.

#include "BarFixture.h"
#include "camera/docs/CBZ2Doc.h"
#include "camera/docs/CBZ5Doc.h"
#include "camera/docs/CBZ8Doc.h"
#include "camera/docs/CDazeDoc.h"
#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/CSarnDoc.h"
#include "camera/docs/CX9Doc.h"
#include "camera/docs/TestCameraDoc.h"
#include "outside/camsim/SimulatedV3Control.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace camerabar;

namespace {

// The DAze base is abstract; each model is this small.
template <int Kind>
class DazeModel : public CLCamBaseDoc {
public:
    int32_t GetMaxFrameWidth() override { return 1280; }
    int32_t GetMaxFrameHeight() override { return 1024; }
    int ApplyDefaultFrameSize() override { return 1; }
    int ApplyDefaultBitDepth() override { return 1; }
    bool IsWithinSpeedLimit() override { return true; }
    int GetDocType() const override { return Kind; }
    bool OnNewDocument() override { return true; }
    bool OnOpenDocument(const std::string&) override { return true; }
};

// A fifth-generation document that claims another family's kind.
class MislabelledV5Doc : public CSarnV5Doc {
public:
    int GetDocType() const override { return 18; }
};

// Where the bar filed a document: the family whose map holds it at its node.
std::optional<CameraFamily> FiledIn(const CSarnBar& bar, CDevCtlDoc& doc)
{
    for (CameraFamily family : {kFamilyV3, kFamilyV5, kFamilyV6, kFamilyJCam, kFamilyV7}) {
        const CameraNodeMap& map = bar.NodeMap(family);
        const auto found = map.find(doc.GetNodeNumber());
        if (found != map.end() && found->second.Document == &doc)
            return family;
    }
    return std::nullopt;
}

size_t EntryCount(const CSarnBar& bar)
{
    size_t count = 0;
    for (CameraFamily family : {kFamilyV3, kFamilyV5, kFamilyV6, kFamilyJCam, kFamilyV7})
        count += bar.NodeMap(family).size();
    return count;
}

// The camera warning log the documents write to.
struct LogHost : CameraDocHost {
    std::vector<std::string> lines;
    void AddWarningLine(const std::string& line) override { lines.push_back(line); }
};

class Registration : public ::testing::Test, public bartest::BarFixture {};

TEST_F(Registration, EachClassIsFiledInItsFamilyAndGetsItsControl)
{
    struct Case {
        const char* name;
        std::function<std::shared_ptr<CDevCtlDoc>()> make;
        std::optional<CameraFamily> family;
    };
    const Case cases[] = {
        {"CSarnV5Doc", [] { return std::make_shared<CSarnV5Doc>(); }, kFamilyV5},
        {"CBZ8Doc", [] { return std::make_shared<CBZ8Doc>(); }, kFamilyV5},
        {"CBZ2Doc", [] { return std::make_shared<CBZ2Doc>(); }, kFamilyV5},
        {"CBZ5Doc", [] { return std::make_shared<CBZ5Doc>(); }, kFamilyV5},
        {"CPZ1Doc (also a CBZ8Doc)", [] { return std::make_shared<CPZ1Doc>(); }, kFamilyV6},
        {"L1m model", [] { return std::make_shared<DazeModel<15>>(); }, kFamilyV7},
        {"L5v model", [] { return std::make_shared<DazeModel<17>>(); }, kFamilyV7},
        {"CSarnDoc", [] { return std::make_shared<CSarnDoc>(); }, kFamilyV3},
        {"CX9Doc", [] { return std::make_shared<CX9Doc>(); }, kFamilyJCam},
        {"a document of no family", [] { return std::make_shared<camdoctest::TestCameraDoc>(); }, std::nullopt},
    };
    for (const Case& c : cases) {
        CSarnBar fresh(host, Context());
        std::shared_ptr<CDevCtlDoc> doc = c.make();
        doc->SetNodeNumber(3);
        EXPECT_EQ(fresh.RegisterDoc(doc.get()), c.family ? 0 : -1) << c.name;
        EXPECT_EQ(FiledIn(fresh, *doc), c.family) << c.name;
        EXPECT_EQ(EntryCount(fresh), c.family ? 1U : 0U) << c.name;
        if (auto* v5 = dynamic_cast<CSarnV5Doc*>(doc.get()); v5 && c.family) {
            camsdk::CStoreCamCtl* expected = fresh.GetV7Control();
            if (*c.family == kFamilyV5)
                expected = fresh.GetV5Control();
            else if (*c.family == kFamilyV6)
                expected = fresh.GetV6Control();
            ASSERT_NE(expected, nullptr) << c.name;
            EXPECT_EQ(v5->Control(), expected) << c.name;
            EXPECT_EQ(v5->GetBlockControl(), &v5->BlockControl()) << c.name;
        }
        if (auto* v3 = dynamic_cast<CSarnDoc*>(doc.get())) {
            EXPECT_EQ(v3->Control(), &fresh.GetV3Control());
            EXPECT_EQ(v3->GetBlockControl(), &v3->BlockControl());
        }
        EXPECT_EQ(fresh.UnregisterDoc(doc.get()), c.family ? 0 : -1) << c.name;
        EXPECT_EQ(EntryCount(fresh), 0U) << c.name;
    }
    EXPECT_EQ(bar->RegisterDoc(nullptr), -1);
    EXPECT_EQ(bar->UnregisterDoc(nullptr), -1);
}

TEST_F(Registration, AFamilyRegistrationRefusesAnotherFamilysDocument)
{
    CSarnV5Doc v5;
    CPZ1Doc pz;
    DazeModel<16> daze;
    CSarnDoc v3;
    CX9Doc x9;
    MislabelledV5Doc mislabelled;
    struct Case {
        const char* what;
        int32_t (CSarnBar::*registerAs)(CDevCtlDoc*);
        CDevCtlDoc* doc;
    };
    const Case refused[] = {
        {"a PZ document as SDK v5", &CSarnBar::RegisterDocKind9, &pz},
        {"a DAze document as SDK v5", &CSarnBar::RegisterDocKind9, &daze},
        {"an SDK-v5 document as PZ", &CSarnBar::RegisterDocKind13, &v5},
        {"an SDK-v5 document as DAze", &CSarnBar::RegisterDocKind15to17, &v5},
        {"an X9 document as V3", &CSarnBar::RegisterDocKind18, &x9},
        {"an SDK-v5 document of kind 18 as V3", &CSarnBar::RegisterDocKind18, &mislabelled},
        {"a V3 document as X9", &CSarnBar::RegisterDocKind8, &v3},
        {"null", &CSarnBar::RegisterDocKind9, nullptr},
    };
    for (const Case& c : refused) {
        EXPECT_EQ((bar.get()->*c.registerAs)(c.doc), -1) << c.what;
        EXPECT_EQ(EntryCount(*bar), 0U) << c.what;
    }
    EXPECT_EQ(v5.Control(), nullptr) << "nothing handed over";
    EXPECT_EQ(bar->RegisterDocKind13(&pz), 0);
    EXPECT_EQ(pz.Control(), bar->GetV6Control());
}

TEST_F(Registration, CamerasOfEveryFamilyRegisterReplaceAndUnregister)
{
    CSarnV5Doc bz;
    CBZ5Doc bz5;
    CPZ1Doc pz;
    DazeModel<15> daze;
    CSarnDoc v3;
    CX9Doc x9;
    CSarnV5Doc later;
    bz.SetNodeNumber(1);
    bz5.SetNodeNumber(2);
    later.SetNodeNumber(1);
    for (CDevCtlDoc* doc : std::initializer_list<CDevCtlDoc*>{&pz, &daze, &v3, &x9})
        doc->SetNodeNumber(1);
    auto frame = std::make_shared<ui::MessageQueue>();
    bz.SetFrameTarget(frame);
    for (CDevCtlDoc* doc : std::initializer_list<CDevCtlDoc*>{&bz, &bz5, &pz, &daze, &v3, &x9})
        ASSERT_EQ(bar->RegisterDoc(doc), 0);
    EXPECT_EQ(bar->NodeMap(kFamilyV5).size(), 2U);
    EXPECT_EQ(bar->FindFrameKind9(1), frame.get());
    EXPECT_EQ(bar->FindFrameKind9(2), nullptr) << "registered before it had a frame";
    for (CameraFamily family : {kFamilyV3, kFamilyV6, kFamilyJCam, kFamilyV7})
        EXPECT_EQ(bar->NodeMap(family).size(), 1U) << family;

    // A second document under node 1 replaces the first: one entry, the last wins.
    ASSERT_EQ(bar->RegisterDoc(&later), 0);
    EXPECT_EQ(bar->NodeMap(kFamilyV5).size(), 2U);
    EXPECT_EQ(bar->FindDocKind9(1), &later);
    EXPECT_EQ(bar->FindFrameKind9(1), nullptr);

    // Unregistering goes by node: the closing first document takes the
    // entry of its successor with it.
    EXPECT_EQ(bar->UnregisterDoc(&bz), 1);
    EXPECT_EQ(bar->FindDocKind9(1), nullptr);
    EXPECT_EQ(bar->UnregisterDoc(&later), 1) << "nothing left under node 1: the map's size";
    EXPECT_EQ(bar->UnregisterDoc(&bz5), 0);
    for (CDevCtlDoc* doc : std::initializer_list<CDevCtlDoc*>{&pz, &daze, &v3, &x9})
        EXPECT_EQ(bar->UnregisterDoc(doc), 0);
    EXPECT_EQ(EntryCount(*bar), 0U);
    EXPECT_EQ(bz.Control(), bar->GetV5Control()) << "a closing document keeps its pointers";
}

TEST_F(Registration, CameraTextsReachOnlyRegisteredDocuments)
{
    struct Case {
        uint32_t msg;
        std::function<std::shared_ptr<CDevCtlDoc>()> make;
    };
    const Case cases[] = {
        {0x8017, [] { return std::make_shared<CSarnDoc>(); }},
        {0x8018, [] { return std::make_shared<CBZ8Doc>(); }},
        {0x8019, [] { return std::make_shared<CPZ1Doc>(); }},
        {0x801A, [] { return std::make_shared<CX9Doc>(); }},
        {0x8022, [] { return std::make_shared<DazeModel<16>>(); }},
    };
    for (const Case& c : cases) {
        auto log = std::make_shared<LogHost>();
        std::shared_ptr<CDevCtlDoc> doc = c.make();
        doc->SetHost(log);
        doc->SetNodeNumber(4);
        std::string text = "time out";
        const auto node = static_cast<uintptr_t>(static_cast<intptr_t>(int16_t{4}));
        EXPECT_TRUE(bar->OnMessage(c.msg, node, reinterpret_cast<intptr_t>(&text))) << std::hex << c.msg;
        EXPECT_TRUE(log->lines.empty()) << "no document under the node yet: " << std::hex << c.msg;

        ASSERT_EQ(bar->RegisterDoc(doc.get()), 0);
        bar->OnMessage(c.msg, node, reinterpret_cast<intptr_t>(&text));
        ASSERT_EQ(log->lines.size(), 1U) << std::hex << c.msg;
        EXPECT_NE(log->lines[0].find("]time out"), std::string::npos) << log->lines[0];

        // Another family's message for the same node reaches nobody.
        std::string other = "another family";
        bar->OnMessage(c.msg == 0x8017 ? 0x8018 : 0x8017, node, reinterpret_cast<intptr_t>(&other));
        EXPECT_EQ(log->lines.size(), 1U) << std::hex << c.msg;
        bar->UnregisterDoc(doc.get());
    }
}

TEST_F(Registration, WithoutX9CamerasTheirConnectionIsDoneAtOnce)
{
    EXPECT_EQ(bar->Connection().GetJCamConnectResult(), -1);
    bar->Connection().SetJCamListPending(2);
    EXPECT_EQ(bar->SetupJCamCameras(), 1);
    EXPECT_EQ(bar->Connection().GetJCamConnectResult(), 0);
    EXPECT_TRUE(bar->Connection().IsJCamConnectDone());
    EXPECT_EQ(bar->Connection().GetJCamListPending(), 0) << "a set-up starts with no list pending";
}

TEST_F(Registration, X9CamerasWithoutTheirControlEndTheConnectionUnconnected)
{
    CX9Doc x9;
    x9.SetNodeNumber(2);
    ASSERT_EQ(bar->RegisterDoc(&x9), 0);
    EXPECT_EQ(x9.Control(), nullptr);
    EXPECT_EQ(bar->SetupJCamCameras(), 1);
    EXPECT_TRUE(bar->Connection().IsJCamConnectDone());
    EXPECT_EQ(bar->Connection().GetJCamConnectResult(), 0);
}

// A third-generation document registered with the bar works with the
// application's settings and knows where its camera hangs on the hubs.
class RegisteredV3Doc : public ::testing::Test, public bartest::BarFixture {
protected:
    // Registers a document for node 1 of a fresh bar over the simulated
    // control; live is on, and READY.
    CSarnDoc& Register()
    {
        if (withControl)
            withControl->UnregisterDoc(&doc);
        withControl = std::make_unique<CSarnBar>(host, Context());
        EXPECT_EQ(withControl->CreateBarWindow(window), 0);
        beforeDispatch = [this] { installed.Control()->Drain(); };
        doc.SetNodeNumber(1);
        doc.SetWaitContext(Context());
        EXPECT_EQ(withControl->RegisterDoc(&doc), 0);
        installed.Control()->SetLinkState(1, 0);
        installed.Control()->Drain();
        Dispatch();
        installed.Control()->SetParam(1, 1021, "1");
        installed.Control()->SetParam(1, 1080, "0");
        installed.Control()->SetParam(1, 1043, "00001");
        doc.SetCameraState(3);
        EXPECT_TRUE(doc.IsConnected());
        return doc;
    }
    std::vector<std::pair<int32_t, std::string>> WritesOf(int32_t id) const
    {
        std::vector<std::pair<int32_t, std::string>> found;
        for (const auto& write : installed.Control()->Writes())
            if (write.first == id)
                found.push_back(write);
        return found;
    }
    ~RegisteredV3Doc() override
    {
        if (withControl)
            withControl->UnregisterDoc(&doc);
    }

    camsim::SimulatedV3Installer installed;
    std::unique_ptr<CSarnBar> withControl;
    CSarnDoc doc;
};

TEST_F(RegisteredV3Doc, TheIrigMaskCarriesTheCamerasPlaceOnTheHubs)
{
    struct Case {
        const char* path;
        const char* mask;
    };
    const Case cases[] = {
        {"", "11001"},                      // on no hub
        {"M.0001/F.C", "11011"},            // the camera hangs on a master hub
        {"M.0001/F.D;S.0002/-.C", "11111"}, // on a slave hub only
        {"M.0001/F.C;S.0002/-.C", "11111"},
    };
    for (const Case& c : cases) {
        CSarnDoc& v3 = Register();
        installed.Control()->SetParam(1, 1027, c.path);
        installed.Control()->SetParam(1, 1043, "00001");
        const size_t before = WritesOf(1043).size();
        v3.SetIrigText("IRIG");
        const auto writes = WritesOf(1043);
        ASSERT_EQ(writes.size(), before + 1) << c.path;
        EXPECT_EQ(writes.back().second, c.mask) << c.path;
    }
}

TEST_F(RegisteredV3Doc, SwitchingLiveOffPausesForTheApplicationsDelay)
{
    struct Case {
        int setting;
        uint32_t paused;
    };
    for (const Case& c : {Case{1234, 1234}, Case{0, 0}, Case{-5, 0}}) {
        host->settings.sarn.liveOffDelay = c.setting;
        CSarnDoc& v3 = Register();
        const uint32_t start = clock;
        ASSERT_EQ(v3.SetLive("OFF"), 1) << c.setting;
        EXPECT_EQ(clock - start, c.paused) << c.setting;
    }
}

TEST_F(RegisteredV3Doc, TheCameraSelectionSettingHoldsTheLiveOutputOfAnArmedCamera)
{
    struct Case {
        int rCamSelEnb;
        int32_t state;
        int answer;
        size_t outputWrites;
    };
    const Case cases[] = {
        {0, 6, 0, 0}, // restricted and armed: held
        {0, 3, 1, 1}, // restricted but READY
        {1, 6, 1, 1}, // free
    };
    for (const Case& c : cases) {
        host->settings.sarn.rCamSelEnb = c.rCamSelEnb;
        CSarnDoc& v3 = Register();
        v3.SetCameraState(c.state);
        const size_t before = WritesOf(1080).size();
        EXPECT_EQ(v3.SetLiveAndWait(true, false, 1), c.answer) << c.rCamSelEnb << " " << c.state;
        EXPECT_EQ(WritesOf(1080).size() - before, c.outputWrites) << c.rCamSelEnb << " " << c.state;
    }
}

} // namespace
