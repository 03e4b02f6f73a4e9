// The combo list: in-place editing reported once per edit, check boxes and
// double-clicks handed to the parent.

#include "NoticeLog.h"

#include "controls/ui/ComboListCtrl.h"
#include "controls/ui/InPlaceCombo.h"
#include "controls/ui/InPlaceEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

class RecordingComboList : public CComboListCtrl {
public:
    int OnFirstRowCheckChange(bool newState) override
    {
        checks.push_back({0, newState});
        return 1;
    }
    int OnRowCheckChange(int row, bool newState) override
    {
        checks.push_back({row, newState});
        return 1;
    }
    std::vector<std::pair<int, bool>> checks;
};

class ComboList : public testing::Test {
public:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&list);
        layout->addWidget(&other);
        window.resize(500, 400);
        list.InsertColumn(0, "Name", ListCtrl::kFormatLeft, 100);
        list.InsertColumn(1, "Value", ListCtrl::kFormatLeft, 100);
        list.InsertColumn(2, "Choice", ListCtrl::kFormatLeft, 100);
        list.InsertColumn(3, "Notify", ListCtrl::kFormatLeft, 100);
        list.InitList();
        list.SetDlgCtrlID(1500);
        for (int r = 1; r <= 5; ++r) {
            list.SetCellText(r, 0, QString("row%1").arg(r));
            list.SetCellText(r, 1, QString::number(r * 10));
            list.SetCellText(r, 2, "b");
        }
        list.SetEditColumn(1, false, true);
        list.SetComboColumn(2, false, true);
        list.SetNotifyColumn(3, false, true);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QPoint CellPoint(int row, int column) const { return list.GetCellRect(row, column).center(); }
    void Click(int row, int column) { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, CellPoint(row, column)); }
    CInPlaceEdit* Edit() const { return list.findChild<CInPlaceEdit*>(); }
    CInPlaceCombo* Combo() const { return list.findChild<CInPlaceCombo*>(); }

    QWidget window;
    RecordingComboList list;
    QWidget other;
    NoticeLog log{list};
};

TEST_F(ComboList, FirstRowIsTickedAndEmpty)
{
    ASSERT_EQ(list.GetItemCount(), 6);
    EXPECT_TRUE(list.GetCheck(0));
    EXPECT_EQ(list.GetItemText(0, 1), "");
    EXPECT_FALSE(list.GetCheck(1));
}

TEST_F(ComboList, EachEndOfEditIsReportedOnce)
{
    struct Case {
        const char* name;
        std::function<void(ComboList&)> end;
        QString expected;
    };
    const Case cases[] = {
        {"Enter", [](ComboList& t) { QTest::keyClick(t.Edit(), Qt::Key_Return); }, "207"},
        {"Escape", [](ComboList& t) { QTest::keyClick(t.Edit(), Qt::Key_Escape); }, "20"},
        {"FocusElsewhere", [](ComboList& t) { t.other.setFocus(Qt::MouseFocusReason); }, "207"},
        {"ClickOtherRow", [](ComboList& t) { t.Click(4, 0); }, "207"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.SetItemText(2, 1, "20");
        log.notices.clear();
        Click(2, 1);
        ASSERT_NE(Edit(), nullptr);
        ASSERT_TRUE(Edit()->IsOpen());
        EXPECT_EQ(Edit()->selectedText(), "20");
        QTest::keyClick(Edit(), Qt::Key_End);
        QTest::keyClick(Edit(), Qt::Key_7);
        c.end(*this);
        QApplication::processEvents();
        const auto ended = log.Of(controls::kComboEditEnded);
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0].controlId, 1500);
        EXPECT_EQ(ended[0].row, 2);
        EXPECT_EQ(ended[0].column, 1);
        EXPECT_EQ(ended[0].text, c.expected.toStdString());
        EXPECT_EQ(list.GetItemText(2, 1), c.expected);
        EXPECT_FALSE(Edit()->isVisible());
    }
}

TEST_F(ComboList, ScrollingEndsTheEditFirstAndTheTipFollowsTheText)
{
    list.SetColumnWidth(3, 600);
    Click(2, 1);
    ASSERT_TRUE(Edit()->IsOpen());
    QTest::keyClick(Edit(), Qt::Key_End);
    QTest::keyClick(Edit(), Qt::Key_5);
    list.horizontalScrollBar()->setValue(40);
    QApplication::processEvents();
    EXPECT_FALSE(Edit()->IsOpen());
    ASSERT_EQ(log.Of(controls::kComboEditEnded).size(), 1u);
    EXPECT_EQ(list.GetItemText(2, 1), "205");
    EXPECT_EQ(list.TipTextAt(CellPoint(2, 1)), "205");
}

TEST_F(ComboList, LongFirstRowTextIsKeptWhole)
{
    CComboListCtrl other;
    other.InsertColumn(0, "A", ListCtrl::kFormatLeft, 50);
    other.InsertColumn(1, "B", ListCtrl::kFormatLeft, 50);
    const QString text(300, 'w');
    other.AddFirstRow(text, false);
    EXPECT_EQ(other.GetItemText(0, 0), text);
    EXPECT_FALSE(other.GetCheck(0));
}

