#include "formats/AviOutput.h"

#include <cstring>
#include <vector>

namespace {

constexpr size_t BufferSize = 64 * 1024;

} // namespace

AviFileOutput::AviFileOutput(std::string target) : file_(std::move(target))
{
    if (file_.IsOpen())
        buffer_ = std::make_unique<uint8_t[]>(BufferSize);
}

AviFileOutput::~AviFileOutput()
{
    Discard();
}

bool AviFileOutput::Flush()
{
    if (bufferUsed_ == 0)
        return true;
    const Piece piece{buffer_.get(), bufferUsed_};
    bufferUsed_ = 0;
    return file_.WriteAt(bufferStart_, &piece, 1);
}

bool AviFileOutput::Write(const Piece* pieces, size_t count)
{
    if (!file_.IsOpen())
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
        ok = file_.WriteAt(bufferStart_, all.data(), all.size());
        bufferUsed_ = 0;
    } else {
        ok = file_.WriteAt(position_, pieces, count);
    }
    if (ok)
        position_ += static_cast<int64_t>(total);
    return ok;
}

bool AviFileOutput::Seek(int64_t offset)
{
    if (!file_.IsOpen() || offset < 0)
        return false;
    position_ = offset;
    return true;
}

bool AviFileOutput::Truncate(int64_t size)
{
    if (!Flush() || !file_.Truncate(size))
        return false;
    position_ = size;
    return true;
}

bool AviFileOutput::Commit()
{
    if (!file_.IsOpen())
        return false;
    if (!Flush()) {
        Discard();
        return false;
    }
    return file_.Commit();
}

void AviFileOutput::Discard()
{
    bufferUsed_ = 0;
    file_.Discard();
}
