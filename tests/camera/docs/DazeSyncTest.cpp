// The DAze synchronisation source, output signal, acceleration trigger and
// exposure timing on the simulated camera: which pairs are modes, what the
// setters write and refuse, the choices and the menu's marks.

#include "SimulatedV5Camera.h"
#include "camera/docs/CDazeModels.h"
#include "camera/docs/CameraFrameMessages.h"
#include "docview/DocContextMenu.h"
#include "platform/app/MessageTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A DAze camera with the internal time source, EST off and the IRIG output.
constexpr const char* kDaze = "1078 INT\n1085 OFF\n2036 OFF POSI POSI\n8002 OFF\n8003 0\n1092 0\n";

struct DazeCamera : camdoctest::SimulatedCameraOf<CL1vCamDoc> {
    explicit DazeCamera(const std::string& extra = {}) : SimulatedCameraOf(kDaze + extra)
    {
        doc.ReadCapabilityFlags();
        doc.CheckArmStatusOutput();
        camera->ClearLog();
    }
};

class FrameWindow : public ui::MessageTarget {
public:
    bool PostMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool PostMessage(uint32_t, uintptr_t, intptr_t, std::unique_ptr<ui::MessagePayload>) override { return true; }
    bool SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        EXPECT_EQ(msg, camframe::kMsgParamChanged);
        EXPECT_EQ(wParam, 1u);
        ids.push_back(lParam);
        return true;
    }
    bool IsAlive() const override { return true; }
    std::vector<intptr_t> ids;
};

TEST(DazeSync, ModesOfTheTimeSourceAndEstPairs)
{
    struct Case {
        const char* source; // 1078
        const char* irig;   // 1085
        const char* est;    // 2036's mode
        int32_t code;
        uint32_t command;
    } cases[] = {
        {"INT", "OFF", "OFF", 11, 40121},  {"EXT", "OFF", "OFF", 12, 40123},   {"EXT", "ON", "OFF", 13, 40124},
        {"INT", "OFF", "EST1", 14, 40125}, {"INT", "OFF", "SYNC1K", 15, 40126}, {"INT", "OFF", "PERIOD", 16, 40127},
        // EST2 is none of them, nor is EST with another time source.
        {"INT", "OFF", "EST2", 255, 0},    {"EXT", "OFF", "EST1", 255, 0},     {"INT", "ON", "OFF", 255, 0},
    };
    for (const Case& c : cases) {
        DazeCamera sim(std::string("1078 ") + c.source + "\n1085 " + c.irig + "\n2036 " + c.est + " POSI POSI");
        uint32_t command = 0;
        EXPECT_EQ(sim.doc.GetSyncMode(command), c.code) << c.source << c.irig << c.est;
        EXPECT_EQ(command, c.command) << c.source << c.irig << c.est;
        EXPECT_EQ(sim.doc.GetSyncMenuMarks().syncCommand, c.command) << c.source << c.irig << c.est;
    }
}

TEST(DazeSync, AModeCommandWritesOnlyWhatDiffers)
{
    struct Case {
        uint32_t command;
        std::vector<std::string> writes;
    } cases[] = {
        {40121, {}}, // already the mode
        {40123, {"1078=EXT"}},
        {40124, {"1085=ON", "1078=EXT"}},
        {40125, {"2036=EST1 POSI POSI"}},
        {40126, {"2036=SYNC1K POSI POSI"}},
        {40127, {"2036=PERIOD POSI POSI"}},
    };
    for (const Case& c : cases) {
        DazeCamera sim;
        EXPECT_TRUE(sim.doc.ApplySyncMode(c.command));
        EXPECT_EQ(sim.camera->Writes(), c.writes) << c.command;
        uint32_t command = 0;
        sim.doc.GetSyncMode(command);
        EXPECT_EQ(command, c.command);
    }
    DazeCamera sim;
    EXPECT_FALSE(sim.doc.ApplySyncMode(40128));
    EXPECT_TRUE(sim.camera->Writes().empty());
}

TEST(DazeSync, NoticesGoToTheFrameInOrder)
{
    DazeCamera sim;
    EXPECT_EQ(sim.doc.NotifySyncParams(), 0);
    auto frame = std::make_shared<FrameWindow>();
    sim.doc.SetFrameTarget(frame);
    EXPECT_EQ(sim.doc.NotifySyncParams(), 1);
    EXPECT_EQ(sim.doc.NotifyOutputParam(), 1);
    EXPECT_EQ(frame->ids, (std::vector<intptr_t>{1085, 1078, 2036, 8002}));
}

