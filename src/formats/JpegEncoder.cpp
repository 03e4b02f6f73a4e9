#include "formats/JpegEncoder.h"

#include "formats/JpegCodec.h"

#include <algorithm>
#include <new>

// The library's destination: either a growing vector with a ceiling or a fixed
// caller buffer. A fixed buffer takes the library's bytes straight; a vector
// gets the finished stream from the encoder's own buffer, which keeps its
// size from picture to picture, so no picture zero-fills or faults in a
// fresh guess of its size.
struct JpegEncoder::Destination {
    jpeg_destination_mgr pub {}; // first member: the library hands back this address
    std::vector<uint8_t>* vec = nullptr;
    std::vector<uint8_t>* scratch = nullptr; // the encoder's own buffer, for vec
    size_t capacity = 0; // bytes of scratch handed to the library
    size_t base = 0;   // where this stream starts in vec
    size_t limit = 0;  // most bytes the stream may take
    size_t length = 0; // bytes written, set when the stream is finished
    uint8_t* fixed = nullptr;

    static Destination& of(j_compress_ptr cinfo) { return *reinterpret_cast<Destination*>(cinfo->dest); }

    static void init(j_compress_ptr cinfo)
    {
        Destination& d = of(cinfo);
        if (d.fixed != nullptr) {
            d.pub.next_output_byte = d.fixed;
            d.pub.free_in_buffer = d.limit;
            return;
        }
        // A first guess well above typical output; grows on demand.
        const size_t pixels = static_cast<size_t>(cinfo->image_width) * cinfo->image_height;
        grow(cinfo, std::min(d.limit, std::max<size_t>(pixels / 2 + 4096, 16384)), 0);
    }

    static boolean empty(j_compress_ptr cinfo)
    {
        Destination& d = of(cinfo);
        const size_t used = d.fixed != nullptr ? d.limit : d.capacity;
        if (d.fixed != nullptr || used >= d.limit)
            ERREXIT(cinfo, JERR_BUFFER_SIZE);
        grow(cinfo, std::min(d.limit, used * 2), used);
        return TRUE;
    }

    static void term(j_compress_ptr cinfo)
    {
        Destination& d = of(cinfo);
        const size_t capacity = d.fixed != nullptr ? d.limit : d.capacity;
        d.length = capacity - d.pub.free_in_buffer;
        if (d.vec == nullptr)
            return;
        bool failed = false;
        try {
            d.vec->insert(d.vec->end(), d.scratch->data(), d.scratch->data() + d.length);
        } catch (const std::bad_alloc&) {
            failed = true;
        }
        if (failed)
            ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
    }

    static void grow(j_compress_ptr cinfo, size_t size, size_t used)
    {
        Destination& d = of(cinfo);
        bool failed = false;
        try {
            if (d.scratch->size() < size)
                d.scratch->resize(size);
        } catch (const std::bad_alloc&) {
            failed = true;
        }
        if (failed)
            ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
        d.capacity = size;
        d.pub.next_output_byte = d.scratch->data() + used;
        d.pub.free_in_buffer = size - used;
    }
};

JpegEncoder::JpegEncoder()
{
    cinfo_.err = trap_.install();
    if (setjmp(trap_.jump))
        return;
    jpeg_create_compress(&cinfo_);
    created_ = true;
}

JpegEncoder::~JpegEncoder()
{
    jpeg_destroy_compress(&cinfo_);
}

int JpegEncoder::encode(const JpegInputRows& rows, int32_t quality, int32_t dct, std::vector<uint8_t>& out, size_t limit,
                        const AwaitRows& await)
{
    Destination dest;
    dest.vec = &out;
    dest.scratch = &scratch_;
    dest.base = out.size();
    dest.limit = std::max<size_t>(limit, 1);
    const int code = run(rows, quality, dct, dest, await);
    if (code != 0)
        out.resize(dest.base);
    return code;
}

int JpegEncoder::encode(const JpegInputRows& rows, int32_t quality, int32_t dct, size_t limit,
                        std::span<const uint8_t>& stream, const AwaitRows& await)
{
    stream = {};
    Destination dest;
    dest.scratch = &scratch_;
    dest.limit = std::max<size_t>(limit, 1);
    const int code = run(rows, quality, dct, dest, await);
    if (code == 0)
        stream = std::span<const uint8_t>(scratch_.data(), dest.length);
    return code;
}

int JpegEncoder::encode(const JpegInputRows& rows, int32_t quality, int32_t dct, uint8_t* out, size_t capacity, size_t& written)
{
    written = 0;
    if (out == nullptr || capacity == 0)
        return JERR_BUFFER_SIZE;
    Destination dest;
    dest.fixed = out;
    dest.limit = capacity;
    const int code = run(rows, quality, dct, dest, {});
    if (code == 0)
        written = dest.length;
    return code;
}

int JpegEncoder::run(const JpegInputRows& rows, int32_t quality, int32_t dct, Destination& dest, const AwaitRows& await)
{
    if (!created_)
        return JERR_OUT_OF_MEMORY;
    dest.pub.init_destination = Destination::init;
    dest.pub.empty_output_buffer = Destination::empty;
    dest.pub.term_destination = Destination::term;

    JSAMPROW pointers[16];
    if (setjmp(trap_.jump)) {
        jpeg_abort_compress(&cinfo_);
        cinfo_.dest = nullptr;
        return trap_.code;
    }
    cinfo_.dest = &dest.pub;
    cinfo_.image_width = static_cast<JDIMENSION>(std::max(rows.width, 0));
    cinfo_.image_height = static_cast<JDIMENSION>(std::max(rows.height, 0));
    cinfo_.input_components = 3;
    cinfo_.in_color_space = rows.rgb ? JCS_EXT_RGB : JCS_EXT_BGR;
    jpeg_set_defaults(&cinfo_);
    jpeg_default_colorspace(&cinfo_);
    jpeg_set_quality(&cinfo_, quality, FALSE);
    cinfo_.dct_method = dct == JpegDctFast ? JDCT_IFAST : dct == JpegDctFloat ? JDCT_FLOAT : JDCT_ISLOW;
    cinfo_.density_unit = densityUnit_;
    cinfo_.X_density = density_;
    cinfo_.Y_density = density_;
    jpeg_start_compress(&cinfo_, TRUE);
    while (cinfo_.next_scanline < cinfo_.image_height) {
        JDIMENSION count = 0;
        for (; count < 16 && cinfo_.next_scanline + count < cinfo_.image_height; ++count) {
            const std::ptrdiff_t fromBottom = rows.height - 1 - static_cast<std::ptrdiff_t>(cinfo_.next_scanline + count);
            pointers[count] = const_cast<JSAMPROW>(rows.bottom + fromBottom * rows.step);
        }
        if (await && !await(static_cast<int32_t>(cinfo_.next_scanline + count))) {
            jpeg_abort_compress(&cinfo_);
            cinfo_.dest = nullptr;
            return JERR_INPUT_EOF;
        }
        jpeg_write_scanlines(&cinfo_, pointers, count);
    }
    jpeg_finish_compress(&cinfo_);
    cinfo_.dest = nullptr;
    return 0;
}
