#include "common/Range.h"
#include "controls/ui/DecimalCombo.h"
#include "controls/ui/FrameNoEdit.h"
#include "controls/ui/NumericEdits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFocusEvent>
#include <QTest>

namespace {

// Counts beeps instead of sounding them.
template <class Edit>
class Quiet : public Edit {
public:
    using Edit::Edit;
    void Beep() override { ++beeps; }
    int beeps = 0;
};

template <class Edit>
void StartEditing(Edit& edit)
{
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&edit, &in);
}

template <class Edit>
void FinishEditing(Edit& edit)
{
    QTest::keyClick(&edit, Qt::Key_Return);
}

TEST(NumericEdits, RefusedKeysBeepAndChangeNothing)
{
    Quiet<CNumberEdit> edit;
    QTest::keyClicks(&edit, "-12");
    EXPECT_EQ(edit.text(), "-12");
    QTest::keyClick(&edit, '.');
    QTest::keyClick(&edit, 'a');
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, '5'); // before the sign
    EXPECT_EQ(edit.text(), "-12");
    EXPECT_EQ(edit.beeps, 5);
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "-1");
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(edit.text(), "1");
    EXPECT_EQ(edit.beeps, 5);
}

TEST(NumericEdits, PasteFollowsTheKeyRules)
{
    Quiet<CNumberEdit> edit;
    QApplication::clipboard()->setText("12ab");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(edit.beeps, 1);
    QApplication::clipboard()->setText("-15");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "-15");
}

TEST(NumericEdits, WithTheFilterOffEveryKeyGoesThrough)
{
    Quiet<CDecimalEdit> edit(0, 10, 1);
    edit.m_bFilter = win::FALSE;
    QTest::keyClicks(&edit, "abc");
    EXPECT_EQ(edit.text(), "abc");
    double value = 0;
    EXPECT_FALSE(edit.GetValue(value));
}

TEST(NumericEdits, AValueOnItsWayIntoTheRangeMayBeTyped)
{
    Quiet<CDecimalEdit> edit(10, 100, 1);
    StartEditing(edit);
    QTest::keyClicks(&edit, "1");
    EXPECT_EQ(edit.text(), "1"); // below 10, but 15 is yet to come
    QTest::keyClicks(&edit, "5.5");
    FinishEditing(edit);
    EXPECT_EQ(edit.text(), "15.5");
    double value = 0;
    ASSERT_TRUE(edit.GetValue(value));
    EXPECT_DOUBLE_EQ(value, 15.5);
    int whole = 0;
    ASSERT_TRUE(edit.GetValue(whole));
    EXPECT_EQ(whole, 15);
    EXPECT_EQ(edit.beeps, 0);
}

TEST(NumericEdits, AnOutOfRangeValueIsPutBackWhenEditingEnds)
{
    Quiet<CDecimalEdit> edit(10, 100, 0);
    edit.setText("50");
    StartEditing(edit);
    edit.selectAll();
    QTest::keyClicks(&edit, "150");
    EXPECT_TRUE(edit.IsOutOfRange());
    FinishEditing(edit);
    EXPECT_EQ(edit.text(), "50");
    EXPECT_EQ(edit.beeps, 0); // silently
}

TEST(NumericEdits, DefaultDecimalComboTakesBackZeroWhenEditingEnds)
{
    CDecimalCombo combo;
    auto* edit = combo.Edit();
    StartEditing(*edit);
    QTest::keyClicks(edit, "0");
    EXPECT_EQ(edit->text(), "0"); // typing is not interrupted
    FinishEditing(*edit);
    EXPECT_EQ(edit->text(), "");
    QTest::keyClicks(edit, "2.125");
    FinishEditing(*edit);
    EXPECT_EQ(edit->text(), "2.125");
    QTest::keyClicks(edit, "9"); // a fourth decimal
    EXPECT_EQ(edit->text(), "2.125");
    EXPECT_EQ(combo.count(), 0); // Enter added nothing to the list
}

