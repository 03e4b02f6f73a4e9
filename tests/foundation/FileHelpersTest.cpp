#include "foundation/FileHelpers.h"
#include "foundation/SystemError.h"
#include "platform/win/Module.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

using testing_support::TempDir;

TEST(FileHelpersTest, ExeFolderEndsWithSeparator)
{
    const std::string folder = GetExeFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(folder, win::ProgramFolder().string() + "/");
}

TEST(FileHelpersTest, CreateFolderPathCreatesEveryLevel)
{
    TempDir dir;
    const fs::path deep = dir / "a/b/c";
    EXPECT_TRUE(CreateFolderPath(deep.string()));
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_TRUE(CreateFolderPath(deep.string() + "/")); // all levels exist already
    EXPECT_FALSE(CreateFolderPath(""));
    const std::string underFile = dir.write("plain", "x").string() + "/sub";
    EXPECT_FALSE(CreateFolderPath(underFile));
}

TEST(FileHelpersTest, DeleteFolderContentsKeepsDotFoldersAndNeverFollowsLinks)
{
    TempDir dir;
    TempDir outside;
    const auto precious = outside.write("precious.txt", "keep");
    fs::create_directories(dir / "tree/sub/deeper");
    fs::create_directories(dir / "tree/.hidden");
    dir.write("tree/f1.txt", "1");
    dir.write("tree/sub/f2.txt", "2");
    dir.write("tree/sub/deeper/f3.txt", "3");
    dir.write("tree/.hidden/kept.txt", "k");
    fs::create_directory_symlink(outside.path(), dir / "tree/sub/link");

    EXPECT_TRUE(DeleteFolderContents((dir / "tree").string(), false));
    EXPECT_TRUE(fs::exists(dir / "tree"));
    EXPECT_TRUE(fs::exists(dir / "tree/.hidden/kept.txt"));
    EXPECT_FALSE(fs::exists(dir / "tree/f1.txt"));
    EXPECT_FALSE(fs::exists(dir / "tree/sub"));
    EXPECT_TRUE(fs::exists(precious)); // the link went, not what it points at

    fs::remove_all(dir / "tree/.hidden");
    EXPECT_TRUE(DeleteFolderContents((dir / "tree").string() + "/", true));
    EXPECT_FALSE(fs::exists(dir / "tree"));
    EXPECT_FALSE(DeleteFolderContents("", true));
}

TEST(FileHelpersTest, DirectoryAndLinkQueries)
{
    TempDir dir;
    fs::create_directory(dir / "Folder");
    const auto file = dir.write("file.tvr", "x");
    fs::create_symlink("file.tvr", dir / "short.lnk");

    EXPECT_TRUE(IsDirectoryPath((dir / "Folder").string()));
    EXPECT_FALSE(IsDirectoryPath(file.string()));
    EXPECT_FALSE(IsDirectoryPath((dir / "missing").string()));
    EXPECT_TRUE(IsDirectoryPath((dir / "Fold*").string()));
    EXPECT_FALSE(IsDirectoryPath((dir / "file*").string()));
    EXPECT_FALSE(IsDirectoryPath(""));

    EXPECT_EQ(GetShellLinkTarget((dir / "short.lnk").string()), file.string());
    EXPECT_EQ(GetShellLinkTarget(file.string()), "");
    EXPECT_EQ(GetShellLinkTarget((dir / "missing.lnk").string()), "");
}

TEST(FileHelpersTest, TruncateAndTryOpen)
{
    TempDir dir;
    const auto file = dir.write("data.bin", "12345");
    EXPECT_EQ(TruncateFile(file.string()), 0);
    EXPECT_EQ(fs::file_size(file), 0u);
    EXPECT_EQ(TruncateFile((dir / "missing").string()), 0);
    EXPECT_FALSE(fs::exists(dir / "missing"));
    EXPECT_EQ(TruncateFile(dir.path().string()), 1); // exists but cannot be opened for writing

    std::string message = "stale";
    EXPECT_EQ(TryOpenFile(file.string(), FileOpen::modeRead, message), fileErrorNone);
    EXPECT_EQ(message, "");
    EXPECT_EQ(TryOpenFile((dir / "missing").string(), FileOpen::modeRead, message), fileErrorNotFound);
    EXPECT_NE(message.find("missing"), std::string::npos);
    const std::string underFile = file.string() + "/x";
    EXPECT_EQ(TryOpenFile(underFile, FileOpen::modeCreate | FileOpen::modeWrite, message), fileErrorBadPath);
    EXPECT_EQ(TryOpenFile((dir / "new").string(), FileOpen::modeCreate | FileOpen::modeWrite, message),
              fileErrorNone);
    EXPECT_TRUE(fs::exists(dir / "new"));
}

