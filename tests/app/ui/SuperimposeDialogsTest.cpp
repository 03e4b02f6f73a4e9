// The custom superimpose dialogs on their own (what each change writes into
// the settings, when the shown frame is drawn again, what Cancel puts back)
// and through the main window's commands on the running program, with the
// menu pruning of the KT compatibility mode.

#include "RunningProgram.h"

#include "app/ui/SuperimposeDialogs.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using program_test::RunningProgram;

// A settings record, item choice and redraw counter the dialogs work on.
struct Fixture {
    AppSettings::Conversion conversion;
    CSpiParam items;
    int redraws = 0;
    SuperimposeSettingsRef Ref()
    {
        return {conversion, items, [this] { ++redraws; }};
    }
};

template <class W>
W* Control(QWidget& dialog, int id)
{
    W* widget = dialog.findChild<W*>(QString::number(id));
    EXPECT_NE(widget, nullptr) << id;
    return widget;
}

CSpiParam WithItemsOff(std::initializer_list<int> off)
{
    CSpiParam param;
    const int zero = 0;
    for (int i : off)
        param.SetItem(i, &zero);
    return param;
}

TEST(SpiCustomDlg, FillingAppliesNothingAndEachCheckAppliesAtOnce)
{
    Fixture f;
    CSpiParam edited = WithItemsOff({2, 7});
    CSpiCustomDlg dialog(edited, f.Ref());
    QListWidget* list = Control<QListWidget>(dialog, 1947);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(list->item(0)->text(), "ID");
    EXPECT_EQ(list->item(9)->text(), "CameraType");
    EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(3)->checkState(), Qt::Checked);
    EXPECT_EQ(f.redraws, 0);
    EXPECT_EQ(f.items, CSpiParam()) << "opening applies nothing";

    // A selection change is no check change.
    list->setCurrentRow(4);
    EXPECT_EQ(f.redraws, 0);

    list->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.redraws, 1);
    EXPECT_EQ(f.items, WithItemsOff({0, 2, 7}));
    EXPECT_EQ(edited, WithItemsOff({0, 2, 7}));
    list->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(f.items, WithItemsOff({0, 7}));
    EXPECT_EQ(f.redraws, 2);
}

TEST(SpiCustomDlg, CancelPutsBackWhatWasInForceAtConstruction)
{
    Fixture f;
    f.conversion.siUseSiCustomFont = 1;
    f.conversion.siCustomFont.faceName = "Courier";
    CSpiParam edited = WithItemsOff({5});
    CSpiCustomDlg dialog(edited, f.Ref());
    QListWidget* list = Control<QListWidget>(dialog, 1947);
    list->item(1)->setCheckState(Qt::Unchecked);
    list->item(5)->setCheckState(Qt::Checked);
    list->item(9)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.redraws, 3);
    dialog.reject();
    EXPECT_EQ(f.items, WithItemsOff({5}));
    EXPECT_EQ(f.redraws, 4) << "Cancel draws once more";
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.CustomFontChoice(), 1);
    EXPECT_EQ(dialog.CustomFont().faceName, "Courier");
}

TEST(SpiCustomDlg, OkWithoutClicksKeepsTheValues)
{
    Fixture f;
    CSpiParam edited = WithItemsOff({3});
    CSpiCustomDlg dialog(edited, f.Ref());
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(edited, WithItemsOff({3}));
    EXPECT_EQ(f.redraws, 0);
}

