// Font-set dialogs, preset and colour combos, the repeating up-down button.

#include "controls/ui/CustomUpDnRegBtn2.h"
#include "controls/ui/FontSetDialog.h"
#include "controls/ui/PresetCombos.h"

#include "MessageLog.h"

#include "platform/ui/StringLanguage.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>

namespace {

TEST(FontSetDialog, OnlyDirectChildrenTakeTheNinePointFont)
{
    CFontSetDialog dlg;
    auto* direct = new QLabel("direct", &dlg);
    auto* holder = new QWidget(&dlg);
    auto* inner = new QLabel("inner", holder);
    QFont own = inner->font();
    own.setPointSize(20);
    inner->setFont(own);
    dlg.show();
    EXPECT_EQ(direct->font().pointSize(), 9);
    EXPECT_EQ(inner->font().pointSize(), 20);
}

TEST(FontSetDialog, JapaneseTextsLeadWithFontconfigsJapaneseFace)
{
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    if (japanese.isEmpty())
        GTEST_SKIP() << "no Japanese face installed";
    const win::WORD before = win::GetStringLanguage();
    win::SetStringLanguage(win::LANG_JAPANESE);
    const QFont font = controls::DialogFont();
    win::SetStringLanguage(before);
    EXPECT_EQ(font.families().front(), japanese.front());
    EXPECT_EQ(font.pointSize(), 9);
}

TEST(FontSetPropertySheet, PagesGiveTheSheetFontToTheirDirectChildren)
{
    auto* page = new CFontSetPropertyPage("General");
    auto* label = new QLabel("x", page);
    CFontSetPropertySheet sheet("Sheet", nullptr, page);
    sheet.AddFontPage(nullptr);
    sheet.show();
    EXPECT_EQ(label->font().pointSize(), 9);
    EXPECT_EQ(sheet.Tabs()->count(), 1);
}

TEST(CstmDrpDwnLstCmb, CurrentTextShowsClosedPresetsShowOpen)
{
    CCstmDrpDwnLstCmb combo;
    combo.SetPresets({"A", "B", "C"});
    combo.SetCurrentText("X");
    EXPECT_EQ(combo.currentText(), "X");
    combo.OnDropDown();
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), -1);
    combo.OnCloseUp();
    EXPECT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.currentText(), "X");
}

TEST(CstmDrpDwnLstCmb, AChoiceStaysAndIsReselectedOnTheNextDropDown)
{
    CCstmDrpDwnLstCmb combo;
    combo.SetPresets({"A", "B", "C"});
    combo.SetCurrentText("X");
    combo.OnDropDown();
    combo.setCurrentIndex(1);
    combo.OnCloseUp();
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentText(), "B");
    combo.OnDropDown();
    EXPECT_EQ(combo.currentIndex(), 1);
}

TEST(CstmDrpDwnLstCmb, SelectTextOfAPresetOrAnUnknownText)
{
    CCstmDrpDwnLstCmb combo;
    combo.SetPresets({"A", "B"});
    combo.SetCurrentText("X");
    combo.SelectText("B");
    EXPECT_EQ(combo.currentText(), "B");
    EXPECT_EQ(combo.CurrentExtraText(), "X");
    combo.SelectText("Y");
    EXPECT_EQ(combo.itemText(0), "Y");
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.CurrentExtraText(), "Y");
}

TEST(CstmDrpDwnCmb, ChosenItemFillsTheEditField)
{
    CCstmDrpDwnCmb combo;
    combo.addItems({"one", "two"});
    combo.setEditText("typed");
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.currentText(), "two");
}

class StripedCombo : public CColorComboBox {
public:
    void GetItemColors(int index, const QString&, win::COLORREF& text, win::COLORREF& bk) override
    {
        text = 0xFFFFFF;
        bk = index == 1 ? 0x0000FF : 0x00FF00; // red, green
    }
};

QImage PaintItem(CColorComboBox& combo, int row, QStyle::State state)
{
    QImage img(60, 20, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    QStyleOptionViewItem option;
    option.rect = img.rect();
    option.state = state;
    option.palette.setColor(QPalette::Highlight, QColor(0, 0, 200));
    combo.itemDelegate()->paint(&p, option, combo.model()->index(row, 0));
    return img;
}

TEST(ColorComboBox, ItemsPaintInTheirOwnColoursOrTheHighlightWhenSelected)
{
    StripedCombo combo;
    combo.addItems({"g", "r"});
    EXPECT_EQ(PaintItem(combo, 1, QStyle::State_None).pixelColor(55, 2), QColor(255, 0, 0));
    EXPECT_EQ(PaintItem(combo, 0, QStyle::State_None).pixelColor(55, 2), QColor(0, 255, 0));
    EXPECT_EQ(PaintItem(combo, 1, QStyle::State_Selected).pixelColor(55, 2), QColor(0, 0, 200));
    CColorComboBox plain;
    plain.addItem("p");
    EXPECT_EQ(PaintItem(plain, 0, QStyle::State_None).pixelColor(55, 2), QColor(255, 255, 255));
}

TEST(CustomUpDnRegBtn2, RepeatsWhileHeldAfterALongPressThenReleases)
{
    MessageLog target;
    CCustomUpDnRegBtn2 button;
    button.SetParams(&target, 500, 100, 0x8200, 3001, 3002);
    button.SetControlId(1201);
    button.resize(40, 20);
    button.show();
    QTest::mousePress(&button, Qt::LeftButton);
    button.OnPressTimer(kPressTimerId);
    EXPECT_TRUE(button.IsRepeatTimerActive());
    EXPECT_EQ(button.RepeatTimerInterval(), 100);
    EXPECT_TRUE(button.TakeRepeated());
    EXPECT_FALSE(button.TakeRepeated());
    button.OnRepeatTimer(CCustomUpDnRegBtn2::kRepeatTimerId);
    button.OnRepeatTimer(CCustomUpDnRegBtn2::kRepeatTimerId);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_FALSE(button.IsRepeatTimerActive());
    const std::vector<LoggedMessage> expected{
        {kCommandMessage, 3001, 0}, {0x8200, 1201, 0}, {0x8200, 1201, 0}, {kCommandMessage, 3002, 0}};
    EXPECT_EQ(target.posted, expected);
}

TEST(CustomUpDnRegBtn2, AShortPressNeitherRepeatsNorPosts)
{
    MessageLog target;
    CCustomUpDnRegBtn2 button(&target);
    button.SetParams(&target, 500, 100, 0x8200, 3001, 3002);
    button.resize(40, 20);
    button.show();
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_FALSE(button.IsRepeatTimerActive());
    EXPECT_TRUE(target.posted.empty());
    EXPECT_EQ(button.GetNotifyWnd(), &target);
}

} // namespace
