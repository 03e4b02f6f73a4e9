#pragma once

// A JPEG compressor for a stream of equal-sized frames (Motion-JPEG): the
// library object is set up once and reused for every frame.

#include "formats/CJpeg.h"
#include "formats/JpegEncoder.h"

#include <memory>

class CJpeg2 : public CJpeg {
public:
    CJpeg2();
    ~CJpeg2() override;

    // Prepares compression of width x height frames; false when the library
    // object could not be made (or the size is not positive).
    bool Create(int32_t width, int32_t height, int32_t quality, int32_t dct);
    // Compresses one frame in the DIB layout of the created size into
    // out[0 .. outSize). Returns the JPEG's length, 0 when it failed (not
    // created, library error, or the JPEG does not fit).
    int32_t Compress(const uint8_t* pixels, uint8_t* out, size_t outSize);
    void Release();
    bool IsCreated() const { return m_Encoder != nullptr; }

private:
    std::unique_ptr<JpegEncoder> m_Encoder;
    int32_t m_EncQuality = 75;
    int32_t m_Dct = 0;
};
