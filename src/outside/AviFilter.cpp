#include "outside/AviFilter.h"

#include "formats/AviRecordingText.h"
#include "foundation/Dib.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace outside {

namespace {

bool IsMotionJpeg(const std::vector<uint8_t>& format)
{
    DibHeader header;
    if (!DibHeader::Read(format.data(), format.size(), header))
        return false;
    const uint32_t upper = header.biCompression & 0xDFDFDFDFu; // letter case ignored
    return upper == (fccMJPG & 0xDFDFDFDFu) || upper == (fccZMJG & 0xDFDFDFDFu) ||
           upper == (fccZMJP & 0xDFDFDFDFu);
}

} // namespace

AviFilter::AviFilter() = default;
AviFilter::~AviFilter() = default;

int32_t AviFilter::Open(const std::string& path)
{
    Close();
    std::shared_ptr<RiffAviFile> file;
    const int32_t opened = RiffAviFile::Open(path, OF_READ, file);
    if (opened != AVIERR_OK)
        return opened;
    std::shared_ptr<RiffStream> video;
    if (file->GetStream(streamtypeVIDEO, 0, video) != AVIERR_OK || video->Info(info_) != AVIERR_OK)
        return AVIERR_BADFORMAT;
    path_ = path;
    file_ = std::move(file);
    video_ = std::move(video);

    std::vector<uint8_t> format;
    int32_t size = 0;
    if (video_->ReadFormat(0, nullptr, &size) == AVIERR_OK && size > 0) {
        format.resize(static_cast<size_t>(size));
        video_->ReadFormat(0, format.data(), &size);
    }
    if (softMjpeg_ != 0 || !IsMotionJpeg(format))
        reader_ = RiffGetFrame::Open(video_, nullptr);
    if (reader_ != nullptr) {
        frameBytes_ = static_cast<uint32_t>(DibHeader::Size) + reader_->FrameFormat().biSizeImage;
        // Stored frames are read ahead too: the workers' reads overlap the
        // caller's work on the frame before.
        StartReadAhead();
        return AVIERR_OK;
    }
    if (OpenFallback())
        return AVIERR_OK;
    Close();
    return AVIERR_NOCOMPRESSOR;
}

void AviFilter::StartReadAhead()
{
    // Each worker reads the file through its own reader: nothing is shared
    // with another worker or with this thread's reader.
    auto factory = [path = path_]() -> FrameReadAhead::Decoder {
        struct WorkerReader {
            std::shared_ptr<RiffAviFile> file;
            std::unique_ptr<RiffGetFrame> reader;
        };
        auto worker = std::make_shared<WorkerReader>();
        return [worker, path](int32_t n, std::vector<std::byte>& frame) {
            if (worker->reader == nullptr) {
                std::shared_ptr<RiffStream> stream;
                if (RiffAviFile::Open(path, OF_READ, worker->file) != AVIERR_OK ||
                    worker->file->GetStream(streamtypeVIDEO, 0, stream) != AVIERR_OK)
                    return false;
                worker->reader = RiffGetFrame::Open(stream, nullptr);
                if (worker->reader == nullptr)
                    return false;
            }
            const uint8_t* bytes = worker->reader->GetFrame(n);
            if (bytes == nullptr)
                return false;
            const auto* begin = reinterpret_cast<const std::byte*>(bytes);
            frame.assign(begin, begin + worker->reader->FrameSize());
            return true;
        };
    };
    constexpr size_t kDepth = 4;
    constexpr size_t kWorkers = 2;
    readAhead_ = std::make_unique<FrameReadAhead>(std::move(factory), static_cast<int32_t>(info_.dwLength), kDepth,
                                                  kWorkers);
}

bool AviFilter::OpenFallback()
{
    auto decoder = std::make_unique<MovieDecoder>();
    if (!decoder->Open(path_))
        return false;
    frameBytes_ = static_cast<uint32_t>(decoder->FrameBytes());
    fallback_ = std::move(decoder);
    return true;
}

void AviFilter::Close()
{
    readAhead_.reset();
    reader_.reset();
    fallback_.reset();
    video_.reset();
    file_.reset();
    path_.clear();
    info_ = {};
    frameBytes_ = 0;
}

int32_t AviFilter::Rate() const
{
    if (!IsOpen() || info_.dwScale == 0)
        return 0;
    return static_cast<int32_t>(std::lround(static_cast<double>(info_.dwRate) / info_.dwScale));
}

void AviFilter::Range(int32_t& first, int32_t& end) const
{
    if (!IsOpen()) {
        first = 0;
        end = 0;
        return;
    }
    first = static_cast<int32_t>(info_.dwStart);
    end = static_cast<int32_t>(info_.dwStart + info_.dwLength);
}

uint32_t AviFilter::FrameBytes() const { return frameBytes_; }

bool AviFilter::ReadFrame(int32_t index, std::span<std::byte> out)
{
    int32_t first = 0;
    int32_t end = 0;
    Range(first, end);
    if (!IsOpen() || index < first || index >= end || out.size() < frameBytes_)
        return false;
    const int32_t sample = index - first;
    if (readAhead_ != nullptr && readAhead_->Take(sample, out))
        return true;
    if (reader_ != nullptr) {
        const uint8_t* frame = reader_->GetFrame(sample);
        if (frame == nullptr || reader_->FrameSize() > out.size())
            return false;
        std::memcpy(out.data(), frame, reader_->FrameSize());
        return true;
    }
    return fallback_ != nullptr && fallback_->ReadFrame(sample, reinterpret_cast<uint8_t*>(out.data()), out.size());
}

int32_t AviFilter::StreamData(uint32_t type, std::span<std::byte> out)
{
    if (!IsOpen() || type != streamtypeTEXT)
        return 0;
    std::string text;
    if (!ReadAviRecordingText(*file_->Input(), file_->Model(), text))
        return 0;
    const size_t copied = std::min(text.size(), out.size());
    if (copied > 0)
        std::memcpy(out.data(), text.data(), copied);
    return static_cast<int32_t>(text.size());
}

} // namespace outside
