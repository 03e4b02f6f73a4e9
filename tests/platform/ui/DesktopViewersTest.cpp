// Whether the desktop has a viewer is read from the application entries of
// the XDG data folders, each read bounded: a giant entry is passed over
// unread instead of being read whole as one line.

#include "platform/ui/DesktopViewers.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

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

// Sets an environment variable for the scope, then puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace

TEST(DesktopViewers, EntriesAreReadBoundedAndOnlyTheirMimeTypeLineCounts)
{
    testing_support::TempDir dir;
    const std::filesystem::path applications = dir / "applications";
    std::filesystem::create_directories(applications);
    testing_support::TempDir empty;
    const ScopedVariable home("XDG_DATA_HOME", dir.path().string());
    const ScopedVariable dirs("XDG_DATA_DIRS", empty.path().string());
    dir.write("applications/viewer.desktop", "[Desktop Entry]\r\nName=Viewer\r\nMimeType=application/pdf;text/plain;\r\n");
    // A gigabyte of NULs (sparse), then a MimeType line.
    const std::string giant = dir.write("applications/giant.desktop", "[Desktop Entry]\n").string();
    {
        const int fd = ::open(giant.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        const std::string tail = "\nMimeType=application/x-giant;\n";
        ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), off_t{1} << 30), static_cast<ssize_t>(tail.size()));
        ::close(fd);
    }
    struct Case {
        const char* type;
        bool viewer;
    };
    const Case cases[] = {{"application/pdf", true}, {"text/plain", true}, {"image/png", false},
                          {"application/x-giant", false}};
    for (const Case& c : cases) {
        const uint64_t before = BytesReadSoFar();
        EXPECT_EQ(ui::DesktopHasViewerFor(c.type), c.viewer) << c.type;
        EXPECT_LT(BytesReadSoFar() - before, uint64_t{1} << 24) << c.type;
    }
}
