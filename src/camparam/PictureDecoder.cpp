#include "camparam/PictureDecoder.h"

#include "formats/BmpFileRecord.h"
#include "formats/JpegCodec.h"
#include "platform/win/RegularFile.h"

#include <mutex>
#include <new>
#include <vector>

namespace {

std::mutex& DecoderMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const PictureDecoder>& InstalledDecoder()
{
    static std::shared_ptr<const PictureDecoder> decoder = std::make_shared<FormatsPictureDecoder>();
    return decoder;
}

// As the image documents read their files: a picture past 1 GiB is refused.
constexpr uint64_t kMaxPictureFileBytes = uint64_t{1} << 30;

bool ReadBytes(const std::string& path, std::vector<uint8_t>& bytes)
{
    return win::ReadBoundedFile(path, bytes, kMaxPictureFileBytes, "picture file");
}

std::shared_ptr<const Bitmap> DecodeJpeg(const std::vector<uint8_t>& data)
{
    JpegHeader header;
    if (ReadJpegHeader(data.data(), data.size(), header) != 0 || header.width <= 0 || header.height <= 0)
        return nullptr;
    std::vector<uint8_t> rows(header.imageSize());
    if (DecodeJpegToBuffer(data.data(), data.size(), rows.data(), rows.size(), JpegDctAccurate) != 0)
        return nullptr;
    Bitmap bitmap =
        Bitmap::fromBottomUp(rows.data(), rows.size(), header.width, header.height, header.components * 8);
    if (bitmap.isNull())
        return nullptr;
    if (header.components == 1)
        bitmap.setGreyPalette();
    return std::make_shared<const Bitmap>(std::move(bitmap));
}

} // namespace

std::shared_ptr<const Bitmap> PictureDecoder::ReadTiff(const std::string&, uint32_t&) const
{
    return nullptr;
}

std::shared_ptr<const Bitmap> FormatsPictureDecoder::Decode(const std::string& path) const
{
    try {
        std::vector<uint8_t> data;
        if (!ReadBytes(path, data) || data.size() < 2)
            return nullptr;
        if (data[0] == 'B' && data[1] == 'M') {
            BmpFileRecord record;
            if (!record.Parse(data.data(), data.size()))
                return nullptr;
            Bitmap bitmap = record.ToBitmap();
            return bitmap.isNull() ? nullptr : std::make_shared<const Bitmap>(std::move(bitmap));
        }
        if (data[0] == 0xFF && data[1] == 0xD8)
            return DecodeJpeg(data);
    } catch (const std::bad_alloc&) {
        // A picture too large for memory is one that cannot be shown.
    }
    return nullptr;
}

void SetPictureDecoder(std::shared_ptr<const PictureDecoder> decoder)
{
    std::lock_guard lock(DecoderMutex());
    InstalledDecoder() = decoder ? std::move(decoder) : std::make_shared<FormatsPictureDecoder>();
}

std::shared_ptr<const PictureDecoder> GetPictureDecoder()
{
    std::lock_guard lock(DecoderMutex());
    return InstalledDecoder();
}
