// The frame-size checks' confirmation box on the offscreen platform.

#include "camparam/ui/QtFszWarningPresenter.h"

#include "controls/ui/CustomMsgDlg.h"
#include "support/ModalAnswer.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace {

struct Seen {
    QString title;
    QString text;
    bool warningIcon = false;
    QStringList buttons;
    QWidget* parent = nullptr;
};

std::vector<QPushButton*> VisibleButtons(CCustomMsgDlg* box)
{
    std::vector<QPushButton*> shown;
    for (QPushButton* b : box->findChildren<QPushButton*>())
        if (b->isVisible())
            shown.push_back(b);
    return shown;
}

// Shows the box; once it is up, `act` presses something on it.
int ShowAndAct(QtFszWarningPresenter& presenter, const FszWarningBox& request,
               const std::function<void(CCustomMsgDlg*)>& act, Seen* seen = nullptr)
{
    return testing_support::AnsweringModal<CCustomMsgDlg>(
        [&] { return presenter.Show(request); }, [&](CCustomMsgDlg* box) {
            if (seen) {
                seen->title = box->windowTitle();
                seen->text = box->MessageEdit()->toPlainText();
                const auto* icon = qobject_cast<const QLabel*>(box->Control(1095));
                seen->warningIcon = icon && icon->isVisible() && !icon->pixmap().isNull();
                seen->parent = box->parentWidget();
                for (const QPushButton* b : VisibleButtons(box))
                    seen->buttons << b->text();
            }
            act(box);
        });
}

std::function<void(CCustomMsgDlg*)> ClickText(const QString& text)
{
    return [text](CCustomMsgDlg* box) {
        for (QPushButton* b : VisibleButtons(box))
            if (b->text() == text) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString();
        box->done(ui::IDCANCEL);
    };
}

std::function<void(CCustomMsgDlg*)> Key(Qt::Key key)
{
    return [key](CCustomMsgDlg* box) { QTest::keyClick(box, key); };
}

const FszWarningBox kBox{"VARIR", "Line one.\r\nLine two.\n", "YES", "NO"};

TEST(QtFszWarningPresenter, ButtonsAndKeysAnswerFirstOrSecond)
{
    QWidget window;
    QtFszWarningPresenter presenter(&window);
    struct Case {
        const char* name;
        std::function<void(CCustomMsgDlg*)> act;
        int expected;
    } cases[] = {
        {"FirstButton", ClickText("YES"), 1},
        {"SecondButton", ClickText("NO"), 2},
        {"EnterPressesTheFirst", Key(Qt::Key_Return), 1},
        {"EscapeIsTheSecond", Key(Qt::Key_Escape), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShowAndAct(presenter, kBox, c.act), c.expected);
    }
}

TEST(QtFszWarningPresenter, WarningBoxWithTheChecksTexts)
{
    QWidget window;
    QtFszWarningPresenter presenter(&window);
    Seen seen;
    ShowAndAct(presenter, {"VARIR", "現在の設定では\r\nできません。", "OK", "ｷｬﾝｾﾙ"}, ClickText("OK"), &seen);
    EXPECT_EQ(seen.title, QStringLiteral("VARIR"));
    EXPECT_EQ(seen.text, QStringLiteral("現在の設定では\nできません。"));
    EXPECT_TRUE(seen.warningIcon);
    EXPECT_EQ(seen.parent, &window);
    seen.buttons.sort();
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")}));

    // Empty texts keep the box's own buttons.
    Seen plain;
    EXPECT_EQ(ShowAndAct(presenter, {"VARIR", "text", "", ""}, Key(Qt::Key_Escape), &plain), 2);
    EXPECT_EQ(plain.buttons.size(), 2);
}

TEST(QtFszWarningPresenter, OffTheUserInterfaceThreadNothingIsShown)
{
    QtFszWarningPresenter presenter;
    int answer = 0;
    std::thread worker([&] { answer = presenter.Show(kBox); });
    worker.join();
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
