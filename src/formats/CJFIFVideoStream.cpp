#include "formats/CJFIFVideoStream.h"

#include "formats/JpegCodec.h"
#include "formats/VideoCodec.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t FieldQuality = 75;
constexpr int32_t OrderTwoOne = 1;

bool frameHeader(const uint8_t* frame, size_t size, DibHeader& h)
{
    return DibHeader::Read(frame, size, h) && h.biWidth > 0 && h.biHeight > 0 && h.biBitCount == 24 &&
           DibImageBytes(h.biWidth, h.biHeight, 24) <= size - DibHeader::Size;
}

} // namespace

CJFIFVideoStream::CJFIFVideoStream(CAviStream& source)
    : m_Canvas(CanvasBytes, 0),
      m_pStream(source.Handle()),
      m_pReader(std::make_unique<CAviStream::CGetFrameSoftMJPEG>(m_pStream, nullptr)),
      m_pSource(&source)
{
}

CJFIFVideoStream::~CJFIFVideoStream() = default;

const uint8_t* CJFIFVideoStream::CenterOnCanvas(const uint8_t* frame, size_t frameSize)
{
    std::fill(m_Canvas.begin(), m_Canvas.end(), 0);
    DibHeader h;
    if (frame == nullptr || !frameHeader(frame, frameSize, h))
        return m_Canvas.data();
    const int32_t dx = (CanvasWidth - h.biWidth) / 2;
    const int32_t dy = (CanvasHeight - h.biHeight) / 2;
    const uint32_t stride = DibRowBytes(h.biWidth, 24);
    const int32_t x0 = std::max(0, dx), x1 = std::min(CanvasWidth, dx + h.biWidth);
    if (x0 >= x1)
        return m_Canvas.data();
    for (int32_t y = std::max(0, dy); y < std::min(CanvasHeight, dy + h.biHeight); ++y) {
        const uint8_t* row = frame + DibHeader::Size + static_cast<size_t>(y - dy) * stride;
        std::memcpy(m_Canvas.data() + static_cast<size_t>(y) * CanvasWidth * 3 + 3 * x0, row + 3 * (x0 - dx),
                    3 * static_cast<size_t>(x1 - x0));
    }
    return m_Canvas.data();
}

const uint8_t* CPeldJFIFStream::GetFrame(int32_t position, const uint8_t*& data, size_t& size)
{
    const uint8_t* frame = m_pReader->GetFrame(position);
    DibHeader h;
    if (frame == nullptr || !DibHeader::Read(frame, DibHeader::Size, h))
        return nullptr;
    // The frame's "pixels" are the stream's two-field JPEG frame.
    const uint8_t* jpeg = frame + DibHeader::Size;
    if (!ParseRestartFields(jpeg, h.biSizeImage, true))
        return nullptr;
    const size_t length = 2 * static_cast<size_t>(m_DQT.length + m_SOF.length + m_SOS.length) +
                          static_cast<size_t>(m_Odd.length + m_Even.length) + 42;
    if (length > m_Canvas.size())
        return nullptr;
    std::fill(m_Canvas.begin(), m_Canvas.end(), 0);
    uint8_t* out = m_Canvas.data();
    const auto put = [&out](const uint8_t* bytes, size_t n) {
        std::memcpy(out, bytes, n);
        out += n;
    };
    const auto field = [&](uint8_t number, const JpegSegment& scan) {
        const auto header = HeaderTemplate(number);
        put(header.data(), header.size());
        put(m_DQT.pData, static_cast<size_t>(m_DQT.length));
        uint8_t* sof = out;
        put(m_SOF.pData, static_cast<size_t>(m_SOF.length));
        // Each stream holds one field: half the frame's rows.
        const auto rows = static_cast<uint16_t>(((sof[5] << 8) | sof[6]) >> 1);
        sof[5] = static_cast<uint8_t>(rows >> 8);
        sof[6] = static_cast<uint8_t>(rows);
        put(m_SOS.pData, static_cast<size_t>(m_SOS.length));
        put(scan.pData, static_cast<size_t>(scan.length));
        const uint8_t end[3] = {0xFF, 0xFF, 0xD9};
        put(end, sizeof end);
    };
    field(1, m_Even);
    field(2, m_Odd);
    data = m_Canvas.data();
    size = length;
    return frame;
}

const uint8_t* COxtaJFIFStream::GetFrame(int32_t position, const uint8_t*& data, size_t& size)
{
    const uint8_t* frame = m_pReader->GetFrame(position);
    DibHeader h;
    if (frame == nullptr || !DibHeader::Read(frame, DibHeader::Size, h))
        return nullptr;
    if (h.biWidth == CanvasWidth && h.biHeight == CanvasHeight) {
        int32_t read = static_cast<int32_t>(CanvasBytes);
        const int32_t result = m_pSource->Read(m_Canvas.data(), &read, position);
        if (result != AVIERR_OK)
            throw CMovieException{result, "Failed. GetJFIFFrame "};
        data = m_Canvas.data();
        size = static_cast<size_t>(read);
        return frame;
    }
    m_Output.clear();
    CenterOnCanvas(frame, DibHeader::Size + h.biSizeImage);
    if (CompressJpegFields(m_Canvas.data(), CanvasWidth, CanvasHeight, m_Output, FieldQuality, JpegDctAccurate,
                           OrderTwoOne) != 0)
        return nullptr;
    data = m_Output.data();
    size = m_Output.size();
    return frame;
}

const uint8_t* CAviJFIFStream::GetFrame(int32_t position, const uint8_t*& data, size_t& size)
{
    const uint8_t* frame = m_pReader->GetFrame(position);
    DibHeader h;
    if (frame == nullptr || !DibHeader::Read(frame, DibHeader::Size, h))
        return nullptr;
    m_Output.clear();
    const bool canvasSized = h.biWidth == CanvasWidth && h.biHeight == CanvasHeight;
    const uint8_t* pixels = canvasSized ? frame + DibHeader::Size : CenterOnCanvas(frame, DibHeader::Size + h.biSizeImage);
    if (CompressJpegFields(pixels, CanvasWidth, CanvasHeight, m_Output, FieldQuality, JpegDctAccurate, OrderTwoOne) !=
        0)
        return nullptr;
    data = m_Output.data();
    size = m_Output.size();
    return frame;
}
