// Dialog helpers: values exchanged and checked with the string table's
// messages, Enter and Escape seen first, the dialog's own route to its owner
// and its idle pass, one modeless copy at a time.

#include "platform/app/MessageBoxAnswers.h"
#include "platform/ui/AppBase.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogBase.h"
#include "platform/ui/MainFrameBase.h"
#include "platform/ui/ModelessDialog.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr uint32_t kRateEdit = 1032, kGainEdit = 1033, kAutoBox = 1034, kApply = 2601;
// Any id of the string table serves as the refusal's message.
constexpr uint32_t kBadRate = 61047;

class RateDialog : public ui::DialogBase {
public:
    explicit RateDialog(QWidget* owner = nullptr) : DialogBase(owner)
    {
        for (auto [id, w] : {std::pair<uint32_t, QWidget*>{kRateEdit, rate}, {kGainEdit, gain}, {kAutoBox, autoBox}})
            SetControlId(id, w);
    }
    QLineEdit* rate = new QLineEdit(this);
    QLineEdit* gain = new QLineEdit(this);
    QCheckBox* autoBox = new QCheckBox(this);
    int rateValue = 30;
    double gainValue = 1.5;
    int autoValue = 1;
    std::vector<int> keys;
    bool eatEscape = false;

protected:
    void DoDataExchange(ui::DataExchange& dx) override
    {
        dx.Int(kRateEdit, rateValue, 1, 1000, kBadRate);
        dx.Double(kGainEdit, gainValue, 0.0, 8.0, 2, kBadRate);
        dx.Check(kAutoBox, autoValue);
    }
    bool PreTranslateKey(QKeyEvent* key) override
    {
        keys.push_back(key->key());
        return eatEscape && key->key() == Qt::Key_Escape;
    }
};

TEST(DialogBase, ExchangeLoadsAndRefusesBadValuesWithTheirMessage)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    ui::MessageBoxAnswers answers;
    RateDialog dialog;
    ASSERT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(dialog.rate->text(), "30");
    EXPECT_EQ(dialog.gain->text(), "1.50");
    EXPECT_TRUE(dialog.autoBox->isChecked());

    struct Case {
        const char* name;
        const char* rate;
        const char* gain;
        bool accepted;
    };
    const Case cases[] = {
        {"rate past its range", "1001", "1.0", false},
        {"rate not a number", "3O", "1.0", false},
        {"gain with a comma", "60", "1,5", false},
        {"gain past its range", "60", "9", false},
        {"all good", "60", " 2.25 ", true},
    };
    for (const Case& c : cases) {
        dialog.rate->setText(c.rate);
        dialog.gain->setText(c.gain);
        const size_t boxes = answers.Asked().size();
        EXPECT_EQ(dialog.UpdateData(true), c.accepted) << c.name;
        EXPECT_EQ(answers.Asked().size(), boxes + (c.accepted ? 0 : 1)) << c.name;
        if (!c.accepted) {
            EXPECT_EQ(answers.Asked().back().text, win::LoadStringText(kBadRate)) << c.name;
        }
    }
    EXPECT_EQ(dialog.rateValue, 60);
    EXPECT_EQ(dialog.gainValue, 2.25);
}

TEST(DialogBase, OkStaysOpenOnARefusedValue)
{
    ui::MessageBoxAnswers answers;
    RateDialog dialog;
    dialog.show();
    dialog.rate->setText("0");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(answers.Asked().size(), 1u);
    dialog.rate->setText("25");
    dialog.gain->setText("1");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.rateValue, 25);
}

TEST(DialogBase, EnterAndEscapeAreSeenBeforeTheFocusedControl)
{
    RateDialog dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.rate->setFocus();

    dialog.eatEscape = true;
    QTest::keyClick(dialog.rate, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()); // eaten: no Cancel
    QTest::keyClick(dialog.rate, Qt::Key_A); // other keys pass untouched
    EXPECT_EQ(dialog.rate->text(), "a");
    EXPECT_EQ(dialog.keys, std::vector<int>{Qt::Key_Escape});

    dialog.eatEscape = false;
    QTest::keyClick(dialog.rate, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(DialogBase, ItsRouteEndsAtTheOwnersAndItsIdlePassKeepsButtonsRight)
{
    ui::AppBase app;
    const ui::CommandTable table;
    ui::MainFrameBase frame(app, table, {});
    int applied = 0;
    bool allowed = false;
    frame.MapCommand(kApply, [&] { ++applied; });
    app.MapUpdate(kApply, [&](ui::CommandUpdate& u) { u.Enable(allowed); });

    RateDialog dialog(&frame);
    // The dialog declines Apply while its edit is empty.
    dialog.MapCommandOrDecline(kApply, [&] { return !dialog.rate->text().isEmpty(); });
    QPushButton apply(&dialog);
    dialog.BindCommandButton(&apply, kApply);

    dialog.Router().UpdateIdle();
    EXPECT_FALSE(apply.isEnabled()); // the application's rule, at the end of the road
    allowed = true;
    dialog.Router().UpdateIdle();
    EXPECT_TRUE(apply.isEnabled());
    apply.click();
    EXPECT_EQ(applied, 1); // declined by the dialog, taken by the owner
    dialog.rate->setText("5");
    apply.click();
    EXPECT_EQ(applied, 1); // taken by the dialog itself
}

TEST(ModelessDialog, OneCopyWhichGoesWhenClosed)
{
    QWidget owner;
    ui::ModelessDialog<RateDialog> holder;
    int made = 0;
    auto make = [&] {
        ++made;
        return new RateDialog(&owner);
    };
    RateDialog* first = holder.Show(make);
    EXPECT_EQ(holder.Show(make), first);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(first->isModal());
    holder.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(holder.Get(), nullptr);
    EXPECT_NE(holder.Show(make), nullptr);
    EXPECT_EQ(made, 2);
}

} // namespace