TEST(DazeSync, EstModesAndTheRememberedMode)
{
    struct Case {
        const char* text;
        int answer;
        std::vector<std::string> writes;
        const char* remembered;
    } cases[] = {
        {" SYNC1K ", 1, {"2036=SYNC1K POSI POSI"}, "EST1"},
        {"EST2", 1, {"2036=EST2 POSI POSI"}, "EST1"},
        {"OFF", 1, {}, ""}, // the camera's mode already: nothing to remember yet
        {"EST3", 0, {}, ""},
    };
    for (const Case& c : cases) {
        DazeCamera sim;
        EXPECT_EQ(sim.doc.SetRecEstMode(c.text), c.answer) << c.text;
        EXPECT_EQ(sim.camera->Writes(), c.writes) << c.text;
    }
    std::vector<std::string> list;
    DazeCamera sim;
    sim.doc.AddSyncMenuItems(list);
    EXPECT_EQ(list, (std::vector<std::string>{"Internal Sync", "EST Sync", "1kHz Sync Input", "Periodic Sync Input"}));
}

TEST(DazeSync, EstRecordsOfTheSettingsForAllCameras)
{
    struct Case {
        const char* record;
        const char* camera; // 2036 before
        int answer;
        std::vector<std::string> writes;
    } cases[] = {
        {"ON POSI POSI", "OFF POSI NEGA", 1, {"2036=EST1 POSI POSI"}},
        {"EST2 NEGA NEGA", "OFF POSI POSI", 1, {"2036=EST1 NEGA POSI"}},
        // "---" keeps the camera's mode; the EST2 polarity is always POSI.
        {"--- NEGA ---", "SYNC1K POSI NEGA", 1, {"2036=SYNC1K NEGA POSI"}},
        {"PERIOD --- NEGA", "OFF NEGA POSI", 1, {"2036=PERIOD NEGA POSI"}},
        {"OFF POSI", "OFF POSI POSI", 0, {}},
        {"FAST POSI POSI", "OFF POSI POSI", 0, {}},
    };
    for (const Case& c : cases) {
        DazeCamera sim(std::string("2036 ") + c.camera);
        EXPECT_EQ(sim.doc.SetRecEstSetting(c.record), c.answer) << c.record;
        EXPECT_EQ(sim.camera->Writes(), c.writes) << c.record;
    }
    DazeCamera sim;
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.SetRecEstSetting("ON POSI POSI"), 0);
}

TEST(DazeSync, TheEst1InputPolarity)
{
    DazeCamera sim("2036 EST1 POSI POSI");
    EXPECT_EQ(sim.doc.GetEst1PolarityText(), "POSI");
    EXPECT_EQ(sim.doc.SetEst1Polarity(" NEGA "), 1);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{"2036=EST1 NEGA POSI"});
    EXPECT_EQ(sim.doc.GetEst1PolarityText(), "NEGA");
    EXPECT_EQ(sim.doc.SetEst1Polarity("---"), 0) << "only POSI and NEGA";
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetEst1PolarityText(), "---");
}

TEST(DazeSync, OneTriggerInput)
{
    struct Case {
        const char* name;
        int (*set)(CLCamBaseDoc&);
        std::vector<std::string> writes;
    } cases[] = {
        {"input TRIG2", [](CLCamBaseDoc& d) { return d.SetTrigIFInput("TRIG2"); }, {}},
        {"input ANY", [](CLCamBaseDoc& d) { return d.SetTrigIFInput("ANY"); }, {"1066=ANY POSI NEGA"}},
        {"record TRIG2", [](CLCamBaseDoc& d) { return d.SetTrigIF("TRIG2 NEGA NEGA"); }, {"1066=TRIG1 NEGA POSI"}},
    };
    for (const Case& c : cases) {
        DazeCamera sim("1066 TRIG1 POSI NEGA");
        EXPECT_EQ(c.set(sim.doc), 1) << c.name;
        EXPECT_EQ(sim.camera->Writes(), c.writes) << c.name;
    }
}

// The records the family reads show no second polarity: the cameras have
// one EST and one trigger input.
TEST(DazeSync, RecordsReadWithoutTheSecondPolarity)
{
    DazeCamera sim("1066 TRIG1 POSI NEGA");
    CSarnV5Doc& family = sim.doc;
    const CTrigIFParam trigger = family.GetTrigIFParam();
    EXPECT_EQ(trigger.Input(), "TRIG1");
    EXPECT_EQ(trigger.Polarity1(), "POSI");
    EXPECT_EQ(trigger.Polarity2(), "---");
    const CESTParam est = family.GetRecEstSetting();
    EXPECT_EQ(est.Mode(), "OFF");
    EXPECT_EQ(est.Polarity1(), "POSI");
    EXPECT_EQ(est.Polarity2(), "---");
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.GetTrigIfParam().Polarity2(), "---");
    EXPECT_EQ(sim.doc.GetEstParam().Polarity1(), "") << "offline the family's empty record";
}

