#pragma once

// The AVI file of a video export: one video stream of 24-bit frames, written
// through the compressor of the user's choice (uncompressed or Motion-JPEG
// from the codec table), kept at or below 2 GiB. The frames go to a file
// beside the output; only Commit puts the finished file under the output's
// name, so a cancelled or failed export leaves nothing there (and an older
// file of that name stays until the new one is complete).

#include "formats/Bitmap.h"
#include "formats/CompVars.h"

#include <cstdint>
#include <memory>
#include <string>

class CVideoAvi;

class VideoExportWriter {
public:
    // Why the writer took no further frame.
    enum class Failure { None, SizeLimit, DiskFull, WriteError };

    VideoExportWriter();
    ~VideoExportWriter(); // abandons a file not committed
    VideoExportWriter(const VideoExportWriter&) = delete;
    VideoExportWriter& operator=(const VideoExportWriter&) = delete;

    // False for a size or rate of 0 or less, no frames, a compressor the
    // program lacks, or a file that cannot be created.
    bool Open(const std::string& path, int32_t width, int32_t height, int32_t total, uint32_t rate,
              const CompVars& compressor);
    // The file's largest size, when smaller than the AVI's own 2 GiB; for
    // the next Open.
    void SetSizeLimit(int64_t bytes) { sizeLimit_ = bytes; }
    // Frame `index` (from 0): a 24-bit bitmap of the opened size. False when
    // the writer is not open, the bitmap does not fit, the write failed, or
    // the file would pass its size limit (the writer is then full: commit,
    // keep or abandon); LastFailure says which of the last two.
    bool WriteFrame(int32_t index, const Bitmap& frame);
    // Finishes the file and moves it under the output's name; false (and no
    // file left) when any write failed or nothing was written.
    bool Commit() { return CommitAs(path_); }
    // The same under another name (a stopped export's frames are kept under
    // a name that says so, and an older output stays as it was).
    bool CommitAs(const std::string& path);
    // Finishes the file as far as it was written, a failed write
    // notwithstanding, and moves it to `path`; false (and no file left) when
    // no frame was written or the file cannot be finished.
    bool KeepAs(const std::string& path);
    // Removes what was written.
    void Abandon();

    bool IsOpen() const { return avi_ != nullptr; }
    int32_t FramesWritten() const { return written_; }
    const std::string& TemporaryPath() const { return temporary_; }
    Failure LastFailure() const { return failure_; }

private:
    std::unique_ptr<CVideoAvi> avi_;
    std::string path_;
    std::string temporary_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t written_ = 0;
    int64_t sizeLimit_ = 0;
    bool failed_ = false;
    bool full_ = false; // the last frame written filled the file
    Failure failure_ = Failure::None;
};
