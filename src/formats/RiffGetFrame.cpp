#include "formats/RiffGetFrame.h"

#include "formats/CodecTable.h"

#include <cstdlib>

std::unique_ptr<RiffGetFrame> RiffGetFrame::Open(std::shared_ptr<RiffStream> stream, const DibHeader* wanted)
{
    if (stream == nullptr)
        return nullptr;
    int32_t size = 0;
    if (stream->ReadFormat(0, nullptr, &size) != AVIERR_OK || size <= 0)
        return nullptr;
    std::unique_ptr<RiffGetFrame> reader(new RiffGetFrame());
    reader->format_.resize(static_cast<size_t>(size));
    if (stream->ReadFormat(0, reader->format_.data(), &size) != AVIERR_OK)
        return nullptr;
    DibHeader h;
    if (!DibHeader::Read(reader->format_.data(), reader->format_.size(), h))
        return nullptr;
    reader->decoded_ = DecodedFrameFormat(h);
    const DibHeader& d = reader->decoded_;
    if (d.biSizeImage == 0 || d.biSizeImage > MaxFrameBytes || !StreamCanFill(*stream, d.biSizeImage))
        return nullptr;
    if (wanted != nullptr && (wanted->biBitCount != 24 || wanted->biWidth != d.biWidth ||
                              std::abs(wanted->biHeight) != d.biHeight || wanted->biCompression != 0))
        return nullptr;
    reader->codec_ = CodecTable::Instance().Locate(reader->format_.data(), reader->format_.size());
    if (reader->codec_ == nullptr)
        return nullptr;
    reader->stream_ = std::move(stream);
    return reader;
}

bool RiffGetFrame::StreamCanFill(RiffStream& stream, uint32_t frameBytes)
{
    AviStreamInfo info;
    stream.Info(info); // the length is given also for a stream without its header
    uint64_t stored = 0;
    for (uint32_t i = 0; i < info.dwLength && i <= INT32_MAX; ++i) {
        if (stored * MaxBytesPerStoredByte >= frameBytes)
            return true;
        int32_t bytes = 0;
        if (stream.Read(static_cast<int32_t>(i), 1, nullptr, 0, &bytes, nullptr) == AVIERR_OK && bytes > 0)
            stored += static_cast<uint64_t>(bytes);
    }
    return stored * MaxBytesPerStoredByte >= frameBytes;
}

const uint8_t* RiffGetFrame::GetFrame(int32_t position)
{
    int32_t bytes = 0;
    if (stream_->Read(position, 1, nullptr, 0, &bytes, nullptr) != AVIERR_OK || bytes < 0)
        return nullptr;
    sample_.resize(static_cast<size_t>(bytes));
    if (stream_->Read(position, 1, sample_.data(), bytes, &bytes, nullptr) != AVIERR_OK)
        return nullptr;
    if (frame_.empty()) {
        frame_.resize(DibHeader::Size + decoded_.biSizeImage);
        decoded_.Write(frame_.data());
    }
    const int32_t result = codec_->Decompress(format_.data(), format_.size(), sample_.data(), sample_.size(),
                                              frame_.data() + DibHeader::Size, decoded_.biSizeImage);
    return result == AVIERR_OK ? frame_.data() : nullptr;
}
