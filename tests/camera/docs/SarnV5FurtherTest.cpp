// The exposure timing, video system, signal settings, event frame, address
// texts, one-shot commands and parameter-file record of the SDK-v5 document
// over a simulated camera.

#include "V5SettingCases.h"

#include "camparam/SarnParamFile.h"

namespace {

using namespace camdoctest;

class FurtherSetters : public testing::TestWithParam<SetterRow> {};
TEST_P(FurtherSetters, WriteTheCamerasWords) { CheckSetterRow(GetParam()); }

// The camera holds 2056 "LEGACY2", 1058 "PAL", 1083 "ON", 1084 "POSITIVE"
// and 2034 "1".
INSTANTIATE_TEST_SUITE_P(
    Camera, FurtherSetters,
    testing::Values(
        SetterRow{"timing display held", [](CSarnV5Doc& d) { return d.SetExposureTiming("Y4 Compatible"); }, {}, 1},
        SetterRow{"timing display", [](CSarnV5Doc& d) { return d.SetExposureTiming("Y4 Compatible"); },
                  {"2056=LEGACY2"}, 1, Holds(2056, "LEGACY1")},
        SetterRow{"timing native", [](CSarnV5Doc& d) { return d.SetExposureTiming("BZ NATIVE"); }, {"2056=STANDARD"},
                  1},
        SetterRow{"timing word", [](CSarnV5Doc& d) { return d.SetExposureTiming("LEGACY1"); }, {"2056=LEGACY1"}, 1},
        SetterRow{"timing not offered", [](CSarnV5Doc& d) { return d.SetExposureTiming("Y5 Compatible"); }, {}, 0},
        SetterRow{"timing offline", [](CSarnV5Doc& d) { return d.SetExposureTiming("LEGACY1"); }, {}, 0, Offline},
        SetterRow{"timing refused", [](CSarnV5Doc& d) { return d.SetExposureTiming("LEGACY1"); }, {"2056=LEGACY1"}, 0,
                  Refused(2056)},
        SetterRow{"video system", [](CSarnV5Doc& d) { return d.SetVideoSystem("NTSC"); }, {"1058=NTSC"}, 1},
        SetterRow{"video system held", [](CSarnV5Doc& d) { return d.SetVideoSystem("PAL"); }, {}, 1},
        SetterRow{"video system offline", [](CSarnV5Doc& d) { return d.SetVideoSystem("NTSC"); }, {}, 0, Offline},
        SetterRow{"video system refused", [](CSarnV5Doc& d) { return d.SetVideoSystem("NTSC"); }, {"1058=NTSC"}, 0,
                  Refused(1058)},
        SetterRow{"switch refused", [](CSarnV5Doc& d) { return d.SetParam1083("AUTO"); }, {"1083=AUTO"}, 0,
                  Refused(1083)},
        SetterRow{"switch as given", [](CSarnV5Doc& d) { return d.SetParam1083("AUTO"); }, {"1083=AUTO"}, 1},
        // The display word differs from the camera's, so it is written.
        SetterRow{"polarity display word", [](CSarnV5Doc& d) { return d.SetPolarity1084("Posi"); },
                  {"1084=POSITIVE"}, 1},
        SetterRow{"polarity held", [](CSarnV5Doc& d) { return d.SetPolarity1084("POSITIVE"); }, {}, 1},
        SetterRow{"polarity negative", [](CSarnV5Doc& d) { return d.SetPolarity1084("Nega"); }, {"1084=NEGATIVE"}, 1},
        SetterRow{"polarity short word", [](CSarnV5Doc& d) { return d.SetPolarity1084("POSI"); }, {}, 0},
        SetterRow{"polarity refused", [](CSarnV5Doc& d) { return d.SetPolarity1084("NEGATIVE"); },
                  {"1084=NEGATIVE"}, 0, Refused(1084)},
        SetterRow{"event frame off", [](CSarnV5Doc& d) { return d.SetEventFrame(0); }, {"2038=NORMAL"}, 1},
        SetterRow{"event frame on", [](CSarnV5Doc& d) { return d.SetEventFrame(1); }, {"2038=EVENT"}, 1},
        // The camera's refusal is the answer, not 1.
        SetterRow{"event frame refused", [](CSarnV5Doc& d) { return d.SetEventFrame(0); }, {"2038=NORMAL"}, 0,
                  Refused(2038)},
        SetterRow{"event frame offline", [](CSarnV5Doc& d) { return d.SetEventFrame(1); }, {}, 0, Offline},
        SetterRow{"one shot 1537", [](CSarnV5Doc& d) { return d.ExecuteParam1537(); }, {"1537="}, 1},
        SetterRow{"one shot 1562 refused", [](CSarnV5Doc& d) { return d.ExecuteParam1562(); }, {"1562="}, 0,
                  Refused(1562)},
        SetterRow{"reset recording parameters", [](CSarnV5Doc& d) { return d.ResetRecordingParameters(); },
                  {"2103="}, 1},
        SetterRow{"reset offline", [](CSarnV5Doc& d) { return d.ResetRecordingParameters(); }, {}, 0, Offline},
        SetterRow{"1003 written without comparing", [](CSarnV5Doc& d) { return d.SetParam1003Text("X"); },
                  {"1003=X"}, 1, Holds(1003, "X")},
        // Asked afresh: an empty write first.
        SetterRow{"1093 asked afresh", [](CSarnV5Doc& d) { return d.GetParam1093Text(1) == "INFO" ? 1 : 0; },
                  {"1093="}, 1},
        SetterRow{"1093 as held", [](CSarnV5Doc& d) { return d.GetParam1093Text() == "INFO" ? 1 : 0; }, {}, 1},
        SetterRow{"area asked afresh", [](CSarnV5Doc& d) { return d.GetAreaText(1) == "0 0 10 10" ? 1 : 0; },
                  {"1079="}, 1}),
    [](const auto& info) { return RowName(info.param.name); });

class FurtherGetters : public testing::TestWithParam<GetterRow> {};
TEST_P(FurtherGetters, ShowTheCamerasWords) { CheckGetterRow(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Camera, FurtherGetters,
    testing::Values(
        GetterRow{"timing", [](CSarnV5Doc& d) { return d.GetExposureTimingDisplayText(); }, "Y4 Compatible"},
        GetterRow{"play timing", [](CSarnV5Doc& d) { return d.GetPlayExposureTimingDisplayText(); }, "BZ NATIVE"},
        GetterRow{"timing of another word", [](CSarnV5Doc& d) { return d.GetExposureTimingDisplayText(); }, "FAST",
                  Holds(2056, "FAST")},
        GetterRow{"timing offline", [](CSarnV5Doc& d) { return d.GetExposureTimingDisplayText(); }, "---", Offline},
        GetterRow{"switch on reads auto", [](CSarnV5Doc& d) { return d.GetParam1083Text(); }, "AUTO"},
        GetterRow{"switch off", [](CSarnV5Doc& d) { return d.GetParam1083Text(); }, "OFF", Holds(1083, "OFF")},
        GetterRow{"polarity", [](CSarnV5Doc& d) { return d.GetPolarity1084Text(); }, "Posi"},
        GetterRow{"polarity of another word", [](CSarnV5Doc& d) { return d.GetPolarity1084Text(); }, "---",
                  Holds(1084, "BOTH")},
        GetterRow{"polarity offline", [](CSarnV5Doc& d) { return d.GetPolarity1084Text(); }, "---", Offline},
        GetterRow{"mac", [](CSarnV5Doc& d) { return d.GetMacAddressText(); }, "00-11-22-33-44-AA"},
        GetterRow{"mac of eleven digits", [](CSarnV5Doc& d) { return d.GetMacAddressText(); }, "00-11-22-33-44-A",
                  Holds(1048, "0011223344A")},
        GetterRow{"mac without a word", [](CSarnV5Doc& d) { return d.GetMacAddressText(); }, "  ",
                  Holds(1048, "  ")},
        GetterRow{"mac offline", [](CSarnV5Doc& d) { return d.GetMacAddressText(); }, "--:--:--:--:--:--", Offline},
        GetterRow{"1061", [](CSarnV5Doc& d) { return d.GetCamParam1061Text(); }, "00-11-22-33-44-AA"},
        GetterRow{"1061 offline", [](CSarnV5Doc& d) { return d.GetCamParam1061Text(); }, "---", Offline},
        GetterRow{"address", [](CSarnV5Doc& d) { return d.GetAddressText(); }, "192.168.0.10",
                  [](SimulatedV5Camera& s) { s.doc.TableEntry().IpAddress = "192.168.0.10"; }},
        GetterRow{"address offline", [](CSarnV5Doc& d) { return d.GetAddressText(); }, "---", Offline},
        GetterRow{"event times", [](CSarnV5Doc& d) { return d.GetEventTimeListText(); }, "5 6", Holds(3517, "5 6")},
        GetterRow{"event times offline", [](CSarnV5Doc& d) { return d.GetEventTimeListText(); }, "", Offline},
        GetterRow{"1093 offline", [](CSarnV5Doc& d) { return d.GetParam1093Text(1); }, "", Offline},
        GetterRow{"marks", [](CSarnV5Doc& d) { return d.GetMarkListText(); }, "10 20"},
        GetterRow{"marks of several trigger blocks", [](CSarnV5Doc& d) { return d.GetMarkListText(); }, "",
                  [](SimulatedV5Camera& s) { s.doc.GetBlockListPtr()->mode = 2; }},
        GetterRow{"marks of a burst", [](CSarnV5Doc& d) { return d.GetMarkListText(); }, "100 250",
                  [](SimulatedV5Camera& s) {
                      s.camera->SetText(3038, "BURST");
                      s.doc.ApplyRecordModeText();
                      SBILIST list;
                      list.mode = 1;
                      list.count = 3;
                      for (const auto& [first, last] : {std::pair{0, 99}, {100, 249}, {250, 300}}) {
                          SbiBlock block;
                          block.first = first;
                          block.last = last;
                          list.blocks.push_back(block);
                      }
                      s.doc.SetBlockList(list);
                  }},
        GetterRow{"recorded images' value while ready", [](CSarnV5Doc& d) { return d.GetParam2018Or3018Text(); },
                  "P3018", [](SimulatedV5Camera& s) { s.doc.UpdateCameraStatus(); }},
        GetterRow{"recording's value while viewing", [](CSarnV5Doc& d) { return d.GetParam2018Or3018Text(); },
                  "R2018",
                  [](SimulatedV5Camera& s) {
                      s.camera->SetText(1502, "VIEW");
                      s.doc.UpdateCameraStatus();
                  }},
        GetterRow{"recording's value without play data", [](CSarnV5Doc& d) { return d.GetParam2018Or3018Text(); },
                  "R2018", NoPlayData}),
    [](const auto& info) { return RowName(info.param.name); });

TEST(ParamFileRecord, FamilyFieldsFromTheCamera)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(2036, "EST1 POSI ---");
    sim.camera->SetText(1097, "ON");
    sim.doc.UpdateCameraStatus();
    CSarnParam record;
    sim.doc.GetParamFileRecord(record);
    EXPECT_EQ(record.CurSeg, "1");
    EXPECT_EQ(record.EstMode, "EST1");
    EXPECT_EQ(record.LutSel, "CUSTOM");
    EXPECT_EQ(record.LutCustomMin, 10);
    EXPECT_EQ(record.LutCustomMax, 200);
    EXPECT_EQ(record.LutCustomGamma, 45);
    EXPECT_EQ(record.LowLightState, "ON");

    sim.camera->SetConnected(false);
    CSarnParam offline;
    sim.doc.GetParamFileRecord(offline);
    EXPECT_EQ(offline.LutSel, "---");
    EXPECT_EQ(offline.EstMode, "---");
    EXPECT_EQ(offline.LowLightState, "---");
}

} // namespace