TEST(SpiItemDetailDlg, ListFromTheSettingsAndAChoiceWrittenByApply)
{
    Fixture f;
    f.conversion.siUseSiCustomFont = 5; // normalised to 1 while open
    f.conversion.siFontSize = 105;
    CSpiParam edited;
    SpiItemDetailDlg dialog(edited, f.Ref());
    EXPECT_EQ(f.conversion.siUseSiCustomFont, 1);
    SpiItemList* list = Control<SpiItemList>(dialog, 2465);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemCount(), 13);
    EXPECT_EQ(list->GetItemText(1, 0), "Top");
    EXPECT_EQ(list->GetItemText(1, 1), "ID");
    EXPECT_EQ(Control<QLabel>(dialog, 2467)->text(), "10.5");
    EXPECT_FALSE(Control<QCheckBox>(dialog, 2500)->isChecked()) << "custom font on: not compatible";
    EXPECT_TRUE(Control<QRadioButton>(dialog, 2470)->isChecked()) << "SI_ITEM_ALIGN_LEFT 0";

    QComboBox* combo = dialog.OpenChoice(1);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), "ID");
    EXPECT_EQ(combo->count(), 12);
    combo->setCurrentIndex(combo->findText(QStringLiteral("Comment")));
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(list->GetItemText(1, 1), "Comment");
    EXPECT_EQ(f.redraws, 0) << "a choice waits for the next apply";

    Control<QPushButton>(dialog, 2468)->click();
    EXPECT_EQ(f.redraws, 1);
    EXPECT_EQ(f.conversion.siLayout, "T: Comment Scene Trigger TriggerTime Frame, B: Nickname CID RecRate Shutter Type");
    EXPECT_EQ(f.conversion.siLayoutList.substr(0, 22), "T: ---, T: Comment, T:");
    EXPECT_EQ(f.items.GetItem(CSpiParam::kId), 0);
    EXPECT_EQ(f.items.GetItem(CSpiParam::kScene), 1);
    EXPECT_EQ(edited, f.items);
}

// Choices reported while one drop-down is open: back at the item it opened
// on, the rows are as they were when it opened, each with its own item.
TEST(SpiItemDetailDlg, BackToTheStartingItemRestoresTheRows)
{
    Fixture f;
    f.conversion.siLayoutList = "T: ID, T: Scene, B: Speed";
    CSpiParam edited;
    SpiItemDetailDlg dialog(edited, f.Ref());
    SpiItemList* list = Control<SpiItemList>(dialog, 2465);
    ASSERT_EQ(list->GetItemCount(), 3);
    ASSERT_NE(dialog.OpenChoice(0), nullptr);
    struct Step {
        const char* choice;
        const char* row0;
        const char* row1;
    };
    for (const Step& s : {Step{"Frame", "Frame", "Scene"}, Step{"Frame", "Frame", "Scene"},
                          Step{"CID", "CID", "Scene"}, Step{"ID", "ID", "Scene"}}) {
        dialog.SetItemChoice(0, s.choice);
        EXPECT_EQ(list->GetItemText(0, 1), s.row0) << s.choice;
        EXPECT_EQ(list->GetItemText(1, 1), s.row1) << s.choice;
        EXPECT_EQ(dialog.Rows()[0].item, s.row0) << s.choice;
    }
    EXPECT_EQ(dialog.Rows(), (std::vector<SpiLayoutRow>{{"Top", "ID"}, {"Top", "Scene"}, {"Bottom", "Speed"}}));
}

