#include "conversion/AviWriters.h"

#include "conversion/OutputTypes.h"
#include "conversion/SequenceWriters.h"
#include "formats/AVI2.h"
#include "formats/CMjpegAvi.h"
#include "formats/CMovieException.h"
#include "formats/CVideoAvi.h"
#include "formats/JpegCodec.h"
#include "formats/JpegEncoder.h"
#include "foundation/Dib.h"
#include "foundation/HexText.h"
#include "platform/win/Executor.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace conversion {
namespace {

constexpr uint32_t ckTxts = MakeFourCC("txts");
constexpr uint32_t kCompressOptionsValid = 8;

std::string NoCompressorText(const char* reason)
{
    return win::FormatString(win::LoadStringText(IDS_NO_COMPRESSOR).c_str(), reason);
}

AviStreamInfo VideoStreamInfo(const AviWriterSettings& s, uint32_t handler, uint32_t suggestedBufferSize)
{
    AviStreamInfo info;
    info.fccType = streamtypeVIDEO;
    info.fccHandler = handler;
    info.dwScale = s.scale;
    info.dwRate = s.rate;
    info.dwQuality = static_cast<uint32_t>(s.quality);
    info.dwSuggestedBufferSize = suggestedBufferSize;
    info.rcFrame = {0, 0, s.width, s.height};
    return info;
}

// The file an output replaces is freed when the last reference to it goes,
// within the rename unless something else holds it. Freeing a large movie
// (its cached pages, its blocks, with their discards on some file systems)
// takes tens of milliseconds that the end of a run need not wait for, so a
// reference taken before the rename is dropped on the executor. The
// reference is a path descriptor: it opens no device and never blocks.
class ReplacedFileRelease {
public:
    explicit ReplacedFileRelease(const std::string& path) : fd_(::open(path.c_str(), O_PATH | O_CLOEXEC)) {}
    ReplacedFileRelease(const ReplacedFileRelease&) = delete;
    ReplacedFileRelease& operator=(const ReplacedFileRelease&) = delete;
    ~ReplacedFileRelease()
    {
        if (fd_ >= 0)
            win::Executor::Shared().RunOrCall([fd = fd_] { ::close(fd); });
    }

private:
    const int fd_;
};

} // namespace

void AviRateOf(int32_t fpsScale, int32_t fpsRate, bool recordingRate, int32_t recordRate, uint32_t& scale,
               uint32_t& rate)
{
    if (recordingRate) {
        rate = static_cast<uint32_t>(recordRate);
        scale = static_cast<uint32_t>((2 * static_cast<int64_t>(recordRate) + 25) / 50);
        return;
    }
    scale = static_cast<uint32_t>(fpsScale);
    rate = static_cast<uint32_t>(fpsRate);
}

AviWriter::AviWriter(AviWriterSettings settings) : settings_(std::move(settings)) {}

AviWriter::Stored::Stored(std::shared_ptr<ByteBuffers> buffers) : bytes(buffers->Take()), home(std::move(buffers)) {}

AviWriter::Stored::~Stored()
{
    home->GiveBack(std::move(bytes));
}

std::unique_ptr<AviWriter::Stored> AviWriter::NewStored() const
{
    return std::make_unique<Stored>(buffers_);
}

AviWriter::~AviWriter()
{
    CloseOutput();
}

void AviWriter::Prepare(int64_t plannedFrames, const std::string& conversionInfo)
{
    plannedFrames_ = static_cast<uint32_t>(std::clamp<int64_t>(plannedFrames, 0, UINT32_MAX));
    infoText_ = conversionInfo;
}

bool AviWriter::OpenOutput(std::string& error)
{
    error.clear();
    stored_ = 0;
    if (!settings_.avi2) {
        created_ = true;
        avi1_ = CreateAvi1(error);
        // A file without its stream is no output.
        if (!avi1_)
            std::remove(settings_.path.c_str());
        return avi1_ != nullptr;
    }
    auto output = std::make_unique<AviFileOutput>(settings_.path);
    if (!output->IsOpen()) {
        error = settings_.path + " : " + std::strerror(errno) + "\n";
        return false;
    }
    created_ = true;
    avi2_ = std::make_unique<AVI2>(std::move(output));
    if (!CreateAvi2(*avi2_, error)) {
        avi2_.reset();
        return false;
    }
    fileLimit_ = settings_.fileLimit ? settings_.fileLimit(settings_.path) : FileSystemFileLimit(settings_.path);
    return true;
}

