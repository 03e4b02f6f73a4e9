// The program in both languages: a walk over the texts of the main window
// (menus, bars, docks) with a recording open and over the conversion dialog
// finds no text that is still the English one of a string the tables
// translate; and every window the program opens, with an AVI movie, a
// recorded-data file and a test layout open: each command of the menus runs
// while a poll collects the texts of every window that comes up (and closes
// it), message boxes included, and the dialogs that only other dialogs open
// are made directly. In Japanese mode no text may still be the English one of
// a string the tables hold (names, units, numbers and file names aside); in
// English mode no text may be Japanese.

#include "RunningProgram.h"

#include "SampleRecordings.h"
#include "TvrsFixtures.h"
#include "ZwfFixtures.h"
#include "app/Menu120CommandIds.h"
#include "app/SuperimposeCustom.h"
#include "conversion/ui/CodecChooserDlg.h"
#include "conversion/ui/ConvSettingDlg.h"
#include "conversion/ui/CutOutImg.h"
#include "formats/Bitmap.h"
#include "conversion/ui/FCRangeDlg.h"
#include "conversion/ui/FormatConvStopDlg.h"
#include "conversion/ui/MBRngWarn.h"
#include "docview/FrameCommandIds.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/com/HResult.h"
#include "platform/win/StringTable.h"
#include "platform/win/StringTableData.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using program_test::RunningProgram;
using testing_support::TempDir;

// A text as the user reads it: without mnemonics and the shortcut column.
QString Plain(const QString& text)
{
    QString plain = text.section(QLatin1Char('\t'), 0, 0);
    static const QRegularExpression bracketed(QStringLiteral("\\(&.\\)"));
    plain.remove(bracketed);
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return plain.trimmed();
}

std::string PlainText(const QString& text) { return Plain(text).toStdString(); }

// The English texts of every string whose Japanese text differs.
std::set<std::string> TranslatedEnglishTexts()
{
    std::set<std::string> texts;
    for (win::UINT id = 1; id < 65536; ++id) {
        std::string english, japanese;
        if (!win::LoadStringText(win::LANG_ENGLISH_US, id, english) ||
            !win::LoadStringText(win::LANG_JAPANESE, id, japanese) || english == japanese)
            continue;
        const std::string plain = PlainText(QString::fromStdString(english));
        if (plain.size() > 1)
            texts.insert(plain);
    }
    return texts;
}

