#include "outside/AviFrameReader.h"

#include "formats/CodecTable.h"
#include "formats/JpegCodec.h"
#include "formats/MjpegCodec.h"
#include "formats/PaintRows.h"
#include "formats/ParallelBands.h"
#include "formats/RiffGetFrame.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

namespace outside {

namespace {

// The stored frames' bands: no thinner than this, at most this many for
// each thread that may take one.
constexpr int32_t kBandRows = 64;
constexpr int32_t kBandsPerThread = 4;

} // namespace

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
    reader->motionJpeg_ = dynamic_cast<const MjpegCodec*>(reader->codec_.get()) != nullptr;
    reader->stored_ = (stored.biCompression == 0 || stored.biCompression == fccDIB) && stored.biBitCount == 24 &&
                      stored.biHeight > 0;
    reader->stream_ = std::move(stream);
    return reader;
}

std::unique_ptr<AviFrameReader> AviFrameReader::Open(const std::shared_ptr<RiffAviFile>& file, const std::string& path)
{
    std::shared_ptr<RiffStream> stream;
    if (file == nullptr || file->GetStream(streamtypeVIDEO, 0, stream) != AVIERR_OK)
        return nullptr;
    std::unique_ptr<AviFrameReader> reader = Open(std::move(stream));
    if (reader == nullptr)
        return nullptr;
    reader->file_ = file;
    // The stream GetStream gave: the first video stream of the model.
    for (const AviStreamModel& model : file->Model().streams) {
        if (model.header.fccType == streamtypeVIDEO) {
            reader->index_ = &model.index;
            break;
        }
    }
    if (reader->stored_ && reader->index_ != nullptr)
        reader->fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return reader;
}

std::unique_ptr<AviFrameReader> AviFrameReader::OpenFile(const std::string& path)
{
    std::shared_ptr<RiffAviFile> file;
    if (RiffAviFile::Open(path, OF_READ, file) != AVIERR_OK)
        return nullptr;
    return Open(file, path);
}

AviFrameReader::~AviFrameReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool AviFrameReader::Decode(int32_t n, uint8_t* out, size_t size) { return Decode(n, out, size, false); }

bool AviFrameReader::Decode(int32_t n, uint8_t* out, size_t size, bool topDown)
{
    const size_t image = decoded_.biSizeImage;
    int32_t bytes = 0;
    if (out == nullptr || size < image || stream_->Read(n, 1, nullptr, 0, &bytes, nullptr) != AVIERR_OK ||
        bytes < 0)
        return false;
    const auto stored = static_cast<size_t>(bytes);
    const auto turn = [&] {
        if (topDown)
            FlipRowsInPlace(out, DibRowBytes(decoded_.biWidth, 24), static_cast<size_t>(decoded_.biHeight));
        return true;
    };
    if (stored_ && stored <= image) {
        // The sample is the frame's rows: read into place. A short sample
        // gives its rows and black above them, as the "DIB " codec does.
        if (stream_->Read(n, 1, out, bytes, &bytes, nullptr) != AVIERR_OK)
            return false;
        std::memset(out + stored, 0, image - stored);
        return turn();
    }
    sample_.resize(stored);
    if (stream_->Read(n, 1, sample_.data(), bytes, &bytes, nullptr) != AVIERR_OK)
        return false;
    if (topDown) {
        // A codec that writes its rows top down needs no turn after.
        const int32_t decoded =
            codec_->DecompressTopDown(format_.data(), format_.size(), sample_.data(), sample_.size(), out, image);
        if (decoded != AVIERR_UNSUPPORTED)
            return decoded == AVIERR_OK;
    }
    return codec_->Decompress(format_.data(), format_.size(), sample_.data(), sample_.size(), out, image) ==
               AVIERR_OK &&
           turn();
}

bool AviFrameReader::ReadStoredBands(int32_t n, const StoredBand& read)
{
    if (fd_ < 0 || index_ == nullptr || n < 0 || static_cast<size_t>(n) >= index_->size())
        return false;
    const AviIndexEntry& entry = (*index_)[static_cast<size_t>(n)];
    if (entry.size != decoded_.biSizeImage)
        return false;
    // A large frame is read by a few threads at once, each its own rows:
    // one thread alone moves bytes out of the page cache at a fraction of
    // what the memory can, and a player waits for the whole frame. Several
    // thin bands a thread: one that wakes late on a busy machine finds the
    // others have taken the bands, rather than holding up the frame with a
    // quarter of it.
    const size_t stride = DibRowBytes(decoded_.biWidth, 24);
    const int32_t height = decoded_.biHeight;
    const int32_t bands =
        std::clamp(height / kBandRows, 1, kBandsPerThread * ParallelBands::CountFor(height));
    std::atomic<bool> failed{false};
    ParallelBands::Run(bands, [&](int32_t band) {
        int32_t first = 0;
        int32_t end = 0;
        ParallelBands::BandRows(band, bands, height, first, end);
        const int64_t offset = entry.offset + static_cast<int64_t>(first) * static_cast<int64_t>(stride);
        if (!failed.load(std::memory_order_relaxed) &&
            !read(static_cast<size_t>(first), static_cast<size_t>(end), offset))
            failed.store(true, std::memory_order_relaxed);
    });
    return !failed.load();
}

