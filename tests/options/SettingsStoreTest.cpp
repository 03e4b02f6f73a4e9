#include "foundation/IniFile.h"
#include "options/AppSettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::TempDir;

class SettingsStoreTest : public testing::Test {
protected:
    std::string Ini(const std::string& text) { return dir.write("VARIR.ini", text).string(); }
    std::string Load(_APP_SETTINGS& store, const std::string& path) { return store.Load(RIniFile(path)); }
    std::vector<std::string> Folders(const _APP_SETTINGS& s)
    {
        const _OPTION_SETTINGS& o = s.Options;
        return {o.Common.DefaultImageFolder,      o.ImageMeasurement.DefaultSaveFolder, o.Report.DefaultWordSaveFolder,
                o.Report.DefaultPowerPointSaveFolder, o.Report.DefaultBitmapSaveFolder, o.Report.DefaultJpegSaveFolder,
                o.Snapshot.DefaultSaveFolder,     o.VideoExport.DefaultSaveFolder,   o.Annotation.DefaultSaveFolder};
    }

    TempDir dir;
    const std::string exe = "/opt/varir";
    const std::string home = "/home/u/ImageData";
};

TEST_F(SettingsStoreTest, FirstStartUsesTheUsersFolderAndTheShippedTemplate)
{
    _APP_SETTINGS store(exe, home);
    EXPECT_EQ(Load(store, (dir / "missing.ini").string()), "");
    for (const std::string& folder : Folders(store))
        EXPECT_EQ(folder, home);
    EXPECT_EQ(store.Options.Report.TemplateFilePowerPoint, "/opt/varir/template/template.potx");
    EXPECT_EQ(store.Options.Common.LatestSelectedFolderSetAsDefault, 0);
    EXPECT_EQ(store.FILE_VERSION, -1);
    EXPECT_EQ(store.MANUAL_FILE_PATH, "/opt/varir/VARIR_Manual.pdf");
}

TEST_F(SettingsStoreTest, LegacyFolderKeysEachTakeTheValueReadBefore)
{
    struct Case {
        const char* name;
        const char* option;
        std::vector<std::string> folders; // in the order of Folders()
    };
    const Case cases[] = {
        {"ImageFolderOnly", "DEFAULT_IMAGE_INPUT_FOLDER=/d/Img\n",
         {"/d/Img", "/d/Img", "/d/Img", "/d/Img", "/d/Img", "/d/Img", "/d/Img", "/d/Img", "/d/Img"}},
        {"WordFolderToo", "DEFAULT_IMAGE_INPUT_FOLDER=/d/Img\nDEFAULT_REPORT_MSWORD_EXPORT_FOLDER=/e/Doc\n",
         {"/d/Img", "/d/Img", "/e/Doc", "/d/Img", "/e/Doc", "/e/Doc", "/e/Doc", "/d/Img", "/d/Img"}},
    };
    for (const Case& c : cases) {
        _APP_SETTINGS store(exe, home);
        Load(store, Ini(std::string("[OPTION]\n") + c.option));
        EXPECT_EQ(Folders(store), c.folders) << c.name;
    }
}

TEST_F(SettingsStoreTest, TextsWinOverLegacyKeys)
{
    _APP_SETTINGS store(exe, home);
    Load(store, Ini("[OPTION]\nSNAPSHOT={\"SaveFormat\":\"1\"}\nSNAP_SAVEFORMAT=3\nSAVE_LAST_SELECTED_FOLDER=1\n"
                    "REPORT={\"LatestSelectedFolderSetAsDefault\":\"FALSE\"}\n"
                    "[REPORT]\nREPORT_GRID_INTERVAL=20\nREPORT_EXPORT_SETTINGS={\"GridInterval\":\"10\"}\n"
                    "REPORT_BATCH_START_FRAMEVALUE=12.5\nREPORT_BATCH_MAXCOUNT_FRAMEVALUE=\n"));
    EXPECT_EQ(store.Options.Snapshot.SaveFormat, 1);
    EXPECT_EQ(store.Options.Common.LatestSelectedFolderSetAsDefault, 1);
    EXPECT_EQ(store.Options.Report.LatestSelectedFolderSetAsDefault, 0);
    EXPECT_EQ(store.ReportExport.GridInterval, 10);
    EXPECT_DOUBLE_EQ(store.ReportFrame.BatchStartValue, 12.5);
    EXPECT_DOUBLE_EQ(store.ReportFrame.BatchOutputCountValue, 1.0);

    _APP_SETTINGS legacyOnly(exe, home);
    Load(legacyOnly, Ini("[REPORT]\nREPORT_GRID_INTERVAL=20\n[OPTION]\nSNAP_SAVEFORMAT=3\n"));
    EXPECT_EQ(legacyOnly.ReportExport.GridInterval, 20);
    EXPECT_EQ(legacyOnly.Options.Snapshot.SaveFormat, 3);
}