void AddMenuTexts(const QMenu& menu, std::vector<std::string>& out)
{
    out.push_back(PlainText(menu.title()));
    for (const QAction* action : menu.actions()) {
        if (const QMenu* sub = action->menu())
            AddMenuTexts(*sub, out);
        else if (!action->isSeparator())
            out.push_back(PlainText(action->text()));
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
            out.push_back(PlainText(label->text()));
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            out.push_back(PlainText(button->text()));
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            out.push_back(PlainText(group->title()));
        else if (const auto* dock = qobject_cast<const QDockWidget*>(widget))
            out.push_back(PlainText(dock->windowTitle()));
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                out.push_back(PlainText(combo->itemText(i)));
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


struct Shown {
    std::string where;
    QString text;
    bool cell = false; // a cell of a list or table
};

class TextCollector {
public:
    explicit TextCollector(std::vector<Shown>& out) : out_(out) {}

    void Add(const std::string& where, const QString& text, bool cell = false)
    {
        const QString plain = Plain(text);
        if (!plain.isEmpty())
            out_.push_back({where, plain, cell});
    }

    void AddMenu(const std::string& where, const QMenu& menu)
    {
        Add(where, menu.title());
        for (const QAction* action : menu.actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            if (const QMenu* sub = action->menu())
                AddMenu(where, *sub);
            else
                Add(where, action->text());
        }
    }

    // Every text the window and its visible children show.
    void AddWindow(const std::string& where, const QWidget& root)
    {
        Add(where, root.windowTitle());
        QList<const QWidget*> widgets{&root};
        for (const QWidget* child : root.findChildren<const QWidget*>())
            if (child->isVisibleTo(&root))
                widgets.append(child);
        for (const QWidget* widget : widgets)
            AddWidget(where, *widget);
    }

private:
    void AddWidget(const std::string& where, const QWidget& widget)
    {
        Add(where, widget.toolTip().section(QLatin1Char('\n'), -1));
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
            Add(where, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
            Add(where, button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
            Add(where, group->title());
        } else if (const auto* dock = qobject_cast<const QDockWidget*>(&widget)) {
            Add(where, dock->windowTitle());
        } else if (const auto* sub = qobject_cast<const QMdiSubWindow*>(&widget)) {
            Add(where, sub->windowTitle());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
            for (int i = 0; i < combo->count(); ++i)
                Add(where, combo->itemText(i));
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                Add(where, tabs->tabText(i));
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
            AddModel(where, *view);
        }
    }

    void AddModel(const std::string& where, const QAbstractItemView& view)
    {
        const QAbstractItemModel* model = view.model();
        if (!model)
            return;
        const int rows = std::min(model->rowCount(), 50);
        for (int c = 0; c < model->columnCount(); ++c) {
            Add(where, model->headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < rows; ++r)
                Add(where, model->index(r, c).data().toString(), true);
        }
    }

    std::vector<Shown>& out_;
};

// The texts of the string tables: the English ones that have no Japanese
// row, or one with another text; every English one; and the texts of the
// Japanese rows. A row missing from the Japanese table shows its English text
// in Japanese mode, which is what the walk looks for.
struct Tables {
    std::set<QString> englishOnly;
    std::set<QString> englishAll;
    std::set<QString> japanese;

    Tables()
    {
        std::map<win::UINT, std::string> japaneseRows;
        for (const win::StringTableRow& row : win::ParseStringTable(win::string_table_data::Japanese())) {
            japaneseRows[row.id] = row.text;
            japanese.insert(Plain(QString::fromStdString(row.text)));
        }
        for (const win::StringTableRow& row : win::ParseStringTable(win::string_table_data::English())) {
            const auto found = japaneseRows.find(row.id);
            const bool own = found != japaneseRows.end() && found->second == row.text;
            QStringList lines = QString::fromStdString(row.text).split(QLatin1Char('\n'));
            lines << QString::fromStdString(row.text);
            for (const QString& line : lines) {
                englishAll.insert(Plain(line));
                if (!own)
                    englishOnly.insert(Plain(line));
            }
        }
        // A text that a Japanese row has as well reads the same in both.
        for (const QString& text : japanese)
            englishOnly.erase(text);
    }
};

bool HasJapanese(const QString& text)
{
    static const QRegularExpression kana(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff66}-\\x{ff9f}]"));
    return text.contains(kana);
}

// Names, units, numbers and file names read the same in both languages.
bool LanguageFree(const QString& text)
{
    static const QRegularExpression file(QStringLiteral("(^|[/\\\\])[^/\\\\ ]+\\.[A-Za-z0-9]{2,4}$"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    static const std::set<QString> names{
        QStringLiteral("VARIR"), QStringLiteral("Word"), QStringLiteral("PowerPoint"), QStringLiteral("TONIX"),
        QStringLiteral("Motion"), QStringLiteral("JPEG"), QStringLiteral("sec"), QStringLiteral("msec"),
        QStringLiteral("nsec"), QStringLiteral("usec"), QStringLiteral("px"), QStringLiteral("ms"),
        QStringLiteral("fps"), QStringLiteral("MB"), QStringLiteral("KB"), QStringLiteral("Tvrs"),
        QStringLiteral("TVRS"), QStringLiteral("IRIG"), QStringLiteral("AVI"), QStringLiteral("ON"),
        QStringLiteral("OFF"), QStringLiteral("OK"), QStringLiteral("RGB"), QStringLiteral("BMP"),
        QStringLiteral("TIFF"), QStringLiteral("PNG")};
    if (text.contains(file))
        return true;
    auto it = word.globalMatch(text);
    while (it.hasNext())
        if (names.count(it.next().captured()) == 0)
            return false;
    return true;
}

// The custom superimpose's rows and items are named by the layout's own
// keywords, which read the same in both languages.
bool SuperimposeKeyword(const QString& text)
{
    static const std::set<QString> keywords = [] {
        std::set<QString> words{QStringLiteral("Top"), QStringLiteral("Upper"), QStringLiteral("Lower"),
                                QStringLiteral("Bottom")};
        for (const char* item : kSpiItemChoices)
            words.insert(QString::fromLatin1(item));
        return words;
    }();
    return keywords.count(text) != 0;
}

// What is wrong with the shown texts in the running language.
std::vector<std::string> Faults(const std::vector<Shown>& shown, const Tables& tables, bool japanese)
{
    std::vector<std::string> faults;
    std::set<std::string> reported;
    for (const Shown& s : shown) {
        std::string fault;
        if (japanese && tables.englishOnly.count(s.text) != 0 && !LanguageFree(s.text) &&
            !(s.cell && SuperimposeKeyword(s.text)))
            fault = s.where + ": \"" + s.text.toStdString() + "\" is still English";
        else if (!japanese && HasJapanese(s.text) && tables.englishAll.count(s.text) == 0)
            fault = s.where + ": \"" + s.text.toStdString() + "\" is Japanese";
        if (!fault.empty() && reported.insert(fault).second)
            faults.push_back(fault);
    }
    return faults;
}

// While a command runs, every window that comes up over the main window
// gives its texts and is closed (a dialog rejected), so the command returns.
class WindowPoll {
public:
    WindowPoll(RunningProgram& program, TextCollector& texts) : program_(program), texts_(texts)
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    }

    void Run(const std::string& where, const std::function<void()>& act)
    {
        where_ = where;
        timer_.start();
        act();
        QCoreApplication::processEvents();
        Poll(); // the windows a command leaves open
        timer_.stop();
    }

    void Poll()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            texts_.AddWindow(where_, *popup);
            popup->close();
            return;
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window == &program_.MainFrame() || qobject_cast<QMenu*>(window))
                continue;
            texts_.AddWindow(where_ + " > " + window->metaObject()->className(), *window);
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
            else
                window->close();
        }
    }

private:
    RunningProgram& program_;
    TextCollector& texts_;
    QTimer timer_;
    std::string where_;
};

