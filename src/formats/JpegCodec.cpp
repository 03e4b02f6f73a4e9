#include "formats/JpegCodec.h"

#include "formats/JpegEncoder.h"
#include "formats/ParallelBands.h"
#include "platform/win/DebugOutput.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>

namespace {

size_t compressLimit(int32_t width, int32_t height)
{
    return 3 * static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) + 768;
}

int32_t compressResult(int code)
{
    if (code == 0)
        return 0;
    return code == JERR_OUT_OF_MEMORY ? JpegNoMemory : JpegFailed;
}

// Start of one stream of a two-field frame: SOI, APP0 "JFIF" and a field number.
bool isFieldStreamStart(const uint8_t* p, size_t available)
{
    return available >= 11 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF && p[3] == 0xE0
        && std::memcmp(p + 6, "JFIF", 4) == 0 && (p[10] == 1 || p[10] == 2);
}

struct Stream {
    const uint8_t* data = nullptr;
    size_t length = 0;
};

// One picture, or the two streams of a two-field frame. Only a stream that
// starts like a field and is followed by a second such stream counts as a
// frame: an ordinary JPEG whose thumbnail holds FF D8 stays one picture.
int splitStreams(const uint8_t* data, size_t length, Stream (&streams)[2])
{
    streams[0] = {data, length};
    if (!isFieldStreamStart(data, length))
        return 1;
    for (size_t i = 2; i + 11 <= length; ++i) {
        if (data[i] == 0xFF && data[i + 1] == 0xD8 && isFieldStreamStart(data + i, length - i)) {
            streams[0].length = i;
            streams[1] = {data + i, length - i};
            return 2;
        }
    }
    return 1;
}

// Scans one picture may have. Camera pictures have one (a few dozen at most
// for a progressive one); each further scan costs a pass over the picture's
// coefficients, so a crafted file of thousands of scans would take minutes.
constexpr int kMaxScans = 500;

bool isRestartMarker(uint8_t m)
{
    return m >= 0xD0 && m <= 0xD7;
}

// The scans (SOS markers) of a stream, counted up to one past `limit`, the way
// the decoder meets them: marker segments are skipped by their length, the
// coded data of a scan runs to the next marker that is neither a stuffed zero
// nor a restart. One pass over the bytes, so a picture with too many scans is
// refused before a single scan is decoded (the decoder reads every scan of a
// progressive picture when it starts).
int countScans(const Stream& stream, int limit)
{
    const uint8_t* p = stream.data;
    const size_t n = stream.length;
    int scans = 0;
    size_t i = 2; // after SOI
    while (i + 3 < n && scans <= limit) {
        const uint8_t m = p[i + 1];
        if (p[i] != 0xFF || m == 0xFF) {
            ++i; // bytes between segments, or fill before a marker
            continue;
        }
        if (m == 0x00 || m == 0x01 || isRestartMarker(m)) {
            i += 2;
            continue;
        }
        if (m == 0xD9)
            break;
        i += 2 + ((static_cast<size_t>(p[i + 2]) << 8) | p[i + 3]);
        if (m != 0xDA)
            continue;
        ++scans;
        // Coded data is most of the stream: only its 0xFF bytes are looked at.
        while (i + 1 < n) {
            const auto* ff = static_cast<const uint8_t*>(std::memchr(p + i, 0xFF, n - 1 - i));
            if (!ff) {
                i = n - 1;
                break;
            }
            i = static_cast<size_t>(ff - p);
            if (p[i + 1] != 0x00 && !isRestartMarker(p[i + 1]))
                break;
            ++i;
        }
    }
    return scans;
}

} // namespace