TEST_F(SettingsStoreTest, SaveThenLoadGivesBackEveryValue)
{
    _APP_SETTINGS store(exe, home);
    store.LAYOUT_SCREEN_DIV = 4;
    store.POINTCOLOR = 0x123456;
    store.STDLEN_UNIT = "µm";
    store.MANUAL_FILE_PATH.clear();
    store.DEFAULT_THRESHOLD = 65;
    store.Options.Common.DefaultImageFolder = "/img";
    store.Options.Snapshot.DefaultSaveFolder.clear(); // emptied by the user: stays empty
    store.Options.Wave.SettingsWaveViewBeforeOpenWaveFile = 1;
    // Far beyond the reader's 4095 characters of a plain value.
    for (int i = 0; i < 400; ++i)
        store.Options.Annotation.DefaultAnnotationFileList += "|/annotations/definition_" + std::to_string(i) + ".adf";
    store.ReportExport.ExportFormat = 3;
    store.ReportFrame.BatchIntervalValue = 0.123456789;
    store.VideoExport.PlaybackRate = 60;
    store.Annotation.FontSize = 30;
    const std::string path = (dir / "VARIR.ini").string();
    ASSERT_TRUE(store.Save(WIniFile(path)));
    EXPECT_EQ(store.FILE_VERSION, 100);

    _APP_SETTINGS back(exe, home);
    EXPECT_EQ(Load(back, path), "");
    EXPECT_EQ(back.FILE_VERSION, 100);
    EXPECT_EQ(back.LAYOUT_SCREEN_DIV, 4);
    EXPECT_EQ(back.POINTCOLOR, 0x123456);
    EXPECT_EQ(back.STDLEN_UNIT, "µm");
    EXPECT_EQ(back.MANUAL_FILE_PATH, "");
    EXPECT_EQ(back.DEFAULT_THRESHOLD, 65);
    EXPECT_EQ(back.Options.Snapshot.DefaultSaveFolder, "");
    EXPECT_EQ(back.Options.Common.ToString(), store.Options.Common.ToString());
    EXPECT_EQ(back.Options.Annotation.ToString(), store.Options.Annotation.ToString());
    EXPECT_EQ(back.Options.Wave.ToString(), store.Options.Wave.ToString());
    EXPECT_EQ(back.Options.Report.ToString(), store.Options.Report.ToString());
    EXPECT_EQ(back.ReportExport.ToString(), store.ReportExport.ToString());
    EXPECT_DOUBLE_EQ(back.ReportFrame.BatchIntervalValue, 0.123457); // six decimals
    EXPECT_EQ(back.VideoExport.ToString(), store.VideoExport.ToString());
    EXPECT_EQ(back.Annotation, store.Annotation);
}

TEST_F(SettingsStoreTest, ACutRecordKeepsItsDefaultsIsReportedAndTheFileIsKept)
{
    const std::string text = "[OPTION]\nCOMMON={\"DefaultImageFolder\":\"/img\",\"ShowSupportedMacroAll\":\"TRUE\"\n"
                             "[REPORT]\nREPORT_FRAME_SETTINGS={\"BatchStartValue\":\"5\",\"BatchInter\n";
    const std::string path = Ini(text);
    _APP_SETTINGS store(exe, home);
    const std::string message = Load(store, path);
    EXPECT_NE(message.find("OPTION/COMMON"), std::string::npos) << message;
    EXPECT_NE(message.find("REPORT/REPORT_FRAME_SETTINGS"), std::string::npos) << message;
    EXPECT_NE(message.find(path + ".damaged"), std::string::npos) << message;
    EXPECT_EQ(store.Options.Common.ShowSupportedMacroAll, 0);
    EXPECT_EQ(store.Options.Common.DefaultImageFolder, home);
    EXPECT_DOUBLE_EQ(store.ReportFrame.BatchStartValue, 0.0);
    EXPECT_EQ(TempDir::read(path + ".damaged"), text);
}