// Commands that leave the program, close what the walk needs, hand a file
// to the desktop or write into the user's folders without asking.
const std::set<uint32_t> kNotWalked{kCmdExit,           kCmdFileClose,         kCmdCloseAllTests,
                                    kCmdCloseTest,      kCmdManual,            kCmdSnapshotFolder,
                                    kCmdVideoExportFolder, kCmdLayoutSnapshot};

void WalkMenus(RunningProgram& program, const std::string& where, TextCollector& texts, WindowPoll& poll)
{
    std::vector<std::pair<uint32_t, std::string>> commands;
    std::set<uint32_t> seen;
    std::function<void(QMenu*, const std::string&)> gather = [&](QMenu* menu, const std::string& path) {
        program.MainFrame().Router().UpdateMenu(menu);
        const std::string here = path + " > " + Plain(menu->title()).toStdString();
        texts.AddMenu(where, *menu);
        for (QAction* action : menu->actions()) {
            if (QMenu* sub = action->menu()) {
                gather(sub, here);
                continue;
            }
            const uint32_t id = ui::CommandRouter::CommandId(action);
            if (action->isSeparator() || !action->isEnabled() || id == 0 || kNotWalked.count(id) != 0 ||
                !seen.insert(id).second)
                continue;
            commands.emplace_back(id, here + " > " + Plain(action->text()).toStdString());
        }
    };
    for (QMenu* menu : program.MainFrame().ShownMenus())
        gather(menu, where);
    for (const auto& [id, path] : commands) {
        poll.Run(path, [&program, id = id] {
            QAction* action = program.MainFrame().Router().FindAction(id);
            if (action && action->isEnabled())
                action->trigger();
        });
        program.Documents().StopAllPlayers();
    }
    QCoreApplication::processEvents();
    texts.AddWindow(where, program.MainFrame());
}

// A child-window dialog, made inside a window of its own that the poll
// reads and closes.
template <class Dialog>
void ShowInOwner(Dialog* dialog)
{
    auto* owner = new QWidget;
    owner->setAttribute(Qt::WA_DeleteOnClose);
    if (dialog->Create(owner))
        owner->show();
    else
        delete owner;
}

struct LanguageCase {
    const char* name;
    const char* ini;
    bool japanese;
};

class LanguageWalkTest : public testing::TestWithParam<LanguageCase> {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
};

