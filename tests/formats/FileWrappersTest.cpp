#include "formats/AviInput.h"
#include "formats/BmpFileRecord.h"
#include "formats/obrFile.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/RegularFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using testing_support::TempDir;

TEST(obrRWfile, ModesTruncateCreateOrKeep)
{
    TempDir dir;
    const auto existing = dir.write("old.bin", "0123456789");
    struct Case {
        int32_t mode;
        bool opens;
        std::string after; // file content after opening
    };
    const Case cases[] = {{1, true, "0123456789"}, {2, true, ""}, {3, true, "0123456789"}, {0, false, "0123456789"},
                          {4, false, "0123456789"}};
    for (const Case& c : cases) {
        dir.write("old.bin", "0123456789");
        {
            obrRWfile file;
            EXPECT_EQ(file.Open(existing.c_str(), c.mode), c.opens) << c.mode;
        }
        EXPECT_EQ(TempDir::read(existing), c.after) << c.mode;
    }
    const auto missing = dir / "new.bin";
    {
        obrRWfile file;
        EXPECT_FALSE(file.Open(missing.c_str(), 1));
        EXPECT_TRUE(file.Open(missing.c_str(), 3));
    }
    EXPECT_TRUE(std::filesystem::exists(missing));
}

TEST(obrRWfile, BothSidesShareOneFile)
{
    TempDir dir;
    const auto path = dir / "rw.bin";
    obrRWfile file;
    ASSERT_TRUE(file.Open(path.c_str(), 3));
    EXPECT_EQ(file.Write("abcdef", 6), 6);
    file.obrRfile::Seek(2, FILE_BEGIN);
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 8), 4);
    EXPECT_EQ(std::string(buffer, 4), "cdef");
    // At the end: nothing more, no exception.
    EXPECT_EQ(file.Read(buffer, 8), 0);
}

TEST(obrFile, SeeksPastFourGigabytes)
{
    TempDir dir;
    const auto path = dir / "sparse.bin";
    const int64_t far = (int64_t(5) << 30) + 7;
    {
        obrWfile out;
        ASSERT_TRUE(out.Open(path.c_str())->IsOpen());
        EXPECT_EQ(out.Seek(far, FILE_BEGIN), far);
        EXPECT_EQ(out.Write("x", 1), 1);
    }
    obrRfile in;
    ASSERT_TRUE(in.Open(path.c_str())->IsOpen());
    in.Seek(-1, FILE_END);
    EXPECT_EQ(in.Position(), far);
    char c = 0;
    EXPECT_EQ(in.Read(&c, 1), 1);
    EXPECT_EQ(c, 'x');
}

// A FIFO (or device) given a recording's name must be refused at once by
// every reader: opening one for reading would wait for a writer forever.
TEST(RecordingReaders, RefuseFilesThatAreNotRegular)
{
    TempDir dir;
    const std::string fifo = (dir / "take.avi").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> opens;
    };
    const Case readers[] = {
        {"AviInput", [](const std::string& p) { return AviFileInput(p).OpenError() == 0; }},
        {"BmpFileRecord", [](const std::string& p) { return BmpFileRecord().Read(p); }},
        {"obrRfile", [](const std::string& p) { return obrRfile().Open(p.c_str())->IsOpen(); }},
        {"obrRWfile", [](const std::string& p) { return obrRWfile().Open(p.c_str(), 1); }},
    };
    for (const Case& c : readers) {
        EXPECT_FALSE(c.opens(fifo)) << c.name;
        EXPECT_FALSE(c.opens("/dev/zero")) << c.name;
    }
    EXPECT_EQ(AviFileInput(fifo).OpenError(), EINVAL);
}

namespace {

// Bytes this process has read from files so far.
uint64_t BytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return 0;
}

} // namespace

// A BMP is read as far as its header says: a valid 4 x 4 file followed by a
// sparse run of NULs is read as its headers and 48 pixel bytes, however long
// the run; one larger than any whose pixels a bitmap holds is refused before
// it is read, with the file and the bound in the debug output; one shorter
// than the rows its header states is refused.
TEST(RecordingReaders, BmpFilesAreReadAsFarAsTheirHeadersSay)
{
    TempDir dir;
    std::string bmp(14 + 40 + 48, '\0');
    const auto put = [&bmp](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bmp[at + i] = static_cast<char>(value >> (8 * i));
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(2, static_cast<uint32_t>(bmp.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, 4, 4);
    put(22, 4, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (size_t i = 54; i < bmp.size(); ++i)
        bmp[i] = static_cast<char>(i);
    struct Case {
        const char* name;
        uint64_t size; // 0: as written
        bool read;
        bool tooLarge = false;
    };
    const Case cases[] = {{"as written", 0, true},
                          {"sparse 1.5 GiB after the pixels", uint64_t{3} << 29, true},
                          {"sparse 3 GiB", uint64_t{3} << 30, false, true},
                          {"one byte over", kMaxBmpFileBytes + 1, false, true},
                          {"last row cut", bmp.size() - 12, false},
                          {"one byte short", bmp.size() - 1, false}};
    for (const Case& c : cases) {
        const std::string path = dir.write(std::string(c.name) + ".bmp", bmp).string();
        if (c.size != 0) {
            ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(c.size)), 0) << c.name;
        }
        std::vector<std::string> traced;
        win::InstallDebugSink([&traced](const std::string& text) { traced.push_back(text); });
        BmpFileRecord record;
        const uint64_t before = BytesReadSoFar();
        const bool read = record.Read(path);
        const uint64_t bytesRead = BytesReadSoFar() - before;
        win::RemoveDebugSink();
        EXPECT_EQ(read, c.read) << c.name;
        EXPECT_LT(bytesRead, 64u * 1024) << c.name << ": more than the headers and the rows were read";
        const std::string named = win::FileTooLargeText(path, kMaxBmpFileBytes, "picture");
        EXPECT_EQ(std::count(traced.begin(), traced.end(), named), c.tooLarge ? 1 : 0) << c.name;
        if (c.read) {
            EXPECT_EQ(record.Pixels().size(), 48u) << c.name;
            const Bitmap bitmap = record.ToBitmap();
            ASSERT_EQ(bitmap.width(), 4) << c.name;
            EXPECT_EQ(bitmap.row(3)[0], 54) << c.name << ": the file's first row is the bottom row";
        }
    }
}

TEST(obrFile, FailuresThrowTheirSideException)
{
    obrRfile in;
    EXPECT_FALSE(in.Open("/nonexistent/folder/file")->IsOpen());
    char buffer[4];
    EXPECT_THROW(in.Read(buffer, 4), obrRfile::XRead);
    EXPECT_THROW(in.Seek(0, FILE_BEGIN), obrRfile::XSeek);
    obrWfile out;
    EXPECT_FALSE(out.Open("/nonexistent/folder/file")->IsOpen());
    EXPECT_THROW(out.Write(buffer, 4), obrWfile::XWrite);
    EXPECT_THROW(out.Seek(0, FILE_BEGIN), obrWfile::XSeek);

    TempDir dir;
    obrWfile file;
    ASSERT_TRUE(file.Open((dir / "f").c_str())->IsOpen());
    EXPECT_THROW(file.Seek(-10, FILE_BEGIN), obrWfile::XSeek);
}

} // namespace