// The damaged file's copy replaces whatever stands under the copy's name (a
// link to another file of the user's too) and never writes through it; it
// has the permissions of the file it copies, so a private file stays private,
// and none of its set-id and sticky bits.
TEST_F(SettingsStoreTest, TheDamagedCopyWritesNoFileButItsOwn)
{
    const std::string text = "[OPTION]\nCOMMON={\"DefaultImageFolder\":\"/img\"\n";
    const std::string victim = dir.write("victim.txt", "keep me").string();
    struct Case {
        const char* name;
        std::function<void(const std::string&)> before; // what lies under the copy's name
        mode_t mode = 0644;                              // the settings file's
        mode_t copyMode = 0;                             // the copy's, when not the file's
    };
    const Case cases[] = {
        {"nothing", [](const std::string&) {}},
        {"a link to another file", [&](const std::string& copy) { std::filesystem::create_symlink(victim, copy); }},
        {"a dangling link", [&](const std::string& copy) { std::filesystem::create_symlink(dir / "none", copy); }},
        {"an older copy", [&](const std::string& copy) { dir.write("VARIR.ini.damaged", "older"); (void)copy; }},
        {"a private settings file", [](const std::string&) {}, 0600},
        {"a private file over an older open copy",
         [&](const std::string& copy) {
             dir.write("VARIR.ini.damaged", "older");
             ::chmod(copy.c_str(), 0666);
         },
         0600},
        {"a set-user-id settings file", [](const std::string&) {}, 04755, 0755},
        {"a set-group-id sticky settings file", [](const std::string&) {}, 03640, 0640},
    };
    for (const Case& c : cases) {
        const std::string path = Ini(text);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0) << c.name;
        const std::string copy = path + ".damaged";
        std::filesystem::remove(copy);
        c.before(copy);
        _APP_SETTINGS store(exe, home);
        const std::string message = Load(store, path);
        EXPECT_NE(message.find(copy), std::string::npos) << c.name << ": " << message;
        EXPECT_FALSE(std::filesystem::is_symlink(copy)) << c.name;
        EXPECT_EQ(TempDir::read(copy), text) << c.name;
        EXPECT_EQ(TempDir::read(victim), "keep me") << c.name;
        EXPECT_FALSE(std::filesystem::exists(dir / "none")) << c.name;
        struct stat st {};
        ASSERT_EQ(::stat(copy.c_str(), &st), 0) << c.name;
        EXPECT_EQ(st.st_mode & 07777, c.copyMode != 0 ? c.copyMode : c.mode) << c.name;
    }
}

// A settings file past the settings bound is not read: the defaults are
// used, the user is told with its name and the bound, and the file goes
// aside under the damaged copy's name so that the next save can write.
TEST_F(SettingsStoreTest, ASettingsFilePastTheBoundIsMovedAsideUnread)
{
    const std::string path = Ini("[OPTION]\nCOMMON={\"DefaultImageFolder\":\"/img\"}\n");
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(uint64_t{2} << 30)), 0);
    _APP_SETTINGS store(exe, home);
    const std::string message = Load(store, path);
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find("(16 MB)"), std::string::npos) << message;
    EXPECT_NE(message.find(path + ".damaged"), std::string::npos) << message;
    EXPECT_EQ(store.Options.Common.DefaultImageFolder, home);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path + ".damaged"), uint64_t{2} << 30);
    EXPECT_TRUE(store.Save(WIniFile(path)));
    EXPECT_LT(std::filesystem::file_size(path), 1u << 20);
}

TEST_F(SettingsStoreTest, AFailedWriteIsReported)
{
    // A folder that is a file refuses every writer, root included.
    const std::string notFolder = dir.write("plain.txt", "x").string();
    _APP_SETTINGS store(exe, home);
    EXPECT_FALSE(store.Save(WIniFile(notFolder + "/VARIR.ini")));
    EXPECT_EQ(TempDir::read(notFolder), "x");
}

// The file choosers start in the common image folder; one the user emptied
// gives the default folder, never an empty start.
TEST_F(SettingsStoreTest, TheImageFolderTheChoosersStartIn)
{
    _APP_SETTINGS store(exe, home);
    Load(store, Ini("[OPTION]\nCOMMON={\"DefaultImageFolder\":\"/data/tests\"}\n"));
    EXPECT_EQ(store.DefaultImageInputFolder(), "/data/tests");
    Load(store, Ini("[OPTION]\nCOMMON={\"DefaultImageFolder\":\"\"}\n"));
    EXPECT_EQ(store.Options.Common.DefaultImageFolder, "");
    EXPECT_EQ(store.DefaultImageInputFolder(), home);
}

// Files dropped on the window open with the pane count last chosen; an
// edited file's count that no layout has gives one pane.
TEST_F(SettingsStoreTest, TheStoredPaneCountIsALayoutsCount)
{
    const struct {
        const char* stored;
        int panes;
    } cases[] = {{"1", 1}, {"2", 2}, {"4", 4}, {"3", 1}, {"0", 1}, {"-4", 1}, {"x", 1}};
    for (const auto& c : cases) {
        _APP_SETTINGS store(exe, home);
        Load(store, Ini(std::string("[LAYOUT]\nLAYOUT_SCREEN_DIV=") + c.stored + "\n"));
        EXPECT_EQ(store.LayoutScreenDiv(), c.panes) << c.stored;
    }
}

TEST_F(SettingsStoreTest, TheDefaultFolderIsMadeWhenAnOptionNamesIt)
{
    const std::string folder = (dir / "Pictures" / "VARIR").string();
    _APP_SETTINGS store(exe, folder);
    Load(store, (dir / "none.ini").string());
    EXPECT_TRUE(store.CreateDefaultFolder());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

} // namespace
