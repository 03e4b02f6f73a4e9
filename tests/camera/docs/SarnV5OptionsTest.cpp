// The SDK-v5 document's setters that take a setting as one text, a display
// text or one number of a pair, over a simulated camera.

#include "V5SettingCases.h"

namespace {

using namespace camdoctest;

class OptionSetters : public testing::TestWithParam<SetterRow> {};
TEST_P(OptionSetters, ConvertAndWrite) { CheckSetterRow(GetParam()); }

// The camera holds 1066 "TRIG1 POSI NEGA", 1071 "TRIGGER", 1089 "3 4", 1091
// "POSI POSI POSI", 1102 "FRAME", 1804 "STOP", 1805 "2", 2036 "OFF POSI ---"
// and 2068 "INT".
INSTANTIATE_TEST_SUITE_P(
    Camera, OptionSetters,
    testing::Values(
        SetterRow{"est record", [](CSarnV5Doc& d) { return d.SetEstParamText(" EST1 NEGA POSI "); },
                  {"2036=EST1 NEGA POSI"}, 1},
        // A text that is no record must not pass as one that changes nothing.
        SetterRow{"est record of two words", [](CSarnV5Doc& d) { return d.SetEstParamText("EST1 NEGA"); }, {}, 0},
        SetterRow{"trigger record", [](CSarnV5Doc& d) { return d.SetTrigIFFromText("TRIG2 NEGA POSI"); },
                  {"1066=TRIG2 NEGA POSI"}, 1},
        SetterRow{"trigger record of one word", [](CSarnV5Doc& d) { return d.SetTrigIFFromText("TRIG2"); }, {}, 0},
        SetterRow{"dio record", [](CSarnV5Doc& d) { return d.SetCamParam1091("NEGA POSI NEGA"); },
                  {"1091=NEGA POSI NEGA"}, 1},
        SetterRow{"dio record held", [](CSarnV5Doc& d) { return d.SetCamParam1091("POSI POSI POSI"); }, {}, 1},
        SetterRow{"dio record invalid", [](CSarnV5Doc& d) { return d.SetCamParam1091("POSI HIGH POSI"); }, {}, 0},
        SetterRow{"dio record refused", [](CSarnV5Doc& d) { return d.SetCamParam1091("NEGA POSI NEGA"); },
                  {"1091=NEGA POSI NEGA"}, 0, Refused(1091)},
        SetterRow{"dio record offline", [](CSarnV5Doc& d) { return d.SetCamParam1091("NEGA POSI NEGA"); }, {}, 0,
                  Offline},
        SetterRow{"frame time mode", [](CSarnV5Doc& d) { return d.SetFrameTimeMode("EXPOSURE"); }, {"1071=EXPOSURE"},
                  1},
        SetterRow{"frame time mode held", [](CSarnV5Doc& d) { return d.SetFrameTimeMode("TRIGGER"); }, {}, 1},
        SetterRow{"trigger mode display text", [](CSarnV5Doc& d) { return d.SetTriggerMode("Exposure"); },
                  {"1071=EXPOSURE"}, 1},
        SetterRow{"trigger mode refused", [](CSarnV5Doc& d) { return d.SetTriggerMode("Exposure"); },
                  {"1071=EXPOSURE"}, 0, Refused(1071)},
        SetterRow{"choice in lower case", [](CSarnV5Doc& d) { return d.SetCamParam1804("stop"); }, {}, 0},
        SetterRow{"choice", [](CSarnV5Doc& d) { return d.SetCamParam1804("ALWAYS"); }, {"1804=ALWAYS"}, 1},
        SetterRow{"choice held", [](CSarnV5Doc& d) { return d.SetCamParam1804("STOP"); }, {}, 1},
        SetterRow{"choice over an empty value", [](CSarnV5Doc& d) { return d.SetFrameRelativeTime("TRIG"); }, {}, 1,
                  Holds(1102, "")},
        SetterRow{"relative time", [](CSarnV5Doc& d) { return d.SetFrameRelativeTime("TRIG"); }, {"1102=TRIG"}, 1},
        SetterRow{"est view offline", [](CSarnV5Doc& d) { return d.SetEstView("EST"); }, {}, 0, Offline},
        SetterRow{"est view refused", [](CSarnV5Doc& d) { return d.SetEstView("EST"); }, {"2068=EST"}, 0,
                  Refused(2068)},
        SetterRow{"camera number", [](CSarnV5Doc& d) { return d.SetCamParam1805("5"); }, {"1805=5"}, 1},
        SetterRow{"camera number held", [](CSarnV5Doc& d) { return d.SetCamParam1805("2"); }, {}, 1},
        SetterRow{"camera number refused", [](CSarnV5Doc& d) { return d.SetCamParam1805("5"); }, {"1805=5"}, 0,
                  Refused(1805)},
        SetterRow{"camera number none", [](CSarnV5Doc& d) { return d.SetCamParam1805("-1"); }, {}, 0},
        SetterRow{"first of the pair", [](CSarnV5Doc& d) { return d.SetCamParam1089First("7"); }, {"1089=7 4"}, 1},
        SetterRow{"second of the pair", [](CSarnV5Doc& d) { return d.SetCamParam1089Second("9"); }, {"1089=3 9"}, 1},
        SetterRow{"pair held", [](CSarnV5Doc& d) { return d.SetCamParam1089First("3"); }, {}, 1},
        SetterRow{"pair refused", [](CSarnV5Doc& d) { return d.SetCamParam1089First("7"); }, {"1089=7 4"}, 0,
                  Refused(1089)},
        SetterRow{"pair offline", [](CSarnV5Doc& d) { return d.SetCamParam1089Second("9"); }, {}, 0, Offline}),
    [](const auto& info) { return RowName(info.param.name); });

TEST(OptionReads, CameraNumberIsPositiveOrNone)
{
    const struct {
        const char* camera;
        int32_t number;
    } cases[] = {{"2", 2}, {"0", -1}, {"-5", -1}, {"no number", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.camera);
        SimulatedV5Camera sim;
        sim.camera->SetText(1805, c.camera);
        EXPECT_EQ(sim.doc.GetCamParam1805(), c.number);
    }
    SimulatedV5Camera offline;
    offline.camera->SetConnected(false);
    EXPECT_EQ(offline.doc.GetCamParam1805(), -1);
}

TEST(OptionReads, RecordsTestsAndDisplayTexts)
{
    SimulatedV5Camera sim;
    EXPECT_EQ(sim.doc.GetTrigIF2Param().ToString(), "TRIG2 NEGA POSI");
    EXPECT_EQ(sim.doc.GetTrigIFParam().Polarity2(), "NEGA");
    EXPECT_EQ(sim.doc.GetTriggerModeText(), "Trigger");
    EXPECT_EQ(sim.doc.GetCamParam1089Text1(), "3");
    EXPECT_EQ(sim.doc.GetCamParam1089Text2(), "4");
    EXPECT_FALSE(sim.doc.IsEstOn());
    sim.camera->SetText(2036, "EST2 POSI ---");
    EXPECT_TRUE(sim.doc.IsEstOn());

    sim.camera->SetConnected(false);
    EXPECT_FALSE(sim.doc.IsEstOn());
    EXPECT_EQ(sim.doc.GetTrigIF2Param().Input(), "");
    EXPECT_EQ(sim.doc.GetCamParam1089Text1(), "---");
}

} // namespace
