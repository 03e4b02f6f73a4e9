#include "formats/CJpeg2.h"

#include "formats/JpegCodec.h"

#include <new>

CJpeg2::CJpeg2() = default;

CJpeg2::~CJpeg2()
{
    Release();
}

bool CJpeg2::Create(int32_t width, int32_t height, int32_t quality, int32_t dct)
{
    Release();
    if (width <= 0 || height <= 0)
        return false;
    try {
        auto encoder = std::make_unique<JpegEncoder>();
        if (!encoder->isValid())
            return false;
        m_Encoder = std::move(encoder);
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_Width = width;
    m_Height = height;
    m_EncQuality = quality;
    m_Dct = dct;
    return true;
}

int32_t CJpeg2::Compress(const uint8_t* pixels, uint8_t* out, size_t outSize)
{
    if (m_Encoder == nullptr || pixels == nullptr)
        return 0;
    const JpegInputRows rows {pixels, m_Width, m_Height, static_cast<std::ptrdiff_t>(JpegStride(m_Width, 3))};
    size_t written = 0;
    if (m_Encoder->encode(rows, m_EncQuality, m_Dct, out, outSize, written) != 0)
        return 0;
    return static_cast<int32_t>(written);
}

void CJpeg2::Release()
{
    m_Encoder.reset();
}