TEST(FileHelpersTest, TextFilesRoundTripWithCrLf)
{
    TempDir dir;
    const std::string path = (dir / "a.adf").string();
    ASSERT_TRUE(WriteTextFile(path, "{\"a\":1}\nline 2\n"));
    EXPECT_EQ(TempDir::read(path), "{\"a\":1}\r\nline 2\r\n");
    std::string text = "stale";
    ASSERT_TRUE(ReadTextFile(path, text, 1 << 20));
    EXPECT_EQ(text, "{\"a\":1}\nline 2\n");

    dir.write("last.txt", "no break at end");
    ASSERT_TRUE(ReadTextFile((dir / "last.txt").string(), text, 1 << 20));
    EXPECT_EQ(text, "no break at end\n");

    dir.write("sjis.txt", "\x93\xfa\x96\x7b\n"); // "Japan" in CP932
    ASSERT_TRUE(ReadTextFile((dir / "sjis.txt").string(), text, 1 << 20));
    EXPECT_EQ(text, "\xE6\x97\xA5\xE6\x9C\xAC\n");

    text = "unchanged";
    EXPECT_FALSE(ReadTextFile((dir / "missing.txt").string(), text, 1 << 20));
    EXPECT_EQ(text, "unchanged");
    const std::string underFile = dir.write("plain", "x").string() + "/t.txt";
    EXPECT_FALSE(WriteTextFile(underFile, "x"));
}

// A FIFO named like a recording must be refused at once: a blocking open
// would wait for a writer forever.
TEST(FileHelpersTest, OnlyRegularFilesOpenForReading)
{
    TempDir dir;
    const std::string fifo = (dir / "take.avi").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string path;
        int error; // 0: opens
    };
    const Case cases[] = {
        {"regular file", dir.write("frame.bmp", "BM..").string(), 0},
        {"empty regular file", dir.write("empty.tif", "").string(), 0},
        {"fifo", fifo, EINVAL},
        {"character device", "/dev/null", EINVAL},
        {"folder", dir.path().string(), EISDIR},
        {"missing", (dir / "missing.avi").string(), ENOENT},
    };
    for (const Case& c : cases) {
        errno = 0;
        const int fd = OpenRegularFileForReading(c.path);
        if (c.error == 0) {
            EXPECT_GE(fd, 0) << c.name;
            EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0) << c.name; // reads block as usual
            EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << c.name;
            ::close(fd);
        } else {
            EXPECT_EQ(fd, -1) << c.name;
            EXPECT_EQ(errno, c.error) << c.name;
        }
        std::vector<uint8_t> bytes;
        EXPECT_EQ(ReadRegularFile(c.path, bytes, 1 << 20), c.error == 0) << c.name;
    }
    // Probing a FIFO gives an answer at once, for reading and for writing.
    std::string message;
    (void)TryOpenFile(fifo, FileOpen::modeRead, message);
    EXPECT_NE(TryOpenFile(fifo, FileOpen::modeWrite, message), fileErrorNone); // no reader at its other end
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadRegularFile((dir / "frame.bmp").string(), bytes, 1 << 20));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "BM..");
}

TEST(FileHelpersTest, FileSystemName)
{
    TempDir dir;
    std::string name;
    ASSERT_TRUE(GetFileSystemName(dir.path().string(), name));
    EXPECT_FALSE(name.empty());
    std::string procName;
    ASSERT_TRUE(GetFileSystemName("/proc/self", procName));
    EXPECT_EQ(procName, "proc");
    name = "unchanged";
    EXPECT_FALSE(GetFileSystemName((dir / "missing").string(), name));
    EXPECT_EQ(name, "unchanged");
}

TEST(SystemErrorTest, Texts)
{
    std::string text = "unchanged";
    EXPECT_TRUE(FormatSystemError(2, text));
    EXPECT_EQ(text, "The system cannot find the file specified.\r\n");
    text = "unchanged";
    EXPECT_FALSE(FormatSystemError(0x12345678, text));
    EXPECT_EQ(text, "unchanged");

    errno = ENOENT;
    GetLastErrorText(text);
    EXPECT_EQ(text, "The system cannot find the file specified.\r\n");
    EXPECT_EQ(Win32ErrorFromErrno(EACCES), 5u);

    GetExceptionText(std::runtime_error("Disk full"), text);
    EXPECT_EQ(text, "Disk full\n");
    GetExceptionText(std::runtime_error(""), text);
    EXPECT_EQ(text, "Can't open\n");
}

} // namespace
