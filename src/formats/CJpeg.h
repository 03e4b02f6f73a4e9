#pragma once

// A JPEG compressor that keeps its last output and can locate the segments of
// a stream (or of a two-field frame) so that frame sources can rebuild frames
// from them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class JpegEncoder;

// A marker segment from its marker on (length = the 16-bit length value + 2),
// or entropy-coded scan data (length excludes the marker that ends it).
struct JpegSegment {
    const uint8_t* pData = nullptr;
    int32_t length = 0;
    bool found() const { return pData != nullptr; }
};

class CJpeg {
public:
    CJpeg();
    virtual ~CJpeg();
    CJpeg(const CJpeg&) = delete;
    CJpeg& operator=(const CJpeg&) = delete;

    // mode 0 or 1: one picture; any other mode: a two-field frame in order 1/2.
    // Keeps the output in the object; 0 done, nonzero failure (1: no memory).
    int32_t Compress(const uint8_t* pixels, int32_t width, int32_t height, int32_t quality, int32_t mode, int32_t dct);
    void FreeBuffer();
    const std::vector<uint8_t>& Output() const { return m_Output; }

    // Over the output of a one-picture compression: DQT, DHT, SOF0, SOS and
    // the scan data. False when one is missing.
    bool ParseSegments();
    // Over the output of a two-field compression: the first stream as above,
    // m_Even the scan data of the second stream.
    bool ParseFieldSegments();
    // Over a two-field frame read from a file (the caller keeps `data` alive):
    // DQT, SOF0, SOS and the first field's scan data; with restartSplit the
    // second field is the scan data after the FF D0 that ends the first, and
    // when byte 10 is 1 it comes from the second stream instead. False when
    // a segment or either field's data is missing.
    bool ParseRestartFields(const uint8_t* data, size_t length, bool restartSplit);

    // First segment with the marker in [data, end); none when it does not fit.
    static JpegSegment FindSegment(const uint8_t* data, const uint8_t* end, uint8_t marker);
    // Scan data after a segment, up to the first FF D0 or FF D9 (excluded).
    static JpegSegment ScanDataAfter(const JpegSegment& segment, const uint8_t* end);

    const JpegSegment& Sof() const { return m_SOF; }
    const JpegSegment& Sos() const { return m_SOS; }
    const JpegSegment& Dqt() const { return m_DQT; }
    const JpegSegment& Dht() const { return m_DHT; }
    const JpegSegment& Odd() const { return m_Odd; }
    const JpegSegment& Even() const { return m_Even; }
    // Turns a 16-bit value of the other byte order around in place.
    static void SwapWordBytes(uint8_t bytes[2]);
    // DecodeJpegToBuffer with the fast integer DCT, its result unchanged.
    static int32_t DecodeFast(const uint8_t* data, size_t length, uint8_t* out, size_t outSize);

    // SOI, APP0 "JFIF" with the field number at byte 10, seven zeros.
    std::array<uint8_t, 18> HeaderTemplate(uint8_t field) const;

    int32_t Width() const { return m_Width; }
    int32_t Height() const { return m_Height; }
    int32_t Quality() const { return m_Quality; }
    int32_t Mode() const { return m_Mode; }

protected:
    void ClearSegments();
    bool ParseFirstStream(const uint8_t* end, bool withDht);
    bool ParseSecondStream(const uint8_t* end);

    const uint8_t* m_pData = nullptr;
    int32_t m_Length = 0;
    JpegSegment m_SOF, m_SOS, m_DQT, m_DHT, m_Odd, m_Even;
    std::vector<uint8_t> m_Output;
    // Kept from picture to picture with its output buffer; made at the first.
    std::unique_ptr<JpegEncoder> m_Encoder;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_Quality = 75;
    int32_t m_Mode = 2;
};
