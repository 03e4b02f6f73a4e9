#include "platform/app/MessageBox.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/ui/QtMessageBoxPresenter.h"

#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using namespace ui;

TEST(MessageBox, ButtonSetsAndDefaultAnswers)
{
    struct Case {
        uint32_t type;
        std::vector<int> buttons;
        int defaultAnswer;
    } cases[] = {
        {MB_OK, {IDOK}, IDOK},
        {MB_OK | MB_ICONERROR, {IDOK}, IDOK},
        {MB_OKCANCEL, {IDOK, IDCANCEL}, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, {IDYES, IDNO}, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, {IDYES, IDNO}, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_ICONWARNING | MB_TASKMODAL, {IDABORT, IDRETRY, IDIGNORE}, IDABORT},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDRETRY},
        // A default past the last button falls back to the first.
        {MB_OK | MB_DEFBUTTON3, {IDOK}, IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(MessageBoxButtons(c.type), c.buttons);
        EXPECT_EQ(MessageBoxDefaultAnswer(c.type), c.defaultAnswer);
    }
}

TEST(MessageBox, WithoutPresenterTheDefaultButtonAnswers)
{
    MessageBoxPresenter* previous = SetMessageBoxPresenter(nullptr);
    EXPECT_EQ(MessageBox("Close?", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(MessageBox("Done"), IDOK);
    SetMessageBoxPresenter(previous);
}

TEST(MessageBox, TestHookAnswersInOrderRecordsAndRestoresThePrevious)
{
    MessageBoxAnswers outer;
    {
        MessageBoxAnswers answers{IDNO, IDCANCEL};
        EXPECT_EQ(MessageBox("first", MB_YESNO), IDNO);
        EXPECT_EQ(MessageBox("second", MB_YESNOCANCEL, "Caption"), IDCANCEL);
        // Out of queued answers: the default button.
        EXPECT_EQ(MessageBox("third", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
        ASSERT_EQ(answers.Asked().size(), 3u);
        EXPECT_EQ(answers.Asked()[1].text, "second");
        EXPECT_EQ(answers.Asked()[1].caption, "Caption");
        EXPECT_EQ(answers.Asked()[1].type, MB_YESNOCANCEL);
    }
    MessageBox("after");
    ASSERT_EQ(outer.Asked().size(), 1u);
    EXPECT_EQ(outer.Asked()[0].text, "after");
}

TEST(MessageBox, StringIdShowsTheTextOfTheCurrentLanguage)
{
    MessageBoxAnswers answers;
    const win::WORD before = win::GetStringLanguage();
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    MessageBox(143);
    win::SetStringLanguage(win::LANG_JAPANESE);
    MessageBox(143, MB_OK | MB_ICONWARNING);
    win::SetStringLanguage(before);
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[0].text, "The specified folder did not exist or the file could not be opened because "
                                       "there is no file in the specified folder.");
    std::string japanese;
    ASSERT_TRUE(win::LoadStringText(win::LANG_JAPANESE, 143, japanese));
    EXPECT_EQ(answers.Asked()[1].text, japanese);
    EXPECT_NE(answers.Asked()[1].text, answers.Asked()[0].text);
    EXPECT_EQ(answers.Asked()[1].type, MB_OK | MB_ICONWARNING);
}

// Drives the real dialog: once it is up, `act` presses something on it.
int ShowAndAct(const MessageBoxRequest& request, std::function<void(QMessageBox*)> act, QMessageBox::Icon* icon = nullptr,
               QString* title = nullptr)
{
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        if (icon)
            *icon = box->icon();
        if (title)
            *title = box->windowTitle();
        act(box);
    });
    poll.start();
    QtMessageBoxPresenter presenter;
    return presenter.Show(request);
}

std::function<void(QMessageBox*)> Click(QMessageBox::StandardButton button)
{
    return [button](QMessageBox* box) {
        ASSERT_NE(box->button(button), nullptr);
        box->button(button)->click();
    };
}

std::function<void(QMessageBox*)> Key(Qt::Key key)
{
    return [key](QMessageBox* box) { QTest::keyClick(box, key); };
}

TEST(QtMessageBoxPresenter, ButtonsKeysAndIconsMapToTheResults)
{
    struct Case {
        uint32_t type;
        std::function<void(QMessageBox*)> act;
        int expected;
        QMessageBox::Icon icon;
    } cases[] = {
        {MB_OK | MB_ICONERROR, Key(Qt::Key_Return), IDOK, QMessageBox::Critical},
        {MB_OK, Key(Qt::Key_Escape), IDOK, QMessageBox::NoIcon},
        {MB_OKCANCEL | MB_ICONINFORMATION, Click(QMessageBox::Cancel), IDCANCEL, QMessageBox::Information},
        {MB_OKCANCEL | MB_DEFBUTTON2, Key(Qt::Key_Return), IDCANCEL, QMessageBox::NoIcon},
        {MB_YESNO | MB_ICONQUESTION, Click(QMessageBox::Yes), IDYES, QMessageBox::Question},
        {MB_YESNO | MB_DEFBUTTON2, Key(Qt::Key_Return), IDNO, QMessageBox::NoIcon},
        {MB_YESNOCANCEL | MB_ICONWARNING, Click(QMessageBox::No), IDNO, QMessageBox::Warning},
        {MB_YESNOCANCEL, Key(Qt::Key_Escape), IDCANCEL, QMessageBox::NoIcon},
        {MB_ABORTRETRYIGNORE | MB_ICONEXCLAMATION, Click(QMessageBox::Ignore), IDIGNORE, QMessageBox::Warning},
        {MB_RETRYCANCEL, Click(QMessageBox::Retry), IDRETRY, QMessageBox::NoIcon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        EXPECT_EQ(ShowAndAct({"text", "", c.type}, c.act, &icon), c.expected);
        EXPECT_EQ(icon, c.icon);
    }
}

TEST(QtMessageBoxPresenter, CaptionDefaultsToTheProgramName)
{
    QString title;
    ShowAndAct({"text", "", MB_OK}, Key(Qt::Key_Return), nullptr, &title);
    EXPECT_EQ(title, QApplication::applicationDisplayName());
    ShowAndAct({"text", "Failed to set Sync.", MB_OK}, Key(Qt::Key_Return), nullptr, &title);
    EXPECT_EQ(title, QStringLiteral("Failed to set Sync."));
}

TEST(QtMessageBoxPresenter, InstalledPresenterServesMessageBoxCalls)
{
    MessageBoxPresenter* previous = GetMessageBoxPresenter();
    InstallQtMessageBoxPresenter();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll.stop();
            box->button(QMessageBox::No)->click();
        }
    });
    poll.start();
    EXPECT_EQ(MessageBox("Detach?", MB_YESNO), IDNO);
    SetMessageBoxPresenter(previous);
}

} // namespace
