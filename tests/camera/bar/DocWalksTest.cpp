// The bar's unit lists, its finders by type, head and camera number, the
// questions it asks every camera and its walks over them, on lists a test
// puts in and cameras it files in the node maps.

#include "BarFixture.h"
#include "camera/bar/CameraDocLists.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/TestCameraDoc.h"
#include "outside/camsim/SimulatedSarnCamera.h"
#include "outside/camsim/SimulatedV3Control.h"
#include "platform/win/StringTable.h"
#include "support/NullWaveData.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace camerabar;

namespace {

struct CameraSetup {
    int kind = 9;
    std::string type = "bz8";
    std::string head = "H1";
    std::string number = "1";
    bool connected = true;
    std::string status = "READY";
};

class Camera : public camdoctest::TestCameraDoc {
public:
    explicit Camera(const CameraSetup& setup) : kind(setup.kind), number(setup.number)
    {
        TableEntry().DevType = setup.type;
        TableEntry().Cid = setup.head;
        TableEntry().Nickname = "cam-" + setup.head;
        connected = setup.connected;
        statusText_ = setup.status;
    }
    int GetDocType() const override { return kind; }
    std::string GetDevType() override { return TableEntry().DevType; }
    std::string GetCameraNumberText() override { return number; }
    std::string GetRecTrigger() override { return mode; }
    bool IsModelClass12() override { return class12; }
    bool IsMultiHeadModel() override { return multiHead; }
    bool IsParam2057Set() override { return param2057; }
    int32_t GetCamParam1538() override { return param1538; }
    int GetSegmentCount() const override { return segments; }
    std::string GetDisplayName() const override { return name; }
    int32_t HideSegment(int32_t segment) override
    {
        hidden.push_back(segment);
        return 0;
    }
    void RefreshCustomSizeText() override { ++customSizeRefreshes; }
    int CameraCommand6() override
    {
        ++stops;
        if (onStop)
            onStop();
        return 1;
    }
    void SetStatus(const std::string& status) { statusText_ = status; }

