#include "platform/win/RegularFile.h"

#include "platform/win/DebugOutput.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {

namespace {

// `blocking` clears O_NONBLOCK again: it means nothing for a regular file,
// but the descriptor may be handed to code that expects plain reads.
int openRegular(const std::string& path, bool blocking)
{
    // Non-blocking, so that opening a FIFO without a writer returns at once
    // instead of waiting for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        const int error = !known ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = error;
        return -1;
    }
    if (blocking) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    return fd;
}

template <class Bytes>
bool readWhole(const std::string& path, Bytes& bytes, uint64_t maxBytes)
{
    const int fd = openRegular(path, false);
    if (fd < 0)
        return false;
    const auto fail = [fd](int error) {
        ::close(fd);
        errno = error;
        return false;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return fail(errno);
    if (static_cast<uint64_t>(st.st_size) > maxBytes)
        return fail(EFBIG);
    Bytes read;
    read.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(errno);
        if (n == 0)
            break;
        if (static_cast<uint64_t>(n) > maxBytes - read.size())
            return fail(EFBIG);
        read.insert(read.end(), buffer, buffer + n);
    }
    ::close(fd);
    bytes = std::move(read);
    return true;
}

} // namespace

int OpenRegularFileForReading(const std::string& path)
{
    return openRegular(path, true);
}

bool ReadRegularFile(const std::string& path, std::vector<uint8_t>& bytes, uint64_t maxBytes)
{
    return readWhole(path, bytes, maxBytes);
}

bool ReadRegularFile(const std::string& path, std::string& bytes, uint64_t maxBytes)
{
    return readWhole(path, bytes, maxBytes);
}

std::string FileTooLargeText(const std::string& path, uint64_t maxBytes, const char* kind)
{
    return "Error: the " + std::string(kind) + " " + path + " is larger than " + std::to_string(maxBytes) +
           " bytes and is not read";
}

namespace {

template <class Bytes>
bool readBounded(const std::string& path, Bytes& bytes, uint64_t maxBytes, const char* kind)
{
    if (readWhole(path, bytes, maxBytes))
        return true;
    const int error = errno;
    if (error == EFBIG)
        OutputDebugString(FileTooLargeText(path, maxBytes, kind));
    errno = error;
    return false;
}

} // namespace

bool ReadBoundedFile(const std::string& path, std::string& bytes, uint64_t maxBytes, const char* kind)
{
    return readBounded(path, bytes, maxBytes, kind);
}

bool ReadBoundedFile(const std::string& path, std::vector<uint8_t>& bytes, uint64_t maxBytes, const char* kind)
{
    return readBounded(path, bytes, maxBytes, kind);
}

} // namespace win
