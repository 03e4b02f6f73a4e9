#include "conversion/SequenceWriters.h"

#include "conversion/DiskWatch.h"
#include "conversion/OutputTypes.h"
#include "formats/JpegCodec.h"
#include "formats/JpegEncoder.h"
#include "foundation/Dib.h"
#include "obrLib/image/ZevTiffFile.h"
#include "foundation/SystemError.h"
#include "platform/win/StagedFile.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace conversion {
namespace {

struct StagedFrame : EncodedFrame {
    std::unique_ptr<win::StagedFile> file;
    // The output's file system refused the frame: the run ends instead of
    // failing block after block.
    int refusal = 0;
};

// A refusal that ends the run (a full drive, a file-size limit), or Failed.
CommitResult RefusalOf(int errorNumber, std::string& error)
{
    if (IsDiskFullError(errorNumber)) {
        error = win::LoadStringText(IDS_CAUSE_DISK_FULL);
        return CommitResult::DiskFull;
    }
    if (errorNumber == EFBIG) {
        error = win::LoadStringText(IDS_CAUSE_FS_LIMIT);
        return CommitResult::OutputLimit;
    }
    return CommitResult::Failed;
}

std::string SystemErrorText(int errorNumber)
{
    std::string text;
    if (!FormatSystemError(Win32ErrorFromErrno(errorNumber), text) || text.empty())
        text = std::strerror(errorNumber);
    return text + "\n";
}

void PutLe(uint8_t* at, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

} // namespace

SequenceWriter::SequenceWriter(const OutputNaming& naming, int32_t width, int32_t height)
    : naming_(naming), width_(width), height_(height)
{
}

std::unique_ptr<EncodedFrame> SequenceWriter::Encode(const Bitmap& frame, int32_t frameIndex, int32_t,
                                                     std::string& error) const
{
    // Files are laid out for the planned size; a frame of another size would
    // not fit them.
    if (frame.width() != width_ || frame.height() != height_ || frame.bitCount() != 24) {
        error = kCannotCreateFrame;
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    if (!MakeFile(frame, bytes, error))
        return nullptr;
    auto staged = std::make_unique<StagedFrame>();
    staged->file = std::make_unique<win::StagedFile>(naming_.MakeFrameFileName(frameIndex));
    if (!staged->file->IsOpen() || !staged->file->Write(bytes.data(), bytes.size())) {
        const int errorNumber = errno;
        staged->file.reset();
        if (IsDiskFullError(errorNumber) || errorNumber == EFBIG) {
            staged->refusal = errorNumber;
            return staged;
        }
        error = SystemErrorText(errorNumber) + kCannotCreateFrame;
        return nullptr;
    }
    return staged;
}

CommitResult SequenceWriter::Commit(EncodedFrame& frame, std::string& error)
{
    auto& staged = static_cast<StagedFrame&>(frame);
    if (staged.refusal != 0)
        return RefusalOf(staged.refusal, error);
    if (!staged.file || !staged.file->Commit()) {
        const int errorNumber = errno;
        if (const CommitResult refused = RefusalOf(errorNumber, error); refused != CommitResult::Failed)
            return refused;
        error = SystemErrorText(errorNumber) + kCannotCreateFrame;
        return CommitResult::Failed;
    }
    committed_.push_back(staged.file->Target());
    return CommitResult::Done;
}

void SequenceWriter::Discard()
{
    for (const std::string& path : committed_)
        std::remove(path.c_str());
    committed_.clear();
}

JpegSequenceWriter::JpegSequenceWriter(const OutputNaming& naming, int32_t width, int32_t height, int32_t quality)
    : SequenceWriter(naming, width, height), quality_(quality)
{
}

bool JpegSequenceWriter::MakeFile(const Bitmap& frame, std::vector<uint8_t>& file, std::string& error) const
{
    std::unique_ptr<JpegEncoder> encoder = encoders_.Take();
    if (!encoder) {
        error = kMemoryAllocationFailed;
        return false;
    }
    // The bitmap keeps its rows top-down: the encoder walks them from the
    // bottom row with a negative step.
    const JpegInputRows rows {frame.row(frame.height() - 1), frame.width(), frame.height(), -frame.stride()};
    const size_t limit = 3 * static_cast<size_t>(frame.width()) * static_cast<size_t>(frame.height()) + 768;
    try {
        const int code = encoder->encode(rows, JpegQualityPercent(quality_), JpegDctAccurate, file, limit);
        encoders_.GiveBack(std::move(encoder));
        if (code != 0) {
            error = kCannotCreateFrame;
            return false;
        }
    } catch (const std::bad_alloc&) {
        error = kMemoryAllocationFailed;
        return false;
    }
    return true;
}

BmpSequenceWriter::BmpSequenceWriter(const OutputNaming& naming, int32_t width, int32_t height, int32_t bitCount)
    : SequenceWriter(naming, width, height), bitCount_(bitCount == 8 ? 8 : 24)
{
}

bool BmpSequenceWriter::MakeFile(const Bitmap& frame, std::vector<uint8_t>& file, std::string&) const
{
    constexpr size_t FileHeader = 14;
    const bool grey = bitCount_ == 8;
    const size_t stride = DibStride(frame.width(), bitCount_);
    const size_t offBits = FileHeader + DibHeader::Size + (grey ? 256 * 4 : 0);
    const size_t total = offBits + stride * static_cast<size_t>(frame.height());
    file.assign(total, 0);
    file[0] = 'B';
    file[1] = 'M';
    PutLe(&file[2], static_cast<uint32_t>(total), 4);
    PutLe(&file[10], static_cast<uint32_t>(offBits), 4);
    DibHeader info;
    info.biWidth = frame.width();
    info.biHeight = frame.height();
    info.biBitCount = static_cast<uint16_t>(bitCount_);
    info.biSizeImage = grey ? 0 : static_cast<uint32_t>(stride * static_cast<size_t>(frame.height()));
    info.Write(&file[FileHeader]);
    uint8_t* out = &file[offBits];
    if (grey) {
        uint8_t* palette = &file[FileHeader + DibHeader::Size];
        for (int i = 0; i < 256; ++i)
            palette[4 * i] = palette[4 * i + 1] = palette[4 * i + 2] = static_cast<uint8_t>(i);
    }
    // File rows run bottom-up.
    for (int32_t y = 0; y < frame.height(); ++y) {
        const uint8_t* in = frame.row(frame.height() - 1 - y);
        uint8_t* row = out + stride * static_cast<size_t>(y);
        if (grey) {
            for (int32_t x = 0; x < frame.width(); ++x)
                row[x] = in[3 * x];
        } else {
            std::memcpy(row, in, static_cast<size_t>(3 * frame.width()));
        }
    }
    return true;
}

TiffSequenceWriter::TiffSequenceWriter(const OutputNaming& naming, int32_t width, int32_t height, int32_t bitCount)
    : SequenceWriter(naming, width, height), bitCount_(bitCount == 8 ? 8 : 24)
{
}

bool TiffSequenceWriter::MakeFile(const Bitmap& frame, std::vector<uint8_t>& file, std::string& error) const
{
    ZevTiffFile tiff;
    const bool made = bitCount_ == 8 ? tiff.SetGreyFromBitmap(frame) : tiff.SetImageFromBitmap(frame);
    if (!made || !tiff.MakeFileImage(file)) {
        error = kCannotCreateFrame;
        return false;
    }
    return true;
}

} // namespace conversion