TEST(NumericEdits, UnsignedComboRefusesSigns)
{
    CUDecimalCombo combo(0, 100, 2);
    auto* edit = combo.Edit();
    QTest::keyClicks(edit, "-+7.5");
    EXPECT_EQ(edit->text(), "7.5");
}

TEST(NumericEdits, DecimalCountAndRangeChanges)
{
    CDecimalEdit edit(0, 10, 4);
    edit.setText("3.1415");
    edit.SetDecimals(1);
    EXPECT_EQ(edit.text(), "3.1");
    edit.SetDecimals(4);
    edit.SetDecimals(0);
    EXPECT_EQ(edit.text(), "3");
    edit.setText("20");
    EXPECT_NO_THROW(edit.SetRange(0, -1));
    EXPECT_THROW(edit.SetRange(5, 1), Range<double>::illegal);
    EXPECT_EQ(edit.text(), "20");
    CDecimalCombo combo;
    EXPECT_THROW(combo.SetRange(2, 1), Range<double>::illegal);
}

TEST(NumericEdits, AttachingNeedsAnIdAndADialog)
{
    QDialog dialog;
    QWidget plain;
    CNumberEdit edit;
    edit.m_bFilter = win::FALSE;
    EXPECT_FALSE(edit.AttachDlgItem(0, &dialog));
    EXPECT_TRUE(edit.m_bFilter);
    EXPECT_FALSE(edit.AttachDlgItem(1001, nullptr));
    EXPECT_FALSE(edit.AttachDlgItem(1001, &plain));
    edit.setReadOnly(true);
    EXPECT_TRUE(edit.AttachDlgItem(1001, &dialog));
    EXPECT_TRUE(edit.m_bAttached);
    EXPECT_TRUE(edit.m_bReadOnly);
    edit.setParent(nullptr);
}

TEST(NumericEdits, CreatedDecimalEditsAreAttachedAndLimited)
{
    QDialog dialog;
    CDecimalEdit* decimal = CreateDecimalEdit(&dialog, 1201, -5, 5, 6);
    EXPECT_EQ(decimal->parentWidget(), &dialog);
    EXPECT_TRUE(decimal->m_bAttached);
    EXPECT_EQ(decimal->m_nDecimals, 1);
    EXPECT_EQ(decimal->m_dMin, -5);
    EXPECT_EQ(decimal->m_dMax, 5);
    EXPECT_EQ(decimal->maxLength(), 6);
    CUnsignedDecimalEdit* unsignedEdit = CreateUnsignedDecimalEdit(&dialog, 1202, 0, 100, 8, 3);
    EXPECT_TRUE(unsignedEdit->m_bAttached);
    EXPECT_EQ(unsignedEdit->m_nDecimals, 3);
    EXPECT_EQ(unsignedEdit->maxLength(), 8);
    // A sign is refused by the unsigned one only.
    QTest::keyClick(unsignedEdit, Qt::Key_Minus);
    EXPECT_EQ(unsignedEdit->text(), "");
    QTest::keyClick(decimal, Qt::Key_Minus);
    EXPECT_EQ(decimal->text(), "-");
    EXPECT_THROW(CreateDecimalEdit(&dialog, 1203, 2, 1, 4), Range<double>::illegal);
}

TEST(FrameNoEdit, DashesOnlyWhenAllowed)
{
    Quiet<CFrameNoEdit> edit;
    QTest::keyClicks(&edit, "5-");
    EXPECT_EQ(edit.text(), "5");
    edit.clear();
    edit.m_bAllowDash = win::TRUE;
    QTest::keyClicks(&edit, "----");
    EXPECT_EQ(edit.text(), "---");
    EXPECT_EQ(edit.beeps, 2);
    edit.selectAll();
    QTest::keyClicks(&edit, "12.5.");
    EXPECT_EQ(edit.text(), "12.5");
}

} // namespace
