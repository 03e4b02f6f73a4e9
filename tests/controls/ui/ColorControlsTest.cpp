#include "controls/ColorPalette.h"
#include "controls/ui/ColorBtn.h"
#include "controls/ui/ColorButton.h"
#include "controls/ui/ColorStatic.h"
#include "overlay/ColorRef.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>

namespace {

// A colour button whose popup answers with a fixed choice.
class ChoosingColorBtn : public CColorBtn {
public:
    using CColorBtn::CColorBtn;
    int choice = -1;
    int changed = 0;

protected:
    bool RunPalette(int& selected) override
    {
        selected = choice;
        return choice >= 0;
    }
    void OnColorChanged() override { ++changed; }
};

class ChoosingSelBtn : public ColorSelBtn {
public:
    using ColorSelBtn::ColorSelBtn;
    bool accept = true;
    win::COLORREF answer = 0x123456;

protected:
    bool ChooseColor(win::COLORREF& color) override
    {
        if (accept)
            color = answer;
        return accept;
    }
};

QImage Render(QWidget& w)
{
    QImage image(w.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    w.render(&image);
    return image;
}

TEST(ColorBtn, ChoosingTheLastColourGivesWhiteAndTellsTheParent)
{
    QWidget parent;
    auto* b = new ChoosingColorBtn(&parent);
    b->SetColor(0x000080);
    EXPECT_EQ(b->text(), "128");
    b->m_nNotifyMsg = 0x8123;
    QSignalSpy notify(b, &CColorBtn::Notify);
    b->choice = kPaletteCount - 1;
    b->click();
    EXPECT_EQ(b->GetColor(), 0xFFFFFFu);
    EXPECT_EQ(b->text(), "16777215");
    EXPECT_EQ(b->changed, 1);
    ASSERT_EQ(notify.count(), 1);
    EXPECT_EQ(notify.at(0).at(0).toUInt(), 0x8123u);
    EXPECT_EQ(notify.at(0).at(2).toLongLong(), 0xFFFFFF);

    b->choice = -1; // the popup closed without a choice
    b->SetColor(0x00FF00);
    b->click();
    EXPECT_EQ(b->GetColor(), 0x00FF00u);
    EXPECT_EQ(notify.count(), 1);
}

TEST(ColorBtn, WithoutAMessageNumberNothingIsReported)
{
    QWidget parent;
    auto* b = new ChoosingColorBtn(&parent);
    QSignalSpy notify(b, &CColorBtn::Notify);
    b->choice = 3;
    b->click();
    EXPECT_EQ(b->GetColor(), 0x008080u);
    EXPECT_EQ(notify.count(), 0);
}

TEST(ColorBtn, PaletteButtonsChooseTheirIndex)
{
    CColorBtn owner;
    owner.resize(60, 22);
    owner.show();
    CColorBtnDlg dlg(&owner);
    dlg.show();
    QPushButton* last = dlg.PaletteButton(kPaletteCount - 1);
    ASSERT_NE(last, nullptr);
    QTest::mouseClick(last, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_nSelected, kPaletteCount - 1);
    QPushButton* other = dlg.findChild<QPushButton*>(QString::number(kPaletteOtherId));
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->isVisible());
    EXPECT_FALSE(other->isEnabled());
}

TEST(ColorBtn, AClickOnThePopupChoosesTheColour)
{
    QWidget parent;
    auto* b = new CColorBtn(&parent);
    parent.show();
    b->m_nNotifyMsg = 1;
    QSignalSpy notify(b, &CColorBtn::Notify);
    // The popup runs its own loop; the click comes from inside it.
    QTimer::singleShot(0, [] {
        auto* popup = qobject_cast<CColorBtnDlg*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        QTest::mouseClick(popup->PaletteButton(13), Qt::LeftButton);
    });
    b->click();
    EXPECT_EQ(b->GetColor(), 0x0000FFu);
    EXPECT_EQ(b->text(), "255");
    EXPECT_EQ(notify.count(), 1);
}

TEST(ColorBtn, AClickOutsideThePopupClosesItWithoutAChoice)
{
    QWidget parent;
    parent.resize(300, 300);
    auto* b = new CColorBtn(&parent);
    parent.show();
    b->SetColor(0x00FF00);
    b->m_nNotifyMsg = 1;
    QSignalSpy notify(b, &CColorBtn::Notify);
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
        QWidget* open = QApplication::activePopupWidget();
        ASSERT_NE(open, nullptr);
        // The popup holds the mouse, so the press reaches it outside its area.
        QTest::mousePress(open, Qt::LeftButton, Qt::NoModifier, QPoint(-10, open->height() + 10));
        if (QWidget* popup = QApplication::activePopupWidget()) {
            stillOpen = true;
            popup->close(); // keeps a failing test from hanging
        }
    });
    b->click();
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(b->GetColor(), 0x00FF00u);
    EXPECT_EQ(notify.count(), 0);
}

TEST(ColorBtn, EscapeClosesThePopupWithoutAChoice)
{
    CColorBtn owner;
    owner.show();
    CColorBtnDlg dlg(&owner);
    dlg.show();
    QTest::keyClick(&dlg, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.m_nSelected, -1);
}

TEST(ColorBtn, ADisabledButtonShowsNoSwatch)
{
    CColorBtn b;
    b.resize(60, 24);
    b.SetColor(0x0000FF);
    const QPoint swatch(20, 12);
    EXPECT_EQ(Render(b).pixelColor(swatch), QColor(255, 0, 0));
    b.setEnabled(false);
    EXPECT_NE(Render(b).pixelColor(swatch), QColor(255, 0, 0));
}

TEST(ColorSelBtn, ReportsTheDialogsColourWithItsParameter)
{
    QWidget parent;
    auto* b = new ChoosingSelBtn(&parent);
    b->SetNotify(0x8200, 7);
    QSignalSpy notify(b, &ColorSelBtn::Notify);
    b->click();
    EXPECT_EQ(b->GetColor(), 0x123456u);
    ASSERT_EQ(notify.count(), 1);
    EXPECT_EQ(notify.at(0).at(1).toULongLong(), 7u);
    b->accept = false;
    b->click();
    EXPECT_EQ(notify.count(), 1);
    b->SetColor(0xABCDEF);
    EXPECT_EQ(b->GetColor(), 0xABCDEFu);
}

TEST(ColorButton, OwnerColoursPaintFaceAndText)
{
    CColorButton b;
    b.resize(80, 30);
    b.m_crFace = 0x00FF00;
    b.setText("X");
    EXPECT_EQ(Render(b).pixelColor(10, 15), QColor(0, 255, 0));
}

TEST(ColorStatic, BackgroundTextColourAndFont)
{
    CColorStatic s;
    s.resize(100, 30);
    s.SetBackColor(0xFF0000);
    s.SetTextColor(0x00FFFF);
    s.SetFont(20, 700, 1);
    EXPECT_EQ(s.font().pixelSize(), 20);
    EXPECT_TRUE(s.font().italic());
    EXPECT_EQ(s.font().weight(), QFont::Bold);
    EXPECT_EQ(Render(s).pixelColor(1, 1), QColorOf(0xFF0000));
}

} // namespace
