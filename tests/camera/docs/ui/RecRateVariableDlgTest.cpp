// The variable frame rate dialog on a simulated BZ8 camera: it opens with
// the camera's values, Enter in an edit recomputes without closing, the
// arrows step, OFF and ON enable the fields, and OK writes the ratio and
// frames, the mode through the frame's state machine, and tells the frame.

#include "camera/docs/CBZ8Doc.h"
#include "camera/docs/CameraFrameMessages.h"
#include "camera/docs/SimulatedV5Camera.h"
#include "camera/docs/ui/CRecRateVariableDlg.h"
#include "camparam/FszWarningPresenter.h"
#include "controls/ui/SpinButtons.h"
#include "platform/app/MessageTarget.h"
#include "platform/app/MessageBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// 1000 pps, 8000 memory frames, trigger at 0, ratio 10 with 2000 frames.
const char* const kCamera = "2502 1000\n2512 8000\n2081 0\n2078 10 2000\n2079 OFF\n";

class FrameWindow : public ui::MessageTarget {
public:
    bool PostMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool PostMessage(uint32_t, uintptr_t, intptr_t, std::unique_ptr<ui::MessagePayload>) override { return true; }
    bool SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        sent.emplace_back(msg, static_cast<int>(wParam), lParam);
        return true;
    }
    bool IsAlive() const override { return true; }
    std::vector<std::tuple<uint32_t, int, intptr_t>> sent;
};

struct Bz8Camera : camdoctest::SimulatedCameraOf<CBZ8Doc> {
    Bz8Camera() : SimulatedCameraOf(kCamera)
    {
        doc.SetFrameTarget(frame);
        doc.SetStateRouter([this](int32_t id, const std::string& text) {
            routed.emplace_back(id, text);
            return 1;
        });
    }
    std::shared_ptr<FrameWindow> frame = std::make_shared<FrameWindow>();
    std::vector<std::pair<int32_t, std::string>> routed;
};

QString Text(const CRecRateVariableDlg& dlg, uint32_t id) { return dlg.ControlAs<QLineEdit>(id)->text(); }

TEST(RecRateVariableDlg, OpensWithTheCameraValues)
{
    Bz8Camera sim;
    CRecRateVariableDlg dlg(sim.doc, true, 0);
    dlg.show();
    EXPECT_EQ(Text(dlg, 1765), "10");
    EXPECT_EQ(Text(dlg, 2015), "1000");
    EXPECT_EQ(Text(dlg, 2016), "100");
    EXPECT_EQ(Text(dlg, 1766), "2000");
    EXPECT_EQ(Text(dlg, 1878), "+002000.0000");
    EXPECT_EQ(Text(dlg, 2014), "25.000000");
    EXPECT_EQ(Text(dlg, 1333), "7999");
    EXPECT_EQ(dlg.ControlAs<QSlider>(2021)->maximum(), 7999);
    EXPECT_EQ(dlg.ControlAs<QSlider>(2021)->value(), 2000);
}

TEST(RecRateVariableDlg, EnterInAnEditRecomputesAndKeepsTheDialogOpen)
{
    Bz8Camera sim;
    CRecRateVariableDlg dlg(sim.doc, true, 0);
    dlg.show();
    auto* time = dlg.ControlAs<QLineEdit>(1878);
    time->setFocus();
    time->setText(QStringLiteral("1000.6"));
    QTest::keyClick(time, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_EQ(Text(dlg, 1766), "1001");
    EXPECT_EQ(Text(dlg, 1878), "+001001.0000");
    EXPECT_EQ(Text(dlg, 2014), "12.512500");
    EXPECT_EQ(dlg.ControlAs<QSlider>(2021)->value(), 1001);

    // Leaving the ratio edit clamps it.
    auto* ratio = dlg.ControlAs<QLineEdit>(1765);
    ratio->setText(QStringLiteral("1"));
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(ratio, &leave);
    EXPECT_EQ(Text(dlg, 1765), "2");
    EXPECT_EQ(Text(dlg, 2016), "500");

    // The frames arrows step from what the edit holds.
    emit dlg.ControlAs<CSpinButtons>(2013)->deltaPos(-1);
    EXPECT_EQ(Text(dlg, 1766), "1002");
}

TEST(RecRateVariableDlg, OffDisablesTheFieldsAndOnEnablesThem)
{
    Bz8Camera sim;
    CRecRateVariableDlg dlg(sim.doc, false, 0);
    dlg.show();
    for (const uint32_t id : {1765u, 2012u, 2021u, 1766u, 2013u, 1878u, 1158u, 2014u, 1160u})
        EXPECT_FALSE(dlg.Control(id)->isEnabled()) << id;
    dlg.ControlAs<QRadioButton>(2132)->click();
    EXPECT_TRUE(dlg.IsVariableOn());
    for (const uint32_t id : {1765u, 2012u, 2021u, 1766u, 2013u, 1878u, 1158u, 2014u, 1160u})
        EXPECT_TRUE(dlg.Control(id)->isEnabled()) << id;
}

TEST(RecRateVariableDlg, OkWritesTheRateAndTellsTheFrame)
{
    Bz8Camera sim;
    CRecRateVariableDlg dlg(sim.doc, true, 0);
    dlg.show();
    auto* frames = dlg.ControlAs<QLineEdit>(1766);
    frames->setFocus();
    frames->setText(QStringLiteral("3000"));
    QTest::keyClick(frames, Qt::Key_Return);
    sim.camera->ClearLog();
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetRatioText(), "10");
    EXPECT_EQ(dlg.GetFramesText(), "3000");
    EXPECT_EQ(sim.camera->Writes(), (std::vector<std::string>{"2078=10 3000"}));
    EXPECT_EQ(sim.routed, (std::vector<std::pair<int32_t, std::string>>{{2079, "ON"}}));
    ASSERT_EQ(sim.frame->sent.size(), 1u);
    EXPECT_EQ(sim.frame->sent[0], std::make_tuple(camframe::kMsgParamChanged, 1, intptr_t{2079}));
}

TEST(RecRateVariableDlg, OkWithOffWritesOnlyTheMode)
{
    Bz8Camera sim;
    sim.camera->SetText(2079, "ON");
    CRecRateVariableDlg dlg(sim.doc, false, 0);
    dlg.show();
    sim.camera->ClearLog();
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(sim.camera->Writes().empty());
    EXPECT_EQ(sim.routed, (std::vector<std::pair<int32_t, std::string>>{{2079, "OFF"}}));
    EXPECT_EQ(sim.frame->sent.size(), 1u);
}

TEST(RecRateVariableDlg, CancelWritesNothing)
{
    Bz8Camera sim;
    CRecRateVariableDlg dlg(sim.doc, true, 0);
    dlg.show();
    sim.camera->ClearLog();
    // The texts the owner stores stay through a cancel: the edits are
    // taken only on OK.
    dlg.SetRatioText(QStringLiteral("7"));
    dlg.SetFramesText(QStringLiteral("70"));
    dlg.ControlAs<QLineEdit>(1766)->setText(QStringLiteral("3000"));
    dlg.reject();
    EXPECT_EQ(dlg.result(), ui::IDCANCEL);
    EXPECT_EQ(dlg.GetRatioText(), "7");
    EXPECT_EQ(dlg.GetFramesText(), "70");
    EXPECT_TRUE(sim.camera->Writes().empty());
    EXPECT_TRUE(sim.routed.empty());
    EXPECT_TRUE(sim.frame->sent.empty());
}

} // namespace
