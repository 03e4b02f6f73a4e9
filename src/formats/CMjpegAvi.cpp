#include "formats/CMjpegAvi.h"

#include "formats/AviInit.h"
#include "formats/JpegCodec.h"
#include "formats/MjpegCodec.h"
#include "formats/RiffAviParser.h"
#include "foundation/SystemError.h"
#include "platform/win/DebugOutput.h"

CMjpegAvi::CMjpegAvi() = default;

CMjpegAvi::CMjpegAvi(std::shared_ptr<RiffAviFile> file) : CSizeLimitAviBase(std::move(file)) {}

CMjpegAvi::CMjpegAvi(const char* path, uint32_t mode) : CSizeLimitAviBase(path, mode) {}

CMjpegAvi::~CMjpegAvi()
{
    m_pFrameStream.reset();
}

int32_t CMjpegAvi::JpegQuality(int32_t quality)
{
    return static_cast<int32_t>(quality * 0.01 + 1);
}

int32_t CMjpegAvi::WriteData(uint32_t ckid, const void* data, int32_t size)
{
    return m_pFrameStream != nullptr ? m_pFrameStream->WriteData(ckid, data, size) : AVIERR_BADHANDLE;
}

int32_t CMjpegAvi::CreateVideo(int32_t, int32_t width, int32_t height, uint32_t scale, uint32_t rate,
                               int32_t quality)
{
    m_Quality = quality;
    m_Width = width;
    m_Height = height;
    m_pFrameStream = std::make_unique<CAviStream>(m_pFile);
    AviStreamInfo info;
    InitMjpegStreamInfo(info, width, height, scale, rate, static_cast<uint32_t>(quality),
                        DibImageBytes(width, height, 24));
    const int32_t created = m_pFrameStream->CreateStream(info);
    if (created != AVIERR_OK)
        return created;
    const uint64_t estimate = uint64_t(3) * uint64_t(std::max(width, 0)) * uint64_t(std::max(height, 0));
    m_FrameSizeEstimate = static_cast<int32_t>(std::min<uint64_t>(estimate, INT32_MAX));
    m_Format = MjpegFormatBlock(width, height, static_cast<uint32_t>(m_FrameSizeEstimate), fccMJPG);
    return m_pFrameStream->SetFormat(m_Format.data(), static_cast<int32_t>(m_Format.size()), 0);
}

int32_t CMjpegAvi::Create(const char* path, int32_t reserved, int32_t width, int32_t height, uint32_t rate,
                          int32_t quality, uint32_t scale)
{
    const int32_t opened = OpenForWrite(path);
    return opened != AVIERR_OK ? opened : CreateVideo(reserved, width, height, scale, rate, quality);
}

int32_t CMjpegAvi::WriteJpegFrame(int32_t position, const uint8_t* pixels)
{
    if (m_pFrameStream == nullptr)
        return AVIERR_BADHANDLE;
    const int32_t compressed = m_Jpeg.Compress(pixels, m_Width, m_Height, JpegQuality(m_Quality), 1, JpegDctFloat);
    if (compressed != 0)
        return compressed;
    const std::vector<uint8_t>& jpeg = m_Jpeg.Output();
    const int32_t result = WriteFrame(position, jpeg.data(), static_cast<int32_t>(jpeg.size()));
    m_Jpeg.FreeBuffer();
    return result;
}

int32_t CMjpegAvi::ReadDataChunks(const char* path, std::vector<std::vector<uint8_t>>& csts,
                                  std::vector<CstNote::Note>& notes)
{
    AviFileInput input(path != nullptr ? path : "");
    if (!input.IsOpen()) {
        std::string text;
        FormatSystemError(Win32ErrorFromErrno(input.OpenError()), text);
        win::OutputDebugString("Error: " + text);
        return -1;
    }
    AviFileModel model;
    if (RiffAviParser::Parse(input, model) != AVIERR_OK)
        return -1;
    m_MainHeader = model.main;
    for (const AviStreamModel& stream : model.streams) {
        const AviChunkRef* cst = stream.FindChunk(MakeFourCC("CSTS"));
        std::vector<uint8_t> bytes;
        if (cst == nullptr || !ReadAviChunk(input, *cst, bytes)) {
            win::OutputDebugString("Error CSTS chunk!!!\n");
            return -1;
        }
        csts.push_back(std::move(bytes));
        const AviChunkRef* note = stream.FindChunk(MakeFourCC("NOTE"));
        if (note == nullptr || !ReadAviChunk(input, *note, bytes)) {
            win::OutputDebugString("Error NOTES chunk!!!\n");
            return -1;
        }
        CstNote::Note parsed;
        parsed.Parse(bytes.data(), bytes.size());
        notes.push_back(std::move(parsed));
    }
    return 0;
}
