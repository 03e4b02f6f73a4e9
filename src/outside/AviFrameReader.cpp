#include "outside/AviFrameReader.h"

#include "formats/CodecTable.h"
#include "formats/RiffAviFile.h"
#include "formats/RiffGetFrame.h"

#include <algorithm>
#include <cstring>

namespace outside {

std::unique_ptr<AviFrameReader> AviFrameReader::Open(std::shared_ptr<RiffStream> stream)
{
    if (stream == nullptr)
        return nullptr;
    int32_t size = 0;
    if (stream->ReadFormat(0, nullptr, &size) != AVIERR_OK || size <= 0)
        return nullptr;
    std::unique_ptr<AviFrameReader> reader(new AviFrameReader());
    reader->format_.resize(static_cast<size_t>(size));
    if (stream->ReadFormat(0, reader->format_.data(), &size) != AVIERR_OK)
        return nullptr;
    DibHeader stored;
    if (!DibHeader::Read(reader->format_.data(), reader->format_.size(), stored))
        return nullptr;
    reader->decoded_ = DecodedFrameFormat(stored);
    const DibHeader& d = reader->decoded_;
    if (d.biSizeImage == 0 || d.biSizeImage > RiffGetFrame::MaxFrameBytes ||
        !RiffGetFrame::StreamCanFill(*stream, d.biSizeImage))
        return nullptr;
    reader->codec_ = CodecTable::Instance().Locate(reader->format_.data(), reader->format_.size());
    if (reader->codec_ == nullptr)
        return nullptr;
    reader->stored_ = (stored.biCompression == 0 || stored.biCompression == fccDIB) && stored.biBitCount == 24 &&
                      stored.biHeight > 0;
    reader->stream_ = std::move(stream);
    return reader;
}

std::unique_ptr<AviFrameReader> AviFrameReader::OpenFile(const std::string& path)
{
    std::shared_ptr<RiffAviFile> file;
    std::shared_ptr<RiffStream> stream;
    if (RiffAviFile::Open(path, OF_READ, file) != AVIERR_OK ||
        file->GetStream(streamtypeVIDEO, 0, stream) != AVIERR_OK)
        return nullptr;
    std::unique_ptr<AviFrameReader> reader = Open(std::move(stream));
    if (reader != nullptr)
        reader->file_ = std::move(file);
    return reader;
}

bool AviFrameReader::Decode(int32_t n, uint8_t* out, size_t size)
{
    const size_t image = decoded_.biSizeImage;
    int32_t bytes = 0;
    if (out == nullptr || size < image || stream_->Read(n, 1, nullptr, 0, &bytes, nullptr) != AVIERR_OK ||
        bytes < 0)
        return false;
    const auto stored = static_cast<size_t>(bytes);
    if (stored_ && stored <= image) {
        // The sample is the frame's rows: read into place. A short sample
        // gives its rows and black above them, as the "DIB " codec does.
        if (stream_->Read(n, 1, out, bytes, &bytes, nullptr) != AVIERR_OK)
            return false;
        std::memset(out + stored, 0, image - stored);
        return true;
    }
    sample_.resize(stored);
    if (stream_->Read(n, 1, sample_.data(), bytes, &bytes, nullptr) != AVIERR_OK)
        return false;
    return codec_->Decompress(format_.data(), format_.size(), sample_.data(), sample_.size(), out, image) ==
           AVIERR_OK;
}

void CopyRowsFlipped(const uint8_t* bottomUp, uint8_t* topDown, size_t stride, size_t rows)
{
    for (size_t y = 0; y < rows; ++y)
        std::memcpy(topDown + (rows - 1 - y) * stride, bottomUp + y * stride, stride);
}

void FlipRowsInPlace(uint8_t* rows, size_t stride, size_t count)
{
    for (size_t top = 0, bottom = count; top + 1 < bottom; ++top) {
        --bottom;
        std::swap_ranges(rows + top * stride, rows + (top + 1) * stride, rows + bottom * stride);
    }
}

} // namespace outside
