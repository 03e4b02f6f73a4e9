#include "common/SdbgLog.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace {

using testing_support::TempDir;
namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

TEST(SdbgLog, LineHoldsDateTimeProgramAndText)
{
    TempDir dir;
    SdbgLog log;
    ASSERT_TRUE(log.SetFile(dir.path().string(), "usrmisc.log", 50000, 5));
    log.SetProgramName("Viewer.exe");
    log.Write("first");
    log.Write("second");
    const std::regex line(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d Viewer\.exe first\n)"
                          R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d Viewer\.exe second\n)");
    EXPECT_TRUE(std::regex_match(TempDir::read(dir / "usrmisc.log"), line)) << TempDir::read(dir / "usrmisc.log");
}

TEST(SdbgLog, RefusesIncompleteSetUp)
{
    SdbgLog log;
    EXPECT_FALSE(log.SetFile("", "usrmisc.log", 100, 1));
    EXPECT_FALSE(log.SetFile("/tmp", "", 100, 1));
    EXPECT_FALSE(log.SetFile("/tmp", "usrmisc.log", 0, 1));
    EXPECT_FALSE(log.SetFile("/tmp", "usrmisc.log", 100, 0));
    EXPECT_FALSE(log.IsSetUp());
    log.Write("nowhere"); // harmless
}

TEST(SdbgLog, ReadsLimitsFromTheIniFile)
{
    struct Case {
        const char* ini; // nullptr: no ini file
        int32_t limit;
        int32_t backups;
    };
    const Case cases[] = {
        {nullptr, 50000, 5},
        {"[LOG]\nLOGMAX=100\nBACKUPNUM=2\n", 100, 2},
        {"[LOG]\nLOGMAX=abc\nBACKUPNUM=0\n", 50000, 5},
        {"[LOG]\nLOGMAX=-7\nBACKUPNUM=\n", 50000, 5},
        {"[LOG]\nLOGMAX=7x\nBACKUPNUM=3 backups\n", 7, 3},
        {"[OTHER]\nLOGMAX=100\n", 50000, 5},
    };
    for (const Case& c : cases) {
        TempDir dir;
        if (c.ini)
            dir.write("usrmisc.ini", c.ini);
        SdbgLog log;
        ASSERT_TRUE(log.Configure(dir.path().string(), "usrmisc.log", "usrmisc.ini"));
        EXPECT_EQ(log.SizeLimit(), c.limit) << (c.ini ? c.ini : "no ini");
        EXPECT_EQ(log.BackupCount(), c.backups) << (c.ini ? c.ini : "no ini");
    }
}

TEST(SdbgLog, RotatesOnlyOnceTheLimitIsReached)
{
    TempDir dir;
    SdbgLog log;
    ASSERT_TRUE(log.SetFile(dir.path().string(), "usrmisc.log", 100, 5));
    dir.write("usrmisc.log", std::string(99, 'x'));
    EXPECT_FALSE(log.RotateIfNeeded());
    log.Write("grows past the limit");
    EXPECT_GT(fs::file_size(dir / "usrmisc.log"), 100u);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"usrmisc.log"}));

    log.Write("rotates first");
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"usrmisc.log", "usrmisc0.log"}));
    EXPECT_EQ(TempDir::read(dir / "usrmisc0.log").substr(0, 99), std::string(99, 'x'));
    EXPECT_NE(TempDir::read(dir / "usrmisc.log").find("rotates first"), std::string::npos);
}

TEST(SdbgLog, KeepsTheNewestBackupsNumberedFromZero)
{
    for (int32_t backups : {1, 3, 5}) {
        TempDir dir;
        SdbgLog log;
        ASSERT_TRUE(log.SetFile(dir.path().string(), "usrmisc.log", 1, backups));
        // A limit of one byte rotates before every line but the first.
        for (int i = 0; i < 8; ++i)
            log.Write("line " + std::to_string(i));

        std::set<std::string> expected{"usrmisc.log"};
        for (int n = 0; n < backups; ++n)
            expected.insert("usrmisc" + std::to_string(n) + ".log");
        EXPECT_EQ(Names(dir.path()), expected) << backups << " backups";
        // Oldest first: backup n holds line 7 - backups + n.
        for (int n = 0; n < backups; ++n) {
            const std::string text = TempDir::read(dir / ("usrmisc" + std::to_string(n) + ".log"));
            EXPECT_NE(text.find("line " + std::to_string(7 - backups + n)), std::string::npos)
                << "backup " << n << " of " << backups << ": " << text;
        }
        EXPECT_NE(TempDir::read(dir / "usrmisc.log").find("line 7"), std::string::npos);
    }
}

