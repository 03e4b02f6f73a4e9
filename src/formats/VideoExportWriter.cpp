#include "formats/VideoExportWriter.h"

#include "formats/AviInit.h"
#include "formats/CMovieException.h"
#include "formats/CVideoAvi.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

constexpr uint32_t AVICOMPRESSF_DATARATE = 2;
constexpr uint32_t AVICOMPRESSF_KEYFRAMES = 4;

AviCompressOptions CompressOptions(const CompVars& vars)
{
    AviCompressOptions options;
    options.fccType = streamtypeVIDEO;
    options.fccHandler = vars.fccHandler;
    options.dwKeyFrameEvery = static_cast<uint32_t>(vars.lKey);
    options.dwQuality = static_cast<uint32_t>(vars.lQ);
    options.dwBytesPerSecond = static_cast<uint32_t>(vars.lDataRate);
    options.dwFlags = (vars.lDataRate > 0 ? AVICOMPRESSF_DATARATE : 0) | (vars.lKey > 0 ? AVICOMPRESSF_KEYFRAMES : 0);
    return options;
}

// A write that failed for want of room on the drive (or in the user's
// quota) rather than for another reason.
bool DriveFull(int error) { return error == ENOSPC || error == EDQUOT; }

void RemoveQuietly(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
}

} // namespace

VideoExportWriter::VideoExportWriter() = default;

VideoExportWriter::~VideoExportWriter() { Abandon(); }

bool VideoExportWriter::Open(const std::string& path, int32_t width, int32_t height, int32_t total, uint32_t rate,
                             const CompVars& compressor)
{
    Abandon();
    if (width <= 0 || height <= 0 || total <= 0 || rate == 0 || path.empty())
        return false;
    path_ = path;
    temporary_ = path + ".part";
    AviStreamInfo info;
    InitVideoStreamInfo(info, width, height, 0, compressor.fccHandler, 1, rate);
    info.dwLength = static_cast<uint32_t>(total);
    info.dwQuality = 0xFFFFFFFF;
    info.szName = "Video #1";
    try {
        auto avi = std::make_unique<CVideoAvi>(temporary_.c_str(), OF_CREATE | OF_WRITE);
        avi->SetSizeLimit(sizeLimit_);
        if (avi->CreateVideo(info, CompressOptions(compressor), width, height) != AVIERR_OK) {
            avi.reset();
            RemoveQuietly(temporary_);
            return false;
        }
        avi_ = std::move(avi);
    } catch (const CMovieException&) {
        RemoveQuietly(temporary_);
        return false;
    }
    width_ = width;
    height_ = height;
    written_ = 0;
    failed_ = false;
    full_ = false;
    failure_ = Failure::None;
    return true;
}

bool VideoExportWriter::WriteFrame(int32_t index, const Bitmap& frame)
{
    if (!avi_ || failed_ || frame.bitCount() != 24 || frame.width() != width_ || frame.height() != height_)
        return false;
    if (full_) {
        failure_ = Failure::SizeLimit;
        return false;
    }
    const std::vector<uint8_t> rows = frame.toBottomUp();
    errno = 0;
    int32_t samples = 0;
    const int32_t result =
        avi_->WriteFrameLimited(index, rows.data(), static_cast<int32_t>(rows.size()), &samples, nullptr, nullptr);
    const int error = errno;
    if (result == AVIERR_SIZELIMIT) {
        // The frame may still have fitted; the next one would not.
        if (samples > 0) {
            ++written_;
            full_ = true;
            return true;
        }
        failure_ = Failure::SizeLimit;
        return false;
    }
    if (result != AVIERR_OK) {
        failed_ = true;
        failure_ = DriveFull(error) ? Failure::DiskFull : Failure::WriteError;
        return false;
    }
    ++written_;
    return true;
}

bool VideoExportWriter::CommitAs(const std::string& path)
{
    if (!avi_)
        return false;
    const bool closed = avi_->Close() == AVIERR_OK;
    avi_.reset();
    if (closed && !failed_ && written_ > 0 && !path.empty()) {
        std::error_code error;
        std::filesystem::rename(temporary_, path, error);
        if (!error)
            return true;
    }
    RemoveQuietly(temporary_);
    return false;
}

bool VideoExportWriter::KeepAs(const std::string& path)
{
    if (!avi_)
        return false;
    // A failed write leaves the file cut back to its last whole frame.
    avi_->Close();
    avi_.reset();
    std::error_code error;
    if (written_ > 0 && !path.empty() && std::filesystem::is_regular_file(temporary_, error)) {
        std::filesystem::rename(temporary_, path, error);
        if (!error)
            return true;
    }
    RemoveQuietly(temporary_);
    return false;
}

void VideoExportWriter::Abandon()
{
    if (!avi_)
        return;
    avi_->Close();
    avi_.reset();
    RemoveQuietly(temporary_);
}