bool JpegScansWithinLimit(const uint8_t* data, size_t length)
{
    if (!data || length < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return true;
    return countScans(Stream{data, length}, kMaxScans) <= kMaxScans;
}

namespace {

void limitScans(j_common_ptr cinfo)
{
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans)
        ERREXIT1(cinfo, JpegErrorTrap::TooManyScans, kMaxScans);
}

class Decompressor {
public:
    Decompressor()
    {
        cinfo_.err = trap_.install();
        if (setjmp(trap_.jump))
            return;
        jpeg_create_decompress(&cinfo_);
        progress_.progress_monitor = limitScans;
        cinfo_.progress = &progress_;
        created_ = true;
    }
    ~Decompressor() { jpeg_destroy_decompress(&cinfo_); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    const jpeg_decompress_struct& info() const { return cinfo_; }
    int components() const
    {
        return cinfo_.out_color_space == JCS_GRAYSCALE ? 1 : cinfo_.out_color_space == JCS_EXT_BGRX ? 4 : 3;
    }

    // Reads the header and chooses the output colour space: grey stays grey,
    // YCbCr and RGB become B,G,R; anything else cannot be shown. For the
    // paint format every one becomes B,G,R and a byte the library sets to
    // 255.
    int readHeader(const Stream& stream, int32_t dct, bool paint = false, int32_t denominator = 1)
    {
        if (!created_)
            return JERR_OUT_OF_MEMORY;
        if (setjmp(trap_.jump))
            return trap_.code;
        jpeg_abort_decompress(&cinfo_);
        jpeg_mem_src(&cinfo_, stream.data, static_cast<unsigned long>(stream.length));
        jpeg_read_header(&cinfo_, TRUE);
        if (cinfo_.jpeg_color_space == JCS_GRAYSCALE && cinfo_.num_components == 1)
            cinfo_.out_color_space = JCS_GRAYSCALE;
        else if ((cinfo_.jpeg_color_space == JCS_YCbCr || cinfo_.jpeg_color_space == JCS_RGB)
                 && cinfo_.num_components == 3)
            cinfo_.out_color_space = JCS_EXT_BGR;
        else
            ERREXIT(&cinfo_, JERR_CONVERSION_NOTIMPL);
        if (paint)
            cinfo_.out_color_space = JCS_EXT_BGRX;
        stream_ = stream;
        cinfo_.dct_method = dct == JpegDctFast ? JDCT_IFAST : dct == JpegDctFloat ? JDCT_FLOAT : JDCT_ISLOW;
        // The inverse DCT makes the smaller picture itself, from fewer of
        // each block's coefficients: the reduced sizes cost a fraction of the
        // whole decode, most of all the colour conversion.
        cinfo_.scale_num = 1;
        cinfo_.scale_denom = static_cast<unsigned int>(denominator);
        jpeg_calc_output_dimensions(&cinfo_);
        return 0;
    }

    // Writes the picture's row h-1-k to buffer row fields * k + field, or,
    // top down, its row k to buffer row fields * k + (fields - 1 - field):
    // the same frame turned over.
    int decode(uint8_t* out, size_t stride, int fields, int field, JpegRows order)
    {
        if (const int code = start(0); code != 0)
            return code;
        return readRows(out, stride, fields, field, order, cinfo_.output_height);
    }

    // Whether the picture is coded in one pass over it (not progressive): a
    // band of its rows then costs the coded data before it and its own rows'
    // decode, not the whole picture's.
    bool sequential() const { return cinfo_.progressive_mode == FALSE; }

    // Starts decoding at output row `first`: the rows before it are read
    // past, their coded data only.
    int start(JDIMENSION first)
    {
        if (setjmp(trap_.jump)) {
            jpeg_abort_decompress(&cinfo_);
            return trap_.code;
        }
        if (countScans(stream_, kMaxScans) > kMaxScans)
            ERREXIT1(&cinfo_, JpegErrorTrap::TooManyScans, kMaxScans);
        jpeg_start_decompress(&cinfo_);
        if (first > 0 && jpeg_skip_scanlines(&cinfo_, first) != first)
            ERREXIT(&cinfo_, JERR_BAD_STATE);
        return 0;
    }

    // Decodes the rows from the one reached up to `end`, each placed as
    // decode places it; the picture's last row ends the decode.
    int readRows(uint8_t* out, size_t stride, int fields, int field, JpegRows order, JDIMENSION until)
    {
        JSAMPROW pointers[8];
        const JDIMENSION height = cinfo_.output_height;
        const JDIMENSION end = std::min(until, height);
        if (setjmp(trap_.jump)) {
            jpeg_abort_decompress(&cinfo_);
            return trap_.code;
        }
        const size_t used = static_cast<size_t>(cinfo_.output_width) * cinfo_.output_components;
        while (cinfo_.output_scanline < end) {
            JDIMENSION count = 0;
            for (; count < 8 && cinfo_.output_scanline + count < end; ++count) {
                const size_t r = cinfo_.output_scanline + count;
                const size_t place = order != JpegRows::BottomUp
                                         ? static_cast<size_t>(fields) * r + static_cast<size_t>(fields - 1 - field)
                                         : static_cast<size_t>(fields) * (height - 1 - r) + static_cast<size_t>(field);
                uint8_t* row = out + place * stride;
                // Only padded rows: an empty memset is not free.
                if (stride > used)
                    std::memset(row + used, 0, stride - used);
                pointers[count] = row;
            }
            jpeg_read_scanlines(&cinfo_, pointers, count);
        }
        if (end == height)
            jpeg_finish_decompress(&cinfo_);
        return 0;
    }

private:
    jpeg_decompress_struct cinfo_ {};
    jpeg_progress_mgr progress_ {};
    Stream stream_;
    JpegErrorTrap trap_;
    bool created_ = false;
};

bool sameLayout(const Decompressor& a, const Decompressor& b)
{
    return a.info().image_width == b.info().image_width && a.info().image_height == b.info().image_height
        && a.components() == b.components();
}

// Reads the headers of every stream; a second stream that does not match the
// first makes the data one picture.
int readLayout(const uint8_t* data, size_t length, int32_t dct, Decompressor (&dec)[2], Stream (&streams)[2],
               int& fields, bool paint = false, int32_t denominator = 1)
{
    if (data == nullptr || length == 0) {
        win::OutputDebugString("Empty input file\n");
        return JERR_INPUT_EMPTY;
    }
    fields = splitStreams(data, length, streams);
    if (const int code = dec[0].readHeader(streams[0], dct, paint, denominator); code != 0)
        return code;
    if (fields == 2 &&
        (dec[1].readHeader(streams[1], dct, paint, denominator) != 0 || !sameLayout(dec[0], dec[1]))) {
        fields = 1;
        streams[0] = {data, length};
        return dec[0].readHeader(streams[0], dct, paint, denominator);
    }
    return 0;
}

bool isScaleDenominator(int32_t denominator)
{
    return denominator == 1 || denominator == 2 || denominator == 4 || denominator == 8;
}

// Where one picture is cut for two threads: the lower band's thread reads
// the coded data of the upper band too (there is no other way into it), so
// the upper band is the larger, and both end about together.
constexpr JDIMENSION kUpperBandShare = 58; // per cent of the rows

// Pictures of fewer rows decode on one thread: a second costs more than it
// takes over.
constexpr JDIMENSION kLeastSharedRows = 64;

// One picture (a stream of a frame) on up to two threads: the upper band on
// the thread that comes first, which goes on with the lower band itself when
// no other thread has begun it by then.
int32_t decodeShared(Decompressor& upper, const Stream& stream, int32_t dct, bool paint, uint8_t* out, size_t stride,
                     JpegRows order)
{
    const JDIMENSION height = upper.info().output_height;
    const JDIMENSION cut = height * kUpperBandShare / 100;
    std::atomic<bool> lowerTaken{false};
    std::atomic<int32_t> codes[2] = {0, 0};
    ParallelBands::Run(2, [&](int32_t band) {
        if (band == 0) {
            int code = upper.start(0);
            if (code == 0)
                code = upper.readRows(out, stride, 1, 0, order, cut);
            if (code == 0 && !lowerTaken.exchange(true))
                code = upper.readRows(out, stride, 1, 0, order, height);
            codes[0] = code;
            return;
        }
        if (lowerTaken.exchange(true))
            return;
        Decompressor lower;
        int code = lower.readHeader(stream, dct, paint);
        if (code == 0)
            code = lower.start(cut);
        if (code == 0)
            code = lower.readRows(out, stride, 1, 0, order, height);
        codes[1] = code;
    });
    return codes[0] != 0 ? codes[0].load() : codes[1].load();
}

// Decodes every stream of the data into `out` at 1 / denominator of its size;
// at full size on two threads when `shared` (DecodeJpegShared).
int32_t decodeAt(const uint8_t* data, size_t length, uint8_t* out, size_t outSize, int32_t dct, JpegRows order,
                 int32_t denominator, bool shared = false)
{
    Decompressor dec[2];
    Stream streams[2];
    int fields = 1;
    const bool paint = order == JpegRows::TopDownPaint;
    if (const int code = readLayout(data, length, dct, dec, streams, fields, paint, denominator); code != 0)
        return code;
    const size_t stride = JpegStride(static_cast<int32_t>(dec[0].info().output_width), dec[0].components());
    const size_t needed = stride * dec[0].info().output_height * static_cast<size_t>(fields);
    if (out == nullptr || needed > outSize) {
        win::OutputDebugString("JPEG picture larger than its buffer\n");
        return JpegBufferTooSmall;
    }
    // The first stream's number says which rows it fills; the second fills
    // the other field's whatever number it carries: two streams of one
    // number would both write the same rows (at once, on two threads) and
    // leave the others as the buffer held them.
    const int firstField = fields == 2 && (streams[0].data[10] & 2) != 0 ? 1 : 0;
    const auto fieldOf = [&](int i) { return i == 0 ? firstField : 1 - firstField; };
    if (shared && fields == 2) {
        // The fields are pictures of their own, each on its thread.
        std::atomic<int32_t> codes[2] = {0, 0};
        ParallelBands::Run(2, [&](int32_t i) { codes[i] = dec[i].decode(out, stride, fields, fieldOf(i), order); });
        return codes[0] != 0 ? codes[0].load() : codes[1].load();
    }
    if (shared && dec[0].sequential() && dec[0].info().output_height >= kLeastSharedRows)
        return decodeShared(dec[0], streams[0], dct, paint, out, stride, order);
    // Each field is decoded even when the other failed, as on two threads:
    // a frame decodes alike however many threads decode it, and the first
    // field's code is the one reported.
    int32_t first = 0;
    for (int i = 0; i < fields; ++i) {
        const int code = dec[i].decode(out, stride, fields, fieldOf(i), order);
        if (first == 0)
            first = code;
    }
    return first;
}

} // namespace

size_t JpegStride(int32_t width, int32_t components)
{
    return (static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(components, 0)) + 3) & ~size_t(3);
}