TEST_F(ComboList, CharacterFilterDropsLettersAndBadPastes)
{
    list.SetAllowedEditChars("0123456789");
    Click(3, 1);
    ASSERT_NE(Edit(), nullptr);
    QTest::keyClick(Edit(), Qt::Key_End);
    QTest::keyClicks(Edit(), "4x");
    EXPECT_EQ(Edit()->text(), "304");
    QApplication::clipboard()->setText("12a");
    QTest::keySequence(Edit(), QKeySequence::Paste);
    EXPECT_EQ(Edit()->text(), "304");
    QApplication::clipboard()->setText("123");
    QTest::keySequence(Edit(), QKeySequence::Paste);
    EXPECT_EQ(Edit()->text(), "304123");
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    EXPECT_EQ(Edit()->text(), "30412");
    QTest::keyClick(Edit(), Qt::Key_Home);
    QTest::keyClick(Edit(), Qt::Key_Delete);
    EXPECT_EQ(Edit()->text(), "0412");
    QInputMethodEvent composed;
    composed.setCommitString("5\u3042");
    QApplication::sendEvent(Edit(), &composed);
    EXPECT_EQ(Edit()->text(), "0412");
    composed.setCommitString("9");
    QApplication::sendEvent(Edit(), &composed);
    EXPECT_EQ(Edit()->text(), "90412");
    QTest::keyClick(Edit(), Qt::Key_Return);
    EXPECT_EQ(list.GetItemText(3, 1), "90412");
}

TEST_F(ComboList, WithoutFilterPasteWorksLikeTyping)
{
    Click(3, 1);
    ASSERT_NE(Edit(), nullptr);
    QTest::keyClick(Edit(), Qt::Key_End);
    QApplication::clipboard()->setText("ab");
    QTest::keySequence(Edit(), QKeySequence::Paste);
    QTest::keyClicks(Edit(), "c");
    EXPECT_EQ(Edit()->text(), "30abc");
}

TEST_F(ComboList, ComboEntriesComeFromTheParentAndChoiceEndsTheEdit)
{
    log.answer = [](controls::ListNotice& n) {
        if (n.message == controls::kComboFillEntries)
            n.entries = {"a", "b", "c"};
    };
    Click(0, 2); // row 0 of a combo column without its flag
    EXPECT_TRUE(log.Of(controls::kComboFillEntries).empty());

    Click(4, 2);
    const auto fill = log.Of(controls::kComboFillEntries);
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_EQ(fill[0].column, 2);
    ASSERT_NE(Combo(), nullptr);
    EXPECT_EQ(Combo()->count(), 3);
    EXPECT_EQ(Combo()->currentText(), "b");

    Combo()->showPopup();
    Combo()->setCurrentIndex(2);
    Combo()->hidePopup();
    QApplication::processEvents();
    const auto ended = log.Of(controls::kComboEditEnded);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].text, "c");
    EXPECT_EQ(list.GetItemText(4, 2), "c");

    log.notices.clear();
    Click(5, 2);
    ASSERT_TRUE(Combo()->IsOpen());
    Combo()->setCurrentIndex(0);
    QTest::keyClick(Combo(), Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_EQ(log.Of(controls::kComboEditEnded).size(), 1u);
    EXPECT_EQ(log.Of(controls::kComboEditEnded)[0].text, "b");
}

TEST_F(ComboList, NarrowComboColumnOpensNothing)
{
    list.SetColumnWidth(2, 9);
    Click(4, 2);
    EXPECT_TRUE(Combo() == nullptr || !Combo()->IsOpen());
}

TEST_F(ComboList, CheckBoxClickGoesToTheHookOnly)
{
    const QRect state = list.GetStateRect(3);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, state.center());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetStateRect(0).center());
    EXPECT_EQ(list.checks, (std::vector<std::pair<int, bool>>{{3, true}, {0, false}}));
    EXPECT_FALSE(list.GetCheck(3));
    EXPECT_TRUE(list.GetCheck(0));
    EXPECT_FALSE(list.IsRowSelected(3));
}

TEST_F(ComboList, DoubleClickOnNotifyColumnIsPostedAlsoForRowZero)
{
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, CellPoint(0, 3));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, CellPoint(2, 1));
    EXPECT_TRUE(log.Of(controls::kComboNotifyDblClk).empty()); // posted, not yet delivered
    QApplication::processEvents();
    const auto posted = log.Of(controls::kComboNotifyDblClk);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].row, 0);
    EXPECT_EQ(posted[0].column, 3);
}

TEST_F(ComboList, ClickBelowLastRowDoesNothing)
{
    list.SetRowSelected(2, true);
    const QRect last = list.GetItemRect(5);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 20));
    EXPECT_TRUE(list.IsRowSelected(2));
    EXPECT_TRUE(log.notices.empty());
}

} // namespace