TEST(SpiItemDetailDlg, EscapeKeepsTheRowsAndAnOddItemIsOffered)
{
    Fixture f;
    f.conversion.siLayoutList = "T: ID, T: Scene, B: Speed";
    CSpiParam edited;
    SpiItemDetailDlg dialog(edited, f.Ref());
    SpiItemList* list = Control<SpiItemList>(dialog, 2465);
    ASSERT_EQ(list->GetItemCount(), 3);

    QComboBox* combo = dialog.OpenChoice(0);
    combo->setCurrentIndex(combo->findText(QStringLiteral("Frame")));
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(list->GetItemText(0, 1), "Frame");
    // Escape ends with the item the row started with; the other row of the
    // same location keeps its own item.
    combo = dialog.OpenChoice(0);
    EXPECT_EQ(combo->currentText(), "Frame");
    combo->setCurrentIndex(combo->findText(QStringLiteral("CID")));
    QTest::keyClick(combo, Qt::Key_Escape);
    EXPECT_EQ(list->GetItemText(0, 1), "Frame");
    EXPECT_EQ(list->GetItemText(1, 1), "Scene");

    combo = dialog.OpenChoice(2);
    EXPECT_EQ(combo->count(), 13) << "the row's own item is added";
    EXPECT_EQ(combo->currentText(), "Speed");
    QTest::keyClick(combo, Qt::Key_Escape);
    EXPECT_EQ(dialog.OpenChoice(3), nullptr);
    dialog.Apply();
    EXPECT_EQ(f.conversion.siLayout, "T: Frame Scene");
    EXPECT_EQ(f.conversion.siLayoutList, "T: Frame, T: Scene, B: Speed");
    EXPECT_EQ(f.items.GetItem(CSpiParam::kId), 0);
    EXPECT_EQ(f.items.GetItem(CSpiParam::kFrame), 1);
}

TEST(SpiItemDetailDlg, ClickOnTheLocationOpensTheRowsDropDown)
{
    Fixture f;
    CSpiParam edited;
    SpiItemDetailDlg dialog(edited, f.Ref());
    dialog.resize(500, 400);
    dialog.show();
    SpiItemList* list = Control<SpiItemList>(dialog, 2465);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->GetCellRect(2, 0).center());
    auto* combo = list->findChild<QComboBox*>(QStringLiteral("55556"));
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isVisible());
    EXPECT_EQ(combo->currentText(), "Scene");
    EXPECT_EQ(combo->geometry().top(), list->GetCellRect(2, 1).top() - 1);
    combo->setCurrentIndex(combo->findText(QStringLiteral("---")));
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_FALSE(combo->isVisible());
    EXPECT_EQ(list->GetItemText(2, 1), "---");
}

TEST(SpiItemDetailDlg, StyleChangesApplyAtOnceAndCancelRestoresThem)
{
    Fixture f;
    f.conversion.siUseSiCustomFont = 1;
    f.conversion.siItemAlignLeft = 0;
    f.conversion.siItemAlignDistributed = 1;
    const AppSettings::Conversion before = f.conversion;
    CSpiParam edited = WithItemsOff({4});
    {
        SpiItemDetailDlg dialog(edited, f.Ref());
        Control<QCheckBox>(dialog, 2500)->click(); // Compatible: the custom font goes off
        EXPECT_EQ(f.conversion.siUseSiCustomFont, 0);
        Control<QRadioButton>(dialog, 2469)->click();
        EXPECT_EQ(f.conversion.siItemAlignLeft, 1);
        Control<QCheckBox>(dialog, 2471)->click();
        EXPECT_EQ(f.conversion.siItemAlignDistributed, 0);
        EXPECT_EQ(f.redraws, 3);
        // The default rows show every item: the applies turned item 4 on.
        EXPECT_EQ(f.items.GetItem(4), 1);
        // A group without known items is left out of the written layout.
        EXPECT_EQ(f.conversion.siLayout, "T: ID Scene Trigger TriggerTime Frame, B: Nickname CID RecRate Shutter Type");
        dialog.reject();
    }
    EXPECT_EQ(f.redraws, 4);
    EXPECT_EQ(f.items, WithItemsOff({4}));
    EXPECT_EQ(f.conversion.siUseSiCustomFont, 1);
    EXPECT_EQ(f.conversion.siItemAlignLeft, 0);
    EXPECT_EQ(f.conversion.siItemAlignDistributed, 1);
    EXPECT_EQ(f.conversion.siLayout, before.siLayout) << "the default text with its empty groups is back";
    EXPECT_EQ(f.conversion.siLayoutList, before.siLayoutList);
}

