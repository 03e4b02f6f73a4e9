// Trigger interfaces, digital I/O signals and the image trigger of the
// SDK-v5 document over a simulated camera: what each setter writes, word by
// word, with refusals, an offline camera and refused writes.

#include "SimulatedV5Camera.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using camdoctest::SimulatedV5Camera;

struct SetterCase {
    const char* name;
    std::function<int(CSarnV5Doc&)> operation;
    // What reaches the camera, "id=text"; empty when nothing may.
    std::string written;
    int answer;
    bool offline = false;
    int16_t refusedId = 0;
};

class TriggerSetters : public testing::TestWithParam<SetterCase> {};

TEST_P(TriggerSetters, WriteOnlyValidChangedWords)
{
    const SetterCase& c = GetParam();
    SimulatedV5Camera sim;
    if (c.offline)
        sim.camera->SetConnected(false);
    if (c.refusedId != 0)
        sim.camera->Refuse(c.refusedId, 105);
    sim.camera->ClearLog();
    EXPECT_EQ(c.operation(sim.doc), c.answer);
    const std::vector<std::string> writes = sim.camera->Writes();
    if (c.written.empty())
        EXPECT_TRUE(writes.empty()) << writes.front();
    else
        EXPECT_EQ(writes, std::vector<std::string>{c.written});
}

