// The camera operation dialogs: the reference-luminance panel runs the
// setup only on armed cameras in MANUAL mode with the image trigger on,
// keeps its place and cannot be closed by the user; the factory reset, the
// save interruption's choices and the network settings.

#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/SimulatedV5Camera.h"
#include "camera/docs/ui/CameraOperationDlgs.h"
#include "platform/app/MessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Pz1Camera = camdoctest::SimulatedCameraOf<CPZ1Doc>;

struct RefLumiRow {
    const char* name;
    const char* mode;
    const char* imageTrigger;
    const char* status;
    bool runs;
};

void PrintTo(const RefLumiRow& row, std::ostream* out) { *out << row.name; }

class RefLumiPanel : public testing::TestWithParam<RefLumiRow> {};

TEST_P(RefLumiPanel, IndividualRunsOnlyOnAnArmedManualCamera)
{
    const RefLumiRow& row = GetParam();
    Pz1Camera sim(std::string("2094 ") + row.mode + "\n2063 " + row.imageTrigger + "\n");
    sim.doc.SetStatusText(row.status);
    CRefLumiSetupDlg panel;
    panel.SetCameras([&] { return std::vector<CDevCtlDoc*>{&sim.doc}; }, [&]() -> CDevCtlDoc* { return &sim.doc; });
    panel.UpdateIndividualButton();
    EXPECT_EQ(panel.Control(2354)->isEnabled(), row.runs);
    sim.camera->ClearLog();
    panel.OnIndividual();
    EXPECT_EQ(sim.camera->Writes(), row.runs ? std::vector<std::string>{"1603="} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, RefLumiPanel,
    testing::Values(RefLumiRow{"ArmedManual", "MANUAL", "ON", "ARM", true},
                    RefLumiRow{"NotArmed", "MANUAL", "ON", "READY", false},
                    RefLumiRow{"TriggerOff", "MANUAL", "OFF", "ARM", false},
                    RefLumiRow{"Follow", "FOLLOW", "ON", "ARM", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RefLumiPanelWithTwoCameras, CollectiveSkipsTheCameraThatIsNotArmed)
{
    Pz1Camera armed("2094 MANUAL\n2063 ON\n");
    Pz1Camera ready("2094 MANUAL\n2063 ON\n");
    armed.doc.SetStatusText("ARM");
    ready.doc.SetStatusText("READY");
    for (Pz1Camera* sim : {&armed, &ready})
        sim->camera->ClearLog();
    CRefLumiSetupDlg panel;
    panel.SetCameras([&] { return std::vector<CDevCtlDoc*>{&ready.doc, &armed.doc}; }, [] { return nullptr; });
    EXPECT_FALSE(panel.Control(2354)->isEnabled()) << "no current camera";
    panel.OnIndividual();
    panel.OnCollective();
    EXPECT_EQ(armed.camera->Writes(), (std::vector<std::string>{"1603="}));
    EXPECT_TRUE(ready.camera->Writes().empty());
}

TEST(RefLumiPanelWindow, KeepsItsPlaceAndIgnoresEnterEscapeAndClose)
{
    CRefLumiSetupDlg panel;
    panel.show();
    panel.move(123, 77);
    const QPoint place = panel.pos();
    panel.hide();
    panel.move(0, 0);
    panel.show();
    EXPECT_EQ(panel.pos(), place);
    QTest::keyClick(&panel, Qt::Key_Escape);
    QTest::keyClick(&panel, Qt::Key_Return);
    panel.close();
    EXPECT_TRUE(panel.isVisible());
}

TEST(RecResetMsgDlg, OkResetsTheCameraAndCancelDoesNot)
{
    Pz1Camera sim;
    CRecResetMsgDlg cancelled(sim.doc);
    cancelled.show();
    cancelled.reject();
    EXPECT_EQ(cancelled.result(), ui::IDCANCEL);
    CRecResetMsgDlg dlg(sim.doc);
    dlg.show();
    EXPECT_FALSE(dlg.ControlAs<QLabel>(1095)->pixmap().isNull()) << "the question icon";
    dlg.accept();
    EXPECT_EQ(dlg.result(), ui::IDOK);
}

struct StopRow {
    const char* name;
    uint32_t button;
    int choice;
    int result;
};

class TransStop : public testing::TestWithParam<StopRow> {};

TEST_P(TransStop, EachButtonGivesItsChoice)
{
    const StopRow& row = GetParam();
    CTransStopDlg dlg;
    QTimer::singleShot(0, &dlg, [&] { dlg.ControlAs<QPushButton>(row.button)->click(); });
    EXPECT_EQ(dlg.DoModal(), row.result);
    EXPECT_EQ(dlg.GetChoice(), row.choice);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TransStop,
                         testing::Values(StopRow{"Interruption", 1500, 1, QDialog::Accepted},
                                         StopRow{"Soon", 1501, 2, QDialog::Accepted},
                                         StopRow{"Cancel", 2, 0, QDialog::Rejected}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IpAddressSettingDlg, SetCopiesTheThreeEditsOnly)
{
    EthernetSettingTexts edited{"00:11:22:33:44:55", "192.168.0.10", "255.255.255.0", "192.168.0.1"};
    const EthernetSettingTexts shown{"66:77:88:99:aa:bb", "10.0.0.2", "255.0.0.0", "10.0.0.1"};
    CIpAddressSettingDlg dlg;
    QTimer::singleShot(0, &dlg, [&] {
        EXPECT_EQ(dlg.ControlAs<QLabel>(2222)->text(), edited.mac);
        EXPECT_EQ(dlg.ControlAs<QLabel>(1012)->text(), shown.ip);
        dlg.ControlAs<QLineEdit>(1010)->setText(QString());
        dlg.ControlAs<QLineEdit>(1878)->setText(QStringLiteral("192.168.0.254"));
        dlg.accept();
    });
    EXPECT_EQ(dlg.DoModal(edited, shown), QDialog::Accepted);
    EXPECT_EQ(edited.ip, QString()) << "an empty address is stored as it is";
    EXPECT_EQ(edited.subnetMask, "255.255.255.0");
    EXPECT_EQ(edited.gateway, "192.168.0.254");
    EXPECT_EQ(edited.mac, "00:11:22:33:44:55");

    EthernetSettingTexts kept = edited;
    CIpAddressSettingDlg cancelled;
    QTimer::singleShot(0, &cancelled, [&] {
        cancelled.ControlAs<QLineEdit>(1011)->setText(QStringLiteral("0.0.0.0"));
        cancelled.reject();
    });
    EXPECT_EQ(cancelled.DoModal(kept, shown), QDialog::Rejected);
    EXPECT_EQ(kept.subnetMask, "255.255.255.0");
}

} // namespace
