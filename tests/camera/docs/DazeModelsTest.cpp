// The three DAze model documents on the simulated camera: made by class
// name, their sizes, bit depths and limits, the priority mode of the L1m and L1v, and
// the L5v's readout at 1000 fps, bit depths and split display.

#include "SimulatedV5Camera.h"
#include "camera/docs/CDazeModels.h"
#include "camera/docs/CameraDocClasses.h"
#include "camera/docs/CameraDocHost.h"
#include "camera/docs/CameraDocSource.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct ModelHost : CameraDocHost {
    std::string ini;
    bool shared = false;
    std::string IniPath() const override { return ini; }
    bool IsNameUsedByOtherCamera(const CDevCtlDoc&, const std::string&) const override { return shared; }
    bool thumbnail = false;
    bool HasThumbnailDoc() const override { return thumbnail; }
};

TEST(DazeModels, MadeByClassNameWithTheirKindsAndSizes)
{
    struct Case {
        const char* className;
        int docType;
        int32_t width;
        int32_t height;
    } cases[] = {
        {CL1mCamDoc::kClassName, 15, 1280, 1024},
        {CL1vCamDoc::kClassName, 16, 640, 480},
        {CL5vCamDoc::kClassName, 17, 640, 480},
    };
    for (const bool gain : {false, true}) {
        SetDazeSensorGainEnabled(gain);
        for (const Case& c : cases) {
            const std::shared_ptr<CDevCtlDoc> doc = CreateCameraDoc(c.className);
            auto* model = dynamic_cast<CLCamModelDoc*>(doc.get());
            ASSERT_NE(model, nullptr) << c.className;
            EXPECT_EQ(model->GetDocType(), c.docType);
            EXPECT_EQ(model->GetMaxFrameWidth(), c.width);
            EXPECT_EQ(model->GetMaxFrameHeight(), c.height);
            // The setting counts as the document is made.
            EXPECT_EQ(model->SensorGainMode(), gain ? "LOW" : "") << c.className;
        }
    }
    SetDazeSensorGainEnabled(false);
    EXPECT_EQ(CreateCameraDoc("CLCamBaseDoc"), nullptr);
}

template <class Doc>
void ExpectDefaultBitDepth(const std::string& write)
{
    camdoctest::SimulatedCameraOf<Doc> sim("2055 8");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.ApplyDefaultBitDepth(), 1);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{write});
}

TEST(DazeModels, DefaultBitDepth)
{
    ExpectDefaultBitDepth<CL1mCamDoc>("2055=12");
    ExpectDefaultBitDepth<CL1vCamDoc>("2055=12");
    ExpectDefaultBitDepth<CL5vCamDoc>("2055=10");
}

// Each model sets its own default recording size through the document's
// size setter and answers the setter's result.
template <class Doc>
void ExpectDefaultFrameSize(const std::string& size)
{
    struct SizeRecorder : Doc {
        int SetRecFrameSizeStr(const std::string& text) override
        {
            asked.push_back(text);
            return 7;
        }
        std::vector<std::string> asked;
    } doc;
    EXPECT_EQ(doc.ApplyDefaultFrameSize(), 7) << size;
    EXPECT_EQ(doc.asked, std::vector<std::string>{size});
}

TEST(DazeModels, DefaultFrameSize)
{
    ExpectDefaultFrameSize<CL1mCamDoc>("1280x1024");
    ExpectDefaultFrameSize<CL1vCamDoc>("640x480");
    ExpectDefaultFrameSize<CL5vCamDoc>("640x480");
}

