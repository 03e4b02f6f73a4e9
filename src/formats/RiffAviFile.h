#pragma once

// An AVI file opened for reading or created for writing by the program's own
// RIFF code, with the calls the movie classes make on a file: file and
// stream descriptions, streams by number or type, new streams, file data
// chunks. Offsets are 64-bit.
//
// Writing makes an AVI 1.0 file: header list (the streams' headers, formats,
// data chunks and names), then the movi list with the samples in the order
// they are written, then 'idx1'. The header is laid out when the first sample
// is written, with room to the next 2048-byte boundary; later changes to
// formats and data chunks must fit that room. The file appears under its
// name only when Close finishes it; a failed write leaves at most the frames
// before it (Close then still fails).
//
// Reading takes any AVI file RiffAviParser reads; a stream's samples are the
// entries of its index, so its length is the number of frames the file holds.

#include "formats/AviInput.h"
#include "formats/AviOutput.h"
#include "formats/RiffAviParser.h"
#include "formats/RiffStream.h"

#include <memory>
#include <string>
#include <vector>

class RiffAviFile : public std::enable_shared_from_this<RiffAviFile> {
public:
    // Modes: OF_READ, or OF_CREATE (with or without OF_WRITE) for a new file
    // that replaces one of that name when finished. AVIERR_FILEOPEN when the
    // file cannot be opened or created, AVIERR_BADFORMAT for a file that is
    // not an AVI file.
    static int32_t Open(const std::string& path, uint32_t mode, std::shared_ptr<RiffAviFile>& file);
    static std::shared_ptr<RiffAviFile> Create(std::unique_ptr<AviOutput> output);
    static int32_t Read(std::unique_ptr<AviInput> input, std::shared_ptr<RiffAviFile>& file);

    ~RiffAviFile(); // closes
    RiffAviFile(const RiffAviFile&) = delete;
    RiffAviFile& operator=(const RiffAviFile&) = delete;

    bool IsWriting() const { return output_ != nullptr; }
    int32_t Info(AviFileInfo& info) const;
    // Stream `nth` (from 0) among those of type `fccType` (0: any type).
    // AVIERR_NODATA when there is none.
    int32_t GetStream(uint32_t fccType, int32_t nth, std::shared_ptr<RiffStream>& stream);
    int32_t CreateStream(const AviStreamInfo& info, std::shared_ptr<RiffStream>& stream);
    // File data chunks, kept after the header list.
    int32_t WriteData(uint32_t ckid, const void* data, int32_t size);
    int32_t ReadData(uint32_t ckid, void* buffer, int32_t* size);
    // Finishes a file being written (index, headers) and gives it its name.
    // AVIERR_FILEWRITE when a write failed (then only the frames before the
    // failure are kept, or no file when even they cannot be finished). Later
    // calls return the same result; streams refuse writes after it.
    int32_t Close();
    // The size the file would have if it were closed now.
    int64_t PredictedSize() const;
    // A sample that would make the finished file larger than this is refused
    // with AVIERR_BADSIZE, as any sample beyond the 32-bit RIFF sizes is.
    void SetSizeLimit(int64_t bytes) { sizeLimit_ = bytes; }

    // Reading: the parsed structure and the bytes.
    const AviFileModel& Model() const { return model_; }
    AviInput* Input() const { return input_.get(); }

private:
    class FileStream;
    struct IndexEntry {
        uint32_t ckid;
        uint32_t flags;
        uint32_t offset; // of the chunk header from the 'movi' identifier
        uint32_t size;
    };
    struct StreamState {
        AviStreamInfo info;
        std::vector<uint8_t> format;
        std::vector<std::pair<uint32_t, std::vector<uint8_t>>> data;
        uint32_t twocc = 0;
        uint32_t length = 0;
        uint32_t largest = 0;
        std::vector<bool> keys;
    };

    RiffAviFile() = default;
    // The bytes before the first sample: with moviOffset < 0 only the RIFF
    // header, the header list and the file data chunks; else also the JUNK
    // up to moviOffset and the movi list header. `final` sizes the RIFF for
    // the index that follows the movi list.
    std::vector<uint8_t> BuildHeader(int64_t moviOffset, bool final) const;
    size_t HeaderSize() const { return BuildHeader(-1, false).size(); }
    static int64_t MoviOffsetFor(size_t headerSize);
    bool HeaderFits() const;
    int32_t StartMovi();
    int32_t WriteSample(size_t stream, const void* data, uint32_t size, uint32_t flags);
    int32_t Finish();
    static uint32_t TwoCC(const AviStreamInfo& info, const std::vector<uint8_t>& format);

    // Writing.
    std::unique_ptr<AviOutput> output_;
    std::vector<StreamState> streams_;
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> fileData_;
    std::vector<IndexEntry> index_;
    int64_t moviOffset_ = -1; // the "LIST" of the movi list, once laid out
    int64_t moviEnd_ = 0;     // end of the last complete chunk
    int64_t sizeLimit_ = 0;
    bool failed_ = false;
    bool closed_ = false;
    int32_t closeResult_ = AVIERR_OK;
    // Reading.
    std::unique_ptr<AviInput> input_;
    AviFileModel model_;
};
