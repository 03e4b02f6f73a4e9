#include "platform/win/StagedFile.h"
#include "platform/win/Executor.h"
#include "support/CloseFailures.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::FileSizeLimit;
using testing_support::TempDir;
using win::StagedFile;
using win::WriteFileReplacing;

size_t FilesIn(const TempDir& dir)
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir.path()), {}));
}

TEST(StagedFile, FailedOrAbandonedWriteLeavesTargetAsItWas)
{
    TempDir dir;
    const auto target = dir.write("image.bin", "old");
    const std::string big(100000, 'x');
    {
        StagedFile file(target.string());
        FileSizeLimit limit(4096);
        EXPECT_FALSE(file.Write(big.data(), big.size()));
        EXPECT_FALSE(file.Commit());
    }
    {
        StagedFile file(target.string());
        EXPECT_TRUE(file.Write("new", 3));
        // Not committed.
    }
    EXPECT_EQ(TempDir::read(target), "old");
    EXPECT_EQ(FilesIn(dir), 1u) << "temporary file left";

    StagedFile file(target.string());
    EXPECT_TRUE(file.Write(big.data(), big.size()));
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(TempDir::read(target), big);
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::others_read);

    // A folder that cannot exist (its parent is a file).
    StagedFile blocked((target / "x.bin").string());
    EXPECT_FALSE(blocked.IsOpen());
    EXPECT_FALSE(blocked.Write("a", 1));
    EXPECT_FALSE(blocked.Commit());
}

// A write whose failure the file system tells only at the close (a network
// file system writing back then) fails its commit, synced or not, and the
// target stays as it was.
TEST(StagedFile, AFileWhoseCloseFailsNeverTakesTheTargetsName)
{
    for (const StagedFile::Durability durability :
         {StagedFile::Durability::Rename, StagedFile::Durability::SyncThenRename}) {
        TempDir dir;
        const auto target = dir.write("page.jpg", "old");
        {
            const std::shared_ptr<void> failing = testing_support::FailClosesOf("page.jpg.");
            StagedFile file(target.string());
            ASSERT_TRUE(file.IsOpen());
            EXPECT_TRUE(file.Write("new page", 8));
            EXPECT_FALSE(file.Commit(durability));
            EXPECT_FALSE(WriteFileReplacing(target.string(), "new page", std::nullopt, durability));
        }
        EXPECT_EQ(TempDir::read(target), "old");
        EXPECT_EQ(FilesIn(dir), 1u) << "temporary file left";
        EXPECT_TRUE(WriteFileReplacing(target.string(), "new page", std::nullopt, durability));
        EXPECT_EQ(TempDir::read(target), "new page");
    }
}

TEST(StagedFile, TargetGetsTheAskedModeAndTheStatusSeenBeforeCommit)
{
    TempDir dir;
    const auto target = dir.write("a.ini", "old");
    std::filesystem::permissions(target, std::filesystem::perms::all);
    StagedFile file(target.string(), 0600);
    ASSERT_TRUE(file.Write("newer", 5));
    struct stat staged {};
    ASSERT_TRUE(file.Status(staged));
    ASSERT_TRUE(file.Commit());
    EXPECT_FALSE(file.Status(staged)) << "no file is open after the commit";

    struct stat committed {};
    ASSERT_EQ(::stat(target.c_str(), &committed), 0);
    EXPECT_EQ(committed.st_mode & 07777, 0600u);
    // What a cache keyed on the file's identity and time relies on.
    EXPECT_EQ(committed.st_ino, staged.st_ino);
    EXPECT_EQ(committed.st_size, 5);
    EXPECT_EQ(committed.st_mtim.tv_sec, staged.st_mtim.tv_sec);
    EXPECT_EQ(committed.st_mtim.tv_nsec, staged.st_mtim.tv_nsec);
}

// A new file gets the mode any newly created file gets: 0666 less the umask.
TEST(StagedFile, NewFilesFollowTheUmask)
{
    struct Case {
        const char* name;
        mode_t umask;
        mode_t mode;
    };
    const Case cases[] = {
        {"Usual", 022, 0644},
        {"Private", 077, 0600},
        {"Group", 002, 0664},
        {"None", 0, 0666},
    };
    const mode_t before = ::umask(022);
    for (const Case& c : cases) {
        ::umask(c.umask);
        TempDir dir;
        const auto target = dir / "new.bin";
        ASSERT_TRUE(WriteFileReplacing(target.string(), "x")) << c.name;
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0) << c.name;
        EXPECT_EQ(st.st_mode & 07777, c.mode) << c.name;
    }
    ::umask(before);
}

// A program started while a file is being written must not inherit it.
TEST(StagedFile, TheTemporaryFileIsClosedOnExec)
{
    TempDir dir;
    const std::string target = (dir / "out.bin").string();
    StagedFile file(target);
    ASSERT_TRUE(file.IsOpen());
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string name = std::filesystem::read_symlink(entry.path(), error).string();
        if (error || name.rfind(target + ".", 0) != 0)
            continue;
        ++found;
        const int fd = std::stoi(entry.path().filename().string());
        EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << name;
    }
    EXPECT_EQ(found, 1);
}

