#pragma once

// JPEG in memory for 24-bit frames in the DIB layout: B,G,R pixels, rows from
// the bottom of the picture up, each row padded with zeros to a multiple of 4
// bytes (a greyscale picture decodes to 1 byte per pixel, padded the same way).
//
// A two-field frame is two JFIF streams back to back, one holding the even
// rows (in memory order) and one the odd rows, each marked with its field
// number (1 or 2) in byte 10, the byte after "JFIF" in its APP0 segment. The
// writer stores the even-row stream first; a stream numbered 2 fills the odd
// rows when read.

#include <cstddef>
#include <cstdint>
#include <vector>

// DCT choice of every compression and decompression; other values select
// the accurate integer method.
inline constexpr int32_t JpegDctAccurate = 0;
inline constexpr int32_t JpegDctFast = 1;
inline constexpr int32_t JpegDctFloat = 2;

// Results besides 0 (done). Decoding also returns the library's message code.
inline constexpr int32_t JpegNoMemory = 1;
inline constexpr int32_t JpegFailed = 2;
// The decoded picture would not fit the output buffer; nothing was written.
inline constexpr int32_t JpegBufferTooSmall = -2;

// Row bytes of a picture `width` pixels wide with `components` bytes a pixel.
size_t JpegStride(int32_t width, int32_t components);

// Compresses one picture into `out` (replaced). The stream may take at most
// 3 x width x height + 768 bytes. Returns 0, JpegNoMemory, or JpegFailed
// (library error or a stream that does not fit); `out` is empty on failure.
int32_t CompressJpeg(const uint8_t* pixels, int32_t width, int32_t height, std::vector<uint8_t>& out, int32_t quality,
                     int32_t dct);

// Compresses a two-field frame of frameHeight rows (an odd last row is
// dropped). orderFlag 0 numbers the even-row stream 1 and the odd-row stream 2;
// any other value numbers them 2 and 1, so the frame reads back with its
// fields exchanged. Returns 0 or 1 (allocation or compression failed).
int32_t CompressJpegFields(const uint8_t* pixels, int32_t width, int32_t frameHeight, std::vector<uint8_t>& out,
                           int32_t quality, int32_t dct, int32_t orderFlag);
// The same two through an encoder the caller keeps for a run of pictures:
// its object and output buffer serve them all (JpegEncoder.h).
class JpegEncoder;
int32_t CompressJpeg(JpegEncoder& encoder, const uint8_t* pixels, int32_t width, int32_t height,
                     std::vector<uint8_t>& out, int32_t quality, int32_t dct);
int32_t CompressJpegFields(JpegEncoder& encoder, const uint8_t* pixels, int32_t width, int32_t frameHeight,
                           std::vector<uint8_t>& out, int32_t quality, int32_t dct, int32_t orderFlag);

struct JpegHeader {
    int32_t width = 0;
    int32_t height = 0;     // both fields of a two-field frame
    int32_t components = 0; // bytes per decoded pixel: 1 (grey) or 3
    int32_t fields = 0;     // 1 or 2
    // Bytes DecodeJpegToBuffer writes: stride x height.
    size_t imageSize() const { return JpegStride(width, components) * static_cast<size_t>(height); }
};

// False for a JPEG stream of more scans than any decoder of ours reads (each
// scan costs a pass over the picture, so thousands take minutes); true for
// any other stream and for bytes that are no JPEG. Decoders outside this file
// (Qt's readers) are handed only bytes that pass it.
bool JpegScansWithinLimit(const uint8_t* data, size_t length);

// Reads the header of a picture or two-field frame. 0 when a complete header
// was read, -1 otherwise.
int32_t ReadJpegHeader(const uint8_t* data, size_t length, JpegHeader& header);

// The order of the rows a picture decodes to: the DIB layout's, or from the
// top of the picture down (the program's bitmaps). The decoder writes each
// row where it belongs either way: no pass turns the picture over.
// TopDownPaint: top down, and every pixel (grey ones too) in the views'
// 32-bit format, B, G, R and 255, 4 x width bytes a row.
enum class JpegRows { BottomUp, TopDown, TopDownPaint };

// Decodes a picture or two-field frame into `out` in the DIB layout, or with
// the rows in the other order. Returns 0, JpegBufferTooSmall when the picture
// needs more than outSize bytes, or the library's message code (corrupt data,
// an unsupported colour space such as CMYK). A picture that cannot be decoded
// at all leaves `out` untouched.
int32_t DecodeJpegToBuffer(const uint8_t* data, size_t length, uint8_t* out, size_t outSize, int32_t dct,
                           JpegRows order = JpegRows::BottomUp);

// As DecodeJpegToBuffer at full size, the same bytes, in about two thirds
// of the time when threads are free (for a frame a user waits for): the
// work goes to two threads of ParallelBands.h, the caller's and a shared
// worker. The two fields of a two-field frame decode side by side; one
// picture coded in one pass is cut in two bands of rows, the lower read
// from the start of the coded data and decoded from its first row (so that
// band costs a third more processor time than its share, unless the
// caller's thread takes it on itself). A progressive or small picture
// decodes on the caller's thread.
int32_t DecodeJpegShared(const uint8_t* data, size_t length, uint8_t* out, size_t outSize, int32_t dct,
                         JpegRows order = JpegRows::BottomUp);

// Decoding at a reduced size, for a picture shown smaller than it is:
// 1 / denominator of each side (1, 2, 4 or 8), rounded up per field. The
// header of the picture so decoded; width and height 0 for another
// denominator.
JpegHeader JpegScaledHeader(const JpegHeader& header, int32_t denominator);
// The largest denominator whose picture is still at least the shown size
// in both directions (1 when it is shown at its size or larger).
int32_t JpegShownScale(int32_t width, int32_t height, int32_t shownWidth, int32_t shownHeight);
// As DecodeJpegToBuffer, at 1 / denominator of the size (JpegScaledHeader's
// imageSize() bytes); JpegFailed for another denominator, writing nothing.
int32_t DecodeJpegScaled(const uint8_t* data, size_t length, int32_t denominator, uint8_t* out, size_t outSize,
                         int32_t dct, JpegRows order = JpegRows::BottomUp);
