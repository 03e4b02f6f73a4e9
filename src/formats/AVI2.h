#pragma once

// AVI files without a size limit: one video stream in the OpenDML layout (a
// super index in the stream header list, standard indexes inside the movi
// data, further RIFF 'AVIX' parts after 1,048,576,000 bytes) with the legacy
// index of the first part; frames compressed by the program's own JPEG
// encoder, by a codec of the codec table, or stored uncompressed (24-bit or
// 8-bit grey). The same class reads AVI files (open mode 1): frame indexes
// per stream, frames decoded through the codec table or the own decoder.
//
// No exception leaves an operation: failures are 0 results. A file being
// written appears under its name only when FinishWrite (or the destructor)
// finishes it; after a failed frame write the file keeps the frames before
// it, or is not made at all when even those cannot be finished.

#include "formats/AviHeaders.h"
#include "formats/AviInput.h"
#include "formats/AviOutput.h"
#include "formats/AviTypes.h"
#include "formats/CJpeg2.h"
#include "formats/CompVars.h"
#include "formats/RiffAviParser.h"
#include "formats/VideoCodec.h"
#include "foundation/Dib.h"

#include <memory>
#include <vector>

class AVI2 {
public:
    // Open modes.
    static constexpr int32_t ModeRead = 1;
    static constexpr int32_t ModeWrite = 2;
    static constexpr int32_t ModeReadWrite = 3;
    // A RIFF part is closed once it holds more than this many bytes.
    static constexpr uint32_t RiffThreshold = 1048576000u;

    AVI2(const char* path, int32_t mode);
    // Writes to any output (mode 2 or 3).
    explicit AVI2(std::unique_ptr<AviOutput> output, int32_t mode = ModeWrite);
    // Reads from any input (mode 1).
    explicit AVI2(std::unique_ptr<AviInput> input);
    ~AVI2(); // finishes a file being written
    AVI2(const AVI2&) = delete;
    AVI2& operator=(const AVI2&) = delete;

    // ---- Writing ----
    // Non-zero on success. streamInfo gives the compression (fccHandler:
    // "MJPG", a codec's FOURCC, 0 or "DIB " for none), rate, quality and the
    // frame rectangle; frameCount (0: unknown) sizes the indexes. A text of
    // textLength bytes with a non-zero textId becomes a chunk of the stream
    // header list.
    int32_t CreateVideoStream(const AviStreamInfo* streamInfo, uint32_t frameCount, uint32_t textId, const void* text,
                              int32_t textLength, int32_t ownJpeg, int32_t openDml, int32_t gray8);
    int32_t CreateVideoStream(const AviStreamInfo* streamInfo, uint32_t frameCount, int32_t openDml);
    int32_t SetCompressOptions(const AviCompressOptions* options);
    // One bottom-up frame of `size` bytes in the input format. chunkSize is
    // the stored size, totalBytes the sum of all stored frame sizes. 0 when
    // the frame could not be compressed or written (nothing of it is kept),
    // or when the super index has no room for another standard index.
    int32_t WriteFrame(const void* pixels, int32_t size, uint32_t* chunkSize, uint64_t* totalBytes);
    int32_t WriteFrame(const void* pixels, int32_t size);
    // One frame compressed already by the caller, in the stream's stored
    // form (a JPEG for an own-encoder stream, DIB rows for an uncompressed
    // one), kept as a key frame. Compression can then run on other threads
    // while frames are stored in order. 0 for a codec stream, which
    // compresses its frames itself, and as WriteFrame otherwise.
    int32_t WriteCompressedFrame(const void* data, int32_t size, uint32_t* chunkSize, uint64_t* totalBytes);
    // 1 when the file is complete; 0 when nothing was being written or any
    // write failed (a read-side object: ends decompression, returns 1).
    int32_t FinishWrite();
    // 0 done, 1 not being written, 3 wrong mode, 4 seek failed, 5 write
    // failed, 6 no text chunk, 7 text longer than the room, 8 other failure.
    int32_t ReplaceText(const void* text, int32_t length);
    int32_t SetCodecState(const void* state, int32_t size);

    // ---- Reading ----
    // Non-zero when at least one video or audio stream has frames.
    int32_t ReadStructure();
    int32_t GetVideoSize(int32_t* width, int32_t* height);
    double GetFrameRate(uint64_t stream);
    // The format of decoded frames (header and colour table); 0 for no such stream.
    int32_t GetDecompressedFormat(std::vector<uint8_t>* format, uint64_t* size, uint64_t stream);
    // The first 18 bytes of an audio stream's format.
    int32_t GetAudioFormat(uint8_t* out, uint64_t* size, uint64_t stream);
    int32_t BeginDecompress(uint64_t stream);
    int32_t EndDecompress(uint64_t stream);
    // Decodes frame `frame` into out[0 .. outSize): uncompressed frames as
    // stored, others as 24-bit DIB rows. 0 when it cannot be read, does not
    // decode, or does not fit.
    int32_t GetFrame(uint64_t stream, int32_t frame, const DibHeader* outFormat, void* out, size_t outSize);
    // Entry `index` of a video (video != 0) or audio stream: *size its size,
    // *flags 0x08000000 for a frame that is not a key frame (0x18000000 when
    // empty); with a buffer its data (0 when it does not fit bufferSize).
    int32_t ReadChunk(int32_t video, uint64_t stream, uint32_t index, void* buffer, uint32_t bufferSize,
                      uint32_t* size, int32_t* flags);
    uint32_t ReadAudioChunk(uint64_t stream, int32_t index, void* buffer, uint32_t bufferSize);
    int32_t FindKeyFrame(uint64_t stream, int32_t frame);
    // The first chunk with that id in the video stream's header list.
    int32_t ReadStreamChunk(uint64_t stream, uint32_t id, void* buffer, int32_t bufferSize, int32_t* size);