int32_t CompressJpeg(const uint8_t* pixels, int32_t width, int32_t height, std::vector<uint8_t>& out, int32_t quality,
                     int32_t dct)
{
    try {
        JpegEncoder encoder;
        return CompressJpeg(encoder, pixels, width, height, out, quality, dct);
    } catch (const std::bad_alloc&) {
        out.clear();
        return JpegNoMemory;
    }
}

int32_t CompressJpeg(JpegEncoder& encoder, const uint8_t* pixels, int32_t width, int32_t height,
                     std::vector<uint8_t>& out, int32_t quality, int32_t dct)
{
    out.clear();
    try {
        const JpegInputRows rows {pixels, width, height, static_cast<std::ptrdiff_t>(JpegStride(width, 3))};
        return compressResult(encoder.encode(rows, quality, dct, out, compressLimit(width, height)));
    } catch (const std::bad_alloc&) {
        out.clear();
        return JpegNoMemory;
    }
}

int32_t CompressJpegFields(const uint8_t* pixels, int32_t width, int32_t frameHeight, std::vector<uint8_t>& out,
                           int32_t quality, int32_t dct, int32_t orderFlag)
{
    try {
        JpegEncoder encoder;
        return CompressJpegFields(encoder, pixels, width, frameHeight, out, quality, dct, orderFlag);
    } catch (const std::bad_alloc&) {
        out.clear();
        return 1;
    }
}