TEST(DazeOutput, SetterChoicesAndMarks)
{
    struct Case {
        const char* mode;
        int answer;
        std::vector<std::string> writes;
    } cases[] = {
        {"OFF", 1, {}},
        {"SYNC1K", 1, {"8002=SYNC1K"}},
        {"THROUGH", 1, {"8002=THROUGH"}},
        {"ARM", 1, {"8002=ARM"}},
        {"IRIG", 0, {}},
    };
    for (const Case& c : cases) {
        DazeCamera sim;
        EXPECT_EQ(sim.doc.SetEpoSel(c.mode), c.answer) << c.mode;
        EXPECT_EQ(sim.camera->Writes(), c.writes) << c.mode;
    }

    // The applier takes the choice's text.
    DazeCamera sim;
    EXPECT_EQ(sim.doc.ApplySetting(160, "EPO Output"), 1);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{"8002=ON"});
    EXPECT_EQ(sim.doc.GetSettingText(160), "EPO Output");
    EXPECT_EQ(sim.doc.GetSyncMenuMarks().outputCommand, 40130u);

    // Without the ARM output: four choices and no ARM item to check.
    std::vector<std::string> list;
    EXPECT_EQ(sim.doc.GetOptionList(160, list), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"IRIG Output", "Through Output", "1kHz Sync Output", "EPO Output"}));
    sim.camera->SetText(8002, "ARM");
    EXPECT_TRUE(sim.doc.GetSyncMenuMarks().removeArmItem);
    EXPECT_EQ(sim.doc.GetSyncMenuMarks().outputCommand, 0u);

    DazeCamera arm("1092 0200");
    list.clear();
    arm.doc.GetOptionList(160, list);
    EXPECT_EQ(list.back(), "ARM Status Output");
    arm.camera->SetText(8002, "ARM");
    EXPECT_FALSE(arm.doc.GetSyncMenuMarks().removeArmItem);
    EXPECT_EQ(arm.doc.GetSyncMenuMarks().outputCommand, 40135u);
    arm.camera->SetConnected(false);
    EXPECT_EQ(arm.doc.GetEpoSel(), "---");
}

// The loaded popup: the ARM item goes without the ARM output, and only it.
TEST(DazeOutput, ThePopupOffersTheArmItemOnlyWithTheArmOutput)
{
    const auto holds = [](const PopupMenu& menu, uint32_t id) {
        return std::any_of(menu.begin(), menu.end(), [id](const PopupMenuItem& item) { return item.id == id; });
    };
    const PopupMenu loaded = LoadDocContextMenu(kMenuCameraDaze);
    ASSERT_TRUE(holds(loaded, 40135));
    for (const bool arm : {false, true}) {
        DazeCamera sim(arm ? "1092 0200" : "");
        PopupMenu menu = loaded;
        sim.doc.AdjustContextMenu(menu);
        EXPECT_EQ(holds(menu, 40135), arm);
        EXPECT_EQ(menu.size(), loaded.size() - (arm ? 0 : 1));
        EXPECT_TRUE(holds(menu, 40131)) << "the other outputs stay";
    }
}

// The loaded popup checks the synchronisation and the output in use and
// clears any other mark of theirs.
TEST(DazeOutput, ThePopupChecksTheSyncAndOutputInUse)
{
    const std::vector<uint32_t> marked = {40121, 40123, 40124, 40125, 40126, 40127, 40128, 40129, 40130, 40131, 40135};
    struct Case {
        const char* extra;
        std::vector<uint32_t> checked;
    } cases[] = {
        {"", {40121, 40128}},
        {"1078 EXT\n1085 ON\n8002 SYNC1K", {40124, 40129}},
        {"2036 PERIOD POSI POSI\n8002 ON", {40127, 40130}},
        {"2036 EST2 POSI POSI\n8002 THROUGH", {40131}}, // no mode of the pair
        {"1092 0200\n8002 ARM", {40121, 40135}},
        {"8002 ARM", {40121}}, // an ARM text without the ARM output
        {"8002 XYZ", {40121}},
    };
    for (const Case& c : cases) {
        DazeCamera sim(c.extra);
        PopupMenu menu = LoadDocContextMenu(kMenuCameraDaze);
        for (PopupMenuItem& item : menu)
            item.checked = std::find(marked.begin(), marked.end(), item.id) != marked.end();
        sim.doc.AdjustContextMenu(menu);
        std::vector<uint32_t> checked;
        for (const PopupMenuItem& item : menu)
            if (item.checked)
                checked.push_back(item.id);
        EXPECT_EQ(checked, c.checked) << c.extra;
    }
}