// The camera holds 1066 "TRIG1 POSI NEGA", 1105 "TRIG2 NEGA POSI" and 1091
// "POSI POSI POSI".
INSTANTIATE_TEST_SUITE_P(
    Camera, TriggerSetters,
    testing::Values(
        SetterCase{"input", [](CSarnV5Doc& d) { return d.SetTrigIFInput(" ANY "); }, "1066=ANY POSI NEGA", 1},
        SetterCase{"input not a word", [](CSarnV5Doc& d) { return d.SetTrigIFInput("TRIG3"); }, "", 0},
        // The camera's refusal is the answer, not 1.
        SetterCase{"input refused", [](CSarnV5Doc& d) { return d.SetTrigIFInput("TRIG2"); }, "1066=TRIG2 POSI NEGA",
                   0, false, 1066},
        SetterCase{"input offline", [](CSarnV5Doc& d) { return d.SetTrigIFInput("TRIG2"); }, "", 0, true},
        SetterCase{"same input writes nothing", [](CSarnV5Doc& d) { return d.SetTrigIFInput("TRIG1"); }, "", 1},
        SetterCase{"record any keeps the input", [](CSarnV5Doc& d) { return d.SetTrigIF("ANY NEGA POSI"); },
                   "1066=TRIG1 NEGA POSI", 1},
        SetterCase{"record without input", [](CSarnV5Doc& d) { return d.SetTrigIF(" NEGA "); },
                   "1066=TRIG1 NEGA NEGA", 1},
        SetterCase{"record of two words", [](CSarnV5Doc& d) { return d.SetTrigIF("TRIG2 NEGA"); }, "", 0},
        SetterCase{"polarity", [](CSarnV5Doc& d) { return d.SetTrigIFPolarity1("NEGA"); }, "1066=TRIG1 NEGA NEGA", 1},
        SetterCase{"second polarity none", [](CSarnV5Doc& d) { return d.SetTrigIFPolarity2("---"); },
                   "1066=TRIG1 POSI ---", 1},
        SetterCase{"first polarity never none", [](CSarnV5Doc& d) { return d.SetTrigIFPolarity1("---"); }, "", 0},
        SetterCase{"second interface display edge", [](CSarnV5Doc& d) { return d.SetTrigIF2Polarity1("Posi"); },
                   "1105=TRIG2 POSI POSI", 1},
        SetterCase{"second interface current word", [](CSarnV5Doc& d) { return d.SetTrigIF2Polarity2("CRNT OFF"); },
                   "1105=TRIG2 NEGA NEGA", 1},
        SetterCase{"second interface same text", [](CSarnV5Doc& d) { return d.SetTrigIF2Text(" TRIG2 NEGA POSI "); },
                   "", 1},
        SetterCase{"second interface two words", [](CSarnV5Doc& d) { return d.SetTrigIF2Text("TRIG1 POSI"); }, "", 0},
        SetterCase{"second interface record", [](CSarnV5Doc& d) { return d.SetTrigIF2(" POSI "); },
                   "1105=TRIG2 POSI POSI", 1},
        SetterCase{"second interface record of two words", [](CSarnV5Doc& d) { return d.SetTrigIF2("TRIG1 NEGA"); },
                   "", 0},
        SetterCase{"second interface record offline",
                   [](CSarnV5Doc& d) { return d.SetTrigIF2("TRIG1 NEGA POSI"); }, "", 0, true},
        SetterCase{"second interface text", [](CSarnV5Doc& d) { return d.SetTrigIF2Text("BOTH POSI ---"); },
                   "1105=BOTH POSI ---", 1},
        SetterCase{"second interface refused", [](CSarnV5Doc& d) { return d.SetTrigIF2Input("ANY"); },
                   "1105=ANY NEGA POSI", 0, false, 1105},
        SetterCase{"dio one polarity", [](CSarnV5Doc& d) { return d.SetDioPolarity2("NEGA"); }, "1091=POSI NEGA POSI",
                   1},
        SetterCase{"dio not a polarity", [](CSarnV5Doc& d) { return d.SetDioPolarity3("---"); }, "", 0},
        SetterCase{"dio record", [](CSarnV5Doc& d) { return d.SetDioSetting("NEGA  NEGA"); }, "1091=NEGA POSI NEGA",
                   1},
        SetterCase{"dio offline", [](CSarnV5Doc& d) { return d.SetDioPolarity1("NEGA"); }, "", 0, true},
        SetterCase{"dio refused", [](CSarnV5Doc& d) { return d.SetDioPolarity1("NEGA"); }, "1091=NEGA POSI POSI", 0,
                   false, 1091}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(TriggerWords, FieldsOfTheCameraAndOffline)
{
    SimulatedV5Camera sim;
    EXPECT_EQ(sim.doc.GetTrigIFInput(), "TRIG1");
    EXPECT_EQ(sim.doc.GetTrigIFPolarity2(), "NEGA");
    EXPECT_EQ(sim.doc.GetTrigIF2Polarity1(), "NEGA");
    EXPECT_EQ(sim.doc.GetTrigIF2Input(), "TRIG2");
    EXPECT_EQ(sim.doc.GetTrigIF2Polarity2(), "POSI");
    EXPECT_EQ(sim.doc.GetDioPolarity3(), "POSI");
    sim.camera->SetText(1091, "POSI POSI");
    EXPECT_EQ(sim.doc.GetDioPolarity1(), "") << "not three words";
    EXPECT_EQ(sim.doc.SetDioPolarity1("NEGA"), 0) << "one word cannot mend the others";

    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetTrigIFInput(), "---");
    EXPECT_EQ(sim.doc.GetDioPolarity2(), "---");
    EXPECT_EQ(sim.doc.GetTrigIF2Input(), "---");
    EXPECT_EQ(sim.doc.GetTrigIF2Polarity2(), "---");
    EXPECT_EQ(sim.doc.GetDioSetting().ToString(), "");
}

// The camera holds 2063 " ON HIGH " and 3063 "OFF MID".
TEST(ImageTrigger, TextsOfTheCamera)
{
    SimulatedV5Camera sim;
    EXPECT_EQ(sim.doc.GetImageTriggerText(), "ON HIGH");
    EXPECT_EQ(sim.doc.GetImageTriggerSwitch(), "ON");
    EXPECT_EQ(sim.doc.GetImageTriggerDisplayText(), "HIGH");
    EXPECT_EQ(sim.doc.GetPlayImageTriggerLevel(), "MID");
    sim.camera->SetText(2063, "OFF MID");
    EXPECT_EQ(sim.doc.GetImageTriggerDisplayText(), "OFF");
    sim.camera->SetText(2063, "ON");
    EXPECT_EQ(sim.doc.GetImageTriggerSwitch(), "---") << "no level";
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetImageTriggerText(), "---");
    EXPECT_EQ(sim.doc.GetImageTriggerDisplayText(), "---");
}

