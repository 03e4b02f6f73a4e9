// The EST record, the synchronisation source, the IRIG switch and the time
// source of the SDK-v5 document over a simulated camera.

#include "V5SettingCases.h"

namespace {

using namespace camdoctest;

void Bz3(SimulatedV5Camera& sim) { sim.doc.TableEntry().DevType = "bz3"; }
void External(SimulatedV5Camera& sim) { sim.camera->SetText(1078, "EXT"); }

class SyncSetters : public testing::TestWithParam<SetterRow> {};
TEST_P(SyncSetters, WriteTheCamerasWords) { CheckSetterRow(GetParam()); }

// The camera holds 2036 "OFF POSI ---", 1078 "INT" and 1085 "OFF".
INSTANTIATE_TEST_SUITE_P(
    Camera, SyncSetters,
    testing::Values(
        SetterRow{"record keeps what is empty", [](CSarnV5Doc& d) { return d.SetRecEstSetting("EST1  "); },
                  {"2036=EST1 POSI ---"}, 1},
        SetterRow{"record of a mode not set this way",
                  [](CSarnV5Doc& d) { return d.SetRecEstSetting("SYNC1K NEGA POSI"); }, {"2036=OFF NEGA POSI"}, 1},
        SetterRow{"record with dashes", [](CSarnV5Doc& d) { return d.SetRecEstSetting("--- --- NEGA"); },
                  {"2036=OFF POSI NEGA"}, 1},
        SetterRow{"record on bz3", [](CSarnV5Doc& d) { return d.SetRecEstSetting("EST1  "); },
                  {"2036=EST2 POSI ---"}, 1, Bz3},
        // "---" keeps the mode; it does not switch EST on.
        SetterRow{"record keeping off on bz3", [](CSarnV5Doc& d) { return d.SetRecEstSetting("--- NEGA "); },
                  {"2036=OFF NEGA ---"}, 1, Bz3},
        SetterRow{"record of two fields", [](CSarnV5Doc& d) { return d.SetRecEstSetting("EST1 NEGA"); }, {}, 0},
        SetterRow{"record over two words", [](CSarnV5Doc& d) { return d.SetRecEstSetting("EST1  "); }, {}, 0,
                  Holds(2036, "EST1 POSI")},
        SetterRow{"record offline", [](CSarnV5Doc& d) { return d.SetRecEstSetting("EST1  "); }, {}, 0, Offline},
        SetterRow{"source", [](CSarnV5Doc& d) { return d.SetSyncSource("EXT"); }, {"1078=EXT"}, 1},
        SetterRow{"source in lower case", [](CSarnV5Doc& d) { return d.SetSyncSource("ext"); }, {}, 0},
        SetterRow{"source held", [](CSarnV5Doc& d) { return d.SetSyncSource("INT"); }, {}, 1},
        SetterRow{"source refused", [](CSarnV5Doc& d) { return d.SetSyncSource("EXT"); }, {"1078=EXT"}, 0,
                  Refused(1078)},
        SetterRow{"source offline", [](CSarnV5Doc& d) { return d.SetSyncSource("EXT"); }, {}, 0, Offline},
        SetterRow{"source by flag", [](CSarnV5Doc& d) { return d.SetSyncSourceByFlag("1"); }, {"1078=EXT"}, 1},
        SetterRow{"internal by flag", [](CSarnV5Doc& d) { return d.SetSyncSourceByFlag("0"); }, {}, 1},
        SetterRow{"irig", [](CSarnV5Doc& d) { return d.SetIrigMode("ON"); }, {"1085=ON"}, 1},
        SetterRow{"irig not a switch", [](CSarnV5Doc& d) { return d.SetIrigMode("AUTO"); }, {}, 0},
        SetterRow{"irig source text", [](CSarnV5Doc& d) { return d.SetSyncSourceText("IRIG"); },
                  {"1085=ON", "1078=EXT"}, 1},
        SetterRow{"external source text", [](CSarnV5Doc& d) { return d.SetSyncSourceText("EXT"); }, {"1078=EXT"}, 1},
        SetterRow{"internal source text", [](CSarnV5Doc& d) { return d.SetSyncSourceText("INT"); }, {}, 1},
        SetterRow{"source camera word", [](CSarnV5Doc& d) { return d.SetSyncSourceText("ON"); }, {}, 0},
        // A refused switch leaves the source as it was.
        SetterRow{"irig refused", [](CSarnV5Doc& d) { return d.SetSyncSourceText("IRIG"); }, {"1085=ON"}, 0,
                  Refused(1085)},
        SetterRow{"irig time", [](CSarnV5Doc& d) { return d.SetTimeSourceFromDisplay("IRIG/T-HUB Time"); },
                  {"1085=ON", "1078=EXT"}, 1},
        SetterRow{"hub time", [](CSarnV5Doc& d) { return d.SetTimeSourceFromDisplay("BZ-HUB Time"); }, {"1078=EXT"},
                  1},
        SetterRow{"internal time", [](CSarnV5Doc& d) { return d.SetTimeSourceFromDisplay("Internal Sync Time"); },
                  {}, 1},
        SetterRow{"time not offered", [](CSarnV5Doc& d) { return d.SetTimeSourceFromDisplay("GPS Time"); }, {}, 0},
        SetterRow{"irig time refused", [](CSarnV5Doc& d) { return d.SetTimeSourceFromDisplay("IRIG/T-HUB Time"); },
                  {"1085=ON"}, 0, Refused(1085)},
        SetterRow{"source after irig refused",
                  [](CSarnV5Doc& d) { return d.SetTimeSourceFromDisplay("IRIG/T-HUB Time"); },
                  {"1085=ON", "1078=EXT"}, 0, Refused(1078)}),
    [](const auto& info) { return RowName(info.param.name); });

class SyncGetters : public testing::TestWithParam<GetterRow> {};
TEST_P(SyncGetters, CombineSourceAndIrig) { CheckGetterRow(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Camera, SyncGetters,
    testing::Values(
        GetterRow{"internal source", [](CSarnV5Doc& d) { return d.GetSyncSourceText(); }, "INT"},
        GetterRow{"irig source", [](CSarnV5Doc& d) { return d.GetSyncSourceText(); }, "IRIG",
                  [](SimulatedV5Camera& s) {
                      External(s);
                      s.camera->SetText(1085, "ON");
                  }},
        GetterRow{"external source", [](CSarnV5Doc& d) { return d.GetSyncSourceText(); }, "EXT", External},
        GetterRow{"unknown source", [](CSarnV5Doc& d) { return d.GetSyncSourceText(); }, "", Holds(1078, "AUX")},
        GetterRow{"source offline", [](CSarnV5Doc& d) { return d.GetSyncSourceText(); }, "---", Offline},
        GetterRow{"internal time", [](CSarnV5Doc& d) { return d.GetTimeSourceText(); }, "Internal Sync Time"},
        GetterRow{"internal with irig", [](CSarnV5Doc& d) { return d.GetTimeSourceText(); }, "---",
                  Holds(1085, "ON")},
        GetterRow{"hub time", [](CSarnV5Doc& d) { return d.GetTimeSourceText(); }, "BZ-HUB Time", External},
        GetterRow{"irig time", [](CSarnV5Doc& d) { return d.GetTimeSourceText(); }, "IRIG/T-HUB Time",
                  [](SimulatedV5Camera& s) {
                      External(s);
                      s.camera->SetText(1085, "ON");
                  }},
        GetterRow{"time offline", [](CSarnV5Doc& d) { return d.GetTimeSourceText(); }, "---", Offline},
        GetterRow{"play sync", [](CSarnV5Doc& d) { return d.GetPlaySyncDisplayText(); }, "EST Sync"},
        GetterRow{"play periodic sync", [](CSarnV5Doc& d) { return d.GetPlaySyncDisplayText(); },
                  "Periodic Sync Input", Holds(3036, "PERIOD POSI POSI")},
        GetterRow{"play sync offline", [](CSarnV5Doc& d) { return d.GetPlaySyncDisplayText(); }, "---", Offline}),
    [](const auto& info) { return RowName(info.param.name); });

// The remembered mode follows a record only once the camera took it.
TEST(SyncRecord, RememberedModeFollowsAcceptedRecords)
{
    SimulatedV5Camera sim;
    sim.doc.RememberEstMode("EST2");
    sim.camera->Refuse(2036, 105);
    EXPECT_EQ(sim.doc.SetRecEstSetting("EST1 NEGA POSI"), 0);
    EXPECT_EQ(sim.doc.GetRememberedEstMode(), "EST2");

    SimulatedV5Camera accepted;
    accepted.doc.RememberEstMode("EST2");
    EXPECT_EQ(accepted.doc.SetRecEstSetting("EST1 NEGA POSI"), 1);
    EXPECT_EQ(accepted.doc.GetRememberedEstMode(), "EST1");
}

TEST(SyncRecord, TimeSourceChoicesNeedACamera)
{
    SimulatedV5Camera sim;
    std::vector<std::string> list;
    EXPECT_EQ(sim.doc.GetTimeSourceChoices(list), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"Internal Sync Time", "BZ-HUB Time", "IRIG/T-HUB Time"}));
    EXPECT_FALSE(sim.doc.IsExtSync());
    sim.camera->SetConnected(false);
    list.clear();
    EXPECT_EQ(sim.doc.GetTimeSourceChoices(list), 0);
    EXPECT_TRUE(list.empty());
}

} // namespace