TEST(DazeModels, SpeedLimitByModelAndSetting)
{
    testing_support::TempDir dir;
    struct Case {
        const char* name;
        std::shared_ptr<CLCamModelDoc> doc;
        const char* rate; // 1801
        const char* ini;
        bool within;
    } cases[] = {
        {"L1m at its limit", std::make_shared<CL1mCamDoc>(), "128", "", true},
        {"L1m above", std::make_shared<CL1mCamDoc>(), "129", "", false},
        {"L1v above", std::make_shared<CL1vCamDoc>(), "31", "", false},
        {"L1v at", std::make_shared<CL1vCamDoc>(), "30", "", true},
        {"L5v above", std::make_shared<CL5vCamDoc>(), "31", "", false},
        {"L1m set lower", std::make_shared<CL1mCamDoc>(), "100", "[DLLIMITSPD]\nL1MLIMIT=99\n", false},
        {"L5v set higher", std::make_shared<CL5vCamDoc>(), "100", "[DLLIMITSPD]\nL5VLIMIT=100\n", true},
        // Another model's key is not the L1v's.
        {"L1v, L1m key", std::make_shared<CL1vCamDoc>(), "100", "[DLLIMITSPD]\nL1MLIMIT=200\n", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        auto camera = std::make_shared<camsim::SimCameraNode>(1, camdoctest::SarnV5Fixture() + "\n1801 " + c.rate);
        camsim::SimStoreCamCtl control({camera});
        auto host = std::make_shared<ModelHost>();
        host->ini = dir.write("limit" + std::to_string(n++) + ".ini", c.ini).string();
        c.doc->SetHost(host);
        c.doc->SetNodeNumber(1);
        c.doc->SetControl(&control);
        EXPECT_EQ(c.doc->IsWithinSpeedLimit(), c.within) << c.name;
        // Offline the rate reads 0, within any limit.
        camera->SetConnected(false);
        EXPECT_TRUE(c.doc->IsWithinSpeedLimit()) << c.name;
        c.doc->SetControl(nullptr);
    }
}

TEST(DazeModels, PriorityModeOfTheL1mAndL1v)
{
    camdoctest::SimulatedCameraOf<CL1mCamDoc> sim("2403 SENSITIVE\n3403 QUALITY");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.GetRecParam2403Text(), "SENSITIVE");
    EXPECT_EQ(sim.doc.GetPlayParam3403Text(), "QUALITY");
    EXPECT_EQ(sim.doc.SetRecParam2403("SENSITIVE"), 1);
    EXPECT_TRUE(sim.camera->Writes().empty());
    std::vector<std::string> list;
    EXPECT_EQ(sim.doc.GetOptionList(164, list), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"Sensitivity", "Image Quality"}));
    // The setting's display text becomes the camera's word.
    EXPECT_EQ(sim.doc.ApplySetting(164, "Image Quality"), 1);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{"2403=QUALITY"});
    EXPECT_EQ(sim.doc.GetSettingText(164), "Image Quality");

    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetRecParam2403Text(), "---");
    EXPECT_EQ(sim.doc.SetRecParam2403("SENSITIVE"), 0);
    list.clear();
    EXPECT_EQ(sim.doc.GetOptionList(164, list), 0);

    // A camera without the mode lists no choices; the L5v has none at all.
    camdoctest::SimulatedCameraOf<CL1vCamDoc> bare("2403 ");
    EXPECT_EQ(bare.doc.GetOptionList(164, list), 0);
    camdoctest::SimulatedCameraOf<CL5vCamDoc> l5v("2403 SENSITIVE");
    EXPECT_EQ(l5v.doc.GetRecParam2403Text(), "---");
    EXPECT_EQ(l5v.doc.GetOptionList(164, list), 0);
    EXPECT_TRUE(list.empty());
}

// An L5v on an N1W1 head numbered 10001.
struct L5vCamera : camdoctest::SimulatedCameraOf<CL5vCamDoc> {
    explicit L5vCamera(const std::string& fixture, bool shared = true)
        : SimulatedCameraOf(fixture), host(std::make_shared<ModelHost>())
    {
        host->shared = shared;
        doc.SetHost(host);
        doc.TableEntry().DevType = "l5v ";
        doc.TableEntry().Kind = 2;
        doc.TableEntry().HeadId = "10001";
        camera->ClearLog();
    }
    std::shared_ptr<ModelHost> host;
};

TEST(DazeL5v, TheReadoutIsSetThroughTheSizeAt1000)
{
    struct Case {
        const char* name;
        const char* rate;
        bool shared;
        const char* size;
        int answer;
        std::vector<std::string> writes;
        const char* shown; // the recording size afterwards
    } cases[] = {
        {"half", "1000", true, "640x416", 1, {"2121=HALF"}, "640x416"},
        {"any other size is the original readout", "1000", true, "640x480", 1, {}, "640x210"},
        // Another rate on a shared head: nothing to set.
        {"shared at 2000", "2000", true, "640x416", 1, {}, "640x480"},
        // A head of its own: the family's size setting, which knows no
        // readout size.
        {"own head", "1000", false, "640x416", 0, {}, "640x210"},
    };
    for (const Case& c : cases) {
        L5vCamera sim(std::string("2502 ") + c.rate + "\n2503 640x480\n2121 ORIGINAL", c.shared);
        EXPECT_EQ(sim.doc.SetRecFrameSizeStr(c.size), c.answer) << c.name;
        EXPECT_EQ(sim.camera->Writes(), c.writes) << c.name;
        EXPECT_EQ(sim.doc.GetRecFrameSizeStr(), c.shown) << c.name;
    }
}

