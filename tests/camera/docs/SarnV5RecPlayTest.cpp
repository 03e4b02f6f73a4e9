// Recording and playback settings of the SDK-v5 document over a simulated
// camera: the texts as the camera holds them, the offline and no-play-data
// answers, and what each setter writes.

#include "V5SettingCases.h"

namespace {

using namespace camdoctest;

class RecPlayGetters : public testing::TestWithParam<GetterRow> {};
TEST_P(RecPlayGetters, ReadTheCamerasText) { CheckGetterRow(GetParam()); }

// The camera holds 2052 " ON CENTER ", 2055 "12", 2061 "MATRIX1", 3061
// "MATRIX2", 3004 "7", 3005 "END" and a recording to play.
INSTANTIATE_TEST_SUITE_P(
    Camera, RecPlayGetters,
    testing::Values(
        GetterRow{"method", [](CSarnV5Doc& d) { return d.GetRecMethod(); }, "BURST", Holds(2038, "BURST")},
        GetterRow{"method offline", [](CSarnV5Doc& d) { return d.GetRecMethod(); }, "---", Offline},
        GetterRow{"play method without play data", [](CSarnV5Doc& d) { return d.GetPlayRecMethod(); }, "---",
                  [](SimulatedV5Camera& s) {
                      s.camera->SetText(3038, "BURST");
                      NoPlayData(s);
                  }},
        GetterRow{"ae trimmed", [](CSarnV5Doc& d) { return d.GetAeSettingText(); }, "ON CENTER"},
        GetterRow{"ae of blanks only", [](CSarnV5Doc& d) { return d.GetAeSettingText(); }, "", Holds(2052, "   ")},
        GetterRow{"bit depth", [](CSarnV5Doc& d) { return d.GetRecBitDepthText(); }, "12bit"},
        GetterRow{"bit depth empty", [](CSarnV5Doc& d) { return d.GetPlayBitDepthText(); }, "bit", Holds(3055, "")},
        GetterRow{"bit depth offline", [](CSarnV5Doc& d) { return d.GetRecBitDepthText(); }, "---", Offline},
        GetterRow{"matrix", [](CSarnV5Doc& d) { return d.GetRecParam2061Text(); }, "MATRIX1"},
        GetterRow{"matrix monochrome", [](CSarnV5Doc& d) { return d.GetRecParam2061Text(); }, "---", Monochrome},
        GetterRow{"play matrix monochrome camera", [](CSarnV5Doc& d) { return d.GetPlayParam3061Text(); }, "---",
                  Monochrome},
        // The camera's colour type decides, not the recorded images'.
        GetterRow{"play matrix of monochrome images", [](CSarnV5Doc& d) { return d.GetPlayParam3061Text(); },
                  "MATRIX2", [](SimulatedV5Camera& s) { *s.doc.GetColorTypeTextRef() = "BW"; }},
        GetterRow{"3004 as a number", [](CSarnV5Doc& d) { return d.GetPlayParam3004Text(); }, "7"},
        GetterRow{"3004 offline", [](CSarnV5Doc& d) { return d.GetPlayParam3004Text(); }, "---", Offline},
        GetterRow{"trigger mode", [](CSarnV5Doc& d) { return d.GetPlayParam3005Text(); }, "END"},
        GetterRow{"trigger mode without play data", [](CSarnV5Doc& d) { return d.GetPlayParam3005Text(); }, "",
                  NoPlayData},
        GetterRow{"trigger mode offline", [](CSarnV5Doc& d) { return d.GetPlayParam3005Text(); }, "---", Offline},
        GetterRow{"trigger times", [](CSarnV5Doc& d) { return d.GetPlayParam3046Text(); }, "100 200",
                  Holds(3046, "100 200")},
        GetterRow{"trigger times without play data", [](CSarnV5Doc& d) { return d.GetPlayParam3046Text(); }, "",
                  [](SimulatedV5Camera& s) {
                      s.camera->SetText(3046, "100 200");
                      NoPlayData(s);
                  }},
        GetterRow{"area offline", [](CSarnV5Doc& d) { return d.GetPlayAreaText(); }, "---", Offline},
        GetterRow{"lut", [](CSarnV5Doc& d) { return d.GetPlayLutSel(); }, "NORMAL"},
        GetterRow{"param 1003", [](CSarnV5Doc& d) { return d.GetParam1003Text(); }, "FRONT", Holds(1003, "FRONT")},
        GetterRow{"param 1003 offline", [](CSarnV5Doc& d) { return d.GetParam1003Text(); }, "", Offline},
        GetterRow{"3512 as a number", [](CSarnV5Doc& d) { return std::to_string(d.GetPlayParam3512Value()); }, "77",
                  Holds(3512, "77")},
        GetterRow{"3512 offline", [](CSarnV5Doc& d) { return std::to_string(d.GetPlayParam3512Value()); }, "0",
                  Offline},
        GetterRow{"3006 as a number", [](CSarnV5Doc& d) { return std::to_string(d.GetPlayParam3006Value()); }, "-5",
                  Holds(3006, "-5")},
        GetterRow{"3006 offline", [](CSarnV5Doc& d) { return std::to_string(d.GetPlayParam3006Value()); }, "0",
                  Offline}),
    [](const auto& info) { return RowName(info.param.name); });

TEST(RecPlayValues, NumbersAndBlockCounts)
{
    const struct {
        const char* name;
        Arrange arrange;
        int32_t blocks2034;
        int32_t blockCount;
        int32_t value3019;
        int32_t frameBytes;
    } cases[] = {
        {"single block method", Holds(2038, "BURST(L)"), 1, 1, 12, 0},
        {"multi block method",
         [](SimulatedV5Camera& s) {
             s.camera->SetText(2038, "MULTI");
             s.camera->SetText(2034, "4");
             s.camera->SetText(2508, "1024");
         },
         4, 4, 12, 1024},
        {"empty 3019", Holds(3019, ""), 1, 1, -1, 0},
        {"offline", Offline, -1, -1, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedV5Camera sim;
        c.arrange(sim);
        EXPECT_EQ(sim.doc.GetParam2034Value(), c.blocks2034);
        EXPECT_EQ(sim.doc.GetRecBlockCountValue(), c.blockCount);
        EXPECT_EQ(sim.doc.GetRecBlockCount(), std::to_string(c.blockCount));
        EXPECT_EQ(sim.doc.GetPlayParam3019Value(), c.value3019);
        EXPECT_EQ(sim.doc.GetRecFrameDataSize(), c.frameBytes);
    }
}

TEST(RecPlayValues, CustomLutOfTheCameraAndOffline)
{
    SimulatedV5Camera sim;
    const CCustomLutParam lut = sim.doc.GetCustomLut();
    EXPECT_EQ(lut.Value1, 10);
    EXPECT_EQ(lut.Value2, 200);
    EXPECT_EQ(lut.Value3, 45);
    EXPECT_EQ(sim.doc.GetPlayCustomLut().Value2, 255);
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetCustomLut().Kind, 0) << "the base's default";
}

class RecPlaySetters : public testing::TestWithParam<SetterRow> {};
TEST_P(RecPlaySetters, WriteWhatTheCameraDoesNotHold) { CheckSetterRow(GetParam()); }

// The camera holds 2034 "1", 2052 " ON CENTER ", 2053 "A1", 2058 "90",
// 2060 "ON", 2061 "MATRIX1", 2064 "CUSTOM", 2071 "10 200 45", 3057 "OFF"
// and 3062 "16 16 320 240"; 2038 and 2062 hold nothing.
INSTANTIATE_TEST_SUITE_P(
    Camera, RecPlaySetters,
    testing::Values(
        SetterRow{"ae held", [](CSarnV5Doc& d) { return d.SetAeSettingText("ON CENTER"); }, {}, 1},
        SetterRow{"ae", [](CSarnV5Doc& d) { return d.SetAeSettingText("OFF FULL"); }, {"2052=OFF FULL"}, 1},
        SetterRow{"ae offline", [](CSarnV5Doc& d) { return d.SetAeSettingText("OFF FULL"); }, {}, 0, Offline},
        SetterRow{"ae refused", [](CSarnV5Doc& d) { return d.SetAeSettingText("OFF FULL"); }, {"2052=OFF FULL"}, 0,
                  Refused(2052)},
        SetterRow{"2053", [](CSarnV5Doc& d) { return d.SetRecParam2053Text("B2"); }, {"2053=B2"}, 1},
        SetterRow{"2053 held", [](CSarnV5Doc& d) { return d.SetRecParam2053Text("A1"); }, {}, 1},
        SetterRow{"play 3057", [](CSarnV5Doc& d) { return d.SetPlayParam3057Text("ON"); }, {"3057=ON"}, 1},
        SetterRow{"play 3057 without play data", [](CSarnV5Doc& d) { return d.SetPlayParam3057Text("ON"); }, {}, 0,
                  NoPlayData},
        SetterRow{"phase 360", [](CSarnV5Doc& d) { return d.SetRecParam2058Text("360"); }, {"2058=360"}, 1},
        SetterRow{"phase 0", [](CSarnV5Doc& d) { return d.SetRecParam2058Text("0"); }, {"2058=0"}, 1},
        SetterRow{"phase 361", [](CSarnV5Doc& d) { return d.SetRecParam2058Text("361"); }, {}, 0},
        SetterRow{"phase below 0", [](CSarnV5Doc& d) { return d.SetRecParam2058Text("-1"); }, {}, 0},
        SetterRow{"phase 00", [](CSarnV5Doc& d) { return d.SetRecParam2058Text("00"); }, {}, 0},
        SetterRow{"phase empty", [](CSarnV5Doc& d) { return d.SetRecParam2058Text(""); }, {}, 0},
        SetterRow{"phase refused", [](CSarnV5Doc& d) { return d.SetRecParam2058Text("45"); }, {"2058=45"}, 0,
                  Refused(2058)},
        SetterRow{"2060", [](CSarnV5Doc& d) { return d.SetCamParam2060("OFF"); }, {"2060=OFF"}, 1},
        SetterRow{"2060 over an empty value", [](CSarnV5Doc& d) { return d.SetCamParam2060("OFF"); }, {}, 1,
                  Holds(2060, "")},
        SetterRow{"area over no value", [](CSarnV5Doc& d) { return d.SetRecAreaText("0 0 64 48"); }, {}, 1},
        SetterRow{"play area", [](CSarnV5Doc& d) { return d.SetPlayAreaText("0 0 64 48"); }, {"3062=0 0 64 48"}, 1},
        SetterRow{"play area without play data", [](CSarnV5Doc& d) { return d.SetPlayAreaText("0 0 64 48"); }, {},
                  0, NoPlayData},
        SetterRow{"lut", [](CSarnV5Doc& d) { return d.SetLutSel("NORMAL"); }, {"2064=NORMAL"}, 1},
        SetterRow{"lut offline", [](CSarnV5Doc& d) { return d.SetLutSel("NORMAL"); }, {}, 0, Offline},
        SetterRow{"matrix", [](CSarnV5Doc& d) { return d.SetRecParam2061Text("MATRIX3"); }, {"2061=MATRIX3"}, 1},
        SetterRow{"matrix monochrome", [](CSarnV5Doc& d) { return d.SetRecParam2061Text("MATRIX3"); }, {}, 1,
                  Monochrome},
        SetterRow{"play matrix without play data", [](CSarnV5Doc& d) { return d.SetPlayParam3061Text("MATRIX3"); },
                  {}, 0, NoPlayData},
        SetterRow{"custom lut", [](CSarnV5Doc& d) { return d.SetCustomLut("20 100 50"); }, {"2071=20 100 50"}, 1},
        SetterRow{"custom lut held", [](CSarnV5Doc& d) { return d.SetCustomLut("10 200 45"); }, {}, 1},
        SetterRow{"custom lut of two numbers", [](CSarnV5Doc& d) { return d.SetCustomLut("20 100"); }, {}, 0},
        SetterRow{"play custom lut refused", [](CSarnV5Doc& d) { return d.SetPlayCustomLut("1 2 3"); },
                  {"3071=1 2 3"}, 0, Refused(3071)},
        // The method is written even when the camera holds it.
        SetterRow{"method", [](CSarnV5Doc& d) { return d.SetRecMethodText("LINEAR"); }, {"2038=LINEAR"}, 1,
                  Holds(2038, "LINEAR")},
        SetterRow{"one block", [](CSarnV5Doc& d) { return d.SetRecBlockCountValue(1); }, {}, 1},
        SetterRow{"one block offline", [](CSarnV5Doc& d) { return d.SetRecBlockCountText("1"); }, {}, 1, Offline},
        SetterRow{"blocks", [](CSarnV5Doc& d) { return d.SetRecBlockCountText("4"); }, {"2034=4"}, 1},
        SetterRow{"blocks offline", [](CSarnV5Doc& d) { return d.SetRecBlockCountValue(4); }, {}, 0, Offline},
        SetterRow{"count and method", [](CSarnV5Doc& d) { return d.SetRecMethod("4", "MULTI"); },
                  {"2034=4", "2038=MULTI"}, 1},
        // A method the camera did not take is not reported as set.
        SetterRow{"count and method offline", [](CSarnV5Doc& d) { return d.SetRecMethod("1", "NORMAL"); }, {}, 0,
                  Offline},
        SetterRow{"method refused", [](CSarnV5Doc& d) { return d.SetRecMethod("1", "NORMAL"); }, {"2038=NORMAL"}, 0,
                  Refused(2038)}),
    [](const auto& info) { return RowName(info.param.name); });

} // namespace