    int kind;
    std::string number;
    std::string mode = "NORMAL";
    bool class12 = false;
    bool multiHead = false;
    bool param2057 = false;
    int32_t param1538 = 0;
    int segments = 1;
    std::string name;
    std::vector<int32_t> hidden;
    int customSizeRefreshes = 0;
    int stops = 0;
    std::function<void()> onStop;
};

using Listed = bartest::ListedDocs;

// The node maps a test fills, as the lists read them.
class Maps : public CameraDocListsPort {
public:
    const CameraNodeMap& NodeMap(CameraFamily family) const override { return maps[family]; }
    bool AnyCameraConnected() const override { return true; }
    std::array<CameraNodeMap, 5> maps;
};

class DocWalks : public ::testing::Test, public bartest::BarFixture {
protected:
    DocWalks() { InstallCameraDocSource(source); }
    ~DocWalks() override { InstallCameraDocSource(nullptr); }
    std::shared_ptr<Camera> Add(const CameraSetup& setup)
    {
        auto camera = std::make_shared<Camera>(setup);
        source->docs.push_back(camera);
        return camera;
    }
    std::shared_ptr<Listed> source = std::make_shared<Listed>();
};

TEST_F(DocWalks, UnitListsHoldTheCamerasOfOneTypeAndHeadOfTheirFamily)
{
    auto bzA = Add({9, "bz8", "H1"});
    auto bzB = Add({9, "bz8", "H1", "2", false});
    auto bzOtherHead = Add({9, "bz8", "H2"});
    auto bzOtherType = Add({9, "bz5", "H1"});
    auto dazeA = Add({16, "l1v", "H1"});
    auto dazeB = Add({15, "l1v", "H1"});
    auto dazeOther = Add({17, "l5v", "H1"});
    for (Camera* bz : {bzA.get(), bzB.get(), bzOtherHead.get(), bzOtherType.get()})
        bz->multiHead = true;

    using List = CSarnBar::CameraDocList;
    EXPECT_EQ(bar->DocLists().GetSameUnitBzDocs(*bzA), (List{bzA.get(), bzB.get()})) << "itself and a camera not connected";
    EXPECT_EQ(bar->DocLists().GetSameUnitDAzeDocs(*dazeA), (List{dazeA.get(), dazeB.get()}));
    EXPECT_EQ(bar->DocLists().GetSameUnitDAzeDocs(*dazeOther), (List{dazeOther.get()}));
    dazeA->segments = 2;
    dazeB->segments = 1;
    dazeOther->segments = 1;
    bar->HideUnitSegments(*dazeB);
    EXPECT_EQ(dazeA->hidden, (std::vector<int32_t>{1, 2})) << "the unit's segments are hidden";
    EXPECT_EQ(dazeB->hidden, (std::vector<int32_t>{1}));
    EXPECT_TRUE(dazeOther->hidden.empty()) << "another unit";

    bzA->multiHead = false;
    EXPECT_TRUE(bar->DocLists().GetSameUnitBzDocs(*bzA).empty()) << "a single-head BZ camera has no unit";
    EXPECT_TRUE(bar->DocLists().GetSameUnitDAzeDocs(*bzOtherHead).empty()) << "not a DAze camera";
    EXPECT_TRUE(bar->DocLists().GetSameUnitBzDocs(*dazeA).empty()) << "not a BZ camera";
}

TEST_F(DocWalks, GroupTwoListsFilterByClassAndType)
{
    auto class12 = Add({9, "bz5"});
    class12->class12 = true;
    auto bz8 = Add({9, "xbz8"});
    Add({13, "bz8"}); // a PZ-group document is not in group 2
    CSarnBar::CameraDocList list{nullptr};
    bar->DocLists().GetGroup2Class12Docs(list);
    EXPECT_EQ(list, (CSarnBar::CameraDocList{class12.get()}));
    bar->DocLists().GetGroup2Bz8Docs(list);
    EXPECT_EQ(list, (CSarnBar::CameraDocList{bz8.get()}));
}

TEST_F(DocWalks, FindersByTextsTakeTheFirstConnectedMatchInNodeOrder)
{
    Camera v5off{{9, "bz8", "H1", "1", false}};
    Camera v5{{9, " bz8 ", "H1", "1"}};
    Camera v5later{{9, "bz8", "H1", "1"}};
    Camera v6{{13, "pz1", "H3", "2"}};
    Camera l5{{17, "l5_", "H4", "3"}};
    Camera l1{{16, "l1v", "H5", "4"}};
    // The finders read only the node maps: no bar is needed.
    auto port = std::make_unique<Maps>();
    port->maps[kFamilyV5] = {{1, {&v5off}}, {3, {&v5}}, {7, {&v5later}}};
    port->maps[kFamilyV6] = {{2, {&v6}}};
    port->maps[kFamilyV7] = {{5, {&l5}}, {6, {&l1}}};
    const CameraDocLists lists(std::move(port));

    struct Case {
        const char* name;
        std::string type, head, number;
        CDevCtlDoc* found;
    };
    const std::vector<Case> cases = {
        {"trimmed type, first connected node", "bz8", "H1", "1", &v5},
        {"another camera number", "bz8", "H1", "2", nullptr},
        {"the caller's text is not trimmed", " bz8", "H1", "1", nullptr},
        {"SDK v6", "pz1", "H3", "2", &v6},
        {"l5v names the l5_ camera", "l5v", "H4", "3", &l5},
        {"l5 alone too", "l5", "H4", "3", &l5},
        {"other DAze types compare whole", "l1", "H5", "4", nullptr},
        {"whole DAze type", "l1v", "H5", "4", &l1},
        {"DAze head must match", "l5v", "H5", "3", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lists.FindDocByTextsAllFamilies(c.type, c.head, c.number), c.found) << c.name;
    EXPECT_EQ(lists.FindV6DocByTypeHeadAndNumber("bz8", "H1", "1"), nullptr);
    EXPECT_EQ(lists.FindKind15to17DocByTexts("bz8", "H1", "1"), nullptr);
}

TEST_F(DocWalks, FindersByNameSearchTheMapsInFamilyOrder)
{
    Camera v3{{18, "kt1", "H0"}};
    Camera v5off{{9, "bz8", "H1", "1", false}};
    Camera v5{{9, "bz8", "H2"}};
    Camera v6{{13, "pz1", "H3"}};
    Camera x9{{8, "x9", "H4"}};
    Camera l1{{16, "l1v", "H5"}};
    v3.name = "shared";
    v6.name = "shared";
    v5off.name = "bz";
    v5.name = "bz";
    x9.name = "x9";
    l1.name = "l1";
    ui::MessageQueue frame;
    auto port = std::make_unique<Maps>();
    port->maps[kFamilyV3] = {{1, {&v3}}};
    port->maps[kFamilyV5] = {{1, {&v5off}}, {2, {&v5}}};
    port->maps[kFamilyV6] = {{4, {&v6, &frame}}};
    port->maps[kFamilyJCam] = {{1, {&x9}}};
    port->maps[kFamilyV7] = {{1, {&l1}}};
    const CameraDocLists lists(std::move(port));

    struct Case {
        const char* name;
        std::function<CDevCtlDoc*()> find;
        CDevCtlDoc* found;
    };
    const auto byName = [&](const std::string& name) { return [&lists, name] { return lists.FindDocByName(name); }; };
    const std::vector<Case> cases = {
        {"the V3 map before the SDK v6 one", byName("shared"), &v3},
        {"the first node, connected or not", byName("bz"), &v5off},
        {"X9 before SDK v7", byName("x9"), &x9},
        {"SDK v7 last", byName("l1"), &l1},
        {"no camera of the name", byName("none"), nullptr},
        {"V3 lookup", [&] { return lists.FindV3DocByName("shared"); }, &v3},
        {"SDK v5 lookup", [&] { return lists.FindV5DocByName("bz"); }, &v5off},
        {"SDK v6 lookup", [&] { return lists.FindV6DocByName("shared"); }, &v6},
        {"SDK v6 lookup, a name of another map", [&] { return lists.FindV6DocByName("bz"); }, nullptr},
        {"X9 lookup", [&] { return lists.FindJCamDocByName("x9"); }, &x9},
        {"SDK v7 lookup", [&] { return lists.FindV7DocByName("l1"); }, &l1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.find(), c.found) << c.name;
    EXPECT_EQ(lists.FindV6FrameByTypeAndHead("pz1", "H3"), &frame);
    EXPECT_EQ(lists.FindV6FrameByTypeAndHead("pz1", "H1"), nullptr);
    v6.connected = false;
    EXPECT_EQ(lists.FindV6FrameByTypeAndHead("pz1", "H3"), nullptr) << "the camera has gone";
    EXPECT_EQ(bar->FindDocByName("shared"), nullptr) << "the bar's own maps are empty";
}

TEST_F(DocWalks, QuestionsToEveryCamera)
{
    auto ready = Add({9, "bz8", "H1"});
    auto dazeHead = Add({17, "l5v", "10001"});
    dazeHead->TableEntry().SetKind(2); // an N1W1 head numbered from 10000
    dazeHead->TableEntry().HeadId = "10001";
    auto classHead = Add({9, "bz5", "10002"});
    classHead->TableEntry().SetKind(2);
    classHead->TableEntry().HeadId = "10002";

    EXPECT_FALSE(bar->DocLists().IsAnyCameraBusyOrNotReady());
    EXPECT_FALSE(bar->DocLists().AnyDocParam2057Set());
    EXPECT_TRUE(bar->DocLists().IsNameUsedByOtherCamera("10001")) << "a DAze head of class 18";
    EXPECT_FALSE(bar->DocLists().IsNameUsedByOtherCamera("10002")) << "group 2 counts only model class 12";
    classHead->class12 = true;
    EXPECT_TRUE(bar->DocLists().IsNameUsedByOtherCamera("10002"));
    EXPECT_FALSE(bar->DocLists().IsNameUsedByOtherCamera("H1")) << "not a class-18 head";
    dazeHead->TableEntry().DevType = "l1v";
    EXPECT_FALSE(bar->DocLists().IsNameUsedByOtherCamera("10001")) << "N1W1 heads are BZ and L5 cameras";

    ready->param1538 = 1;
    EXPECT_TRUE(bar->DocLists().IsAnyCameraBusyOrNotReady()) << "parameter 1538 above 0";
    ready->param1538 = 0;
    Add({9, "bz8", "H9", "1", false, "Detached"});
    EXPECT_TRUE(bar->DocLists().IsAnyCameraBusyOrNotReady()) << "a camera not READY, connected or not";
    ready->param2057 = true;
    EXPECT_TRUE(bar->DocLists().AnyDocParam2057Set());
}

// What a document asks of the bar about all cameras.
struct AdvancedHost : CameraDocHost {
    bool advanced = true;
    bool AreAllConnectedDocsAdvanced() const override { return advanced; }
};

TEST_F(DocWalks, ACameraWithPlayDataRejectsOperationsUnlessAllCamerasAreAdvanced)
{
    auto host = std::make_shared<AdvancedHost>();
    auto camera = Add({9});
    camera->SetHost(host);
    struct Case {
        bool advanced;
        bool noPlayData;
        bool rejects;
    };
    for (const Case& c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
        host->advanced = c.advanced;
        camera->SetNoPlayData(c.noPlayData);
        EXPECT_EQ(bar->DocLists().AnyDocRejects(7), c.rejects) << c.advanced << c.noPlayData;
    }
}

TEST_F(DocWalks, EachFamilyGroupCollectsTheKindsOfItsFamily)
{
    auto kind18 = Add({18});
    auto kind9 = Add({9});
    auto kind13 = Add({13});
    auto kind8 = Add({8});
    auto daze15 = Add({15, "l1m", "H1"});
    auto daze17 = Add({17, "l5v", "H2"});
    using List = CSarnBar::CameraDocList;
    const struct {
        void (CSarnBar::*collect)(List&) const;
        List expected;
    } groups[] = {
        {&CSarnBar::CollectDocListGroup1, {kind18.get()}}, {&CSarnBar::CollectDocListGroup2, {kind9.get()}},
        {&CSarnBar::CollectDocListGroup3, {kind13.get()}}, {&CSarnBar::CollectDocListGroup4, {kind8.get()}},
        {&CSarnBar::CollectDocListGroup5, {daze15.get(), daze17.get()}},
    };
    int group = 1;
    for (const auto& g : groups) {
        List list;
        (bar.get()->*g.collect)(list);
        EXPECT_EQ(list, g.expected) << "group " << group++;
    }
}

TEST_F(DocWalks, WalksReachEveryCameraTheyShould)
{
    auto three = Add({9});
    three->segments = 3;
    auto off = Add({13, "pz1", "H2", "1", false});
    off->segments = 2;
    bar->DocLists().HideAllDocSegments();
    EXPECT_EQ(three->hidden, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(off->hidden, (std::vector<int32_t>{1, 2})) << "connected or not";
    CameraDocLists::HideDocSegments(nullptr);

    bar->DocLists().RefreshParam2054OnDocs();
    EXPECT_EQ(three->customSizeRefreshes, 1);
    EXPECT_EQ(off->customSizeRefreshes, 0) << "only connected cameras";
    EXPECT_EQ(bar->DocLists().RefreshConnectedCameraDocs(), 1);
}

TEST_F(DocWalks, RecordingSequenceClosesOnlyOnceEveryCameraEndedIt)
{
    auto done = Add({9});
    auto recording = Add({16, "l1v"});
    done->Sequence().word = CDevCtlDoc::kPhaseRecordEnded | 0x0101;
    done->Sequence().finished = 1;
    recording->Sequence().word = CDevCtlDoc::kPhaseRecording;
    EXPECT_FALSE(bar->ResetStateCodesWhenAllDone());
    EXPECT_EQ(done->Sequence().finished, 1) << "nothing changes";

    recording->Sequence().word = CDevCtlDoc::kPhaseReady;
    EXPECT_TRUE(bar->ResetStateCodesWhenAllDone());
    EXPECT_EQ(done->Sequence().word, 0x0101 | CDevCtlDoc::kPhaseReady) << "the other bits kept";
    EXPECT_EQ(done->Sequence().finished, 0);
}

TEST_F(DocWalks, ATakenOverCameraIsNoticedOncePerUnit)
{
    const std::string format = win::LoadStringText(4690);
    ASSERT_NE(format.find("%s"), std::string::npos);
    const std::string expected = format.substr(0, format.find("%s")) + "cam-H1" + format.substr(format.find("%s") + 2) + "\n";

    auto first = Add({16, "l1v", "H1"});
    auto second = Add({15, "l1v", "H1"});
    bar->SetNodeEntry(kFamilyV7, 1, first.get(), nullptr);
    bar->SetNodeEntry(kFamilyV7, 2, second.get(), nullptr);

    EXPECT_EQ(bar->DocLists().OnControlTakenByOtherTerminal(9), "") << "no camera on the node";
    EXPECT_EQ(bar->DocLists().OnControlTakenByOtherTerminal(1), expected);
    EXPECT_EQ(first->BarMarks().takenOver, 1);
    EXPECT_EQ(bar->DocLists().OnControlTakenByOtherTerminal(2), "") << "its unit was told already";
    EXPECT_EQ(second->BarMarks().takenOver, 1);
    EXPECT_EQ(bar->DocLists().OnControlTakenByOtherTerminal(1), "");
}

TEST_F(DocWalks, LinearRecordingsGetTheSdkV6ListCommandOnceAV6CameraIsRegistered)
{
    camsim::SimulatedCameraInstaller sim{camsdk::SarnGeneration::V6};
    CSarnBar withV6(host, Context());
    ASSERT_EQ(withV6.CreateBarWindow(std::make_shared<ui::MessageQueue>()), 0);
    std::vector<camsdk::CSarnV6Device> devices(2);
    for (size_t i = 0; i < devices.size(); ++i) {
        devices[i].deviceType = "v6c ";
        devices[i].cid = static_cast<uint16_t>(40 + i);
        devices[i].unitNumber = -1;
        devices[i].present = 1;
    }
    ASSERT_TRUE(withV6.GetV6Control()->UnitManager().Connect(devices, false));
    for (const auto& camera : sim.Cameras())
        camera->Drain();

    auto normal = Add({9, "bz8", "H1"});
    normal->SetNodeNumber(1);
    normal->SetStatus("REC");
    auto linear = Add({13, "pz1", "H2"});
    linear->SetNodeNumber(2);
    linear->mode = "Linear"; // any case
    linear->SetStatus("REC");
    const auto sent = [&](size_t camera) { return sim.Camera(camera)->CallsOf(89).size(); };

    withV6.RunLinearRecNodes();
    EXPECT_EQ(sent(1), 0U) << "no SDK-v6 camera registered yet";
    withV6.SetNodeEntry(kFamilyV6, 2, linear.get(), nullptr);
    withV6.RunLinearPauseNodes();
    EXPECT_EQ(sent(1), 0U) << "no camera in PAUSE";
    withV6.RunLinearRecNodes();
    EXPECT_EQ(sent(0), 0U) << "a camera recording NORMAL";
    EXPECT_EQ(sent(1), 1U);
}

TEST_F(DocWalks, TheSdkV6CamerasAreStoppedOutOfViewWithinTheirLimit)
{
    camsim::SimulatedCameraInstaller sim{camsdk::SarnGeneration::V6};
    CSarnBar withV6(host, Context());
    ASSERT_EQ(withV6.CreateBarWindow(std::make_shared<ui::MessageQueue>()), 0);
    std::vector<camsdk::CSarnV6Device> devices(1);
    devices[0].deviceType = "pz1 ";
    devices[0].cid = 40;
    devices[0].unitNumber = -1;
    devices[0].present = 1;
    ASSERT_TRUE(withV6.GetV6Control()->UnitManager().Connect(devices, false));
    for (const auto& camera : sim.Cameras())
        camera->Drain();

    struct Case {
        const char* name;
        const char* status;
        bool connected;
        bool leaves; // the stop takes the camera to READY; else 10 s pass
        int32_t result;
        int stops;
    };
    const Case cases[] = {
        {"VIEW is stopped", "VIEW", true, true, 1, 1},
        {"EXPORT is stopped", "EXPORT", true, true, 1, 1},
        {"READY is left alone", "READY", true, true, 1, 0},
        {"a camera staying in VIEW runs out after 30 s", "VIEW", true, false, 0, 3},
        {"a camera not connected is passed", "VIEW", false, true, 1, 0},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        auto pz = Add({13, "pz1", "H1", "1", c.connected});
        pz->SetNodeNumber(1);
        sim.Camera(0)->SetParamText(1502, c.status);
        pz->onStop = [&] {
            if (c.leaves)
                sim.Camera(0)->SetParamText(1502, "READY");
            else
                clock += 10000;
        };
        EXPECT_EQ(withV6.WaitV5CamerasLeaveView(), 1) << c.name << ": no SDK-v5 camera";
        EXPECT_EQ(pz->stops, 0) << c.name;
        EXPECT_EQ(withV6.WaitV6CamerasLeaveView(), c.result) << c.name;
        EXPECT_EQ(pz->stops, c.stops) << c.name;
    }
}

TEST_F(DocWalks, PreparingTheThirdGenerationControlPutsProperty171Back)
{
    camsim::SimulatedV3Installer installed;
    CSarnBar withControl(host, Context());
    ASSERT_EQ(withControl.CreateBarWindow(std::make_shared<ui::MessageQueue>()), 0);
    Camera v3{{18, "kt1", "H1"}};
    withControl.SetNodeEntry(kFamilyV3, 1, &v3, nullptr);
    installed.Control()->SetProperty(171, com::Variant(true));

    EXPECT_EQ(withControl.PrepareV3Control(), 1);
    std::vector<std::pair<com::DISPID, camsdk::MemberKind>> puts;
    for (const camsim::V3SimCall& call : installed.Control()->Calls()) {
        if (call.kind == camsdk::MemberKind::Put || call.dispid == 133)
            puts.emplace_back(call.dispid, call.kind);
    }
    const std::vector<std::pair<com::DISPID, camsdk::MemberKind>> expected = {
        {178, camsdk::MemberKind::Put}, {171, camsdk::MemberKind::Put}, {133, camsdk::MemberKind::Method}};
    EXPECT_EQ(puts, expected);
    EXPECT_FALSE(withControl.GetV3Control().GetPropBool171()) << "the control took the value";
}

// The active document as the main window shows it.
struct ActiveDocHost : bartest::RecordingHost {
    const CBNLightDoc* active = nullptr;
    const CBNLightDoc* ActiveDocument() const override { return active; }
};

TEST_F(DocWalks, OnlyAConnectedCameraGivesItsWaveDataAsTheActiveOne)
{
    auto activeHost = std::make_shared<ActiveDocHost>();
    CSarnBar withHost(activeHost, Context());
    EXPECT_EQ(withHost.HasNoActiveItem(), 1) << "no active document";

    Camera camera{{9}};
    const auto wave = std::make_shared<testing_support::NullWaveData>();
    camera.SetCurWaveDataSet(wave);
    camera.connected = false;
    activeHost->active = &camera;
    EXPECT_EQ(withHost.GetActiveWaveDataSet(), nullptr) << "a camera not connected";
    EXPECT_EQ(withHost.HasNoActiveItem(), 1);
    camera.connected = true;
    EXPECT_EQ(withHost.GetActiveWaveDataSet(), wave);
    EXPECT_EQ(withHost.HasNoActiveItem(), 0);
}

} // namespace
