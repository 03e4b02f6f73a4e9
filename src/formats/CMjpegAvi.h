#pragma once

// Writes 24-bit frames as Motion-JPEG, compressed by the program's own JPEG
// codec, into an AVI file kept at or below 2 GiB; also reads the camera
// family's "CSTS" and "NOTE" chunks from the stream header lists of a file.

#include "formats/CJpeg.h"
#include "formats/CSizeLimitAviBase.h"
#include "formats/CstNoteNote.h"

#include <array>

class CMjpegAvi : public CSizeLimitAviBase {
public:
    CMjpegAvi();
    explicit CMjpegAvi(std::shared_ptr<RiffAviFile> file);
    CMjpegAvi(const char* path, uint32_t mode);
    ~CMjpegAvi() override;

    int32_t WriteData(uint32_t ckid, const void* data, int32_t size) override;
    // quality on the 0..10000 scale; frames are width x height DIB rows.
    virtual int32_t Create(const char* path, int32_t reserved, int32_t width, int32_t height, uint32_t rate,
                           int32_t quality, uint32_t scale);
    // Compresses and writes one frame; a failed compression returns its
    // nonzero JPEG result and writes nothing.
    virtual int32_t WriteJpegFrame(int32_t position, const uint8_t* pixels);
    virtual int32_t CreateVideo(int32_t reserved, int32_t width, int32_t height, uint32_t scale, uint32_t rate,
                                int32_t quality);
    // For every stream of the file: its first "CSTS" and "NOTE" chunks. -1
    // when the file cannot be read or a stream lacks either chunk ("Error
    // CSTS chunk!!!" or "Error NOTES chunk!!!" to the debug output), else 0.
    virtual int32_t ReadDataChunks(const char* path, std::vector<std::vector<uint8_t>>& csts,
                                   std::vector<CstNote::Note>& notes);

    // JPEG quality for a quality on the 0..10000 scale: 7500 gives 76.
    static int32_t JpegQuality(int32_t quality);
    const AviMainHeader& MainHeader() const { return m_MainHeader; }

private:
    std::array<uint8_t, 68> m_Format {};
    int32_t m_Quality = 0;
    AviMainHeader m_MainHeader;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    CJpeg m_Jpeg;
};