TEST(SpiTimeCustomDlg, UnitAndDigitsWrittenAtOnceAndPutBackByCancel)
{
    Fixture f;
    f.conversion.siFrameType = 4;
    f.conversion.spiFtimeUnit = 6;
    f.conversion.spiFtimeDigits = 12;
    CSpiTimeCustomDlg dialog(4, 6, 12, f.Ref());
    EXPECT_TRUE(Control<QRadioButton>(dialog, 2456)->isChecked()) << "6 shows as seconds";
    EXPECT_FALSE(Control<QCheckBox>(dialog, 2459)->isChecked());
    QComboBox* digits = Control<QComboBox>(dialog, 2460);
    EXPECT_EQ(digits->currentIndex(), -1) << "12 is no entry";

    Control<QCheckBox>(dialog, 2459)->click();
    EXPECT_EQ(f.conversion.spiFtimeUnit, 1);
    Control<QRadioButton>(dialog, 2458)->click();
    EXPECT_EQ(f.conversion.spiFtimeUnit, 5);
    emit digits->activated(3);
    EXPECT_EQ(f.conversion.spiFtimeDigits, 3);
    EXPECT_EQ(f.redraws, 3);

    f.conversion.siFrameType = 1;
    dialog.reject();
    EXPECT_EQ(f.conversion.siFrameType, 4);
    EXPECT_EQ(f.conversion.spiFtimeUnit, 6);
    EXPECT_EQ(f.conversion.spiFtimeDigits, 12);
    EXPECT_EQ(f.redraws, 4);
}

TEST(SpiTimeCustomDlg, DisplayUnitKeepsTheUnitOfTheSetting)
{
    Fixture f;
    CSpiTimeCustomDlg dialog(4, 2, 3, f.Ref());
    EXPECT_TRUE(Control<QRadioButton>(dialog, 2457)->isChecked());
    EXPECT_EQ(Control<QComboBox>(dialog, 2460)->currentText(), "3");
    Control<QCheckBox>(dialog, 2459)->click();
    EXPECT_EQ(f.conversion.spiFtimeUnit, 3);
}

// Runs `act` on the modal dialog a command opens, then the command returns.
template <class Dialog>
bool CommandWithDialog(RunningProgram& program, uint32_t id, const std::function<void(Dialog&)>& act)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (auto* typed = dynamic_cast<Dialog*>(dialog)) {
            seen = true;
            act(*typed);
        } else if (dialog) {
            dialog->reject();
        }
    });
    EXPECT_TRUE(program.Command(id)) << id;
    return seen;
}

TEST(SuperimposeCommands, CustomSelectionSetsTheTypeOnlyWithOk)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program("[CONVERSION]\nSI_TYPE=1\nSI_CUSTOM_DLG=0\nSI_FONT_COLOR=255\n[SPI_CUSTOM]\nSI_SCENE=0\n");
    ASSERT_TRUE(program.Started());
    AppSettings::Conversion& c = program.Settings().conversion;
    EXPECT_EQ(program.App().SpiCustom().GetItem(CSpiParam::kScene), 0) << "read at start";
    EXPECT_TRUE(program.MainFrame().Router().Query(32905).Enabled().value_or(false));

    EXPECT_TRUE(CommandWithDialog<CSpiCustomDlg>(program, 32905, [&](CSpiCustomDlg& dialog) {
        EXPECT_EQ(c.siType, 3) << "custom while the dialog is open";
        dialog.List()->item(0)->setCheckState(Qt::Unchecked);
        dialog.reject();
    }));
    EXPECT_EQ(c.siType, 1);
    EXPECT_EQ(program.App().SpiCustom().GetItem(CSpiParam::kId), 1) << "Cancel put the items back";
    EXPECT_EQ(c.siFontColor, 255u);

    EXPECT_TRUE(CommandWithDialog<CSpiCustomDlg>(program, 32905, [](CSpiCustomDlg& dialog) {
        dialog.List()->item(0)->setCheckState(Qt::Unchecked);
        dialog.accept();
    }));
    EXPECT_EQ(c.siType, 3);
    EXPECT_EQ(program.MainFrame().Router().Query(32905).Check().value_or(-1), 1);
    EXPECT_EQ(program.App().SpiCustom().GetItem(CSpiParam::kId), 0);
    EXPECT_EQ(program.App().SpiCustom().GetItem(CSpiParam::kScene), 0);
    EXPECT_EQ(c.siFontColor, 0xFFFFFFu) << "the selection's texts are white";
}

