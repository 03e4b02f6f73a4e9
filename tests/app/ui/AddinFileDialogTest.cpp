// The wave add-ins' file dialog: its filter names each reader's file kind,
// each converter's own filter and all files, a refused converter ends the
// converters' part, and Open Other asks through it in the default image
// folder.

#include "RunningProgram.h"

#include "app/Menu120CommandIds.h"
#include "app/ui/AddinFileDialog.h"
#include "docview/FrameCommandIds.h"
#include "controls/ui/FileDlg2.h"
#include "options/AppSettingsStore.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <array>
#include <filesystem>
#include <fstream>

namespace {

using program_test::RunningProgram;

const char* ZwfExt() { return "zwf"; }
const char* ZwfText() { return "Zev Wave (*.zwf)"; }
const char* CsvFilter() { return "Wave CSV (*.csv)|*.csv|"; }
const char* CsvText() { return "csv converter"; }
const char* DatFilter() { return "Logger (*.dat)|*.dat|"; }

AIWord Proc(const char* (*proc)()) { return reinterpret_cast<AIWord>(proc); }

// A table of `count` entries whose first two give texts.
template <size_t N>
std::array<AIWord, N + 1> Table(const char* (*first)(), const char* (*second)())
{
    std::array<AIWord, N + 1> table{};
    table[0] = N;
    table[1] = Proc(first);
    table[2] = second ? Proc(second) : 0;
    return table;
}

TEST(AddinFileDialog, TheFilterNamesReadersConvertersAndAllFilesAndARefusedConverterEndsTheConverters)
{
    auto reader = Table<22>(ZwfExt, ZwfText);
    auto csv = Table<5>(CsvFilter, CsvText);
    auto dat = Table<5>(DatFilter, CsvText);
    auto refused = Table<5>(DatFilter, nullptr); // no description: the wrapper refuses it
    const std::string all = win::LoadStringText(IDS_ALL_FILES_FILTER);
    struct Case {
        const char* name;
        std::vector<AIWord*> readers;
        std::vector<AIWord*> converters;
        bool convertersTaken;
        std::string converterText;
    };
    const std::vector<Case> cases = {
        {"none", {}, {}, true, ""},
        {"reader and two converters", {reader.data()}, {csv.data(), dat.data()}, true,
         "Wave CSV (*.csv)|*.csv|Logger (*.dat)|*.dat|"},
        {"refused converter first", {reader.data()}, {refused.data(), csv.data()}, false, ""},
        {"refused converter second", {}, {csv.data(), refused.data(), dat.data()}, false, "Wave CSV (*.csv)|*.csv|"},
    };
    for (const Case& c : cases) {
        WaveAddinTables tables;
        tables.readersWriters = c.readers;
        tables.converters = c.converters;
        std::string text = "before|";
        EXPECT_EQ(GetConvAddinFilters(tables, text), c.convertersTaken) << c.name;
        EXPECT_EQ(text, "before|" + c.converterText) << c.name;
        const std::string readers = c.readers.empty() ? "" : "Zev Wave (*.zwf)|*.zwf|";
        EXPECT_EQ(AddinFileFilter(tables), readers + c.converterText + all) << c.name;
    }
}

// Open Other asks in the default image folder, offering the wave files its
// add-ins read, and tells a file that would not open.
TEST(AddinOpenOther, AsksInTheDefaultImageFolderAndTellsAFileThatWouldNotOpen)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const std::string folder = program.Path("images");
    std::filesystem::create_directories(folder);
    program.App().OptionStore().Options.Common.DefaultImageFolder = folder;
    const std::string path = folder + "/not-a-wave.zwf";
    { std::ofstream(path) << "not a wave file"; }
    std::string startedIn;
    QString startedOn;
    bool asked = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<CFileDlg2Ex*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "the add-ins' dialog asks";
        asked = true;
        startedIn = dialog->InitialFolder();
        startedOn = dialog->selectedNameFilter();
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    ASSERT_TRUE(program.Command(kCmdOpenOther));
    EXPECT_TRUE(asked);
    EXPECT_EQ(startedIn, folder);
    EXPECT_FALSE(startedOn.startsWith(QStringLiteral("image file"))) << startedOn.toStdString();
    ASSERT_FALSE(boxes.Asked().empty()) << "the file that would not open is told";
}

} // namespace
