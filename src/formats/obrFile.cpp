#include "formats/obrFile.h"

#include "foundation/FileHelpers.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

int whence(int method)
{
    switch (method) {
    case FILE_BEGIN: return SEEK_SET;
    case FILE_CURRENT: return SEEK_CUR;
    case FILE_END: return SEEK_END;
    default: return -1;
    }
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Seeks or returns -1 with errno set.
int64_t seekFd(int fd, int64_t distance, int method)
{
    const int w = whence(method);
    if (w < 0) {
        errno = EINVAL;
        return -1;
    }
    return ::lseek(fd, static_cast<off_t>(distance), w);
}

} // namespace

obrRfile::~obrRfile()
{
    closeFd(fd_);
}

obrRfile* obrRfile::Open(const char* name)
{
    closeFd(fd_);
    name_ = name != nullptr ? name : "";
    fd_ = OpenRegularFileForReading(name_);
    position_ = 0;
    return this;
}

void obrRfile::Seek(int64_t distance, int method)
{
    const int64_t at = seekFd(fd_, distance, method);
    if (at < 0)
        throw XSeek();
    position_ = at;
}

int32_t obrRfile::Read(void* buffer, int32_t count)
{
    if (count < 0)
        throw XRead();
    int32_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd_, static_cast<char*>(buffer) + done, static_cast<size_t>(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw XRead();
        if (n == 0)
            break;
        done += static_cast<int32_t>(n);
    }
    position_ += done;
    return done;
}

obrWfile::~obrWfile()
{
    closeFd(fd_);
}

obrWfile* obrWfile::Open(const char* name)
{
    closeFd(fd_);
    name_ = name != nullptr ? name : "";
    fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    position_ = 0;
    return this;
}

int64_t obrWfile::Seek(int64_t distance, int method)
{
    const int64_t at = seekFd(fd_, distance, method);
    if (at < 0)
        throw XSeek();
    position_ = at;
    return at;
}

int32_t obrWfile::Write(const void* buffer, int32_t count)
{
    if (count < 0)
        throw XWrite();
    int32_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd_, static_cast<const char*>(buffer) + done, static_cast<size_t>(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw XWrite();
        done += static_cast<int32_t>(n);
    }
    position_ += done;
    return done;
}

obrRWfile::~obrRWfile()
{
    // The write side closes the shared file.
    obrRfile::fd_ = -1;
}

bool obrRWfile::Open(const char* name, int32_t mode)
{
    closeFd(obrWfile::fd_);
    obrRfile::fd_ = -1;
    int flags = 0;
    switch (mode) {
    case 1: flags = O_RDONLY; break;
    case 2: flags = O_WRONLY | O_CREAT | O_TRUNC; break;
    case 3: flags = O_RDWR | O_CREAT; break;
    default: flags = -1; break;
    }
    const std::string path = name != nullptr ? name : "";
    // Reading only: a FIFO or device of the name is refused, not waited on.
    const int fd = flags < 0               ? -1
                   : flags == O_RDONLY ? OpenRegularFileForReading(path)
                                       : ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    obrRfile::fd_ = obrWfile::fd_ = fd;
    obrRfile::name_ = obrWfile::name_ = path;
    obrRfile::position_ = obrWfile::position_ = 0;
    return fd >= 0;
}