TEST(SuperimposeCommands, DetailDialogByDefaultAndCustomTimeKeptOnlyWithOk)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program("[CONVERSION]\nSI_FRAME_TYPE=3\nSPI_FTIME_UNIT=0\n");
    ASSERT_TRUE(program.Started());
    AppSettings::Conversion& c = program.Settings().conversion;

    EXPECT_TRUE(CommandWithDialog<SpiItemDetailDlg>(program, 32905, [](SpiItemDetailDlg& dialog) { dialog.accept(); }));
    EXPECT_EQ(c.siType, 3);

    EXPECT_TRUE(program.MainFrame().Router().Query(32911).Enabled().value_or(false));
    EXPECT_TRUE(CommandWithDialog<CSpiTimeCustomDlg>(program, 32911, [&](CSpiTimeCustomDlg& dialog) {
        EXPECT_EQ(c.siFrameType, 4);
        dialog.findChild<QRadioButton*>(QStringLiteral("2457"))->click();
        dialog.reject();
    }));
    EXPECT_EQ(c.siFrameType, 3);
    EXPECT_EQ(c.spiFtimeUnit, 0);

    EXPECT_TRUE(CommandWithDialog<CSpiTimeCustomDlg>(program, 32911, [](CSpiTimeCustomDlg& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("2457"))->click();
        dialog.accept();
    }));
    EXPECT_EQ(c.siFrameType, 4);
    EXPECT_EQ(c.spiFtimeUnit, 2);
    EXPECT_EQ(program.MainFrame().Router().Query(32911).Check().value_or(-1), 1);
}

// Whether the item with that id shows in the menu once it is prepared.
bool ShownIn(CMainFrame& frame, QMenu* menu, uint32_t id)
{
    frame.Router().UpdateMenu(menu);
    for (QAction* a : menu->actions())
        if (ui::CommandRouter::CommandId(a) == id)
            return a->isVisible();
    ADD_FAILURE() << id << " is not in the menu";
    return false;
}

QMenu* SubMenuHolding(QMenu* menu, uint32_t id)
{
    for (QAction* a : menu->actions()) {
        if (ui::CommandRouter::CommandId(a) == id)
            return menu;
        if (a->menu())
            if (QMenu* inner = SubMenuHolding(a->menu(), id))
                return inner;
    }
    return nullptr;
}

TEST(MenuPruning, CompatibilityModeTakesTheIrigItemsAwayElseTheConnectionKinds)
{
    for (const int compati : {1, 2}) {
        ui::MessageBoxAnswers boxes;
        RunningProgram program("[PROGRAM]\nKT_GUI_COMPATI=" + std::to_string(compati) + "\n");
        ASSERT_TRUE(program.Started());
        CMainFrame& frame = program.MainFrame();
        const QList<QMenu*> menus = frame.ShownMenus();
        ASSERT_GE(menus.size(), 5);
        const bool on = compati == 1;
        EXPECT_EQ(ShownIn(frame, menus[1], 33065), !on) << compati;
        QMenu* avi = SubMenuHolding(menus[2], 33064);
        ASSERT_NE(avi, nullptr);
        EXPECT_EQ(ShownIn(frame, avi, 33064), !on) << compati;
        for (uint32_t id : {32873u, 32874u, 32875u})
            EXPECT_EQ(ShownIn(frame, menus[4], id), on) << compati << " " << id;
        EXPECT_TRUE(ShownIn(frame, menus[4], 32776));
    }
}

} // namespace
