#include "formats/AviInput.h"

#include "foundation/FileHelpers.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

AviFileInput::AviFileInput(const std::string& path)
{
    fd_ = OpenRegularFileForReading(path);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
        openError_ = errno;
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        return;
    }
    size_ = static_cast<int64_t>(st.st_size);
}

AviFileInput::~AviFileInput()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool AviFileInput::ReadAt(int64_t offset, void* buffer, size_t size)
{
    if (fd_ < 0 || offset < 0 || offset > size_ || static_cast<int64_t>(size) > size_ - offset)
        return false;
    auto* p = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t n = ::pread(fd_, p, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        offset += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool AviMemoryInput::ReadAt(int64_t offset, void* buffer, size_t size)
{
    if (offset < 0 || static_cast<uint64_t>(offset) > size_ || size > size_ - static_cast<size_t>(offset))
        return false;
    if (size > 0)
        std::memcpy(buffer, data_ + offset, size);
    return true;
}