int32_t CompressJpegFields(JpegEncoder& encoder, const uint8_t* pixels, int32_t width, int32_t frameHeight,
                           std::vector<uint8_t>& out, int32_t quality, int32_t dct, int32_t orderFlag)
{
    out.clear();
    const int32_t h = frameHeight / 2;
    const auto stride = static_cast<std::ptrdiff_t>(JpegStride(width, 3));
    try {
        const JpegInputRows even {pixels, width, h, 2 * stride};
        const JpegInputRows odd {pixels + stride, width, h, 2 * stride};
        if (encoder.encode(even, quality, dct, out, compressLimit(width, h)) != 0) {
            out.clear();
            return 1;
        }
        const size_t second = out.size();
        if (encoder.encode(odd, quality, dct, out, compressLimit(width, h)) != 0) {
            out.clear();
            return 1;
        }
        // The library's own APP0 "JFIF" ends with a zero at byte 10.
        out[10] = orderFlag == 0 ? 1 : 2;
        out[second + 10] = orderFlag == 0 ? 2 : 1;
        return 0;
    } catch (const std::bad_alloc&) {
        out.clear();
        return 1;
    }
}

int32_t ReadJpegHeader(const uint8_t* data, size_t length, JpegHeader& header)
{
    Decompressor dec[2];
    Stream streams[2];
    int fields = 1;
    if (readLayout(data, length, JpegDctAccurate, dec, streams, fields) != 0)
        return -1;
    header.width = static_cast<int32_t>(dec[0].info().image_width);
    header.height = static_cast<int32_t>(dec[0].info().image_height) * fields;
    header.components = dec[0].components();
    header.fields = fields;
    return 0;
}

