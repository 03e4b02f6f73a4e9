// Guarded OK and Cancel, the cancel box, the list dialog and the layout
// helpers.

#include "controls/ui/ButtonLockDlg.h"
#include "controls/ui/CancelDlg.h"
#include "controls/ui/DlgLayout.h"
#include "controls/ui/ListDialog.h"

#include "MessageLog.h"

#include "platform/app/MessageBox.h"
#include "platform/ui/OkCancelLayout.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

class GuardedDlg : public CButtonLockDlg {
public:
    explicit GuardedDlg(win::BOOL showCloseBox = win::TRUE) : CButtonLockDlg(500, showCloseBox)
    {
        auto* controls = new QVBoxLayout;
        controls->addWidget(edit);
        const ui::OkCancelButtons b = ui::LayOutWithOkCancel(this, controls, "OK", "Cancel");
        ok = b.ok;
        cancel = b.cancel;
        SetControlId(ui::IDOK, ok);
        SetControlId(ui::IDCANCEL, cancel);
        SetControlId(1317, edit);
        connect(ok, &QPushButton::clicked, this, &GuardedDlg::accept);
        connect(cancel, &QPushButton::clicked, this, &GuardedDlg::reject);
    }

    std::function<win::BOOL()> okBody = [] { return win::TRUE; };
    std::function<win::BOOL()> cancelBody = [] { return win::TRUE; };
    QLineEdit* edit = new QLineEdit(this);
    QPushButton* ok;
    QPushButton* cancel;

protected:
    win::BOOL OnInitDialog() override
    {
        CButtonLockDlg::OnInitDialog();
        AddLockId(1317);
        return win::TRUE;
    }
    win::BOOL OnLockedOK() override { return okBody(); }
    win::BOOL OnLockedCancel() override { return cancelBody(); }
};

TEST(ButtonLockDlg, BodyRunsWithButtonsCloseAndDialogLocked)
{
    GuardedDlg dlg;
    dlg.show();
    EXPECT_EQ(dlg.LockIds(), (std::set<int>{1, 2, 1317}));
    bool okLocked = false, editLocked = false, closeLocked = false, dialogLocked = false;
    dlg.okBody = [&] {
        okLocked = !dlg.ok->isEnabled();
        editLocked = !dlg.edit->isEnabled();
        closeLocked = !dlg.CloseEnabled();
        dialogLocked = !dlg.isEnabled();
        return win::FALSE;
    };
    QTest::mouseClick(dlg.ok, Qt::LeftButton);
    EXPECT_TRUE(okLocked && editLocked && closeLocked && dialogLocked);
    // FALSE keeps the dialog open with everything usable again.
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.ok->isEnabled());
    EXPECT_TRUE(dlg.cancel->isEnabled());
    EXPECT_TRUE(dlg.edit->isEnabled());
    EXPECT_TRUE(dlg.CloseEnabled());
}

TEST(ButtonLockDlg, TrueEndsWithOkOrCancel)
{
    GuardedDlg dlg;
    dlg.show();
    QTest::mouseClick(dlg.ok, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), ui::IDOK);
    EXPECT_FALSE(dlg.isVisible());
    dlg.show();
    QTest::keyClick(dlg.edit, Qt::Key_Escape);
    EXPECT_EQ(dlg.result(), ui::IDCANCEL);
}

TEST(ButtonLockDlg, ControlDisabledOnPurposeStaysDisabledAfterALaterGuard)
{
    GuardedDlg dlg;
    dlg.show();
    dlg.okBody = [] { return win::FALSE; };
    QTest::mouseClick(dlg.ok, Qt::LeftButton);
    EXPECT_TRUE(dlg.edit->isEnabled());
    dlg.edit->setEnabled(false);
    QTest::mouseClick(dlg.ok, Qt::LeftButton);
    EXPECT_FALSE(dlg.edit->isEnabled());
    EXPECT_TRUE(dlg.ok->isEnabled());
}

TEST(ButtonLockDlg, ACloseDuringTheBodyIsRefused)
{
    GuardedDlg dlg;
    dlg.show();
    bool closed = true;
    dlg.okBody = [&] {
        closed = dlg.close();
        return win::FALSE;
    };
    QTest::mouseClick(dlg.ok, Qt::LeftButton);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(dlg.isVisible());
}

