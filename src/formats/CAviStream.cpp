#include "formats/CAviStream.h"

#include "formats/CompressorChooser.h"
#include "formats/JpegCodec.h"

#include <cstring>

namespace {

std::shared_ptr<RiffStream> openStream(const std::shared_ptr<RiffAviFile>& file, uint32_t type, int32_t nth)
{
    std::shared_ptr<RiffStream> stream;
    const int32_t result = file != nullptr ? file->GetStream(type, nth, stream) : AVIERR_BADHANDLE;
    if (result != AVIERR_OK)
        throw CMovieException{result, "Failed. Get AVI file stream"};
    return stream;
}

} // namespace

CAviStream::CAviStream(std::shared_ptr<RiffAviFile> file) : m_pFile(std::move(file)) {}

CAviStream::CAviStream(std::shared_ptr<RiffAviFile> file, int32_t number)
    : m_pFile(std::move(file)), m_pStream(openStream(m_pFile, 0, number))
{
}

CAviStream::CAviStream(std::shared_ptr<RiffAviFile> file, AviStreamType type)
    : m_pFile(std::move(file)), m_pStream(openStream(m_pFile, type.fccType, 0))
{
}

CAviStream::CAviStream(std::shared_ptr<RiffAviFile> file, std::shared_ptr<RiffStream> stream)
    : m_pFile(std::move(file)), m_pStream(std::move(stream))
{
}

CAviStream::~CAviStream() = default;

int32_t CAviStream::ReadFormat(void* buffer, int32_t* size)
{
    return m_pStream != nullptr ? m_pStream->ReadFormat(0, buffer, size) : AVIERR_BADHANDLE;
}

int32_t CAviStream::Read(void* buffer, int32_t* size, int32_t position)
{
    if (m_pStream == nullptr)
        return AVIERR_BADHANDLE;
    if (size == nullptr)
        return AVIERR_BADPARAM;
    return m_pStream->Read(position, 1, buffer, *size, size, nullptr);
}

int32_t CAviStream::CreateStream(const AviStreamInfo& header)
{
    m_Info = header;
    if (m_pFile == nullptr)
        return AVIERR_BADHANDLE;
    m_pStream.reset();
    return m_pFile->CreateStream(m_Info, m_pStream);
}

int32_t CAviStream::CreateStreamFromHeader(const AviStreamInfo& header)
{
    return CreateStream(header);
}

int32_t CAviStream::CreateStreamFromCopy(const AviStreamInfo& header)
{
    m_Info = header;
    return CreateStream(m_Info);
}

int32_t CAviStream::ChooseOptions(AviCompressOptions* options, void* parent, uint32_t flags, int32_t)
{
    if (options == nullptr || m_pStream == nullptr)
        return 0;
    AviStreamInfo info;
    m_pStream->Info(info);
    std::vector<AviCompressOptions> chosen{*options};
    if (!ChooseCompressor(parent, flags, {info}, chosen) || chosen.empty())
        return 0;
    *options = chosen.front();
    options->format.clear();
    options->parms.clear();
    return 1;
}

int32_t CAviStream::SetFormat(const void* format, int32_t size, int32_t position)
{
    return m_pStream != nullptr ? m_pStream->SetFormat(position, format, size) : AVIERR_BADHANDLE;
}

int32_t CAviStream::Write(int32_t position, const void* data, int32_t size, uint32_t flags)
{
    return WriteEx(position, data, size, nullptr, nullptr, flags);
}

int32_t CAviStream::WriteEx(int32_t position, const void* data, int32_t size, int32_t* samples, int32_t* bytes,
                            uint32_t flags)
{
    if (m_pStream == nullptr)
        return AVIERR_BADHANDLE;
    return m_pStream->Write(position, 1, data, size, flags, samples, bytes);
}

int32_t CAviStream::WriteData(uint32_t ckid, const void* data, int32_t size)
{
    return m_pStream != nullptr ? m_pStream->WriteData(ckid, data, size) : AVIERR_BADHANDLE;
}

int32_t CAviStream::GetInfo(AviStreamInfo& info) const
{
    return m_pStream != nullptr ? m_pStream->Info(info) : AVIERR_BADHANDLE;
}

int32_t CAviStream::RefreshInfo()
{
    return GetInfo(m_Info);
}

int32_t CAviStream::GetFormatSize() const
{
    int32_t size = 0;
    const int32_t result = m_pStream != nullptr ? m_pStream->ReadFormat(0, nullptr, &size) : AVIERR_BADHANDLE;
    if (result != AVIERR_OK)
        throw CMovieException{result, "cannot get stream format length"};
    return size;
}

int32_t CAviStream::GetSampleSize(int32_t position) const
{
    int32_t size = 0;
    const int32_t result =
        m_pStream != nullptr ? m_pStream->Read(position, 1, nullptr, 0, &size, nullptr) : AVIERR_BADHANDLE;
    if (result != AVIERR_OK)
        throw CMovieException{result, "cannot get stream length"};
    return size;
}