TEST(SdbgLog, ForeignFilesNeitherCountNorGrowTheBackups)
{
    TempDir dir;
    dir.write("usrmisc_old.log", "keep me");
    dir.write("usrmiscellany.log", "keep me too");
    SdbgLog log;
    ASSERT_TRUE(log.SetFile(dir.path().string(), "usrmisc.log", 1, 2));
    for (int i = 0; i < 6; ++i)
        log.Write("line");
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"usrmisc.log", "usrmisc0.log", "usrmisc1.log",
                                                         "usrmisc_old.log", "usrmiscellany.log"}));
    EXPECT_EQ(TempDir::read(dir / "usrmisc_old.log"), "keep me");
}

TEST(SdbgLog, GapsInTheBackupNumbersCloseUp)
{
    TempDir dir;
    dir.write("usrmisc.log", "current");
    dir.write("usrmisc2.log", "older");
    dir.write("usrmisc7.log", "newer");
    SdbgLog::Rotate(dir.path().string(), "usrmisc.log", 5);
    EXPECT_EQ(TempDir::read(dir / "usrmisc0.log"), "older");
    EXPECT_EQ(TempDir::read(dir / "usrmisc1.log"), "newer");
    EXPECT_EQ(TempDir::read(dir / "usrmisc2.log"), "current");
    EXPECT_EQ(Names(dir.path()).size(), 3u);
}

TEST(SdbgLog, CountLogFilesCountsFilesOnly)
{
    TempDir dir;
    EXPECT_EQ(CountLogFiles(dir.path().string(), "usrmisc"), -1);
    fs::create_directory(dir / "usrmisc_dir.log");
    EXPECT_EQ(CountLogFiles(dir.path().string(), "usrmisc"), 0) << "a folder is found but not counted";
    for (const char* name :
         {"usrmisc.log", "usrmisc0.log", "usrmisc_old.log", "USRMISC1.LOG", "other.log", "usrmisc.txt"})
        dir.write(name, "x");
    EXPECT_EQ(CountLogFiles(dir.path().string(), "usrmisc"), 4);
    EXPECT_EQ(CountLogFiles((dir / "missing").string(), "usrmisc"), -1);
}

TEST(SdbgLog, InitDebugLogSetsUpBesideTheProgram)
{
    TempDir dir;
    dir.write("usrmisc.ini", "[LOG]\nLOGMAX=100\nBACKUPNUM=2\n");
    SdbgLog log;
    ASSERT_TRUE(InitDebugLog(log, dir / "Viewer.exe"));
    EXPECT_EQ(log.Path(), (dir / "usrmisc.log").string());
    EXPECT_EQ(log.SizeLimit(), 100);
    EXPECT_EQ(log.BackupCount(), 2);
    log.Write("hello");
    EXPECT_NE(TempDir::read(dir / "usrmisc.log").find(" Viewer.exe hello\n"), std::string::npos);

    SdbgLog nowhere;
    EXPECT_FALSE(InitDebugLog(nowhere, fs::path()));
    EXPECT_FALSE(nowhere.IsSetUp());
}

TEST(SdbgLog, ReportDebugErrorWritesToTheProcessLog)
{
    TempDir dir;
    ASSERT_TRUE(DebugLog().SetFile(dir.path().string(), "usrmisc.log", 50000, 5));
    ReportDebugError(nullptr, 1, 2);
    EXPECT_FALSE(fs::exists(dir / "usrmisc.log"));
    ReportDebugError("reader.cpp", 12, 0x3000A);
    EXPECT_NE(TempDir::read(dir / "usrmisc.log").find(" reader.cpp line:12, code:0x0003000A\n"), std::string::npos);
}

} // namespace