int32_t DecodeJpegToBuffer(const uint8_t* data, size_t length, uint8_t* out, size_t outSize, int32_t dct,
                           JpegRows order)
{
    return decodeAt(data, length, out, outSize, dct, order, 1);
}

int32_t DecodeJpegShared(const uint8_t* data, size_t length, uint8_t* out, size_t outSize, int32_t dct,
                         JpegRows order)
{
    return decodeAt(data, length, out, outSize, dct, order, 1, true);
}

JpegHeader JpegScaledHeader(const JpegHeader& header, int32_t denominator)
{
    JpegHeader scaled = header;
    if (!isScaleDenominator(denominator) || header.fields < 1) {
        scaled.width = scaled.height = 0;
        return scaled;
    }
    // Each field is a picture of its own, its sides rounded up.
    const auto side = [&](int32_t n) { return (std::max(n, 0) + denominator - 1) / denominator; };
    scaled.width = side(header.width);
    scaled.height = side(header.height / header.fields) * header.fields;
    return scaled;
}

int32_t JpegShownScale(int32_t width, int32_t height, int32_t shownWidth, int32_t shownHeight)
{
    int32_t denominator = 1;
    while (denominator < 8 && width >= 2 * denominator * shownWidth && height >= 2 * denominator * shownHeight)
        denominator *= 2;
    return denominator;
}

int32_t DecodeJpegScaled(const uint8_t* data, size_t length, int32_t denominator, uint8_t* out, size_t outSize,
                         int32_t dct, JpegRows order)
{
    if (!isScaleDenominator(denominator))
        return JpegFailed;
    return decodeAt(data, length, out, outSize, dct, order, denominator);
}
