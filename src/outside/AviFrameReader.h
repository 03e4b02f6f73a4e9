#pragma once

// Decodes the frames of an AVI video stream straight into memory the caller
// holds: 24-bit DIB rows, bottom-up, as the codec table decodes them. Stored
// 24-bit bottom-up frames are read from the file into that memory as they
// lie; others decode from the stored sample, whose buffer the reader keeps
// and reuses. So a frame costs one pass between the file (or the decoder)
// and the caller's buffer, never a copy through the reader's own. A large
// stored frame is read in bands on the shared workers (ParallelBands.h).
//
// One object serves one thread at a time.

#include "formats/RiffAviFile.h"
#include "formats/RiffStream.h"
#include "formats/VideoCodec.h"
#include "foundation/Dib.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace outside {

class AviFrameReader {
public:
    // The first video stream of an open file, read again at `path` for
    // DecodeRows. Null when no codec decodes the stream's format or its
    // frames are larger than its samples can fill (RiffGetFrame's rules).
    static std::unique_ptr<AviFrameReader> Open(const std::shared_ptr<RiffAviFile>& file, const std::string& path);
    // The same on its own open of the file.
    static std::unique_ptr<AviFrameReader> OpenFile(const std::string& path);
    ~AviFrameReader();
    AviFrameReader(const AviFrameReader&) = delete;
    AviFrameReader& operator=(const AviFrameReader&) = delete;

    // The decoded frames: 24 bits, bottom-up, the stream's width and height.
    const DibHeader& FrameFormat() const { return decoded_; }
    size_t ImageBytes() const { return decoded_.biSizeImage; }
    // Whether the samples are the frames' rows as they lie (no codec decodes
    // them).
    bool Stored() const { return stored_; }
    // Where stored frame n's rows lie in the file, as they lie (bottom-up);
    // false for a sample that is not the whole frame, or frames not stored.
    bool StoredFrameOffset(int32_t n, int64_t& offset) const
    {
        if (!stored_ || index_ == nullptr || n < 0 || static_cast<size_t>(n) >= index_->size() ||
            (*index_)[static_cast<size_t>(n)].size != decoded_.biSizeImage)
            return false;
        offset = (*index_)[static_cast<size_t>(n)].offset;
        return true;
    }

    // Frame n into out[0 .. ImageBytes()); false when the buffer is smaller,
    // or the sample cannot be read or decoded.
    bool Decode(int32_t n, uint8_t* out, size_t size);
    // Frame n as rows from the top of the picture down (the program's
    // bitmaps). A whole stored frame is read from the file straight into
    // its rows, each where it belongs; others decode top down where the
    // codec can, else decode and turn in place.
    bool DecodeRows(int32_t n, uint8_t* rows, size_t size);
    // Bytes of one frame in the views' 32-bit format (4 x width a row).
    size_t PaintBytes() const;
    // Frame n as DecodeRows gives it, but in the views' 32-bit format (B, G,
    // R, 255): what a painting view draws, made in the one pass from the
    // file or the decoder. A codec that cannot write that format decodes
    // into the reader's own rows first. False as DecodeRows.
    bool DecodePaintRows(int32_t n, uint8_t* rows, size_t size);
    // DecodePaintRows for a frame a user waits for: a Motion-JPEG frame
    // decodes on two threads at once (DecodeJpegShared, JpegCodec.h), for
    // some more processor time; any other as DecodePaintRows.
    bool DecodePaintRowsShared(int32_t n, uint8_t* rows, size_t size);
    // Frame n's sample as stored, in the reader's own buffer until its next
    // read; null when it cannot be read. For decoders of a form the codec
    // table does not make (a reduced size).
    const std::vector<uint8_t>* ReadSample(int32_t n);

private:
    AviFrameReader() = default;
    static std::unique_ptr<AviFrameReader> Open(std::shared_ptr<RiffStream> stream);

    // Decode, the rows top down when `topDown`.
    bool Decode(int32_t n, uint8_t* out, size_t size, bool topDown);
    // One band of a stored frame's rows, first .. end - 1 counted from the
    // bottom as the file holds them, whose first row lies at `offset`.
    using StoredBand = std::function<bool(size_t first, size_t end, int64_t offset)>;
    // Reads stored frame n through the file's index in bands, on the shared
    // workers and this thread at once; false when its sample is not a whole
    // frame or a band fails.
    bool ReadStoredBands(int32_t n, const StoredBand& read);
    // Reads a whole stored frame into the rows through the file's index.
    bool ReadStoredRows(int32_t n, uint8_t* rows);
    // The same into the paint format, through a few rows at a time.
    bool ReadStoredPaintRows(int32_t n, uint8_t* rows);

    std::shared_ptr<RiffAviFile> file_; // keeps the stream's file open
    const std::vector<AviIndexEntry>* index_ = nullptr; // the stream's samples in the file
    int fd_ = -1; // the file, for reading rows in place
    std::shared_ptr<RiffStream> stream_;
    std::vector<uint8_t> format_;
    std::unique_ptr<VideoCodec> codec_;
    DibHeader decoded_;
    bool stored_ = false; // samples are the decoded rows as they lie
    bool motionJpeg_ = false; // the codec table's Motion-JPEG codec decodes them
    std::vector<uint8_t> sample_;
    // A frame of a codec that cannot write the paint format, on its way
    // into that format.
    std::vector<uint8_t> rows24_;
};

// Reverses the order of the rows in place.
void FlipRowsInPlace(uint8_t* rows, size_t stride, size_t count);

} // namespace outside