// The bar's rate-and-size setting: the readout follows the size at 1000.
TEST(DazeL5v, TheRateAndSizePairSetsTheReadoutAt1000)
{
    const struct {
        const char* name;
        const char* rate;
        const char* size;
        const char* readout; // what 2121 was given; empty: nothing
    } cases[] = {
        {"half", "1000", "640x416", "HALF"},
        {"original", "1000", "640x480", ""}, // the readout the camera has
        {"another rate", "2000", "640x416", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        L5vCamera sim("2502 1000\n2503 640x480\n2121 ORIGINAL");
        const int answer = sim.doc.SetRecRateAndSizePair(c.rate, c.size);
        std::vector<std::string> readouts;
        for (const std::string& write : sim.camera->Writes())
            if (write.rfind("2121=", 0) == 0)
                readouts.push_back(write.substr(5));
        EXPECT_EQ(readouts, *c.readout ? std::vector<std::string>{c.readout} : std::vector<std::string>{});
        if (std::string(c.rate) == "1000") {
            EXPECT_EQ(answer, 1);
        }
    }
}

TEST(DazeL5v, TheReadoutNeedsANumberedN1W1HeadAndTheCamerasSetting)
{
    struct Case {
        const char* name;
        int32_t kind;
        const char* head;
        const char* readout;
        const char* shown;
    } cases[] = {
        {"half", 2, "10001", "HALF", "640x416"},
        {"head 9999", 2, "9999", "HALF", "640x480"},
        {"N2W2 head", 3, "10001", "HALF", "640x480"},
        {"no readout", 2, "10001", "---", "640x480"},
    };
    for (const Case& c : cases) {
        L5vCamera sim(std::string("2502 1000\n2503 640x480\n3502 1000\n3503 640x480\n2121 ") + c.readout +
                      "\n3121 " + c.readout);
        sim.doc.TableEntry().Kind = c.kind;
        sim.doc.TableEntry().HeadId = c.head;
        EXPECT_EQ(sim.doc.GetRecFrameSizeStr(), c.shown) << c.name;
        EXPECT_EQ(sim.doc.GetPlayFrameSizeStr(), c.shown) << c.name;
    }
}

TEST(DazeL5v, SeveralHeadsForAnN1W1OrN2W2Entry)
{
    const struct {
        int32_t kind;
        bool multiHead;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, false}};
    for (const auto& c : cases) {
        L5vCamera sim("");
        sim.doc.TableEntry().Kind = c.kind;
        EXPECT_EQ(sim.doc.IsMultiHeadModel(), c.multiHead) << c.kind;
    }
    // The other models have one head whatever their entry says.
    CL1mCamDoc l1m;
    l1m.TableEntry().DevType = "l1m ";
    l1m.TableEntry().Kind = 2;
    EXPECT_FALSE(l1m.IsMultiHeadModel());
}

TEST(DazeL5v, SizeListOfASharedHead)
{
    L5vCamera sim("2502 1000\n2121 HALF");
    std::vector<std::string> list;
    EXPECT_TRUE(sim.doc.GetFrameSizeList(1, list, 1000, "640x416", false));
    EXPECT_EQ(list, (std::vector<std::string>{"640x210", "640x416"}));
    // Another rate: the current size alone, and only while the frame is active.
    list.clear();
    EXPECT_TRUE(sim.doc.GetFrameSizeList(1, list, 2000, "640x480", false));
    EXPECT_TRUE(list.empty());
    sim.doc.SetIsActive(1);
    EXPECT_TRUE(sim.doc.GetFrameSizeList(1, list, 2000, "640x480", false));
    EXPECT_EQ(list, std::vector<std::string>{"640x480"});
}

TEST(DazeL5v, BitDepthChoices)
{
    L5vCamera sim("");
    std::vector<std::string> list;
    EXPECT_EQ(sim.doc.GetOptionList(59, list), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"8bit", "10bit"}));
    sim.camera->SetConnected(false);
    list.clear();
    EXPECT_EQ(sim.doc.GetOptionList(59, list), 0);
    EXPECT_TRUE(list.empty());
}

TEST(DazeL5v, SplitDisplayFromControlVersion1_0_10_26)
{
    struct Case {
        const char* version;
        bool connected;
        bool split;
    } cases[] = {
        {"1.0.10.26", true, true}, {"1.0.11.0", true, true}, {"1.0.10.25", true, false},
        {"1.0.9.99", true, false}, {"", true, false},        {"1.0.10.26", false, false},
    };
    for (const Case& c : cases) {
        L5vCamera sim("");
        sim.control.SetSdkVersionText(c.version);
        sim.camera->SetConnected(c.connected);
        sim.doc.OnConnectedHook();
        EXPECT_EQ(sim.doc.IsSplitDisplayEnabled(), c.split) << c.version;
    }
    // Once set it stays, whatever a later connection's control says.
    L5vCamera sim("");
    sim.control.SetSdkVersionText("1.0.10.26");
    sim.doc.OnConnectedHook();
    sim.control.SetSdkVersionText("1.0.1.0");
    sim.doc.OnConnectedHook();
    EXPECT_TRUE(sim.doc.IsSplitDisplayEnabled());
}

