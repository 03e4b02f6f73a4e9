// Shutter and trigger position of the SDK-v5 document over a simulated
// camera.

#include "V5SettingCases.h"

namespace {

using camdoctest::SimulatedV5Camera;

using SetterCase = camdoctest::SetterRow;

class ShutterSetters : public testing::TestWithParam<SetterCase> {};

TEST_P(ShutterSetters, WriteTheSelectionAndTheTime) { camdoctest::CheckSetterRow(GetParam()); }

void Nanoseconds(SimulatedV5Camera& sim) { sim.camera->SetText(2033, "1000 1000000000 7"); }
// The camera's limits known, at size-table index 1 (4000 units).
void Limits(SimulatedV5Camera& sim)
{
    sim.doc.RefreshShutterInfo();
    sim.doc.GetShutterTable()->Index = 1;
}

// The camera holds 2026 "1/1000", 2033 "1000 1000000 0", 2005 "START" and
// a recording length of 1001 frames.
INSTANTIATE_TEST_SUITE_P(
    Camera, ShutterSetters,
    testing::Values(
        SetterCase{"listed", [](CSarnV5Doc& d) { return d.SetRecShutterSpeed("1/5000"); }, {"2026=1/5000"}, 1},
        SetterCase{"held", [](CSarnV5Doc& d) { return d.SetRecShutterSpeed(" 1/1000 "); }, {}, 1},
        SetterCase{"not listed", [](CSarnV5Doc& d) { return d.SetRecShutterSpeed("1/3000"); }, {}, 0},
        SetterCase{"custom time", [](CSarnV5Doc& d) { return d.SetRecShutterSpeed("250us"); },
                   {"2033=250 1000000 0", "2026=CUSTOM"}, 1},
        SetterCase{"custom time refused keeps the selection", [](CSarnV5Doc& d) { return d.SetRecShutterSpeed("250us"); },
                   {"2033=250 1000000 0"}, 0, [](SimulatedV5Camera& s) { s.camera->Refuse(2033, 105); }},
        SetterCase{"clamped to the limit", [](CSarnV5Doc& d) { return d.SetRecShutterVal("9000us"); },
                   {"2033=4000 1000000 0"}, 1, Limits},
        SetterCase{"clamped value held", [](CSarnV5Doc& d) { return d.SetRecShutterVal("1000us"); }, {}, 1, Limits},
        SetterCase{"value of two numbers", [](CSarnV5Doc& d) { return d.SetRecShutterVal("250us"); }, {}, 0,
                   [](SimulatedV5Camera& s) { s.camera->SetText(2033, "1000 1000000"); }},
        SetterCase{"time without a number", [](CSarnV5Doc& d) { return d.SetRecShutterVal(" us"); }, {}, 0},
        SetterCase{"custom time without a number", [](CSarnV5Doc& d) { return d.SetRecShutterSpeed("us"); }, {}, 0},
        SetterCase{"nanosecond units", [](CSarnV5Doc& d) { return d.SetRecShutterVal(" 12.34us"); },
                   {"2033=12340 1000000000 7"}, 1, Nanoseconds},
        SetterCase{"trigger word", [](CSarnV5Doc& d) { return d.SetRecTrigger(" CENTER "); }, {"2005=CENTER"}, 1},
        SetterCase{"trigger half", [](CSarnV5Doc& d) { return d.SetRecTrigger("50%"); }, {"2006=500", "2005=CUSTOM"},
                   1},
        SetterCase{"trigger all", [](CSarnV5Doc& d) { return d.SetRecTrigger("100%"); },
                   {"2006=1000", "2005=CUSTOM"}, 1},
        SetterCase{"trigger none", [](CSarnV5Doc& d) { return d.SetRecTrigger("0%"); }, {"2006=0", "2005=CUSTOM"}, 1},
        // "CUSTOM" is shown only for a frame the camera holds.
        SetterCase{"trigger frame refused", [](CSarnV5Doc& d) { return d.SetRecTrigger("50%"); }, {"2006=500"}, 0,
                   [](SimulatedV5Camera& s) { s.camera->Refuse(2006, 105); }},
        SetterCase{"trigger offline", [](CSarnV5Doc& d) { return d.SetRecTrigger("50%"); }, {}, 0,
                   [](SimulatedV5Camera& s) { s.camera->SetConnected(false); }},
        // Texts from a loaded file that no 32-bit value holds: refused, nothing written.
        SetterCase{"trigger not a number", [](CSarnV5Doc& d) { return d.SetRecTrigger("nan%"); }, {}, 0},
        SetterCase{"trigger infinite", [](CSarnV5Doc& d) { return d.SetRecTrigger("inf"); }, {}, 0},
        SetterCase{"trigger past any frame", [](CSarnV5Doc& d) { return d.SetRecTrigger("1e300%"); }, {}, 0},
        SetterCase{"time past any value", [](CSarnV5Doc& d) { return d.SetRecShutterVal("1e300us"); }, {}, 0,
                   Nanoseconds},
        SetterCase{"time overflowing a double", [](CSarnV5Doc& d) { return d.SetRecShutterVal("1e400us"); }, {}, 0,
                   Nanoseconds},
        SetterCase{"time not a number", [](CSarnV5Doc& d) { return d.SetRecShutterVal("nan1us"); }, {}, 0,
                   Nanoseconds}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(ShutterTexts, MicrosecondsAndTheList)
{
    SimulatedV5Camera sim;
    EXPECT_EQ(sim.doc.GetRecShutterVal(), "1000us");
    EXPECT_EQ(sim.doc.GetRecShutterSpeed(), "1/1000");
    EXPECT_EQ(sim.doc.GetPlayShutterSpeed(), "---") << "custom, before the limits are known";
    sim.doc.RefreshShutterInfo();
    EXPECT_EQ(sim.doc.GetPlayShutterSpeed(), "1.5us");
    sim.camera->SetText(2026, "CUSTOM");
    EXPECT_EQ(sim.doc.GetRecShutterSpeed(), "1000us");
    sim.camera->SetText(2033, "1000 1000000");
    EXPECT_EQ(sim.doc.GetRecShutterVal(), "---") << "a number missing";
    sim.camera->SetText(2033, "");
    EXPECT_EQ(sim.doc.GetRecShutterVal(), "0us");
    sim.camera->SetText(2033, "1000 1000000 0");

    std::vector<std::string> list;
    EXPECT_EQ(sim.doc.GetShutterList(list), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"OPEN", "1/1000", "1/2000", "1/5000", "1/10000", "1000us"}));

    sim.camera->SetConnected(false);
    list.clear();
    EXPECT_EQ(sim.doc.GetShutterList(list), 1);
    ASSERT_EQ(list.size(), 10u) << "the fixed list without a main-ini table";
    EXPECT_EQ(list.back(), "CUSTOM");
}

TEST(TriggerPercent, WordsAndCustomFrames)
{
    SimulatedV5Camera sim;
    EXPECT_DOUBLE_EQ(sim.doc.GetRecTriggerPercent(), 5.0);
    EXPECT_DOUBLE_EQ(sim.doc.GetPlayTriggerPercent(), 95.0);
    sim.camera->SetText(2005, "CUSTOM");
    sim.camera->SetText(2006, "500");
    EXPECT_DOUBLE_EQ(sim.doc.GetRecTriggerPercent(), 50.0);
    sim.camera->SetText(2512, "1");
    EXPECT_DOUBLE_EQ(sim.doc.GetRecTriggerPercent(), 0.0) << "a recording of one frame";
}

} // namespace