CAviStream::CGetFrame::CGetFrame(std::shared_ptr<RiffStream> stream, const DibHeader* wanted)
    : m_pStream(std::move(stream)), m_pGetFrame(RiffGetFrame::Open(m_pStream, wanted))
{
    if (m_pGetFrame == nullptr)
        throw CMovieException{1, "Failed GetFrameOpen. not codec."};
}

CAviStream::CGetFrame::~CGetFrame() = default;

const uint8_t* CAviStream::CGetFrame::GetFrame(int32_t position)
{
    return m_pGetFrame->GetFrame(position);
}

CAviStream::CGetFrameSoftMJPEG::CGetFrameSoftMJPEG(std::shared_ptr<RiffStream> stream, const DibHeader* wanted,
                                                   int32_t)
    : m_pStream(std::move(stream))
{
    m_pGetFrame = RiffGetFrame::Open(m_pStream, wanted);
    if (m_pGetFrame != nullptr)
        return;
    int32_t size = 0;
    const int32_t result = m_pStream != nullptr ? m_pStream->ReadFormat(0, nullptr, &size) : AVIERR_BADHANDLE;
    if (result != AVIERR_OK)
        throw CMovieException{result, "cannot get stream format length"};
    std::vector<uint8_t> format(static_cast<size_t>(std::max(size, 0)));
    DibHeader h;
    if (size <= 0 || m_pStream->ReadFormat(0, format.data(), &size) != AVIERR_OK ||
        !DibHeader::Read(format.data(), format.size(), h) ||
        (FourCCUpper(h.biCompression) != fccMJPG && FourCCUpper(h.biCompression) != fccZMJG))
        throw CMovieException{1, "Failed GetFrameOpen. not codec."};
    // The header describes the frame buffer: the stream's size, 24-bit DIB rows.
    DibHeader frame = DecodedFrameFormat(h);
    frame.biPlanes = h.biPlanes;
    if (frame.biSizeImage == 0 || frame.biSizeImage > RiffGetFrame::MaxFrameBytes ||
        !RiffGetFrame::StreamCanFill(*m_pStream, frame.biSizeImage))
        throw CMovieException{1, "Failed GetFrameOpen. not codec."};
    m_Frame.assign(DibHeader::Size + frame.biSizeImage, 0);
    frame.Write(m_Frame.data());
    m_Software = true;
}

CAviStream::CGetFrameSoftMJPEG::~CGetFrameSoftMJPEG()
{
    FreeBuffer();
}

const uint8_t* CAviStream::CGetFrameSoftMJPEG::GetFrame(int32_t position)
{
    if (!m_Software)
        return m_pGetFrame->GetFrame(position);
    int32_t size = 0;
    int32_t samples = 0;
    if (m_pStream->Read(position, 1, nullptr, 0, &size, &samples) != AVIERR_OK || size <= 0 || samples == 0)
        return nullptr;
    m_Sample.resize(static_cast<size_t>(size));
    if (m_pStream->Read(position, 1, m_Sample.data(), size, &size, nullptr) != AVIERR_OK)
        return nullptr;
    uint8_t* image = m_Frame.data() + DibHeader::Size;
    const size_t imageSize = m_Frame.size() - DibHeader::Size;
    std::memset(image, 0, imageSize);
    // A frame that does not decode is no frame, not a black one.
    if (DecodeJpegToBuffer(m_Sample.data(), m_Sample.size(), image, imageSize, JpegDctFast) != 0)
        return nullptr;
    return m_Frame.data();
}

CAviStream::CEditableStream::CEditableStream(std::shared_ptr<RiffStream> stream)
    : m_pSource(std::move(stream)), m_pEditable(RiffEditableStream::Create(m_pSource))
{
    if (m_pEditable == nullptr)
        throw CMovieException{AVIERR_BADHANDLE, "Failed CreateEditableStream"};
}

CAviStream::CEditableStream::~CEditableStream() = default;

int32_t CAviStream::CEditableStream::Clone(std::shared_ptr<RiffStream>& result)
{
    return m_pEditable->Clone(result);
}

int32_t CAviStream::CEditableStream::Cut(int32_t* start, int32_t* length, std::shared_ptr<RiffStream>& result)
{
    return m_pEditable->Cut(start, length, result);
}

int32_t CAviStream::CEditableStream::Copy(int32_t* start, int32_t* length, std::shared_ptr<RiffStream>& result)
{
    return m_pEditable->Copy(start, length, result);
}

int32_t CAviStream::CEditableStream::Paste(int32_t* position, int32_t* length,
                                           const std::shared_ptr<RiffStream>& source, int32_t sourceStart,
                                           int32_t sourceLength)
{
    return m_pEditable->Paste(position, length, source, sourceStart, sourceLength);
}

int32_t CAviStream::CEditableStream::SetInfo(const AviStreamInfo& info)
{
    return m_pEditable->SetInfo(info);
}

int32_t CAviStream::CEditableStream::SetName(const std::string& name)
{
    return m_pEditable->SetName(name);
}