CommitResult AviWriter::Commit(EncodedFrame& frame, std::string& error)
{
    const auto& stored = static_cast<const Stored&>(frame);
    errno = 0;
    if (avi2_) {
        uint32_t chunkSize = 0;
        uint64_t totalBytes = 0;
        if (StoreAvi2(*avi2_, stored, chunkSize, totalBytes) == 0)
            return WriteFailure(error);
        ++stored_;
        // The frame is in the file; the next one might not fit its file system.
        if (ReachesFileLimit(totalBytes, settings_.marginBytes, fileLimit_)) {
            error = win::LoadStringText(IDS_CAUSE_FS_LIMIT);
            return CommitResult::DoneAtLimit;
        }
        return CommitResult::Done;
    }
    if (!avi1_) {
        error = kCannotCreateFrame;
        return CommitResult::Failed;
    }
    // Frames are appended: a frame dropped before leaves no gap in the stream.
    int32_t samples = 0, bytes = 0;
    int64_t fileSize = 0;
    const int32_t code = avi1_->WriteFrameLimited(stored_, stored.bytes.data(),
                                                  static_cast<int32_t>(stored.bytes.size()), &samples, &bytes, &fileSize);
    if (code == AVIERR_OK) {
        ++stored_;
        return CommitResult::Done;
    }
    if (code == AVIERR_SIZELIMIT) {
        // Either this frame would pass 2 GiB, or it is in and the next would.
        error = win::LoadStringText(IDS_CAUSE_AVI_LIMIT);
        if (samples > 0) {
            ++stored_;
            return CommitResult::DoneAtLimit;
        }
        return CommitResult::OutputLimit;
    }
    return WriteFailure(error);
}

CommitResult AviWriter::WriteFailure(std::string& error) const
{
    if (errno == ENOSPC || errno == EDQUOT) {
        error = win::LoadStringText(IDS_CAUSE_DISK_FULL);
        return CommitResult::DiskFull;
    }
    error = kCannotCreateFrame;
    return CommitResult::Failed;
}

bool AviWriter::CloseOutput()
{
    if (!avi2_ && !avi1_)
        return true;
    const ReplacedFileRelease replaced(settings_.path);
    bool ok = true;
    if (avi2_) {
        ok = avi2_->FinishWrite() != 0;
        avi2_.reset();
    }
    if (avi1_) {
        ok = avi1_->Close() == AVIERR_OK;
        avi1_.reset();
    }
    return ok;
}

void AviWriter::Discard()
{
    CloseOutput();
    if (created_)
        std::remove(settings_.path.c_str());
    created_ = false;
}

bool AviWriter::FitsStream(const Bitmap& frame, std::string& error) const
{
    // The stream was made for the planned size; another frame would not fit it.
    if (frame.width() == settings_.width && frame.height() == settings_.height && frame.bitCount() == 24)
        return true;
    error = kCannotCreateFrame;
    return false;
}

bool AviWriter::DibRows(const Bitmap& frame, int32_t bitCount, std::vector<uint8_t>& rows, std::string& error) const
{
    if (!FitsStream(frame, error))
        return false;
    if (bitCount == 24) {
        // Into the rows' own memory, which an earlier frame may have left.
        rows.resize(frame.byteSize());
        frame.copyToBottomUp(rows.data(), rows.size());
        return true;
    }
    const size_t stride = DibStride(frame.width(), 8);
    rows.assign(stride * static_cast<size_t>(frame.height()), 0);
    for (int32_t y = 0; y < frame.height(); ++y) {
        const uint8_t* in = frame.row(frame.height() - 1 - y);
        uint8_t* out = rows.data() + stride * static_cast<size_t>(y);
        for (int32_t x = 0; x < frame.width(); ++x)
            out[x] = in[3 * x];
    }
    return true;
}

std::unique_ptr<EncodedFrame> MjpegAviWriter::Encode(const Bitmap& frame, int32_t, int32_t, std::string& error) const
{
    if (!FitsStream(frame, error))
        return nullptr;
    return Compress({frame.row(frame.height() - 1), frame.width(), frame.height(), -frame.stride()}, error);
}

std::unique_ptr<EncodedFrame> MjpegAviWriter::EncodeRows(const JpegInputRows& rows, int32_t, int32_t,
                                                         std::string& error, FramePool*) const
{
    if (rows.width != settings_.width || rows.height != settings_.height || rows.rgb) {
        error = kCannotCreateFrame;
        return nullptr;
    }
    return Compress(rows, error);
}

std::unique_ptr<EncodedFrame> MjpegAviWriter::Compress(const JpegInputRows& rows, std::string& error) const
{
    std::unique_ptr<JpegEncoder> encoder = encoders_.Take();
    if (!encoder) {
        error = kMemoryAllocationFailed;
        return nullptr;
    }
    auto stored = NewStored();
    const size_t limit = 3 * static_cast<size_t>(rows.width) * static_cast<size_t>(rows.height) + 768;
    stored->bytes.reserve(limit / 4);
    const int code = encoder->encode(rows, JpegQualityPercent(settings_.quality), JpegDctAccurate, stored->bytes, limit);
    encoders_.GiveBack(std::move(encoder));
    if (code != 0) {
        error = kCannotCreateFrame;
        return nullptr;
    }
    return stored;
}

bool MjpegAviWriter::CreateAvi2(AVI2& file, std::string&)
{
    const AviStreamInfo info = VideoStreamInfo(settings_, fccMJPG,
                                               3 * static_cast<uint32_t>(settings_.width) *
                                                   static_cast<uint32_t>(settings_.height));
    return file.CreateVideoStream(&info, plannedFrames_, ckTxts, infoText_.data(),
                                  static_cast<int32_t>(infoText_.size()), 1, 1, 0) != 0;
}