bool AviFrameReader::ReadStoredRows(int32_t n, uint8_t* rows)
{
    // The file holds the rows bottom-up: each goes to its place counted
    // from the bottom, a batch of rows a read.
    const size_t stride = DibRowBytes(decoded_.biWidth, 24);
    const auto height = static_cast<size_t>(decoded_.biHeight);
    return ReadStoredBands(n, [&](size_t first, size_t end, int64_t offset) {
        std::array<iovec, 256> rowsOfRead;
        while (first < end) {
            const size_t count = std::min(rowsOfRead.size(), end - first);
            for (size_t i = 0; i < count; ++i)
                rowsOfRead[i] = {rows + (height - 1 - first - i) * stride, stride};
            const auto bytes = static_cast<ssize_t>(count * stride);
            if (::preadv(fd_, rowsOfRead.data(), static_cast<int>(count), offset) != bytes)
                return false;
            offset += bytes;
            first += count;
        }
        return true;
    });
}

bool AviFrameReader::DecodeRows(int32_t n, uint8_t* rows, size_t size)
{
    if (rows != nullptr && size >= decoded_.biSizeImage && ReadStoredRows(n, rows))
        return true;
    return Decode(n, rows, size, true);
}

size_t AviFrameReader::PaintBytes() const
{
    return decoded_.biSizeImage == 0 ? 0 : size_t{4} * static_cast<size_t>(decoded_.biWidth) *
                                               static_cast<size_t>(decoded_.biHeight);
}

bool AviFrameReader::ReadStoredPaintRows(int32_t n, uint8_t* rows)
{
    // The file holds the rows bottom-up; each thread reads through a batch
    // of its own that stays in its cache from the read to the conversion.
    const int32_t width = decoded_.biWidth;
    const size_t stride = DibRowBytes(width, 24);
    const auto height = static_cast<size_t>(decoded_.biHeight);
    const size_t paintStride = size_t{4} * static_cast<size_t>(width);
    const size_t batch = std::clamp<size_t>((size_t{128} << 10) / std::max<size_t>(stride, 1), 1, height);
    return ReadStoredBands(n, [&](size_t first, size_t end, int64_t offset) {
        thread_local std::vector<uint8_t> batchRows;
        batchRows.resize(batch * stride);
        uint8_t* read = batchRows.data();
        while (first < end) {
            const size_t count = std::min(batch, end - first);
            const auto bytes = static_cast<ssize_t>(count * stride);
            if (::pread(fd_, read, static_cast<size_t>(bytes), offset) != bytes)
                return false;
            for (size_t i = 0; i < count; ++i)
                PaintRowFrom24(read + i * stride,
                               reinterpret_cast<uint32_t*>(rows + (height - 1 - first - i) * paintStride), width);
            offset += bytes;
            first += count;
        }
        return true;
    });
}

bool AviFrameReader::DecodePaintRows(int32_t n, uint8_t* rows, size_t size)
{
    const size_t paint = PaintBytes();
    if (rows == nullptr || paint == 0 || size < paint)
        return false;
    if (ReadStoredPaintRows(n, rows))
        return true;
    if (!stored_) {
        if (ReadSample(n) == nullptr)
            return false;
        const int32_t decoded =
            codec_->DecompressPaint(format_.data(), format_.size(), sample_.data(), sample_.size(), rows, paint);
        if (decoded != AVIERR_UNSUPPORTED)
            return decoded == AVIERR_OK;
    }
    rows24_.resize(decoded_.biSizeImage);
    if (!Decode(n, rows24_.data(), rows24_.size(), true))
        return false;
    const int32_t width = decoded_.biWidth;
    const size_t stride = DibRowBytes(width, 24);
    for (size_t y = 0; y < static_cast<size_t>(decoded_.biHeight); ++y)
        PaintRowFrom24(rows24_.data() + y * stride, reinterpret_cast<uint32_t*>(rows + y * size_t{4} * width), width);
    return true;
}

bool AviFrameReader::DecodePaintRowsShared(int32_t n, uint8_t* rows, size_t size)
{
    const size_t paint = PaintBytes();
    if (!motionJpeg_ || rows == nullptr || paint == 0 || size < paint)
        return DecodePaintRows(n, rows, size);
    const std::vector<uint8_t>* sample = ReadSample(n);
    JpegHeader header;
    // Checked as the codec checks a frame: one of another size is not this
    // movie's.
    if (sample == nullptr || ReadJpegHeader(sample->data(), sample->size(), header) != 0 ||
        header.width != decoded_.biWidth || header.height != decoded_.biHeight)
        return false;
    return DecodeJpegShared(sample->data(), sample->size(), rows, paint, JpegDctFast, JpegRows::TopDownPaint) == 0;
}

const std::vector<uint8_t>* AviFrameReader::ReadSample(int32_t n)
{
    int32_t bytes = 0;
    if (stream_->Read(n, 1, nullptr, 0, &bytes, nullptr) != AVIERR_OK || bytes < 0)
        return nullptr;
    sample_.resize(static_cast<size_t>(bytes));
    if (stream_->Read(n, 1, sample_.data(), bytes, &bytes, nullptr) != AVIERR_OK)
        return nullptr;
    return &sample_;
}

void FlipRowsInPlace(uint8_t* rows, size_t stride, size_t count)
{
    for (size_t top = 0, bottom = count; top + 1 < bottom; ++top) {
        --bottom;
        std::swap_ranges(rows + top * stride, rows + (top + 1) * stride, rows + bottom * stride);
    }
}

} // namespace outside
