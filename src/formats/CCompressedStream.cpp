#include "formats/CCompressedStream.h"

#include "formats/CodecTable.h"
#include "formats/RiffCompressedStream.h"

namespace {

std::shared_ptr<RiffStream> makeCompressed(const std::shared_ptr<RiffStream>& source,
                                           const AviCompressOptions& options)
{
    std::shared_ptr<RiffStream> stream;
    const int32_t result = RiffCompressedStream::Make(source, options, stream);
    if (result != AVIERR_OK)
        throw CMovieException{result, "Failed make compressed stream."};
    return stream;
}

} // namespace

CCompressedStream::CCompressedStream(std::shared_ptr<RiffAviFile> file, std::shared_ptr<RiffStream> source,
                                     const AviCompressOptions& options)
    : CAviStream(std::move(file), makeCompressed(source, options)), m_pSource(std::move(source)), m_Options(options)
{
}

int32_t CCompressedStream::GetCompressorInfo(CodecInfo& info)
{
    if (m_Options.fccHandler == fccDIB)
        return 0;
    const std::unique_ptr<VideoCodec> codec = CodecTable::Instance().Open(m_Options.fccHandler);
    if (codec == nullptr)
        return 0;
    info = codec->Info();
    return CodecInfo::RecordSize;
}
