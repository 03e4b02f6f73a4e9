#include "formats/CJpeg.h"

#include "formats/JpegCodec.h"
#include "formats/JpegEncoder.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

#include <limits>
#include <new>
#include <utility>

CJpeg::CJpeg() = default;
CJpeg::~CJpeg() = default;

int32_t CJpeg::Compress(const uint8_t* pixels, int32_t width, int32_t height, int32_t quality, int32_t mode, int32_t dct)
{
    m_Width = width;
    m_Height = height;
    m_Quality = quality;
    m_Mode = mode;
    FreeBuffer();
    int32_t result = 0;
    if (m_Encoder == nullptr) {
        try {
            m_Encoder = std::make_unique<JpegEncoder>();
        } catch (const std::bad_alloc&) {
            return mode == 0 || mode == 1 ? JpegNoMemory : 1;
        }
    }
    if (mode == 0 || mode == 1) {
        result = CompressJpeg(*m_Encoder, pixels, width, height, m_Output, quality, dct);
        if (result == 0)
            ParseSegments();
    } else {
        result = CompressJpegFields(*m_Encoder, pixels, width, height, m_Output, quality, dct, 0);
        if (result == 0)
            ParseFieldSegments();
    }
    win::OutputDebugString(win::FormatString("  RGB  len = %lld  JPEG len = %d  [Quality = %d]\n\n",
                                             static_cast<long long>(width) * height * 3,
                                             static_cast<int>(m_Output.size()), quality));
    return result;
}

void CJpeg::FreeBuffer()
{
    if (m_pData != nullptr && m_pData == m_Output.data())
        ClearSegments();
    std::vector<uint8_t>().swap(m_Output);
}

void CJpeg::ClearSegments()
{
    m_pData = nullptr;
    m_Length = 0;
    m_SOF = m_SOS = m_DQT = m_DHT = m_Odd = m_Even = JpegSegment();
}

void CJpeg::SwapWordBytes(uint8_t bytes[2])
{
    std::swap(bytes[0], bytes[1]);
}

int32_t CJpeg::DecodeFast(const uint8_t* data, size_t length, uint8_t* out, size_t outSize)
{
    return DecodeJpegToBuffer(data, length, out, outSize, JpegDctFast);
}

JpegSegment CJpeg::FindSegment(const uint8_t* data, const uint8_t* end, uint8_t marker)
{
    if (data == nullptr || end == nullptr)
        return {};
    for (const uint8_t* p = data; p + 4 <= end; ++p) {
        if (p[0] != 0xFF || p[1] != marker)
            continue;
        const int32_t length = ((p[2] << 8) | p[3]) + 2;
        if (length > end - p)
            return {};
        return {p, length};
    }
    return {};
}

JpegSegment CJpeg::ScanDataAfter(const JpegSegment& segment, const uint8_t* end)
{
    if (!segment.found())
        return {};
    const uint8_t* start = segment.pData + segment.length;
    for (const uint8_t* p = start; p + 2 <= end; ++p) {
        if (p[0] == 0xFF && (p[1] == 0xD0 || p[1] == 0xD9))
            return {start, static_cast<int32_t>(p - start)};
    }
    return {};
}

bool CJpeg::ParseFirstStream(const uint8_t* end, bool withDht)
{
    m_DQT = FindSegment(m_pData, end, 0xDB);
    m_DHT = withDht ? FindSegment(m_pData, end, 0xC4) : JpegSegment();
    m_SOF = FindSegment(m_pData, end, 0xC0);
    m_SOS = FindSegment(m_pData, end, 0xDA);
    m_Odd = ScanDataAfter(m_SOS, end);
    return m_DQT.found() && m_SOF.found() && m_SOS.found() && m_Odd.found() && (!withDht || m_DHT.found());
}

// The second stream starts after the marker that ends the first one's scan.
bool CJpeg::ParseSecondStream(const uint8_t* end)
{
    if (!m_Odd.found())
        return false;
    const uint8_t* second = m_Odd.pData + m_Odd.length + 1;
    const JpegSegment sos = FindSegment(second, end, 0xDA);
    m_Even = ScanDataAfter(sos, end);
    return m_Even.found();
}

bool CJpeg::ParseSegments()
{
    ClearSegments();
    if (m_Output.empty() || m_Output.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        return false;
    m_pData = m_Output.data();
    m_Length = static_cast<int32_t>(m_Output.size());
    return ParseFirstStream(m_pData + m_Length, true);
}

bool CJpeg::ParseFieldSegments()
{
    if (!ParseSegments())
        return false;
    return ParseSecondStream(m_pData + m_Length);
}

bool CJpeg::ParseRestartFields(const uint8_t* data, size_t length, bool restartSplit)
{
    ClearSegments();
    if (data == nullptr || length == 0 || length > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        return false;
    m_pData = data;
    m_Length = static_cast<int32_t>(length);
    const uint8_t* end = data + length;
    const bool first = ParseFirstStream(end, false);
    if (!first)
        return false;
    const uint8_t* endOfOdd = m_Odd.pData + m_Odd.length;
    if (restartSplit && endOfOdd[1] == 0xD0) {
        const uint8_t* start = endOfOdd + 2;
        for (const uint8_t* p = start; p + 2 <= end; ++p) {
            if (p[0] == 0xFF && p[1] == 0xD9) {
                m_Even = {start, static_cast<int32_t>(p - start)};
                break;
            }
        }
    }
    if (length > 10 && data[10] == 1)
        ParseSecondStream(end);
    return !restartSplit || m_Even.found();
}

std::array<uint8_t, 18> CJpeg::HeaderTemplate(uint8_t field) const
{
    return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x0E, 'J', 'F', 'I', 'F', field, 0, 0, 0, 0, 0, 0, 0};
}
