#include "formats/AviOutput.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t BufferSize = 64 * 1024;

// Writes every byte of the vectors at the offset, resuming after short writes.
bool pwriteAll(int fd, int64_t offset, std::vector<iovec>& parts)
{
    size_t first = 0;
    while (first < parts.size()) {
        const int count = static_cast<int>(std::min<size_t>(parts.size() - first, IOV_MAX));
        const ssize_t n = ::pwritev(fd, parts.data() + first, count, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        offset += n;
        size_t left = static_cast<size_t>(n);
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

} // namespace

AviFileOutput::AviFileOutput(std::string target) : target_(std::move(target))
{
    if (target_.empty())
        return;
    temp_ = target_ + ".XXXXXX";
    fd_ = ::mkstemp(temp_.data());
    if (fd_ < 0) {
        temp_.clear();
        return;
    }
    // mkstemp makes the file private; a movie is readable by everyone.
    ::fchmod(fd_, 0644);
    buffer_ = std::make_unique<uint8_t[]>(BufferSize);
}

AviFileOutput::~AviFileOutput()
{
    Discard();
}

bool AviFileOutput::WriteAt(int64_t offset, const Piece* pieces, size_t count)
{
    std::vector<iovec> parts;
    parts.reserve(count + 1);
    for (size_t i = 0; i < count; ++i)
        if (pieces[i].size > 0)
            parts.push_back({const_cast<void*>(pieces[i].data), pieces[i].size});
    return pwriteAll(fd_, offset, parts);
}

bool AviFileOutput::Flush()
{
    if (bufferUsed_ == 0)
        return true;
    const Piece piece{buffer_.get(), bufferUsed_};
    bufferUsed_ = 0;
    return WriteAt(bufferStart_, &piece, 1);
}

bool AviFileOutput::Write(const Piece* pieces, size_t count)
{
    if (fd_ < 0)
        return false;
    size_t total = 0;
    for (size_t i = 0; i < count; ++i)
        total += pieces[i].size;
    const bool contiguous = bufferUsed_ > 0 && bufferStart_ + static_cast<int64_t>(bufferUsed_) == position_;
    if (bufferUsed_ > 0 && !contiguous && !Flush())
        return false;
    bool ok = true;
    if (total < BufferSize / 4) {
        if (bufferUsed_ + total > BufferSize && !Flush())
            return false;
        if (bufferUsed_ == 0)
            bufferStart_ = position_;
        for (size_t i = 0; i < count; ++i) {
            if (pieces[i].size > 0)
                std::memcpy(buffer_.get() + bufferUsed_, pieces[i].data, pieces[i].size);
            bufferUsed_ += pieces[i].size;
        }
    } else if (bufferUsed_ > 0) {
        // Gathered header bytes go out in the same call as the frame after them.
        std::vector<Piece> all;
        all.reserve(count + 1);
        all.push_back({buffer_.get(), bufferUsed_});
        all.insert(all.end(), pieces, pieces + count);
        ok = WriteAt(bufferStart_, all.data(), all.size());
        bufferUsed_ = 0;
    } else {
        ok = WriteAt(position_, pieces, count);
    }
    if (ok)
        position_ += static_cast<int64_t>(total);
    return ok;
}

bool AviFileOutput::Seek(int64_t offset)
{
    if (fd_ < 0 || offset < 0)
        return false;
    position_ = offset;
    return true;
}

bool AviFileOutput::Truncate(int64_t size)
{
    if (fd_ < 0 || size < 0 || !Flush())
        return false;
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0)
        return false;
    position_ = size;
    return true;
}

bool AviFileOutput::Commit()
{
    if (fd_ < 0)
        return false;
    const bool flushed = Flush();
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!flushed || !closed || std::rename(temp_.c_str(), target_.c_str()) != 0) {
        Discard();
        return false;
    }
    temp_.clear();
    return true;
}

void AviFileOutput::Discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    bufferUsed_ = 0;
    if (!temp_.empty())
        ::unlink(temp_.c_str());
    temp_.clear();
}