TEST(ShowCloseBoxDlg, WithoutCloseBoxKeepsACaptionOnly)
{
    GuardedDlg dlg(win::FALSE);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowTitleHint);
}

TEST(CancelDlg, EnterAndEscapeDoNothingCancelPostsOnceAndDisablesItself)
{
    MessageLog target;
    CCancelDlg dlg(0x8123, &target);
    dlg.Create();
    dlg.ShowFront();
    QTest::keyClick(&dlg, Qt::Key_Return);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(target.posted.empty());
    auto* cancel = dlg.ControlAs<QPushButton>(ui::IDCANCEL);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(target.posted, (std::vector<LoggedMessage>{{0x8123, 0, 0}}));
    EXPECT_TRUE(dlg.m_bCancelled);
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_FALSE(dlg.isVisible());
    dlg.OnCancel();
    EXPECT_EQ(target.posted.size(), 1u);
}

TEST(CancelDlg, NoPostToAGoneWindowOrWithMessageZero)
{
    MessageLog target;
    target.alive = false;
    CCancelDlg gone(0x8123, &target);
    gone.OnCancel();
    CCancelDlg zero(0, &target);
    target.alive = true;
    zero.OnCancel();
    EXPECT_TRUE(target.posted.empty());
}

TEST(CancelDlg, ShowFrontStandsAboveTheOwnerCentreAndLeavesAVisibleBoxAlone)
{
    QWidget owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();
    CCancelDlg dlg(0, nullptr, &owner);
    dlg.setWindowFlags(Qt::Dialog);
    dlg.Create();
    dlg.ShowFront();
    const QRect area = owner.frameGeometry();
    EXPECT_EQ(dlg.y(), area.center().y() - dlg.height() / 2 - dlg.height());
    dlg.move(5, 7);
    dlg.ShowFront();
    EXPECT_EQ(dlg.pos(), QPoint(5, 7));
}

TEST(ListDialog, SingleChoiceKeepsOneItemDespiteTheMultipleSelectionList)
{
    CListDialog dlg;
    dlg.m_items = {"a", "b", "c"};
    dlg.m_strCaption = "Pick";
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Pick");
    QListWidget* list = dlg.List();
    ASSERT_EQ(list->count(), 3);
    for (int row : {0, 2}) {
        list->setCurrentRow(row);
        list->item(row)->setSelected(true);
    }
    EXPECT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(dlg.m_nLastSel, 2);
    dlg.accept();
    std::vector<std::string> chosen{"stale"};
    dlg.GetSelected(chosen);
    EXPECT_EQ(chosen, (std::vector<std::string>{"c"}));
    EXPECT_EQ(dlg.result(), ui::IDOK);
}

TEST(ListDialog, MultipleChoiceReturnsEveryChosenItemInListOrder)
{
    CListDialog dlg;
    dlg.m_bMultiSelect = win::TRUE;
    for (int i = 0; i < 300; ++i)
        dlg.m_items.push_back("item" + std::to_string(i));
    dlg.show();
    dlg.List()->selectAll();
    dlg.accept();
    ASSERT_EQ(dlg.m_selected.size(), 300u); // no cut at 256
    EXPECT_EQ(dlg.m_selected.back(), "item299");
}

TEST(DlgLayout, ControlRectIsItsInsideSizeAtItsCorner)
{
    ui::DialogBase dlg;
    dlg.resize(300, 200);
    auto* frame = new QFrame(&dlg);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    frame->setGeometry(20, 30, 100, 50);
    dlg.SetControlId(77, frame);
    dlg.show();
    EXPECT_EQ(GetCtrlRectInDialog(&dlg, frame), QRect(20, 30, 96, 46));
    EXPECT_EQ(GetCtrlRectInDialog(nullptr, frame), QRect());
    EnableDlgItem(&dlg, 77, win::FALSE);
    EXPECT_FALSE(frame->isEnabled());
    EnableDlgItem(&dlg, 78, win::TRUE); // no such item: nothing
    SetWindowHeight(frame, 80);
    EXPECT_EQ(frame->geometry(), QRect(20, 30, 100, 80));
    SetWindowHeight(nullptr, 10);
}

} // namespace
