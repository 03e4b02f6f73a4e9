// Image settings and low light of the SDK-v5 document over a simulated
// camera: the camera's own words, compare before set, the monochrome and
// no-play-data guards, and refused writes.

#include "V5SettingCases.h"

namespace {

using camdoctest::SimulatedV5Camera;

using SetterCase = camdoctest::SetterRow;
using camdoctest::Monochrome;
using camdoctest::NoPlayData;
using camdoctest::Offline;

class ImageSetters : public testing::TestWithParam<SetterCase> {};

TEST_P(ImageSetters, WriteWhatTheCameraHolds) { camdoctest::CheckSetterRow(GetParam()); }

// The camera holds 2021 "5000", 2022 "MID", 2023 "NORMAL", 2024 50, 2025
// "NORMAL", 2004 3, 2055 12, 3020 "6dB", 3021 "AUTO", 3022 "MID", 3024 80,
// 1058 "PAL" and 1097 "OFF".
INSTANTIATE_TEST_SUITE_P(
    Camera, ImageSetters,
    testing::Values(
        // A knee is always written, in the camera's word.
        SetterCase{"knee on", [](CSarnV5Doc& d) { return d.SetRecKnee(" ON "); }, {"2025=NORMAL"}, 1},
        SetterCase{"knee refused", [](CSarnV5Doc& d) { return d.SetRecKnee("OFF"); }, {"2025=OFF"}, 0,
                   [](SimulatedV5Camera& s) { s.camera->Refuse(2025, 105); }},
        SetterCase{"enhance normal is mid", [](CSarnV5Doc& d) { return d.SetRecEnhance("NORMAL"); }, {}, 1},
        SetterCase{"play enhance normal written", [](CSarnV5Doc& d) { return d.SetEnhance("NORMAL"); }, {"3022=MID"},
                   1},
        SetterCase{"gamma any word", [](CSarnV5Doc& d) { return d.SetRecGamma("HIGH"); }, {"2023=HIGH"}, 1},
        SetterCase{"play gamma three words", [](CSarnV5Doc& d) { return d.SetGamma("HIGH"); }, {}, 0},
        SetterCase{"play gamma", [](CSarnV5Doc& d) { return d.SetGamma("OFF"); }, {"3023=OFF"}, 1},
        SetterCase{"temperature without k", [](CSarnV5Doc& d) { return d.SetRecWhiteBalance("9000K"); },
                   {"2021=9000"}, 1},
        SetterCase{"temperature held", [](CSarnV5Doc& d) { return d.SetRecWhiteBalance("5000K"); }, {}, 1},
        SetterCase{"temperature not offered", [](CSarnV5Doc& d) { return d.SetRecWhiteBalance("4000K"); }, {}, 0},
        SetterCase{"white balance monochrome", [](CSarnV5Doc& d) { return d.SetRecWhiteBalance("AUTO"); }, {}, 0,
                   Monochrome},
        SetterCase{"play white balance", [](CSarnV5Doc& d) { return d.SetWhiteBalance("3100K"); }, {"3021=3100"}, 1},
        SetterCase{"scene as number", [](CSarnV5Doc& d) { return d.SetRecScene(" 7 "); }, {"2004=7"}, 1},
        SetterCase{"scene held", [](CSarnV5Doc& d) { return d.SetRecScene("3"); }, {}, 1},
        SetterCase{"bit depth", [](CSarnV5Doc& d) { return d.SetRecBitDepth("10bit"); }, {"2055=10"}, 1},
        SetterCase{"bit depth offline", [](CSarnV5Doc& d) { return d.SetRecBitDepth("10"); }, {}, 0, Offline},
        SetterCase{"comment", [](CSarnV5Doc& d) { return d.SetRecComment(" second run "); }, {"2014=second run"}, 1},
        SetterCase{"gain untrimmed compare", [](CSarnV5Doc& d) { return d.SetRecGain(" 6dB"); }, {"2020=6dB"}, 1},
        SetterCase{"chroma without a list", [](CSarnV5Doc& d) { return d.SetRecChroma(" 60%"); }, {}, 0},
        // Every play setter needs a recording to play.
        SetterCase{"play gain without data", [](CSarnV5Doc& d) { return d.SetGain("0dB"); }, {}, 0, NoPlayData},
        SetterCase{"play knee without data", [](CSarnV5Doc& d) { return d.SetKnee("ON"); }, {}, 0, NoPlayData},
        SetterCase{"play comment without data", [](CSarnV5Doc& d) { return d.SetComment("x"); }, {}, 0, NoPlayData},
        SetterCase{"play gain", [](CSarnV5Doc& d) { return d.SetGain("0dB"); }, {"3020=0dB"}, 1},
        // Low light: the rate of the live image, then the switch.
        SetterCase{"open on pal", [](CSarnV5Doc& d) { return d.SetLowLight("OPEN"); }, {"1065=40000", "1097=ON"}, 1},
        SetterCase{"open on an unknown system", [](CSarnV5Doc& d) { return d.SetLowLight("OPEN"); }, {}, 0,
                   [](SimulatedV5Camera& s) { s.camera->SetText(1058, "SECAM"); }},
        SetterCase{"fifteen pps writes no rate", [](CSarnV5Doc& d) { return d.SetLowLight("15pps"); }, {"1097=ON"}, 1},
        SetterCase{"rate with blanks", [](CSarnV5Doc& d) { return d.SetLowLight(" 30pps "); }, {"1065=30", "1097=ON"},
                   1},
        SetterCase{"custom writes nothing", [](CSarnV5Doc& d) { return d.SetLowLight("CUSTOM"); }, {}, 1},
        SetterCase{"off", [](CSarnV5Doc& d) { return d.SetLowLight("OFF"); }, {}, 1},
        SetterCase{"no pps", [](CSarnV5Doc& d) { return d.SetLowLight("30"); }, {}, 0},
        SetterCase{"rate refused", [](CSarnV5Doc& d) { return d.SetLowLight("60pps"); }, {"1065=60"}, 0,
                   [](SimulatedV5Camera& s) { s.camera->Refuse(1065, 105); }},
        SetterCase{"wait suppressed writes the rate only",
                   [](CSarnV5Doc& d) {
                       d.SetWaitSuppressed(true);
                       return d.SetLowLight("60pps");
                   },
                   {"1065=60"}, 1}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(ImageTexts, CameraWordsReadAsTheDocuments)
{
    SimulatedV5Camera sim;
    EXPECT_EQ(sim.doc.GetRecKnee(), "ON");
    EXPECT_EQ(sim.doc.GetRecEnhance(), "NORMAL");
    EXPECT_EQ(sim.doc.GetRecWhiteBalance(), "5000K");
    EXPECT_EQ(sim.doc.GetPlayWhiteBalance(), "AUTO");
    EXPECT_EQ(sim.doc.GetRecChroma(), " 50%");
    EXPECT_EQ(sim.doc.GetPlayChroma(), " 80%");
    EXPECT_EQ(sim.doc.GetRecScene(), "3");
    EXPECT_EQ(sim.doc.GetPlayKnee(), "OFF");
    EXPECT_EQ(sim.doc.GetLowLight(), "");

    *sim.doc.GetRecColorType() = "BW";
    EXPECT_EQ(sim.doc.GetRecChroma(), "---");
    EXPECT_EQ(sim.doc.GetRecWhiteBalance(), "---");

    // Offline: the loaded file's value, and chroma stays "---" on a
    // monochrome camera.
    sim.camera->SetConnected(false);
    sim.doc.RecParamFile().SetValue(CRecParam::WB, "3100K");
    EXPECT_EQ(sim.doc.GetRecWhiteBalance(), "3100K");
    EXPECT_EQ(sim.doc.GetRecChroma(), "---");
    EXPECT_EQ(sim.doc.GetRecKnee(), "");
    EXPECT_EQ(sim.doc.GetRecGain(), "---");
}

} // namespace

namespace {

// The low-light choices of kind 24 are the rates of kind 25, offered while
// the family reports a low-light text; a stored choice goes to the camera
// as its rate. The SDK-v5 document itself reports none, so it offers none.
struct LowLightV5 : CSarnV5Doc {
    std::string GetLowLight() override { return "30pps"; }
};

TEST(ImageTexts, LowLightKindOffersAndStoresTheRates)
{
    camdoctest::SimulatedCameraOf<LowLightV5> sim;
    std::vector<std::string> list;
    EXPECT_EQ(sim.doc.GetLowLightList(list), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"100pps", "250pps", "500pps", "1000pps", "30pps", "CUSTOM"}));
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.StoreSetting(24, "250pps"), 1);
    EXPECT_EQ(sim.camera->Writes(), (std::vector<std::string>{"1065=250", "1097=ON"}));
    EXPECT_EQ(sim.doc.StoreSetting(24, "333pps"), 0) << "not offered";

    SimulatedV5Camera plain;
    list.clear();
    EXPECT_EQ(plain.doc.GetLowLightList(list), 1);
    EXPECT_TRUE(list.empty());
    plain.camera->ClearLog();
    EXPECT_EQ(plain.doc.StoreSetting(24, "250pps"), 0);
    EXPECT_TRUE(plain.camera->Writes().empty());
}

TEST(ImageTexts, StoppedOnlyWhenReadyAndConnected)
{
    const struct {
        bool initialized;
        bool connected;
        bool stopped;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const auto& c : cases) {
        SimulatedV5Camera sim;
        sim.doc.SetInitialized(c.initialized);
        sim.camera->SetConnected(c.connected);
        EXPECT_EQ(sim.doc.IsStopped(), c.stopped) << c.initialized << c.connected;
    }
}

} // namespace