TEST(ImageTrigger, LevelSwitchesOnAndOff)
{
    const struct {
        const char* camera;
        const char* level;
        const char* written;
    } cases[] = {
        {"ON HIGH", "OFF", "2063=OFF HIGH"},
        {"OFF MID", "LOW", "2063=ON LOW"},
        // Without a level the setting stays off with no level.
        {"ON", "LOW", "2063=OFF "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.camera);
        SimulatedV5Camera sim;
        sim.camera->SetText(2063, c.camera);
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.SetImageTriggerLevel(c.level), 1);
        EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{c.written});
    }
}

// The remembered setting follows only what the camera took.
TEST(ImageTrigger, RememberedSettingFollowsOnlyAcceptedWrites)
{
    SimulatedV5Camera sim;
    std::vector<std::string> list;
    EXPECT_EQ(sim.doc.CheckRememberedImageTrigger(list), 0) << "nothing remembered";
    sim.doc.RememberImageTrigger("ON HIGH");
    EXPECT_TRUE(sim.doc.IsImageTriggerAvailable());
    EXPECT_EQ(sim.doc.CheckRememberedImageTrigger(list), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"OFF", "LOW", "MID", "HIGH"}));

    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SetImageTrigger("ON HIGH"), 1);
    EXPECT_TRUE(sim.camera->Writes().empty()) << "the camera holds it already";

    sim.camera->Refuse(2063, 105);
    EXPECT_EQ(sim.doc.SetImageTrigger("OFF MID"), 0);
    EXPECT_EQ(sim.doc.GetRememberedImageTrigger()->ToString(), "ON HIGH");

    SimulatedV5Camera accepted;
    accepted.doc.RememberImageTrigger("ON HIGH");
    EXPECT_EQ(accepted.doc.SetImageTrigger("OFF MID"), 1);
    EXPECT_EQ(accepted.doc.GetRememberedImageTrigger()->ToString(), "OFF MID");
}

// What the document keeps once the camera has connected: the video output,
// the AE setting and the image trigger, whose levels the commands then offer.
TEST(ImageTrigger, ConnectRefreshRemembersTheCamerasSettings)
{
    SimulatedV5Camera sim("1079 0 0 640 480 16384 32768\n");
    EXPECT_FALSE(sim.doc.IsImageTriggerAvailable());
    EXPECT_EQ(sim.doc.RefreshCachedSettings(), 1);
    EXPECT_TRUE(sim.doc.IsImageTriggerAvailable());
    EXPECT_EQ(sim.doc.GetRememberedImageTrigger()->ToString(), "ON HIGH");
    EXPECT_EQ(sim.doc.VideoSetting().Value3, 640);
    EXPECT_EQ(sim.doc.VideoSetting().VScale, 32768);
    EXPECT_EQ(sim.doc.GetAeSetting().On, 1);
    EXPECT_EQ(sim.doc.GetAeSetting().Area, "CENTER");
    std::vector<std::string> levels;
    EXPECT_EQ(sim.doc.GetOptionList(130, levels), 1);
    EXPECT_EQ(levels, (std::vector<std::string>{"OFF", "LOW", "MID", "HIGH"}));

    // A camera without a level gives a setting the commands do not offer.
    SimulatedV5Camera levelless("2063 OFF\n");
    levelless.doc.RefreshCachedSettings();
    EXPECT_FALSE(levelless.doc.IsImageTriggerAvailable());

    SimulatedV5Camera offline;
    offline.camera->SetConnected(false);
    offline.doc.RefreshCachedSettings();
    EXPECT_FALSE(offline.doc.IsImageTriggerAvailable());
    EXPECT_EQ(offline.doc.VideoSetting().Value3, 0) << "nothing read";
}

} // namespace
