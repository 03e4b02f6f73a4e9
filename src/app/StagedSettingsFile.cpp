#include "app/StagedSettingsFile.h"

#include "platform/win/Profile.h"
#include "platform/win/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace {

bool writeAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A settings file past the settings bound is not taken in (nor written over).
bool readPath(const std::string& path, std::string& out)
{
    return win::ReadBoundedFile(path, out, win::kMaxProfileFileBytes, "settings file");
}

// A write replaces the file a symbolic link points to and keeps the link.
std::string resolved(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(path, ec);
    return ec ? path : real.string();
}

} // namespace

StagedSettingsFile::StagedSettingsFile(const std::string& target) : target_(resolved(target))
{
    if (target_.empty())
        return;
    struct stat st {};
    existed_ = ::stat(target_.c_str(), &st) == 0;
    // A file the user made read-only stays as it is, as with single writes.
    if (existed_ && (!S_ISREG(st.st_mode) || ::access(target_.c_str(), W_OK) != 0 || !readPath(target_, original_)))
        return;

    // A new file gets the mode the umask leaves; a copy gets the file's mode.
    for (int attempt = 0; attempt < 100 && staging_.empty(); ++attempt) {
        const std::string name = target_ + ".saving-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return;
        }
        staging_ = name;
        const bool copied = writeAll(fd, original_) && (!existed_ || ::fchmod(fd, st.st_mode & 07777) == 0);
        ok_ = ::close(fd) == 0 && copied;
    }
}

StagedSettingsFile::~StagedSettingsFile()
{
    if (!staging_.empty() && !committed_)
        ::unlink(staging_.c_str());
}

void StagedSettingsFile::WriteInt(const std::string& section, const std::string& key, int value)
{
    WriteString(section, key, std::to_string(value));
}

void StagedSettingsFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    if (section != pendingSection_)
        Flush();
    pendingSection_ = section;
    pending_.push_back({key, value});
}

void StagedSettingsFile::DeleteKey(const std::string& section, const std::string& key)
{
    Flush();
    if (ok_)
        Check(win::WritePrivateProfileString(section.c_str(), key.c_str(), nullptr, staging_.c_str()) != win::FALSE);
}

void StagedSettingsFile::Flush()
{
    if (!pending_.empty() && ok_)
        Check(win::WriteProfileKeys(pendingSection_, pending_, staging_) != win::FALSE);
    pending_.clear();
    pendingSection_.clear();
}

void StagedSettingsFile::Check(bool written)
{
    ok_ = ok_ && written;
}

bool StagedSettingsFile::Commit()
{
    Flush();
    if (!ok_ || committed_)
        return ok_ && committed_;
    std::string staged;
    if (!readPath(staging_, staged))
        return ok_ = false;
    if (existed_ && staged == original_) {
        ::unlink(staging_.c_str());
        committed_ = true;
        return true;
    }
    const int fd = ::open(staging_.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!synced || ::rename(staging_.c_str(), target_.c_str()) != 0)
        return ok_ = false;
    committed_ = true;
    return true;
}