// The split display hands the document's chips to the camera as one kind-4
// selection, only while a thumbnail layout is open.
TEST(DazeL5v, TheSplitDisplayHandsTheChipsToTheCameraForTheThumbnails)
{
    struct Case {
        const char* name;
        bool split;
        bool thumbnail;
        const char* held;
        bool refused;
        int result;
        std::vector<std::string> writes;
    } cases[] = {
        {"both on: the chips as kind 4", true, true, "2 00010001", false, 1, {"1070=4 00010001"}},
        {"no thumbnail layout", true, false, "2 00010001", false, 0, {}},
        {"no split display", false, true, "2 00010001", false, 0, {}},
        {"no chips", true, true, "0 00000000", false, 0, {}},
        {"the camera holds it already", true, true, "4 00010001", false, 1, {}},
        {"the camera refuses the write", true, true, "2 00010001", true, 0, {"1070=4 00010001"}},
    };
    for (const Case& c : cases) {
        L5vCamera sim("");
        sim.control.SetSdkVersionText(c.split ? "1.0.10.26" : "1.0.1.0");
        sim.doc.OnConnectedHook();
        sim.host->thumbnail = c.thumbnail;
        sim.camera->SetText(1070, c.held);
        sim.doc.RefreshChipSelection();
        if (c.refused)
            sim.camera->Refuse(1070, 5);
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.PrepareChipDisplay(), c.result) << c.name;
        EXPECT_EQ(sim.camera->Writes(), c.writes) << c.name;
    }
}

// No preset overrides the L5v's chips: they follow the camera's selection,
// where another SDK-v5 document takes the camera's selection as its preset.
TEST(DazeL5v, TheChipsKeepFollowingTheCameraWithoutAPreset)
{
    L5vCamera sim("1070 1 00000001");
    sim.doc.RefreshChipSelection();
    sim.camera->SetText(1070, "2 00010001");
    CSarnV5Doc& asFamily = sim.doc;
    asFamily.ApplyChipPreset();
    EXPECT_EQ(sim.doc.GetChipList(), std::vector<int32_t>{1}) << "the preset leaves the L5v as it was";
    sim.doc.RefreshChipSelection();
    EXPECT_EQ(sim.doc.GetChipList(), (std::vector<int32_t>{1, 5})) << "the camera's selection";

    camdoctest::SimulatedCameraOf<CSarnV5Doc> plain("1070 1 00000001");
    plain.doc.RefreshChipSelection();
    plain.camera->SetText(1070, "2 00010001");
    plain.doc.ApplyChipPreset();
    EXPECT_EQ(plain.doc.GetChipList(), (std::vector<int32_t>{1, 5}));
    EXPECT_EQ(plain.doc.PrepareChipDisplay(), 0) << "the family has nothing to ready";
}

} // namespace