std::unique_ptr<CSizeLimitAviBase> MjpegAviWriter::CreateAvi1(std::string& error)
{
    auto avi = std::make_unique<CMjpegAvi>();
    try {
        const int32_t opened = avi->OpenForWrite(settings_.path.c_str());
        if (opened != AVIERR_OK) {
            error = CAvi::OpenErrorText(opened);
            return nullptr;
        }
        if (avi->CreateVideo(0, settings_.width, settings_.height, settings_.scale, settings_.rate,
                             settings_.quality) != AVIERR_OK ||
            avi->WriteData(ckTxts, infoText_.data(), static_cast<int32_t>(infoText_.size())) != AVIERR_OK)
            return nullptr;
    } catch (const CMovieException& e) {
        error = NoCompressorText(e.message);
        return nullptr;
    }
    return avi;
}

int32_t MjpegAviWriter::StoreAvi2(AVI2& file, const Stored& frame, uint32_t& chunkSize, uint64_t& totalBytes)
{
    return file.WriteCompressedFrame(frame.bytes.data(), static_cast<int32_t>(frame.bytes.size()), &chunkSize,
                                     &totalBytes);
}

CodecAviWriter::CodecAviWriter(AviWriterSettings settings) : AviWriter(std::move(settings))
{
    if (settings_.outputDepth == 8 || settings_.handler == 0)
        settings_.handler = fccDIB;
}

std::unique_ptr<EncodedFrame> CodecAviWriter::Encode(const Bitmap& frame, int32_t, int32_t, std::string& error) const
{
    auto stored = NewStored();
    if (!DibRows(frame, StoredBitCount(), stored->bytes, error))
        return nullptr;
    return stored;
}

namespace {

AviCompressOptions CompressOptions(const AviWriterSettings& s)
{
    AviCompressOptions options;
    options.fccType = streamtypeVIDEO;
    options.fccHandler = s.handler;
    options.dwKeyFrameEvery = static_cast<uint32_t>(s.keyFrameEvery);
    options.dwQuality = static_cast<uint32_t>(s.quality);
    options.dwBytesPerSecond = static_cast<uint32_t>(s.bytesPerSecond);
    options.dwFlags = kCompressOptionsValid;
    // A last odd digit is not decoded.
    const int digits = static_cast<int>(s.stateText.size() & ~size_t(1));
    if (digits > 0) {
        options.parms.resize(static_cast<size_t>(digits / 2));
        HexTextToBytes(options.parms.data(), s.stateText.data(), digits);
    }
    return options;
}

} // namespace

bool CodecAviWriter::CreateAvi2(AVI2& file, std::string& error)
{
    const int32_t channels = settings_.outputDepth == 8 ? 1 : 3;
    const AviStreamInfo info = VideoStreamInfo(
        settings_, settings_.handler,
        static_cast<uint32_t>(static_cast<size_t>(settings_.height) * DibStride(settings_.width * channels, 8)));
    if (file.CreateVideoStream(&info, plannedFrames_, ckTxts, infoText_.data(), static_cast<int32_t>(infoText_.size()),
                               0, 1, settings_.outputDepth == 8 ? 1 : 0) == 0) {
        if (settings_.handler != fccDIB)
            error = NoCompressorText("Failed CreateStream");
        return false;
    }
    const AviCompressOptions options = CompressOptions(settings_);
    return file.SetCompressOptions(&options) != 0;
}

std::unique_ptr<CSizeLimitAviBase> CodecAviWriter::CreateAvi1(std::string& error)
{
    auto avi = std::make_unique<CVideoAvi>();
    try {
        const int32_t opened = avi->OpenForWrite(settings_.path.c_str());
        if (opened != AVIERR_OK) {
            error = CAvi::OpenErrorText(opened);
            return nullptr;
        }
        const int32_t channels = settings_.outputDepth == 8 ? 1 : 3;
        const AviStreamInfo info = VideoStreamInfo(
            settings_, settings_.handler,
            static_cast<uint32_t>(static_cast<size_t>(settings_.height) * DibStride(settings_.width * channels, 8)));
        if (avi->CreateVideo(info, CompressOptions(settings_), settings_.width, settings_.height) != AVIERR_OK ||
            avi->WriteData(ckTxts, infoText_.data(), static_cast<int32_t>(infoText_.size())) != AVIERR_OK)
            return nullptr;
    } catch (const CMovieException& e) {
        error = NoCompressorText(e.message);
        return nullptr;
    } catch (const std::exception&) {
        error = NoCompressorText("Failed CreateStream");
        return nullptr;
    }
    return avi;
}

int32_t CodecAviWriter::StoreAvi2(AVI2& file, const Stored& frame, uint32_t& chunkSize, uint64_t& totalBytes)
{
    const auto size = static_cast<int32_t>(frame.bytes.size());
    if (settings_.handler == fccDIB)
        return file.WriteCompressedFrame(frame.bytes.data(), size, &chunkSize, &totalBytes);
    return file.WriteFrame(frame.bytes.data(), size, &chunkSize, &totalBytes);
}

} // namespace conversion
