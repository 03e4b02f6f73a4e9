#include "formats/CSizeLimitAviBase.h"

CSizeLimitAviBase::CSizeLimitAviBase() = default;

CSizeLimitAviBase::CSizeLimitAviBase(std::shared_ptr<RiffAviFile> file) : CAvi(std::move(file)) {}

CSizeLimitAviBase::CSizeLimitAviBase(const char* path, uint32_t mode) : CAvi(path, mode) {}

CSizeLimitAviBase::~CSizeLimitAviBase() = default;

int32_t CSizeLimitAviBase::WriteFrameLimited(int32_t position, const void* data, int32_t size, int32_t* samples,
                                             int32_t* bytes, int64_t* fileSize)
{
    if (m_pFrameStream == nullptr || m_pFile == nullptr)
        return AVIERR_BADHANDLE;
    m_pFile->SetSizeLimit(m_SizeLimit);
    const int32_t result = m_pFrameStream->WriteEx(position, data, size, samples, bytes, AVIIF_KEYFRAME);
    if (result == AVIERR_BADSIZE)
        return AVIERR_SIZELIMIT;
    if (result != AVIERR_OK)
        return result;
    const int64_t predicted = m_pFile->PredictedSize();
    if (fileSize != nullptr)
        *fileSize = predicted;
    // The next frame: chunk header, data, pad byte, index entry.
    const int64_t next = 8 + int64_t(m_FrameSizeEstimate) + (m_FrameSizeEstimate & 1) + 16;
    return predicted + next > m_SizeLimit ? AVIERR_SIZELIMIT : AVIERR_OK;
}

int32_t CSizeLimitAviBase::WriteFrame(int32_t position, const void* data, int32_t size)
{
    return WriteFrameLimited(position, data, size, nullptr, nullptr, nullptr);
}
