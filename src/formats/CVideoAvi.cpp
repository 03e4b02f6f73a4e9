#include "formats/CVideoAvi.h"

#include "formats/AviInit.h"
#include "formats/CCompressedStream.h"
#include "formats/VideoCodec.h"

CVideoAvi::CVideoAvi() = default;

CVideoAvi::CVideoAvi(std::shared_ptr<RiffAviFile> file) : CSizeLimitAviBase(std::move(file)) {}

CVideoAvi::CVideoAvi(const char* path, uint32_t mode) : CSizeLimitAviBase(path, mode) {}

CVideoAvi::~CVideoAvi()
{
    m_pUncompressed.reset();
    m_pFrameStream.reset();
}

int32_t CVideoAvi::WriteData(uint32_t ckid, const void* data, int32_t size)
{
    return m_pUncompressed != nullptr ? m_pUncompressed->WriteData(ckid, data, size) : AVIERR_BADHANDLE;
}

int32_t CVideoAvi::CreateVideo(const AviStreamInfo& header, const AviCompressOptions& options, int32_t width,
                               int32_t height)
{
    m_pFrameStream.reset();
    m_pUncompressed = std::make_unique<CAviStream>(m_pFile);
    const int32_t created = m_pUncompressed->CreateStream(header);
    if (created != AVIERR_OK)
        return created;
    const uint32_t frameSize = DibImageBytes(width, height, 24);
    m_FrameSizeEstimate = static_cast<int32_t>(frameSize);
    m_pFrameStream = std::make_unique<CCompressedStream>(m_pFile, m_pUncompressed->Handle(), options);
    DibHeader format;
    InitBitmapInfoHeader(format, width, height, frameSize, 1, 24);
    uint8_t bytes[DibHeader::Size];
    format.Write(bytes);
    return m_pFrameStream->SetFormat(bytes, sizeof bytes, 0);
}

int32_t CVideoAvi::Create(const char* path, const AviStreamInfo& header, const AviCompressOptions& options,
                          int32_t width, int32_t height)
{
    const int32_t opened = OpenForWrite(path);
    return opened != AVIERR_OK ? opened : CreateVideo(header, options, width, height);
}
