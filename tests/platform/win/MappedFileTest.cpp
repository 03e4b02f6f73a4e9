#include "platform/win/MappedFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::TempDir;

struct OpenCase {
    const char* what;
    std::filesystem::path (*make)(const TempDir&);
    bool mapped;
};

const OpenCase kOpenCases[] = {
    {"a regular file", [](const TempDir& d) { return d.write("frames.avi", std::string(5000, 'a')); }, true},
    {"an empty file", [](const TempDir& d) { return d.write("empty.avi", ""); }, false},
    {"a missing file", [](const TempDir& d) { return d / "missing.avi"; }, false},
    {"a folder", [](const TempDir& d) { return d.path(); }, false},
    {"a FIFO",
     [](const TempDir& d) {
         const std::filesystem::path fifo = d / "fifo.avi";
         ::mkfifo(fifo.c_str(), 0600);
         return fifo;
     },
     false},
};

TEST(MappedFile, OnlyARegularFileWithBytesIsMappedAsItIs)
{
    for (const OpenCase& c : kOpenCases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::filesystem::path path = c.make(dir);
        const std::shared_ptr<const win::MappedFile> file = win::MappedFile::Open(path.string());
        ASSERT_EQ(file != nullptr, c.mapped);
        if (!file)
            continue;
        ASSERT_EQ(file->Size(), 5000u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(file->Data()), file->Size()), TempDir::read(path));
    }
}

TEST(MappedFile, HoldsOnlyRangesInsideTheSizeItWasMappedAt)
{
    TempDir dir;
    const auto file = win::MappedFile::Open(dir.write("f", std::string(100, 'x')).string());
    ASSERT_TRUE(file);
    struct Range {
        int64_t offset;
        size_t bytes;
        bool held;
    };
    const Range ranges[] = {{0, 100, true},   {0, 0, true},     {99, 1, true},          {100, 0, true},
                            {99, 2, false},   {100, 1, false},  {101, 0, false},        {-1, 1, false},
                            {1, SIZE_MAX, false}, {INT64_MAX, 1, false}};
    for (const Range& r : ranges)
        EXPECT_EQ(file->Holds(r.offset, r.bytes), r.held) << r.offset << " + " << r.bytes;
    // Growing the file later does not widen what the mapping holds.
    std::filesystem::resize_file(dir / "f", 10000);
    EXPECT_FALSE(file->Holds(100, 1));
}

// Another program shortens the recording under the mapping: a read of the
// pages past its new end fails, every time, and the pages still in the file
// read as before.
TEST(MappedFile, AReadOfPagesCutFromTheFileFailsInsteadOfTheProgram)
{
    TempDir dir;
    const long page = ::sysconf(_SC_PAGESIZE);
    std::string bytes(size_t(4 * page), '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    const std::filesystem::path path = dir.write("cut.avi", bytes);
    const auto file = win::MappedFile::Open(path.string());
    ASSERT_TRUE(file);
    std::filesystem::resize_file(path, size_t(page));
    struct Read {
        const uint8_t* from;
        size_t bytes;
        std::string out;
    };
    const auto read = [&](size_t offset, size_t count) {
        Read r{file->Data() + offset, count, std::string(count, '\0')};
        const bool ok = win::ReadMapped(
            [](void* context) {
                auto* c = static_cast<Read*>(context);
                std::memcpy(c->out.data(), c->from, c->bytes);
            },
            &r);
        return ok ? r.out : std::string("failed");
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(read(0, size_t(page)), bytes.substr(0, size_t(page)));
        EXPECT_EQ(read(2 * size_t(page), 16), "failed");
        EXPECT_EQ(read(size_t(page) - 8, 16), "failed") << "a read reaching past the new end";
    }
}

} // namespace