namespace {

TEST(DazeL5v, EstModeSharedByTheDazeDocumentsOfOneCamera)
{
    struct Listed : CameraDocSource {
        std::vector<std::shared_ptr<CDevCtlDoc>> AllCameraDocs() const override { return docs; }
        std::vector<std::shared_ptr<CDevCtlDoc>> docs;
    };
    struct Told : CameraDocHost {
        void NotifyParamChanged(CDevCtlDoc& doc) override { told.push_back(&doc); }
        std::vector<CDevCtlDoc*> told;
    };
    auto host = std::make_shared<Told>();
    auto l5v = std::make_shared<CL5vCamDoc>();
    auto sameCamera = std::make_shared<CL1vCamDoc>();
    auto otherHead = std::make_shared<CL5vCamDoc>();
    auto otherType = std::make_shared<CL5vCamDoc>();
    for (const auto& doc : {std::static_pointer_cast<CLCamBaseDoc>(l5v), std::static_pointer_cast<CLCamBaseDoc>(sameCamera),
                            std::static_pointer_cast<CLCamBaseDoc>(otherHead), std::static_pointer_cast<CLCamBaseDoc>(otherType)}) {
        doc->SetHost(host);
        doc->TableEntry().DevType = "l5v ";
        doc->TableEntry().Cid = "C1";
    }
    otherHead->TableEntry().Cid = "C2";
    otherType->TableEntry().DevType = "l5q ";
    auto source = std::make_shared<Listed>();
    source->docs = {l5v, sameCamera, otherHead, otherType};
    InstallCameraDocSource(source);

    struct Step {
        const char* text;
        const char* kept; // by both documents of the camera
        size_t told;      // notices so far
    } steps[] = {
        {"EST2", "EST1", 1},
        // A mode other than EST is kept as it is.
        {"SYNC1K", "SYNC1K", 2},
        // Once a mode is kept, OFF and "---" change nothing and tell nobody.
        {"OFF", "SYNC1K", 2},
        {"---", "SYNC1K", 2},
        {"EST1", "EST1", 3},
    };
    for (const Step& s : steps) {
        l5v->RememberEstMode(s.text);
        EXPECT_EQ(l5v->GetRememberedEstMode(), s.kept) << s.text;
        EXPECT_EQ(sameCamera->GetRememberedEstMode(), s.kept) << s.text;
        EXPECT_EQ(host->told.size(), s.told) << s.text;
    }
    EXPECT_EQ(otherHead->GetRememberedEstMode(), "");
    EXPECT_EQ(otherType->GetRememberedEstMode(), "");
    EXPECT_EQ(host->told.front(), sameCamera.get());

    // A first OFF is kept.
    auto fresh = std::make_shared<CL5vCamDoc>();
    fresh->RememberEstMode("OFF");
    EXPECT_EQ(fresh->GetRememberedEstMode(), "OFF");
    InstallCameraDocSource(nullptr);
}

} // namespace

namespace {

TEST(DazeL5v, ASaveStartsWithThePortNumberAsTheCamerasNumber)
{
    struct Case {
        const char* port;   // of the camera-table entry
        const char* number; // 1805 before
        std::vector<std::string> writes;
    } cases[] = {
        {"3", "0", {"1805=3"}},
        {"", "5", {"1805=0"}},
        {"x", "4", {"1805=0"}},
        {"2", "2", {}},
    };
    for (const Case& c : cases) {
        L5vCamera sim(std::string("1805 ") + c.number);
        sim.doc.TableEntry().PortText = c.port;
        sim.doc.FCSaveStart();
        std::vector<std::string> writes;
        for (const std::string& write : sim.camera->Writes())
            if (write.rfind("1805=", 0) == 0)
                writes.push_back(write);
        EXPECT_EQ(writes, c.writes) << c.port;
    }
}

TEST(DazeL5v, TheSizeCombinationIsWrittenOnlyWhenItsNumberChanges)
{
    struct Case {
        const char* held; // the camera's 2002 text
        const char* text;
        int answer;
        std::vector<std::string> writes;
    } cases[] = {
        {"12 640x480", "12", 0, {}},
        {"12 640x480", "012", 0, {}}, // the same number
        {"12 640x480", "13", 1, {"2002=13"}},
        {"  7", "8", 1, {"2002=8"}}, // the first word after the blanks
        {"", "13", 0, {}},           // the camera holds no combination
    };
    for (const Case& c : cases) {
        L5vCamera sim(std::string("2002 ") + c.held);
        EXPECT_EQ(sim.doc.SetRecParam2002(c.text), c.answer) << c.held << " / " << c.text;
        EXPECT_EQ(sim.camera->Writes(), c.writes) << c.held << " / " << c.text;
    }
    L5vCamera offline("2002 12");
    offline.camera->SetConnected(false);
    EXPECT_EQ(offline.doc.SetRecParam2002("13"), 0);
    EXPECT_TRUE(offline.camera->Writes().empty());
}

} // namespace

namespace {

// The L5v reads its camera number and 2018/3018 as the SDK-v5 cameras do;
// the other DAze models answer "-1" and "---" whatever the camera holds.
TEST(DazeL5v, CameraNumberAnd2018Or3018AreReadLikeTheFifthGeneration)
{
    const std::string fixture = "1805 3\n2018 ON\n3018 ON";
    camdoctest::SimulatedCameraOf<CL5vCamDoc> l5v(fixture);
    EXPECT_EQ(l5v.doc.GetCamParam1805(), 3);
    EXPECT_EQ(l5v.doc.GetParam2018Or3018Text(), "ON");
    camdoctest::SimulatedCameraOf<CL1vCamDoc> l1v(fixture);
    EXPECT_EQ(l1v.doc.GetCamParam1805(), -1);
    EXPECT_EQ(l1v.doc.GetParam2018Or3018Text(), "---");
}

} // namespace
