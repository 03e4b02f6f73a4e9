// The range-input, comment and multi-exposure dialogs over fake camera
// documents.

#include "controls/BusyOperation.h"
#include "controls/CameraDocPort.h"
#include "controls/ui/CommentDlg.h"
#include "controls/ui/FrameNoEdit.h"
#include "controls/ui/MultiExposureSettingDlg.h"
#include "controls/ui/RangeInputDlg.h"
#include "controls/ui/SpinButtons.h"

#include "MessageLog.h"

#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <map>

namespace {

class FakeCamera : public CameraDocPort {
public:
    std::map<int, std::string> params;
    std::vector<std::pair<int, std::string>> applied;
    bool selected = false;
    bool aeCycle = false;
    std::string phase = "---";
    int segments = 0;
    int refreshes = 0;
    int kind = 18;
    std::string mode = "SINGLE";
    std::string multiParam = "--- ---";
    std::vector<std::string> setCalls;
    MessageLog frame;

    int GetDocType() const override { return kind; }
    std::string GetParamText(int id) const override
    {
        const auto it = params.find(id);
        return it == params.end() ? std::string() : it->second;
    }
    int ApplyParamText(int id, const std::string& text) override
    {
        applied.emplace_back(id, text);
        return 1;
    }
    bool IsSelected() const override { return selected; }
    bool SupportsAECycle() const override { return aeCycle; }
    std::string GetExposurePhaseText() const override { return phase; }
    int GetSegmentCount() const override { return segments; }
    void RefreshSegments() override { ++refreshes; }
    std::string GetMultiExposureMode() const override { return mode; }
    int SetMultiExposureMode(const std::string& m) override
    {
        setCalls.push_back("mode " + m);
        return 1;
    }
    std::string GetMultiExposureParam() const override { return multiParam; }
    int SetMultiExposureParam(const std::string& p) override
    {
        setCalls.push_back("param " + p);
        return 1;
    }
    int NodeNumber() const override { return 3; }
    ui::MessageTarget* ViewFrame() const override { return const_cast<MessageLog*>(&frame); }
};

void ClickSpin(CRangeInputDlg& dlg, bool up, int times = 1)
{
    for (int i = 0; i < times; ++i)
        (up ? dlg.Spin()->UpButton() : dlg.Spin()->DownButton())->click();
}

TEST(RangeInputDlg, OneDocumentStartsFromItsValueAndSpinsWithinTheRange)
{
    FakeCamera cam;
    cam.params[1] = "65534";
    RecSceneDlg dlg({&cam});
    dlg.show();
    EXPECT_EQ(dlg.ValueEdit()->text(), "65534");
    EXPECT_EQ(dlg.windowTitle(), QString::fromStdString(win::LoadStringText(51)));
    EXPECT_EQ(dlg.ControlAs<QLabel>(1014)->text(), "0 - 65535");
    EXPECT_EQ(dlg.ControlAs<QLabel>(1096)->text(), "OnlineSetup(Individual)");
    ClickSpin(dlg, true, 3);
    EXPECT_EQ(dlg.ValueEdit()->text(), "65535");
    ClickSpin(dlg, false);
    EXPECT_EQ(dlg.ValueEdit()->text(), "65534");
}

TEST(RangeInputDlg, SeveralDocumentsSpinFromTheSelectedOnesValue)
{
    FakeCamera a, b;
    a.params[1] = "7";
    b.params[1] = "40";
    b.selected = true;
    RecSceneDlg dlg({&a, &b});
    dlg.show();
    EXPECT_TRUE(dlg.ValueEdit()->text().isEmpty());
    EXPECT_EQ(dlg.ControlAs<QLabel>(1096)->text(), "OnlineSetup(Collective)");
    ClickSpin(dlg, true);
    EXPECT_EQ(dlg.ValueEdit()->text(), "41");
}

TEST(RangeInputDlg, OkHandsTheTrimmedTextToEveryDocument)
{
    FakeCamera a, b;
    DevIdDlg dlg({&a, &b});
    dlg.show();
    dlg.ValueEdit()->setText("  12 ");
    dlg.accept();
    EXPECT_EQ(dlg.result(), ui::IDOK);
    const std::vector<std::pair<int, std::string>> expected{{0, "12"}};
    EXPECT_EQ(a.applied, expected);
    EXPECT_EQ(b.applied, expected);
}

TEST(RangeInputDlg, SegmentEntryChecksItsLeadingDigits)
{
    ui::MessageBoxAnswers boxes;
    FakeCamera a, b;
    a.segments = 4;
    b.segments = 16;
    CurSegmentDlg dlg(29, {&a, &b});
    class Relay : public CameraRelayPort {
    public:
        std::string log;
        void AskFrameCounterForDualRecording() override { log += "ask;"; }
        void AskFrameCounterForEstRecording() override { log += "list;"; }
    } relay;
    dlg.SetRelay(&relay);
    dlg.show();
    EXPECT_EQ(dlg.ControlAs<QLabel>(1014)->text(), "1 - 16");
    dlg.ValueEdit()->setText("abc");
    dlg.accept();
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text,
              win::FormatString(win::LoadStringText(868).c_str(), "1", "16"));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(a.applied.empty());
    EXPECT_TRUE(dlg.ValueEdit()->isEnabled()); // unlocked again
    dlg.ValueEdit()->setText("12abc");
    dlg.accept();
    EXPECT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(dlg.result(), ui::IDOK);
    EXPECT_EQ(relay.log, "ask;list;");
}

