// The parameter controls of the camera panel and the parameter bar: what a
// combo offers and whether it can be used, by camera state and list.

#include "CameraFrameFixture.h"

#include "platform/app/MessageBoxAnswers.h"
#include "support/CaseName.h"

#include <QAbstractButton>

#include <functional>

namespace {

using namespace camframe;
using camframetest::CameraFrame;
using camframetest::ScriptedCameraDoc;
using List = std::vector<std::string>;

const List kGains{"0dB", "6dB", "12dB"};
const List kTriggers{"START", "CENTER", "BURST", "Linear", "END"};

struct ComboCase {
    const char* name;
    const char* status;
    int control;
    std::function<void(ScriptedCameraDoc&, camframetest::RecordingBar&, CDevCtrlChildFrame&)> setUp;
    List entries;
    bool enabled;
    const char* current;
};

class Combos : public CameraFrame, public testing::WithParamInterface<ComboCase> {};

TEST_P(Combos, OfferWhatTheCameraAllows)
{
    Open(GetParam().status);
    GetParam().setUp(*doc, *bar, *frame);
    QComboBox* combo = Combo(GetParam().control);
    ASSERT_NE(combo, nullptr);
    combo->setEnabled(!GetParam().enabled);
    frame->RefreshParamControl(GetParam().control);
    EXPECT_EQ(Entries(combo), GetParam().entries);
    EXPECT_EQ(combo->isEnabled(), GetParam().enabled);
    EXPECT_EQ(combo->currentText().toStdString(), GetParam().current);
}

INSTANTIATE_TEST_SUITE_P(
    CameraStates, Combos,
    testing::Values(
        ComboCase{"live choices", "VIEW", 1360,
                  [](auto& d, auto&, auto&) {
                      d.lists[10] = kGains;
                      d.texts[10] = "6dB";
                  },
                  kGains, true, "6dB"},
        ComboCase{"no choices show a disabled placeholder", "VIEW", 1360, [](auto&, auto&, auto&) {}, {"---"}, false,
                  "---"},
        ComboCase{"one choice is no choice", "VIEW", 1360,
                  [](auto& d, auto&, auto&) {
                      d.lists[10] = {"6dB"};
                      d.texts[10] = "6dB";
                  },
                  {"6dB"}, false, "6dB"},
        ComboCase{"the live value alone while armed", "ARM", 1360,
                  [](auto& d, auto&, auto&) {
                      d.lists[19] = kGains;
                      d.texts[10] = "12dB";
                  },
                  {"12dB"}, false, "12dB"},
        ComboCase{"the live value alone while recording", "REC", 1369,
                  [](auto& d, auto& b, auto&) {
                      b.common[19] = kGains;
                      d.texts[10] = "12dB";
                  },
                  {"12dB"}, false, "12dB"},
        ComboCase{"the live value alone while paused", "PAUSE", 1353,
                  [](auto& d, auto&, auto&) {
                      d.lists[3] = {"500fps", "1000fps"};
                      d.texts[2] = "500fps";
                  },
                  {"500fps"}, false, "500fps"},
        ComboCase{"recorded choices with play data", "READY", 1360,
                  [](auto& d, auto&, auto& f) {
                      f.SetNoPlayDataFlag(0);
                      d.lists[19] = kGains;
                      d.texts[19] = "0dB";
                  },
                  kGains, true, "0dB"},
        ComboCase{"recorded choices without play data", "READY", 1360,
                  [](auto& d, auto&, auto&) {
                      d.lists[19] = kGains;
                      d.texts[19] = "0dB";
                  },
                  kGains, false, "0dB"},
        ComboCase{"frame rate outside live view", "READY", 1353,
                  [](auto& d, auto&, auto&) {
                      d.lists[3] = {"500fps", "1000fps"};
                      d.texts[3] = "500fps";
                  },
                  {"500fps", "1000fps"}, false, "500fps"},
        ComboCase{"the bar's trigger list drops burst and linear", "VIEW", 1364,
                  [](auto& d, auto& b, auto&) {
                      b.common[15] = kTriggers;
                      d.texts[15] = "CENTER";
                  },
                  {"START", "CENTER", "END"}, true, "CENTER"},
        ComboCase{"the panel's trigger list keeps them", "VIEW", 1355,
                  [](auto& d, auto&, auto&) {
                      d.lists[15] = kTriggers;
                      d.texts[15] = "BURST";
                  },
                  kTriggers, true, "BURST"},
        ComboCase{"the bar's lock disables a good choice", "VIEW", 1367,
                  [](auto& d, auto& b, auto&) {
                      b.common[8] = {"AUTO", "5000K"};
                      d.texts[8] = "AUTO";
                      b.locked = true;
                  },
                  {"AUTO", "5000K"}, false, "AUTO"},
        ComboCase{"a disconnected camera selects nothing", "VIEW", 1360,
                  [](auto& d, auto&, auto&) {
                      d.connected = false;
                      d.lists[10] = kGains;
                      d.texts[10] = "6dB";
                  },
                  kGains, false, "0dB"},
        ComboCase{"a KT camera offers no recorded choices", "PLAY", 1358,
                  [](auto& d, auto&, auto&) {
                      d.TableEntry().DevType = "kt5";
                      d.lists[17] = {"AUTO", "5000K"};
                      d.texts[17] = "5000K";
                  },
                  {"5000K"}, false, "5000K"}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST_F(CameraFrame, WaitLeavesTheContentsAndDisablesTheSetting)
{
    Open("VIEW");
    doc->lists[6] = {"1/1000", "1/2000"};
    doc->texts[6] = "1/2000";
    frame->RefreshParamControl(1356);
    ASSERT_TRUE(Combo(1356)->isEnabled());
    doc->SetStatusText("WAIT");
    frame->RefreshParamControl(1356);
    EXPECT_EQ(Entries(Combo(1356)), (List{"1/1000", "1/2000"}));
    EXPECT_FALSE(Combo(1356)->isEnabled());
    EXPECT_FALSE(Combo(1365)->isEnabled());
    EXPECT_FALSE(frame->GetCameraPanelControl(1374)->isEnabled());
}

TEST_F(CameraFrame, KtBurstTriggerDisablesTheTriggerAndItsPartner)
{
    Open("VIEW");
    doc->TableEntry().DevType = "wk10";
    doc->lists[15] = kTriggers;
    doc->texts[15] = "CENTER";
    bar->common[15] = kTriggers;
    frame->RefreshParamControl(1364);
    ASSERT_TRUE(Combo(1364)->isEnabled());
    doc->texts[15] = "BURST";
    frame->RefreshParamControl(1355);
    EXPECT_FALSE(Combo(1355)->isEnabled());
    EXPECT_FALSE(Combo(1364)->isEnabled());
    EXPECT_FALSE(frame->GetCameraPanelControl(1372)->isEnabled());
    doc->texts[15] = "CENTER";
    frame->RefreshParamControl(1355);
    EXPECT_TRUE(Combo(1355)->isEnabled());
    EXPECT_TRUE(Combo(1364)->isEnabled());
    EXPECT_TRUE(frame->GetCameraPanelControl(1372)->isEnabled());
    EXPECT_EQ(Combo(1364)->currentText(), "CENTER") << "the partner shows the same value";
}

TEST_F(CameraFrame, LowLightOffGoesToEveryCameraAndTheOtherBoxFollows)
{
    Open("VIEW");
    doc->lowLight = "100pps";
    auto* barBox = qobject_cast<QAbstractButton*>(frame->GetParamBarControl(1371));
    auto* panelBox = qobject_cast<QAbstractButton*>(frame->GetCameraPanelControl(1370));
    ASSERT_TRUE(barBox && panelBox);
    barBox->setCheckable(true);
    panelBox->setCheckable(true);
    barBox->setChecked(false);
    panelBox->setChecked(true);
    frame->OnLowLightCheck(1371);
    EXPECT_EQ(log, camframetest::Log{"all 24 OFF"});
    EXPECT_FALSE(panelBox->isChecked());
    EXPECT_FALSE(Combo(1357)->isEnabled());
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

TEST_F(CameraFrame, LowLightWithoutALowLightValueIsRefused)
{
    ui::MessageBoxAnswers answers;
    Open("VIEW");
    doc->TableEntry().Nickname = "cam1";
    auto* box = qobject_cast<QAbstractButton*>(frame->GetCameraPanelControl(1370));
    box->setCheckable(true);
    box->setChecked(true);
    frame->OnLowLightCheck(1370);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_NE(answers.Asked()[0].text.find("cannot use a lowlight."), std::string::npos);
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

TEST_F(CameraFrame, CustomTriggerRefusedRestoresTheTrigger)
{
    Open("VIEW");
    doc->lists[15] = kTriggers;
    doc->texts[15] = "END";
    frame->RefreshParamControl(1355);
    auto* box = qobject_cast<QAbstractButton*>(frame->GetCameraPanelControl(1372));
    box->setCheckable(true);
    box->setChecked(true);
    frame->OnCustomTriggerCheck();
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(Combo(1355)->isEnabled());
    EXPECT_EQ(Combo(1355)->currentText(), "END");
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

TEST_F(CameraFrame, LockControlOpensAndClosesOneLevelEach)
{
    Open("VIEW");
    QWidget* combo = Combo(1355);
    frame->LockControl(true, combo, true);
    frame->LockControl(true, nullptr, true);
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(mainFrame->BusyCount(), 2);
    frame->LockControl(false, combo, true);
    frame->LockControl(false, nullptr, true);
    frame->LockControl(false, nullptr, true);
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_EQ(mainFrame->BusyCount(), 0) << "an unmatched unlock does not go below 0";
    frame->LockControl(true, combo, false);
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

TEST_F(CameraFrame, CommandsOfADisconnectedCameraAreDisabled)
{
    struct Case {
        bool camera;
        bool connected;
        bool passes;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, true, true}, Case{true, false, false}}) {
        cameraDocument = c.camera;
        Open();
        if (doc)
            doc->connected = c.connected;
        ui::CommandUpdate cmd(32957);
        cmd.Enable(true);
        EXPECT_EQ(frame->CanRunCommand(cmd), c.passes);
        EXPECT_EQ(cmd.Enabled().value_or(true), c.passes);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

} // namespace
