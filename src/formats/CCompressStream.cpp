#include "formats/CCompressStream.h"

#include "formats/CompressorChooser.h"

#include <algorithm>

CCompressStream::CCompressStream(std::shared_ptr<RiffAviFile> file, void*) : CAviStream(std::move(file)) {}

CCompressStream::~CCompressStream()
{
    FreeOptions();
}

int32_t CCompressStream::ChooseOptions(AviCompressOptions* options, void* parent, uint32_t flags, int32_t count)
{
    const int32_t freed = FreeOptions();
    if (freed != AVIERR_OK)
        return freed;
    if (options == nullptr || count < 1 || m_pStream == nullptr)
        return 0;
    AviStreamInfo info;
    m_pStream->Info(info);
    std::vector<AviCompressOptions> chosen(options, options + count);
    if (!ChooseCompressor(parent, flags, std::vector<AviStreamInfo>(static_cast<size_t>(count), info), chosen))
        return 0;
    chosen.resize(static_cast<size_t>(count));
    std::copy(chosen.begin(), chosen.end(), options);
    m_Options = std::move(chosen);
    m_Count = count;
    return 1;
}

int32_t CCompressStream::FreeOptions()
{
    m_Options.clear();
    m_Count = 1;
    return AVIERR_OK;
}
