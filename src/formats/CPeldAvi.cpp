#include "formats/CPeldAvi.h"

#include "formats/AviInit.h"
#include "formats/CCompressedStream.h"

namespace {

constexpr int32_t CanvasWidth = 640;
constexpr int32_t CanvasHeight = 480;
constexpr uint32_t CanvasBytes = 921600;

} // namespace

PeldStream::PeldStream(std::shared_ptr<RiffAviFile> file) : CAviStream(std::move(file)) {}

PeldStream::PeldStream(std::shared_ptr<RiffAviFile> file, uint32_t streamType)
    : CAviStream(std::move(file), AviStreamType{streamType})
{
}

int32_t PeldStream::LoadLastSample()
{
    const int32_t refreshed = RefreshInfo();
    if (refreshed != AVIERR_OK)
        return refreshed;
    const auto samples = static_cast<int32_t>(m_Info.dwLength);
    if (samples <= 0)
        return AVIERR_OK;
    int32_t size = GetSampleSize(samples - 1);
    m_Sample.assign(static_cast<size_t>(size), 0);
    const int32_t result = Read(m_Sample.data(), &size, samples - 1);
    if (result != AVIERR_OK)
        m_Sample.clear();
    return result;
}

int32_t PeldStream::CreateDataStream(uint32_t streamType, uint32_t handler, uint32_t rate)
{
    AviStreamInfo info;
    InitStreamInfo(info, 0, 0, 0, streamType, handler, 1, rate);
    const int32_t created = CreateStream(info);
    if (created != AVIERR_OK)
        return created;
    const uint8_t zeros[4] = {};
    return SetFormat(zeros, sizeof zeros, 0);
}

CPeldAvi::CPeldAvi() = default;

CPeldAvi::CPeldAvi(const char* path, uint32_t mode) : CAvi(path, mode) {}

CPeldAvi::~CPeldAvi()
{
    m_Videos.clear();
    m_pCsts.reset();
    m_pNote.reset();
}

int32_t CPeldAvi::Load()
{
    m_pNote.reset();
    m_pCsts.reset();
    m_Videos.clear();
    AviFileInfo info;
    GetInfo(info);
    m_pNote = std::make_unique<PeldStream>(m_pFile, MakeFourCC("NOTE"));
    m_pNote->LoadLastSample();
    m_pCsts = std::make_unique<PeldStream>(m_pFile, MakeFourCC("CSTS"));
    m_pCsts->LoadLastSample();
    GetStreams(info, m_Videos, streamtypeVIDEO);
    return 1;
}

int32_t CPeldAvi::GetFrameImageSize(int32_t position, int32_t& size, int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_Videos.size())
        return AVIERR_BADPARAM;
    try {
        CAviStream::CGetFrame reader(m_Videos[static_cast<size_t>(index)]->Handle(), nullptr);
        const uint8_t* frame = reader.GetFrame(position);
        DibHeader header;
        if (frame == nullptr || !DibHeader::Read(frame, reader.FrameSize(), header))
            return AVIERR_NODATA;
        size = static_cast<int32_t>(header.biSizeImage);
        return AVIERR_OK;
    } catch (const CMovieException& e) {
        return e.code;
    }
}

int32_t CPeldAvi::Write(int32_t kind, const void* data, int32_t size, int32_t position, int32_t index)
{
    if (kind == KindVideo) {
        if (index < 0 || static_cast<size_t>(index) >= m_Videos.size())
            return AVIERR_BADPARAM;
        return m_Videos[static_cast<size_t>(index)]->Write(position, data, size, AVIIF_KEYFRAME);
    }
    if (kind != KindCsts && kind != KindNote)
        return AVIERR_BADPARAM;
    std::unique_ptr<PeldStream>& stream = kind == KindCsts ? m_pCsts : m_pNote;
    if (stream == nullptr) {
        auto created = std::make_unique<PeldStream>(m_pFile);
        const int32_t result = created->CreateDataStream(MakeFourCC(kind == KindCsts ? "CSTS" : "NOTE"), 0, 1);
        if (result != AVIERR_OK)
            return result;
        stream = std::move(created);
    }
    return stream->Write(position, data, size, AVIIF_KEYFRAME);
}

int32_t CPeldAvi::AddVideoStream(uint32_t rate)
{
    CAviStream stream(m_pFile);
    AviStreamInfo info;
    InitZmjpStreamInfo(info, CanvasWidth, CanvasHeight, CanvasBytes, 1, rate, 75);
    const int32_t created = stream.CreateStream(info);
    if (created != AVIERR_OK)
        return created;
    AviCompressOptions options;
    options.fccType = streamtypeVIDEO;
    auto compressed = std::make_unique<CCompressedStream>(m_pFile, stream.Handle(), options);
    DibHeader format;
    InitBitmapInfoHeader(format, CanvasWidth, CanvasHeight, CanvasBytes, 1, 24);
    uint8_t bytes[DibHeader::Size];
    format.Write(bytes);
    const int32_t result = compressed->SetFormat(bytes, sizeof bytes, 0);
    m_Videos.push_back(std::move(compressed));
    return result;
}
