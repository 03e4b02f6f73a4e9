#include "SampleRecordings.h"

#include "formats/AVI2.h"
#include "formats/AviInit.h"
#include "formats/JpegCodec.h"
#include "foundation/Dib.h"
#include "obrLib/image/ZevTiffFile.h"
#include "platform/win/StagedFile.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace sample {

namespace {

// Digits 0-9 as 3 x 5 cells, one row a 3-bit number (left cell the high bit).
constexpr uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

void Fill(Bitmap& b, int32_t x0, int32_t y0, int32_t w, int32_t h, uint8_t blue, uint8_t green, uint8_t red)
{
    const int32_t x1 = std::min(b.width(), x0 + w);
    const int32_t y1 = std::min(b.height(), y0 + h);
    for (int32_t y = std::max(0, y0); y < y1; ++y) {
        uint8_t* row = b.row(y);
        for (int32_t x = std::max(0, x0); x < x1; ++x) {
            row[3 * x] = blue;
            row[3 * x + 1] = green;
            row[3 * x + 2] = red;
        }
    }
}

void DrawNumber(Bitmap& b, int number, int32_t x0, int32_t y0, int32_t cell)
{
    const std::string text = std::to_string(number);
    for (size_t i = 0; i < text.size(); ++i) {
        const auto& glyph = kDigits[text[i] - '0'];
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 3; ++col) {
                if (glyph[row] & (4 >> col))
                    Fill(b, x0 + static_cast<int32_t>(i) * 4 * cell + col * cell, y0 + row * cell, cell, cell, 255,
                         255, 255);
            }
        }
    }
}

std::vector<uint8_t> BottomUp(const Bitmap& frame) { return frame.toBottomUp(); }

} // namespace

Bitmap MakeFrame(int32_t width, int32_t height, int index, int count)
{
    Bitmap b(width, height, 24);
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = b.row(y);
        for (int32_t x = 0; x < width; ++x) {
            row[3 * x] = static_cast<uint8_t>(64 + 128 * y / std::max(1, height)); // blue grows downwards
            row[3 * x + 1] = static_cast<uint8_t>(32);
            row[3 * x + 2] = static_cast<uint8_t>(128 * x / std::max(1, width)); // red grows to the right
        }
    }
    // The bar crosses from left to right over the recording.
    const int32_t bar = std::max(4, width / 16);
    const int32_t x = count > 1 ? static_cast<int32_t>(static_cast<int64_t>(width - bar) * index / (count - 1)) : 0;
    Fill(b, x, 0, bar, height, 0, 220, 255);
    DrawNumber(b, index, std::max(2, width / 40), std::max(2, height / 40), std::max(1, height / 24));
    return b;
}

bool WriteAvi(const std::string& path, const AviOptions& o)
{
    AVI2 avi(path.c_str(), AVI2::ModeWrite);
    AviStreamInfo info;
    InitVideoStreamInfoRect(info, {0, 0, o.width, o.height}, 0, o.motionJpeg ? fccMJPG : fccDIB, 1, o.rate);
    info.dwQuality = o.motionJpeg ? static_cast<uint32_t>(o.quality * 100) : 0;
    const uint32_t textId = o.text.empty() ? 0 : streamtypeTEXT;
    // A text stored with its terminating zero, as the program's writers store it.
    const std::string text = o.text.empty() ? std::string() : o.text + '\0';
    if (avi.CreateVideoStream(&info, static_cast<uint32_t>(o.frames), textId, text.data(),
                              static_cast<int32_t>(text.size()), o.motionJpeg ? 1 : 0, 1, 0) == 0)
        return false;
    for (int i = 0; i < o.frames; ++i) {
        const std::vector<uint8_t> pixels = BottomUp(MakeFrame(o.width, o.height, i, o.frames));
        if (avi.WriteFrame(pixels.data(), static_cast<int32_t>(pixels.size())) == 0)
            return false;
    }
    return avi.FinishWrite() == 1;
}

bool WriteSequence(const std::string& folder, const std::string& name, const std::string& ext, int32_t width,
                   int32_t height, int first, int count, int digits)
{
    for (int i = 0; i < count; ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%0*d", digits, first + i);
        const std::string path = folder + "/" + name + number + "." + ext;
        const Bitmap frame = MakeFrame(width, height, i, count);
        const std::vector<uint8_t> pixels = BottomUp(frame);
        bool written = false;
        if (ext == "bmp") {
            DibBitmap dib;
            dib.header.biWidth = width;
            dib.header.biHeight = height;
            dib.header.biBitCount = 24;
            dib.bits = pixels;
            written = SaveBitmapFile(path, dib) == 1;
        } else if (ext == "jpg") {
            std::vector<uint8_t> jpeg;
            written = CompressJpeg(pixels.data(), width, height, jpeg, 90, JpegDctFloat) == 0 &&
                      win::WriteFileReplacing(path, std::string_view(reinterpret_cast<const char*>(jpeg.data()),
                                                                     jpeg.size()));
        } else if (ext == "tif") {
            ZevTiffFile tiff;
            written = tiff.SetImageFromBitmap(frame) && tiff.Save(path);
        }
        if (!written)
            return false;
    }
    return true;
}

} // namespace sample
