// The BZ8 camera document over a simulated camera: the pair-image,
// exposure, PIV and sync settings as words, the variable rate (through the
// frame's state machine, and its frame limit) and the frame-area check.

#include "SimulatedV5Camera.h"

#include "camera/docs/CBZ2Doc.h"
#include "camera/docs/CBZ8Doc.h"
#include "camera/docs/CameraDocClasses.h"
#include "camera/docs/CameraDocHost.h"
#include "recfile/SbiList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using SimulatedBz8 = camdoctest::SimulatedCameraOf<CBZ8Doc>;

// The camera's BZ8 settings.
const char* const kBz8Fixture = "2074 OFF\n2075 LINE\n2077 1\n2078 50 1\n2079 OFF\n2080 35\n3080 70\n2081 1\n"
                                "2512 1001\n3078 4 9\n";

struct Row {
    const char* name;
    std::function<int(CBZ8Doc&)> operation;
    std::vector<std::string> written;
    int answer;
    bool offline = false;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class Bz8Setters : public testing::TestWithParam<Row> {};

TEST_P(Bz8Setters, AllowedWordsWrittenWhenTheyDiffer)
{
    const Row& row = GetParam();
    SimulatedBz8 sim(kBz8Fixture);
    if (row.offline)
        sim.camera->SetConnected(false);
    sim.camera->ClearLog();
    EXPECT_EQ(row.operation(sim.doc), row.answer);
    EXPECT_EQ(sim.camera->Writes(), row.written);
}

INSTANTIATE_TEST_SUITE_P(
    Camera, Bz8Setters,
    testing::Values(Row{"SecondImageWithBlanks", [](CBZ8Doc& d) { return d.SetRecImageSel("  2nd "); }, {"2077=2"}, 1},
                    Row{"SecondImageInCapitals", [](CBZ8Doc& d) { return d.SetRecImageSel("2ND"); }, {}, 0},
                    Row{"FirstImageHeld", [](CBZ8Doc& d) { return d.SetRecImageSel("1st"); }, {}, 1},
                    Row{"PlayAny", [](CBZ8Doc& d) { return d.SetPlayImageSel("ANY"); }, {"3077=0"}, 1},
                    Row{"ExposureHeld", [](CBZ8Doc& d) { return d.SetRecExposure("500ns"); }, {}, 1},
                    Row{"ExposureStep", [](CBZ8Doc& d) { return d.SetRecExposure("1us"); }, {"2080=70"}, 1},
                    Row{"ExposureOther", [](CBZ8Doc& d) { return d.SetRecExposure("2us"); }, {}, 0},
                    Row{"ExposureOffline", [](CBZ8Doc& d) { return d.SetRecExposure("1us"); }, {}, 0, true},
                    Row{"PivOn", [](CBZ8Doc& d) { return d.SetRecPiv("ON"); }, {"2074=ON"}, 1},
                    Row{"PivEmpty", [](CBZ8Doc& d) { return d.SetRecPiv("  "); }, {}, 0},
                    Row{"SyncClock", [](CBZ8Doc& d) { return d.SetRecSync("CLK"); }, {"2075=CLK"}, 1},
                    Row{"VarRateText", [](CBZ8Doc& d) { return d.SetRecVarRateText(" 10 5 "); }, {"2078=10 5"}, 1},
                    Row{"VarRateEmpty", [](CBZ8Doc& d) { return d.SetRecVarRateText(""); }, {}, 0}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST(Bz8Document, ImageSelectionFollowsTheWrite)
{
    SimulatedBz8 sim(kBz8Fixture);
    EXPECT_TRUE(sim.doc.IsImage1stSelected());
    EXPECT_EQ(sim.doc.SetRecImageSel(" 2nd"), 1);
    EXPECT_FALSE(sim.doc.IsImage1stSelected());
    sim.camera->Refuse(2077, 105);
    EXPECT_EQ(sim.doc.SetRecImageSel("1st"), 0);
    EXPECT_FALSE(sim.doc.IsImage1stSelected()) << "a refused write keeps the selection";
    EXPECT_EQ(sim.doc.PairParity(), std::vector<int32_t>(16, 1));
}

TEST(Bz8Document, NumbersShownAsWords)
{
    SimulatedBz8 sim(kBz8Fixture);
    EXPECT_EQ(sim.doc.GetRecImageSelText(), "1st");
    EXPECT_EQ(sim.doc.GetRecExposureText(), "500ns");
    EXPECT_EQ(sim.doc.GetPlayExposureText(), "1us");
    sim.camera->SetText(2080, "13");
    EXPECT_EQ(sim.doc.GetRecExposureText(), "---");
    sim.camera->SetText(3077, "2");
    EXPECT_EQ(sim.doc.GetPlayImageSelText(), "2nd");
    sim.camera->SetText(3077, "0");
    EXPECT_EQ(sim.doc.GetPlayImageSelText(), "ANY");
    sim.camera->SetText(3077, "3");
    EXPECT_EQ(sim.doc.GetPlayImageSelText(), "---");
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetRecImageSelText(), "---");
    EXPECT_EQ(sim.doc.GetPlayImageSelText(), "---");
    EXPECT_EQ(sim.doc.GetRecExposureValue(), 0);
}

// A setting counts as valid while the camera reads "ON" or "OFF" for it.
TEST(Bz8Document, SettingsValidWhileTheyReadOnOrOff)
{
    const struct {
        int16_t id;
        bool (CBZ8Doc::*valid)();
    } settings[] = {{2074, &CBZ8Doc::IsSetting911Valid},
                    {2076, &CBZ8Doc::IsSetting929Valid},
                    {2079, &CBZ8Doc::IsSetting940Valid}};
    for (const auto& s : settings) {
        for (const auto& [text, expected] : {std::pair{"ON", true}, std::pair{"OFF", true}, std::pair{"on", false},
                                             std::pair{"---", false}}) {
            SimulatedBz8 sim(kBz8Fixture);
            sim.camera->SetText(s.id, text);
            EXPECT_EQ((sim.doc.*s.valid)(), expected) << s.id << " " << text;
        }
        SimulatedBz8 offline(kBz8Fixture);
        offline.camera->SetText(s.id, "ON");
        offline.camera->SetConnected(false);
        EXPECT_FALSE((offline.doc.*s.valid)()) << s.id << " offline";
    }
}

// The recorded images' trigger reset (3076) and parameter 3081 as the
// camera holds them; nothing without a camera.
TEST(Bz8Document, PlaySideTriggerResetAndParameter3081)
{
    const struct {
        const char* name;
        const char* reset;
        const char* value3081;
        bool connected;
        bool resetOn;
        int32_t number;
    } cases[] = {
        {"On", "ON", "7", true, true, 7},
        {"Off", "OFF", "0", true, false, 0},
        {"LowerCaseIsNotOn", "on", "-3", true, false, -3},
        {"Offline", "ON", "7", false, false, 0},
    };
    for (const auto& c : cases) {
        SimulatedBz8 sim(kBz8Fixture);
        sim.camera->SetText(3076, c.reset);
        sim.camera->SetText(3081, c.value3081);
        sim.camera->SetConnected(c.connected);
        EXPECT_EQ(sim.doc.IsSetting928On(), c.resetOn) << c.name;
        CDevCtlDoc& base = sim.doc;
        EXPECT_EQ(base.GetPlayParam3081(), c.number) << c.name;
    }
}

TEST(Bz8Document, VariableRateModeGoesThroughTheStateMachine)
{
    const struct {
        const char* name;
        const char* word;
        int routerAnswer; // -1: no router bound
        std::vector<std::string> routed;
        int answer;
    } cases[] = {
        {"Routed", "ON", 1, {"2079=ON"}, 1},
        {"RefusedOrTimedOut", "ON", 0, {"2079=ON"}, 0},
        {"Unchanged", "OFF", 1, {}, 1},
        {"NotAWord", "on", 1, {}, 0},
        {"NoFrame", "ON", -1, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedBz8 sim(kBz8Fixture);
        std::vector<std::string> routed;
        if (c.routerAnswer >= 0)
            sim.doc.SetStateRouter([&routed, &c](int32_t id, const std::string& text) {
                routed.push_back(std::to_string(id) + "=" + text);
                return c.routerAnswer;
            });
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.SetRecVarRateMode(c.word), c.answer);
        EXPECT_EQ(routed, c.routed);
        EXPECT_TRUE(sim.camera->Writes().empty()) << "only the state machine writes";
    }
}

TEST(Bz8Document, VariableRateFrameIsLimited)
{
    const struct {
        const char* text;
        bool ok;
        const char* frame;
    } cases[] = {
        {"50 1", true, "2"},
        {"50 500", true, "500"},
        {"50 5000", true, "1000"}, // 1001 frames less 2081's 1
        {"50", false, ""},
        {"50 1 2", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SimulatedBz8 sim(kBz8Fixture);
        sim.camera->SetText(2078, c.text);
        std::string ratio;
        std::string frame;
        EXPECT_EQ(sim.doc.GetRecRateVariableRange(ratio, frame), c.ok);
        EXPECT_EQ(frame, c.frame);
        if (c.ok) {
            EXPECT_EQ(ratio, "50");
        }
    }
    SimulatedBz8 sim(kBz8Fixture);
    std::string ratio;
    std::string frame;
    EXPECT_TRUE(sim.doc.GetRangeTextPair(ratio, frame));
    EXPECT_EQ(ratio + "/" + frame, "4/9");
}

TEST(Bz8Document, FrameAreaMustBeAMultipleOfTheUnit)
{
    const struct {
        const char* depth;
        int32_t width;
        int32_t height;
        int answer;
        const char* unitInMessage; // "" for no message
    } cases[] = {
        {"8", 640, 480, 1, ""},
        {"12", 100, 3, 0, "256"},
        {"10", 100, 3, 0, "512"},
        {"16", 640, 480, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.depth) + " bits " + std::to_string(c.width) + "x" + std::to_string(c.height));
        SimulatedBz8 sim(kBz8Fixture);
        sim.camera->SetText(2055, c.depth); // the recording bit depth
        std::string message;
        EXPECT_EQ(sim.doc.CheckFrameArea(c.width, c.height, message), c.answer);
        if (*c.unitInMessage) {
            EXPECT_NE(message.find(std::string("multiple of ") + c.unitInMessage), std::string::npos) << message;
        } else {
            EXPECT_TRUE(message.empty());
        }
    }
}

// Blocks 0 and 1 of frames 0..10 and 20..30; block 2 empty.
SBILIST PairBlocks()
{
    SBILIST list;
    list.mode = 2;
    const int32_t ranges[][3] = {{0, 10, 4}, {20, 30, 21}, {0, -1, 0}};
    for (int16_t n = 0; n < 3; ++n) {
        SbiBlock block;
        block.number = n;
        block.first = ranges[n][0];
        block.last = ranges[n][1];
        block.refFrame = ranges[n][2];
        list.blocks.push_back(block);
    }
    list.count = 3;
    return list;
}

TEST(Bz8Pairs, PositionsMoveOntoTheSelectedImage)
{
    const struct {
        const char* name;
        bool second;    // the second image selected
        int32_t parity; // block 0's: 1 when its even frames hold the first image
        int16_t block;
        int32_t frame;
        bool shown; // live switches on and the recording in PIV mode
        int answer;
        int16_t toBlock;
        int32_t toFrame;
    } cases[] = {
        {"OddToEven", false, 1, 0, 7, true, 1, 0, 6},
        {"EvenStays", false, 1, 0, 6, true, 1, 0, 6},
        {"SecondImageEvenToOdd", true, 1, 0, 6, true, 1, 0, 7},
        {"OddParityEvenToOdd", false, 0, 0, 6, true, 1, 0, 5},
        {"PastTheLastFrameClamped", true, 1, 0, 10, true, 1, 0, 10},
        {"BeforeTheFirstClamped", false, 1, 1, 20, true, 1, 1, 20}, // block 1: odd frames first
        {"NotShownUnchanged", false, 1, 0, 7, false, 1, 0, 7},
        {"BlockSixteenIsNone", false, 1, 16, 7, true, 0, 0, 0},
        {"NegativeBlockIsNone", false, 1, -1, 7, true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedBz8 sim(std::string(kBz8Fixture) + "3074 ON\n");
        if (c.second) {
            ASSERT_EQ(sim.doc.SetRecImageSel("2nd"), 1);
        }
        const SBILIST list = PairBlocks();
        sim.doc.UpdateBlockFlags(list, [&c](int16_t block, int32_t) { return block == 0 && c.parity == 0 ? 2 : 1; });
        int16_t block = c.block;
        int32_t frame = c.frame;
        EXPECT_EQ(sim.doc.AdjustPosition(list, block, frame, c.shown), c.answer);
        EXPECT_EQ(block, c.toBlock);
        EXPECT_EQ(frame, c.toFrame);
    }
}

// A step goes from pair to pair only while pair images are shown of a
// recording made in PIV mode (3074), both live switches on.
TEST(Bz8Pairs, StepFactorOfPairImages)
{
    struct Switches : CameraDocHost {
        bool LiveEnabled() const override { return live; }
        bool FullResolutionLiveWanted() const override { return fullResolution; }
        bool live = true;
        bool fullResolution = true;
    };
    const struct {
        const char* name;
        const char* playPiv;
        bool live;
        bool fullResolution;
        int factor;
    } cases[] = {
        {"PairImagesShown", "ON", true, true, 2},
        {"RecordingWithoutPiv", "OFF", true, true, 1},
        {"LiveSwitchedOff", "ON", false, true, 1},
        {"NoFullResolutionLive", "ON", true, false, 1},
    };
    for (const auto& c : cases) {
        SimulatedBz8 sim(std::string(kBz8Fixture) + "3074 " + c.playPiv + "\n");
        auto host = std::make_shared<Switches>();
        host->live = c.live;
        host->fullResolution = c.fullResolution;
        sim.doc.SetHost(host);
        EXPECT_EQ(sim.doc.GetFrameStepFactor(), c.factor) << c.name;
        const CBNLightDoc& root = sim.doc;
        EXPECT_EQ(root.GetStepSize(), c.factor) << c.name << ": the player's multiplier";
    }
}

TEST(Bz8Pairs, ParityFromTheReferenceFrame)
{
    SimulatedBz8 sim(kBz8Fixture);
    const SBILIST list = PairBlocks();
    // Block 0's reference frame 4 holds the second image: its odd frames
    // hold the first. Block 1's (21) holds the first. The empty block and
    // an answer of neither image change nothing.
    std::vector<int16_t> asked;
    sim.doc.UpdateBlockFlags(list, [&asked](int16_t block, int32_t frame) {
        asked.push_back(block);
        return block == 0 ? 2 : frame == 21 ? 1 : 0;
    });
    EXPECT_EQ(asked, (std::vector<int16_t>{0, 1}));
    std::vector<int32_t> expected(16, 1);
    expected[0] = 0;
    expected[1] = 0;
    EXPECT_EQ(sim.doc.PairParity(), expected);
    sim.doc.UpdateBlockFlags(list, [](int16_t, int32_t) { return 3; });
    EXPECT_EQ(sim.doc.PairParity(), expected);
}

TEST(Bz8Document, FrameSizeUnitsDifferOnlyOnTheBz2)
{
    const std::shared_ptr<CDevCtlDoc> bz8 = CreateCameraDoc(CBZ8Doc::kClassName);
    const std::shared_ptr<CDevCtlDoc> bz2 = CreateCameraDoc(CBZ2Doc::kClassName);
    ASSERT_NE(dynamic_cast<CBZ2Doc*>(bz2.get()), nullptr);
    EXPECT_EQ(bz2->GetDocType(), bz8->GetDocType());
    const struct {
        CBZ8Doc* doc;
        int32_t units[4];
    } cases[] = {
        {dynamic_cast<CBZ8Doc*>(bz8.get()), {16, 4, 16, 4}},
        {dynamic_cast<CBZ8Doc*>(bz2.get()), {128, 16, 64, 8}},
    };
    for (const auto& c : cases) {
        int32_t units[4] = {};
        c.doc->GetFrameSizeUnits(units[0], units[1]);
        c.doc->GetFrameSizeUnitsSimple(units[2], units[3]);
        EXPECT_EQ(std::vector<int32_t>(units, units + 4), std::vector<int32_t>(c.units, c.units + 4));
    }
    const int32_t depths[][3] = {{8, 16, 8}, {10, 32, 16}, {12, 16, 16}, {14, -1, -1}};
    for (const auto& d : depths) {
        int32_t width = -1;
        int32_t height = -1;
        CBZ8Doc::GetBitDepthUnits(width, height, d[0]);
        EXPECT_EQ(std::make_pair(width, height), std::make_pair(d[1], d[2])) << d[0] << " bits";
    }
}

} // namespace