TEST(StagedFile, PositionedWritesPatchAndAFailedOneCanBeCutBack)
{
    TempDir dir;
    const auto target = dir / "movie.bin";
    StagedFile file(target.string());
    ASSERT_TRUE(file.Write("0123456789", 10));
    const StagedFile::Piece patch[] = {{"ab", 2}, {"", 0}, {"cd", 2}};
    EXPECT_TRUE(file.WriteAt(3, patch, std::size(patch)));
    EXPECT_FALSE(file.WriteAt(-1, patch, 1));
    {
        // The positioned writer repairs a failure itself: it does not spoil the commit.
        FileSizeLimit limit(4096);
        const std::string big(10000, 'x');
        const StagedFile::Piece tail{big.data(), big.size()};
        EXPECT_FALSE(file.WriteAt(10, &tail, 1));
    }
    EXPECT_TRUE(file.Truncate(8));
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(TempDir::read(target), "012abcd7");
}

// A library given only a name writes the file itself: two writes to the
// same target get their own names, and an existing file of the user that
// looks like a temporary one is never touched.
TEST(StagedFile, AWriterByNameGetsAFreshNameOfItsOwn)
{
    TempDir dir;
    const auto target = dir.write("run.zwf", "old");
    dir.write("run.zwf.saving", "user's");
    StagedFile first(target.string());
    StagedFile second(target.string());
    ASSERT_TRUE(first.IsOpen() && second.IsOpen());
    EXPECT_NE(first.TemporaryPath(), second.TemporaryPath());
    std::ofstream(first.TemporaryPath(), std::ios::trunc) << "written by name";
    EXPECT_TRUE(first.Commit());
    EXPECT_EQ(TempDir::read(target), "written by name");
    second.Discard();
    EXPECT_EQ(TempDir::read(dir / "run.zwf.saving"), "user's");
    EXPECT_EQ(FilesIn(dir), 2u) << "temporary file left";
    EXPECT_TRUE(StagedFile((target / "x").string()).TemporaryPath().empty());
}

TEST(WriteFileReplacing, ReplacesWholeOrKeepsTheOldFile)
{
    TempDir dir;
    const auto target = dir.write("settings.ini", "old");
    EXPECT_TRUE(WriteFileReplacing(target.string(), "new content"));
    EXPECT_EQ(TempDir::read(target), "new content");
    EXPECT_TRUE(WriteFileReplacing(target.string(), ""));
    EXPECT_EQ(TempDir::read(target), "");

    dir.write("settings.ini", "old");
    {
        FileSizeLimit limit(4096);
        EXPECT_FALSE(WriteFileReplacing(target.string(), std::string(10000, 'x')));
    }
    EXPECT_EQ(TempDir::read(target), "old");
    EXPECT_FALSE(WriteFileReplacing((target / "x.ini").string(), "a"));
    EXPECT_FALSE(WriteFileReplacing("", "a"));
    EXPECT_EQ(FilesIn(dir), 1u) << "temporary file left";
}

// A writer of many files may leave the removal of each file it replaces to
// another thread: the new file has the name when the commit returns, a
// reader of the old one goes on reading it, and once that thread has run
// the folder holds the new file alone. Where nothing is replaced, or what
// lies under the name is no file, the commit is the plain one.
TEST(StagedFile, AReplacedFileRemovedByAnotherThreadLeavesTheNewOneNamedAtOnce)
{
    TempDir dir;
    const auto target = dir.write("page.jpg", "old page");
    const int reader = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(WriteFileReplacing(target.string(), "new page", std::nullopt, StagedFile::Durability::Rename,
                                   StagedFile::Replaced::RemovedByAnotherThread));
    EXPECT_EQ(TempDir::read(target), "new page");
    char old[16] = {};
    EXPECT_EQ(::pread(reader, old, sizeof old, 0), 8);
    EXPECT_STREQ(old, "old page");
    ::close(reader);
    win::Executor::Shared().Settle();
    EXPECT_EQ(FilesIn(dir), 1u) << "the replaced file left";

    const auto fresh = dir.path() / "fresh.jpg";
    EXPECT_TRUE(WriteFileReplacing(fresh.string(), "first", std::nullopt, StagedFile::Durability::Rename,
                                   StagedFile::Replaced::RemovedByAnotherThread));
    EXPECT_EQ(TempDir::read(fresh), "first");
    std::filesystem::create_directory(dir.path() / "folder.jpg");
    EXPECT_FALSE(WriteFileReplacing((dir.path() / "folder.jpg").string(), "x", std::nullopt,
                                    StagedFile::Durability::Rename, StagedFile::Replaced::RemovedByAnotherThread));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder.jpg"));
    win::Executor::Shared().Settle();
    EXPECT_EQ(FilesIn(dir), 3u) << "a temporary file left";
}

} // namespace
