// The program in Japanese mode ("LocalizationUS=2"): a walk over the texts of
// the main window (menus, bars, docks) with a recording open and over the
// conversion dialog finds no text that is still the English one of a string
// the tables translate.

#include "RunningProgram.h"

#include "SampleRecordings.h"
#include "docview/FrameCommandIds.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <set>
#include <string>
#include <vector>

namespace {

using program_test::RunningProgram;

// A text as the user reads it: without mnemonics and the shortcut column.
std::string Plain(const QString& text)
{
    QString plain = text.section(QLatin1Char('\t'), 0, 0);
    plain.remove(QLatin1Char('&'));
    return plain.trimmed().toStdString();
}

// The English texts of every string whose Japanese text differs.
std::set<std::string> TranslatedEnglishTexts()
{
    std::set<std::string> texts;
    for (win::UINT id = 1; id < 65536; ++id) {
        std::string english, japanese;
        if (!win::LoadStringText(win::LANG_ENGLISH_US, id, english) ||
            !win::LoadStringText(win::LANG_JAPANESE, id, japanese) || english == japanese)
            continue;
        const std::string plain = Plain(QString::fromStdString(english));
        if (plain.size() > 1)
            texts.insert(plain);
    }
    return texts;
}

void AddMenuTexts(const QMenu& menu, std::vector<std::string>& out)
{
    out.push_back(Plain(menu.title()));
    for (const QAction* action : menu.actions()) {
        if (const QMenu* sub = action->menu())
            AddMenuTexts(*sub, out);
        else if (!action->isSeparator())
            out.push_back(Plain(action->text()));
    }
}

// Every text a widget and its children show.
std::vector<std::string> WidgetTexts(const QWidget& root)
{
    std::vector<std::string> out;
    QList<const QWidget*> widgets {&root};
    for (const QWidget* child : root.findChildren<const QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            out.push_back(Plain(label->text()));
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            out.push_back(Plain(button->text()));
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            out.push_back(Plain(group->title()));
        else if (const auto* dock = qobject_cast<const QDockWidget*>(widget))
            out.push_back(Plain(dock->windowTitle()));
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                out.push_back(Plain(combo->itemText(i)));
    }
    return out;
}

std::vector<std::string> StillEnglish(const std::vector<std::string>& shown, const std::set<std::string>& translated)
{
    std::vector<std::string> english;
    for (const std::string& text : shown)
        if (translated.count(text) != 0)
            english.push_back(text);
    return english;
}

TEST(JapaneseMode, WindowsAndTheConversionDialogShowNoEnglishTextThatHasAJapaneseOne)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program("[PROGRAM]\nLocalizationUS=2\n");
    ASSERT_TRUE(program.Started());
    ASSERT_EQ(win::GetStringLanguage(), win::LANG_JAPANESE);
    const std::set<std::string> translated = TranslatedEnglishTexts();
    ASSERT_GT(translated.size(), 100u);

    sample::AviOptions options;
    options.width = 160;
    options.height = 120;
    options.frames = 10;
    const std::string path = program.Path("Sample.avi");
    ASSERT_TRUE(sample::WriteAvi(path, options));
    ASSERT_TRUE(program.Documents().OpenDocumentFile(path));
    QCoreApplication::processEvents();

    std::vector<std::string> shown = WidgetTexts(program.MainFrame());
    for (const QMenu* menu : program.MainFrame().ShownMenus()) {
        program.MainFrame().Router().UpdateMenu(const_cast<QMenu*>(menu));
        AddMenuTexts(*menu, shown);
    }
    for (const std::string& text : StillEnglish(shown, translated))
        ADD_FAILURE() << "main window: \"" << text << "\" is still English";

    std::vector<std::string> dialogTexts;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialogTexts = WidgetTexts(*dialog);
        dialog->close();
    });
    // The movie's own conversion dialog (Format Conversion lists the open
    // recordings in a window of the main frame's).
    program.ActiveFrame()->OnCommand(kCmdConvertImageFormat);
    ASSERT_FALSE(dialogTexts.empty());
    for (const std::string& text : StillEnglish(dialogTexts, translated))
        ADD_FAILURE() << "conversion dialog: \"" << text << "\" is still English";
    program.Documents().CloseAll();
    QCoreApplication::processEvents();
}

} // namespace
