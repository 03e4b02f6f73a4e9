#include "platform/win/StagedFile.h"

#include "platform/win/Executor.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace win {

namespace {

// The process's umask. Setting it to read it would change it for a moment
// for every thread, so it is read from the process status where it is given.
mode_t CurrentUmask()
{
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status) != nullptr)
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return static_cast<mode_t>(mask);
    }
    static std::mutex swap;
    const std::lock_guard lock(swap);
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

} // namespace

StagedFile::StagedFile(std::string target, std::optional<mode_t> mode) : target_(std::move(target))
{
    if (target_.empty())
        return;
    for (;;) {
        temp_ = target_ + ".XXXXXX";
        fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
        if (fd_ < 0) {
            temp_.clear();
            return;
        }
        // Locked while it lives, so that a later run's clean-up of the files
        // a killed writer left (RemoveAbandonedStagedFiles) leaves it alone.
        // That clean-up may take it in the moment before the lock: then it
        // is gone, or about to go, and another name is taken.
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            struct stat st{};
            if (::fstat(fd_, &st) != 0 || st.st_nlink > 0)
                break;
        } else if (errno != EWOULDBLOCK) {
            break; // a file system without locks: no clean-up takes it either
        }
        ::close(fd_);
        fd_ = -1;
    }
    // mkostemp makes the file private, whatever the target should be.
    failed_ = ::fchmod(fd_, mode ? *mode : 0666 & ~CurrentUmask()) != 0;
}

StagedFile::~StagedFile()
{
    Discard();
}

bool StagedFile::Status(struct stat& out) const
{
    return fd_ >= 0 && ::fstat(fd_, &out) == 0;
}

bool StagedFile::Write(const void* data, size_t size)
{
    if (fd_ < 0 || failed_)
        return false;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd_, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failed_ = true;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool StagedFile::WriteAt(int64_t offset, const Piece* pieces, size_t count)
{
    if (fd_ < 0 || offset < 0)
        return false;
    std::vector<iovec> parts;
    parts.reserve(count);
    for (size_t i = 0; i < count; ++i)
        if (pieces[i].size > 0)
            parts.push_back({const_cast<void*>(pieces[i].data), pieces[i].size});
    // Resumes after short writes, a vector limit's worth at a time.
    size_t first = 0;
    while (first < parts.size()) {
        const int n = static_cast<int>(std::min<size_t>(parts.size() - first, IOV_MAX));
        const ssize_t written = ::pwritev(fd_, parts.data() + first, n, static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        offset += written;
        size_t left = static_cast<size_t>(written);
        while (first < parts.size() && left >= parts[first].iov_len) {
            left -= parts[first].iov_len;
            ++first;
        }
        if (left > 0) {
            parts[first].iov_base = static_cast<char*>(parts[first].iov_base) + left;
            parts[first].iov_len -= left;
        }
    }
    return true;
}

bool StagedFile::Truncate(int64_t size)
{
    return fd_ >= 0 && size >= 0 && ::ftruncate(fd_, static_cast<off_t>(size)) == 0;
}

bool StagedFile::Commit(Durability durability, Replaced replaced)
{
    if (fd_ < 0 || failed_) {
        Discard();
        return false;
    }
    // The write's last errors come with the sync, or without one (a
    // network file system writing back at the close) with the close: both
    // before the file takes its name, so a file that failed never has it.
    // A second descriptor keeps the lock over the rename: a clean-up never
    // takes the written file for one left behind.
    const int held = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (held < 0) {
        Discard();
        return false;
    }
    const bool synced = durability == Durability::Rename || ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = held;
    if (!synced || !closed) {
        Discard();
        return false;
    }
    // A file to be removed by another thread is exchanged with the new
    // one, which takes its name at once, and goes under the temporary name.
    // Where the exchange cannot be made, the rename replaces it here.
    struct stat old{};
    const bool exchanged = replaced == Replaced::RemovedByAnotherThread && ::lstat(target_.c_str(), &old) == 0 &&
                           S_ISREG(old.st_mode) &&
                           ::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0;
    if (!exchanged && std::rename(temp_.c_str(), target_.c_str()) != 0) {
        Discard();
        return false;
    }
    if (exchanged)
        Executor::Shared().RunOrCall([old = temp_] { ::unlink(old.c_str()); });
    temp_.clear();
    ::close(fd_); // the file's last descriptor: its data went at the first close
    fd_ = -1;
    return true;
}

void StagedFile::Discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temp_.empty())
        ::unlink(temp_.c_str());
    temp_.clear();
}

int RemoveAbandonedStagedFiles(const std::string& folder, const std::vector<std::string>& extensions)
{
    constexpr size_t kSuffix = 7; // ".XXXXXX" as mkostemp fills it
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= kSuffix || name[name.size() - kSuffix] != '.')
            continue;
        if (!std::all_of(name.end() - (kSuffix - 1), name.end(), [](unsigned char c) { return std::isalnum(c); }))
            continue;
        const std::string target = name.substr(0, name.size() - kSuffix);
        if (std::none_of(extensions.begin(), extensions.end(), [&](const std::string& ext) {
                return target.size() > ext.size() && target.compare(target.size() - ext.size(), ext.size(), ext) == 0;
            }))
            continue;
        const std::string path = it->path().string();
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        // A live writer holds its lock until its file has its own name.
        struct stat held{}, named{};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev &&
            ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::optional<mode_t> mode,
                        StagedFile::Durability durability, StagedFile::Replaced replaced)
{
    StagedFile file(path, mode);
    return file.Write(bytes.data(), bytes.size()) && file.Commit(durability, replaced);
}

} // namespace win