TEST(RangeInputDlg, SegmentDialogRefreshesEveryDocumentAfterItCloses)
{
    FakeCamera a;
    CurSegmentDlg dlg(5, {&a});
    QTimer::singleShot(0, &dlg, [&] { dlg.reject(); });
    EXPECT_EQ(dlg.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(a.refreshes, 1);
}

TEST(RangeInputDlg, DialogsWithoutSuitableDocumentsAnswerMinusOneUnshown)
{
    FakeCamera plain;
    RecAECycleDlg ae({&plain});
    EXPECT_EQ(ae.DoModal(), -1);
    EXPECT_FALSE(ae.isVisible());
    RecEXPPHSDlg phase({&plain});
    EXPECT_EQ(phase.DoModal(), -1);

    FakeCamera capable;
    capable.aeCycle = true;
    RecAECycleDlg some({&plain, &capable});
    EXPECT_EQ(some.Docs().size(), 1u);
    some.show();
    EXPECT_EQ(some.ControlAs<QLabel>(1014)->text(), "125 - 999999msec");
}

class CountingCommentEdit : public CCommentEdit {
public:
    int beeps = 0;
    void OnBadInput() override { ++beeps; }
};

TEST(CommentEdit, RefusedCharactersBeepAndChangeNothing)
{
    CountingCommentEdit edit;
    edit.show();
    QTest::keyClicks(&edit, "ab");
    for (const char* bad : {"\"", "'", "\\"})
        QTest::keyClicks(&edit, bad);
    QTest::keyClick(&edit, Qt::Key_A, Qt::NoModifier);
    QKeyEvent kana(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\xE3\x81\x82"));
    QApplication::sendEvent(&edit, &kana);
    EXPECT_EQ(edit.text(), "aba");
    EXPECT_EQ(edit.beeps, 4);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "ab");
}

TEST(CommentEdit, PasteFiltersAndReplacesTheWholeText)
{
    CountingCommentEdit edit;
    edit.setText("xyz");
    QApplication::clipboard()->setText("a'b");
    edit.Paste();
    EXPECT_EQ(edit.text(), "ab");
    QApplication::clipboard()->setText(QString(150, 'q'));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QString(100, 'q'));
    QApplication::clipboard()->setText(QString::fromUtf8("cam\xE3\x81\x82 1"));
    edit.Paste();
    EXPECT_EQ(edit.text(), "cam 1");
}

TEST(CommentDlg, OneDocumentsCommentIsShownAndOkReadsTheEdit)
{
    FakeCamera cam;
    cam.params[30] = "first take";
    CCommentDlg dlg(30, {&cam});
    dlg.show();
    EXPECT_EQ(dlg.Edit()->text(), "first take");
    EXPECT_EQ(dlg.windowTitle(), QString::fromStdString(win::LoadStringText(82)));
    EXPECT_EQ(dlg.ControlAs<QGroupBox>(1010)->title(), dlg.windowTitle());
    EXPECT_EQ(dlg.Control(1144), dlg.Edit());
    EXPECT_TRUE(dlg.LockIds().count(1144));
    EXPECT_EQ(dlg.Edit()->maxLength(), 100);
    dlg.Edit()->setText("second take");
    dlg.accept();
    EXPECT_EQ(dlg.Comment(), "second take");
    EXPECT_EQ(dlg.result(), ui::IDOK);
}