TEST_P(LanguageWalkTest, EveryWindowShowsTheTextsOfTheRunningLanguage)
{
    const LanguageCase& c = GetParam();
    ui::MessageBoxAnswers boxes;
    // The wave add-ins beside the program, so that a wave file opens a window.
    RunningProgram program(c.ini, [](const TempDir& dir) {
        const std::filesystem::path addins = dir.path() / "addins";
        std::filesystem::create_directories(addins);
        for (const char* built : {WAVPORT_ADM, ZWF_READER})
            std::filesystem::copy_file(built, addins / std::filesystem::path(built).filename());
        std::filesystem::copy_file(ADDIN_PROBE, dir.path() / "addin_probe");
        setenv("VARIR_ADDIN_FOLDER", addins.c_str(), 1);
    });
    unsetenv("VARIR_ADDIN_FOLDER");
    ASSERT_TRUE(program.Started());
    ASSERT_EQ(win::GetStringLanguage(), c.japanese ? win::LANG_JAPANESE : win::LANG_ENGLISH_US);
    const Tables tables;
    std::vector<Shown> shown;
    TextCollector texts(shown);
    WindowPoll poll(program, texts);

    WalkMenus(program, "no document", texts, poll);

    sample::AviOptions movie;
    movie.width = 160;
    movie.height = 120;
    movie.frames = 10;
    const std::string avi = program.Path("Sample.avi");
    ASSERT_TRUE(sample::WriteAvi(avi, movie));
    ASSERT_TRUE(program.Documents().OpenDocumentFile(avi));
    WalkMenus(program, "AVI window", texts, poll);
    program.Documents().CloseAll();
    QCoreApplication::processEvents();

    tvrsfix::Options colour;
    colour.format = tvrs::PixelFormat::Bgr24;
    const std::string tvr = program.Path("Sample.tvr");
    ASSERT_FALSE(tvrsfix::WriteRecording(tvr, colour).empty());
    ASSERT_TRUE(program.Documents().OpenDocumentFile(tvr));
    WalkMenus(program, "recorded-data window", texts, poll);
    program.Documents().CloseAll();
    QCoreApplication::processEvents();

    const std::string folder = program.Path("Test_A");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(sample::WriteAvi(folder + "/a.avi", movie));
    ASSERT_TRUE(sample::WriteAvi(folder + "/b.avi", movie));
    ASSERT_EQ(program.Tests().OpenTestFolder(2, folder, -1), 1);
    WalkMenus(program, "layout window", texts, poll);
    program.Documents().CloseAll();
    QCoreApplication::processEvents();

    const std::string wave = program.Path("Sample.zwf");
    ASSERT_TRUE(zwffix::WriteZwf(wave, zwffix::Options{}));
    ASSERT_TRUE(program.Documents().OpenDocumentFile(wave));
    WalkMenus(program, "wave window", texts, poll);
    program.Documents().CloseAll();
    QCoreApplication::processEvents();

    // Dialogs that only other dialogs open.
    const conversion::FcTimeStyle frames;
    const std::vector<std::pair<std::string, std::function<void()>>> nested = {
        {"codec chooser", [] { conversion::CodecChooserDlg(0, 7500, 0, 0).exec(); }},
        {"conversion stop", [] { conversion::CFormatConvStopDlg().exec(); }},
        {"conversion range", [&frames] { conversion::CFCRangeDlg(0, 9, 0, 9, true, frames).exec(); }},
        {"range warning", [&frames] { conversion::MBRngWarn({}, frames).exec(); }},
        {"conversion settings", [] { ShowInOwner(new conversion::CConvSettingDlg(false)); }},
        {"conversion save settings", [] { ShowInOwner(new conversion::CFCSaveSettingDlg(true)); }},
        {"cut-out", [] {
             conversion::CCutOutImg([] { return std::make_shared<const Bitmap>(64, 48, 24); }, 100, false, false)
                 .exec();
         }},
    };
    for (const auto& [where, open] : nested)
        poll.Run(where, open);

    for (const ui::MessageBoxRequest& box : boxes.Asked()) {
        texts.Add("message box", QString::fromStdString(box.text));
        texts.Add("message box", QString::fromStdString(box.caption));
    }

    ASSERT_GT(shown.size(), 500u);
    size_t japaneseTexts = 0;
    for (const Shown& s : shown)
        japaneseTexts += HasJapanese(s.text) ? 1 : 0;
    if (c.japanese) {
        EXPECT_GT(japaneseTexts, shown.size() / 2);
    }
    for (const std::string& fault : Faults(shown, tables, c.japanese))
        ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWalkTest,
                         testing::Values(LanguageCase{"English", "[PROGRAM]\nLocalizationUS=1\n", false},
                                         LanguageCase{"Japanese", "[PROGRAM]\nLocalizationUS=2\n", true}),
                         [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

} // namespace