TEST(DazeGTrigger, FieldsAndTheirLimits)
{
    struct Case {
        const char* name;
        int (*set)(CLCamBaseDoc&);
        int answer;
        std::vector<std::string> writes;
    } cases[] = {
        {"switch", [](CLCamBaseDoc& d) { return d.SetGtrigSel("ON"); }, 1, {"8000=ON 100 200"}},
        {"same switch", [](CLCamBaseDoc& d) { return d.SetGtrigSel("OFF"); }, 1, {}},
        {"bad switch", [](CLCamBaseDoc& d) { return d.SetGtrigSel("---"); }, 0, {}},
        {"delay", [](CLCamBaseDoc& d) { return d.SetGtrigDelay("65535"); }, 1, {"8000=OFF 65535 200"}},
        {"delay too long", [](CLCamBaseDoc& d) { return d.SetGtrigDelay("70000"); }, 1, {}},
        {"level", [](CLCamBaseDoc& d) { return d.SetGtrigLevel("4095"); }, 1, {"8000=OFF 100 4095"}},
        {"level too high", [](CLCamBaseDoc& d) { return d.SetGtrigLevel("5000"); }, 0, {}},
        {"negative level", [](CLCamBaseDoc& d) { return d.SetGtrigLevel("-1"); }, 0, {}},
        {"all three", [](CLCamBaseDoc& d) { return d.SetGTrigger("ON", 5, 6); }, 1, {"8000=ON 5 6"}},
        {"only the valid ones", [](CLCamBaseDoc& d) { return d.SetGTrigger("---", 7, 4096); }, 1, {"8000=OFF 7 200"}},
        {"none valid", [](CLCamBaseDoc& d) { return d.SetGTrigger("---", -1, 4096); }, 0, {}},
        {"nothing changes", [](CLCamBaseDoc& d) { return d.SetGTrigger("OFF", 100, 200); }, 1, {}},
    };
    for (const Case& c : cases) {
        DazeCamera sim("8003 16\n8000 OFF 100 200");
        EXPECT_EQ(c.set(sim.doc), c.answer) << c.name;
        EXPECT_EQ(sim.camera->Writes(), c.writes) << c.name;
    }

    DazeCamera sim("8003 16\n8000 ON 300 400");
    EXPECT_EQ(sim.doc.GetCamParam8000Text(), "ON");
    EXPECT_EQ(sim.doc.GetCamParam8000A(), 300);
    EXPECT_EQ(sim.doc.GetCamParam8000B(), 400);
    // An unreadable text has neither switch nor delay, so a new switch
    // alone makes no valid text: nothing is written (an empty text would
    // clear the camera's trigger).
    sim.camera->SetText(8000, "broken");
    EXPECT_EQ(sim.doc.GetCamParam8000Text(), "---");
    EXPECT_EQ(sim.doc.GetCamParam8000A(), -1);
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SetGtrigSel("ON"), 0);
    EXPECT_TRUE(sim.camera->Writes().empty());
}

TEST(DazeGTrigger, NeutralWithoutTheTrigger)
{
    DazeCamera sim("8003 1\n8000 ON 300 400");
    EXPECT_EQ(sim.doc.GetCamParam8000Text(), "---");
    EXPECT_EQ(sim.doc.GetCamParam8000A(), -1);
    EXPECT_EQ(sim.doc.GetCamParam8000B(), -1);
    EXPECT_EQ(sim.doc.SetGtrigSel("OFF"), 0);
    EXPECT_EQ(sim.doc.SetGtrigDelay("5"), 1);
    EXPECT_EQ(sim.doc.SetGtrigLevel("5"), 0);
    EXPECT_EQ(sim.doc.SetGTrigger("OFF", 1, 2), 0);
    EXPECT_TRUE(sim.camera->Writes().empty());
}

TEST(DazeExposureTiming, OnlyStandardAndLegacy2AreWritten)
{
    struct Case {
        const char* text;
        const char* camera; // 2056 before
        int answer;
        std::vector<std::string> writes;
    } cases[] = {
        {"Y4 Compatible", "STANDARD", 1, {"2056=LEGACY2"}},
        {"BZ NATIVE", "LEGACY2", 1, {"2056=STANDARD"}},
        {"LEGACY2", "STANDARD", 1, {"2056=LEGACY2"}},
        {"Y3 Compatible", "STANDARD", 0, {}},
        // The camera's own value is answered 1, even one not written here.
        {"Y3 Compatible", "LEGACY1", 1, {}},
        {"FAST", "STANDARD", 0, {}},
    };
    for (const Case& c : cases) {
        DazeCamera sim(std::string("2056 ") + c.camera);
        EXPECT_EQ(sim.doc.SetExposureTiming(c.text), c.answer) << c.text;
        EXPECT_EQ(sim.camera->Writes(), c.writes) << c.text;
    }
    DazeCamera sim;
    std::vector<std::string> list;
    EXPECT_EQ(sim.doc.GetOptionList(77, list), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"Y4 Compatible", "BZ NATIVE"}));
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.SetExposureTiming("BZ NATIVE"), 0);
}

} // namespace