    size_t VideoStreamCount() const { return videos_.size(); }
    // Frames of a video stream, 0 for no such stream.
    uint32_t FrameCount(uint64_t stream) const;
    bool UsesOpenDmlIndex() const { return openDmlIndex_; }
    bool HasOpenDmlHeader() const { return openDmlHeader_; }

private:
    struct SuperEntry {
        uint64_t qwOffset = 0;
        uint32_t dwSize = 0;
        uint32_t dwDuration = 0;
    };
    struct StdEntry {
        uint32_t dwOffset;
        uint32_t dwSize;
    };
    struct LegacyEntry {
        uint32_t ckid;
        uint32_t dwFlags;
        uint32_t dwChunkOffset;
        uint32_t dwChunkLength;
    };
    struct StreamRecord {
        int32_t number = 0;
        const AviStreamModel* model = nullptr;
        std::vector<uint8_t> strf;
        std::unique_ptr<VideoCodec> decompressor;
    };

    // Writing.
    bool Put(const void* data, size_t size);
    bool PutWord(uint32_t value);
    bool PatchWord(int64_t offset, uint32_t value);
    int32_t WriteChunk(const void* data, uint32_t size, uint32_t flags);
    // Writes a frame's chunk and counts its bytes.
    int32_t StoreFrame(const void* data, uint32_t length, uint32_t flags, uint32_t* chunkSize, uint64_t* totalBytes);
    bool StartNextRiff();
    bool FlushStandardIndex();
    bool WriteLegacyIndex();
    void ReleaseCompression();
    bool Usable() const { return output_ != nullptr && !broken_; }

    // Reading.
    const StreamRecord* Video(uint64_t stream) const;
    const StreamRecord* Audio(uint64_t stream) const;
    bool ReadEntry(const AviIndexEntry& entry, void* buffer, size_t bufferSize);
    int32_t DecodeOwnJpeg(const StreamRecord& stream, int32_t frame, void* out, size_t outSize);

    int32_t mode_;
    std::unique_ptr<AviOutput> output_;
    std::unique_ptr<AviInput> input_;

    // Write state.
    bool created_ = false;
    bool writing_ = false;
    bool failed_ = false; // a frame or finishing write failed
    bool broken_ = false; // the file's structure is incomplete: it is not kept
    uint32_t riffSize_ = 0;
    int64_t riffSizeOffset_ = 0;
    uint32_t avihOffset_ = 0;
    uint32_t strhOffset_ = 0;
    uint32_t dmlhOffset_ = 0;
    int64_t moviSizeOffset_ = 0;
    uint32_t moviSize_ = 0;
    uint32_t nextChunkOffset_ = 0;
    uint32_t framesFile_ = 0;
    uint32_t framesRiff_ = 0;
    uint32_t framesAll_ = 0;
    bool openDml_ = true;
    bool firstRiff_ = true;
    uint32_t riffThreshold_ = 0;
    uint32_t superEntriesOffset_ = 0;
    uint32_t superCapacity_ = 256;
    std::vector<SuperEntry> superEntries_;
    uint32_t currentSuper_ = 0;
    uint32_t entriesPerIndex_ = 8192;
    uint32_t spanLimit_ = 0xFFFFFFFFu;
    int64_t stdEntriesOffset_ = 0;
    bool haveStdHeader_ = false;
    uint64_t stdBaseOffset_ = 0;
    std::vector<StdEntry> stdEntries_;
    std::vector<LegacyEntry> legacy_;
    uint32_t chunkId_ = 0;
    std::unique_ptr<VideoCodec> codec_;
    bool codecStarted_ = false;
    CompVars compVars_;
    bool ownJpeg_ = false;
    std::unique_ptr<CJpeg2> jpeg_;
    std::vector<uint8_t> compressed_;
    DibHeader inputFormat_;
    std::vector<uint8_t> outputFormat_;
    AviStreamInfo streamInfo_;
    uint64_t totalBytes_ = 0;
    int64_t textOffset_ = -1;
    uint32_t textLength_ = 0;

    // Read state.
    AviFileModel model_;
    std::vector<StreamRecord> videos_;
    std::vector<StreamRecord> audios_;
    std::vector<uint8_t> frameBuffer_;
    int64_t lastStream_ = -1;
    int32_t lastFrame_ = -1;
    bool openDmlIndex_ = false;
    bool openDmlHeader_ = false;
    bool ownDecoder_ = false;
    uint32_t largestAudioChunk_ = 0;
};