TEST(CommentDlg, SeveralDocumentsStartEmpty)
{
    FakeCamera a, b;
    a.params[30] = "one";
    b.params[30] = "two";
    CCommentDlg dlg(30, {&a, &b});
    dlg.show();
    EXPECT_TRUE(dlg.Edit()->text().isEmpty());
    EXPECT_EQ(dlg.DocTexts(), (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
}

struct MultiFixture {
    FakeCamera cam;
    FakeCamera other;
    std::vector<CameraDocPort*> docs;
    MultiFixture()
    {
        cam.mode = "MULTI";
        cam.multiParam = "4 2500";
        other.kind = 9;
        docs = {&cam, &other};
    }
};

TEST(MultiExposureDlg, ReadsTheKind18DocumentAndTakesTheList)
{
    MultiFixture f;
    CMultiExposureSettingDlg2 dlg(0, f.docs);
    EXPECT_TRUE(f.docs.empty());
    dlg.show();
    EXPECT_TRUE(dlg.ControlAs<QRadioButton>(1448)->isChecked());
    EXPECT_EQ(dlg.ControlAs<QLineEdit>(1450)->text(), "4");
    EXPECT_EQ(dlg.ControlAs<QLineEdit>(1449)->text(), "2500");
    EXPECT_TRUE(dlg.ControlAs<QLineEdit>(1450)->isEnabled());
    dlg.ControlAs<QRadioButton>(1447)->click();
    EXPECT_FALSE(dlg.ControlAs<QLineEdit>(1450)->isEnabled());
    EXPECT_FALSE(dlg.ControlAs<QLineEdit>(1449)->isEnabled());
}

TEST(MultiExposureDlg, SingleSetsTheModeAndNotifiesWithoutReadingNumbers)
{
    MultiFixture f;
    CMultiExposureSettingDlg2 dlg(0, f.docs);
    dlg.show();
    dlg.ControlAs<QRadioButton>(1447)->click();
    dlg.ControlAs<QLineEdit>(1450)->setText("99");
    dlg.accept();
    EXPECT_EQ(dlg.result(), ui::IDOK);
    EXPECT_EQ(f.cam.setCalls, (std::vector<std::string>{"mode SINGLE"}));
    ASSERT_EQ(f.cam.frame.sent.size(), 1u);
    EXPECT_EQ(f.cam.frame.sent[0].msg, 0x8004u);
    EXPECT_EQ(f.cam.frame.sent[0].wParam, 3u);
    EXPECT_EQ(f.cam.frame.sent[0].lParam, 2054);
    EXPECT_TRUE(f.other.setCalls.empty());
}

TEST(MultiExposureDlg, OutOfRangeEntriesShowTheirLimitsFrequencyFirst)
{
    ui::MessageBoxAnswers boxes;
    MultiFixture f;
    CMultiExposureSettingDlg2 dlg(0, f.docs);
    dlg.show();
    dlg.ControlAs<QLineEdit>(1450)->setText("17");
    dlg.ControlAs<QLineEdit>(1449)->setText("499");
    dlg.accept();
    dlg.ControlAs<QLineEdit>(1450)->setText("16");
    dlg.accept();
    ASSERT_EQ(boxes.Asked().size(), 2u);
    EXPECT_EQ(boxes.Asked()[0].text, "Repetition Frequency\nInput Error. [ 1 to 16 ] ");
    EXPECT_EQ(boxes.Asked()[1].text, "Interval\nInput Error. [ 500 to 9990000 ] ");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(f.cam.setCalls.empty());
}

TEST(MultiExposureDlg, MultiWritesParametersThenModeAndNotifies)
{
    MultiFixture f;
    CMultiExposureSettingDlg2 dlg(0, f.docs);
    dlg.show();
    dlg.ControlAs<QLineEdit>(1450)->setText("8");
    dlg.ControlAs<QLineEdit>(1449)->setText("9990000");
    dlg.accept();
    EXPECT_EQ(f.cam.setCalls, (std::vector<std::string>{"param 8 9990000", "mode MULTI"}));
    ASSERT_EQ(f.cam.frame.sent.size(), 1u);
    EXPECT_EQ(f.cam.frame.sent[0].lParam, 2055);
    EXPECT_EQ(dlg.Frequency(), 8);
}

TEST(MultiExposureDlg, SpinStepsTheFrequencyWithinOneToSixteen)
{
    MultiFixture f;
    f.cam.multiParam = "16 500";
    CMultiExposureSettingDlg2 dlg(0, f.docs);
    dlg.show();
    auto* spin = dlg.ControlAs<CSpinButtons>(1130);
    spin->UpButton()->click();
    EXPECT_EQ(dlg.ControlAs<QLineEdit>(1450)->text(), "16");
    spin->DownButton()->click();
    EXPECT_EQ(dlg.ControlAs<QLineEdit>(1450)->text(), "15");
}

} // namespace
