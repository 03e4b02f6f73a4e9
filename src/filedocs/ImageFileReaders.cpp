#include "filedocs/ImageFileReaders.h"

#include "formats/BmpFileRecord.h"
#include "formats/JpegCodec.h"
#include "obrLib/image/TiffFile.h"
#include "obrLib/utility/obrException.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/RegularFile.h"
#include "strings/StringIds.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QString>

#include <cstring>
#include <filesystem>
#include <vector>

namespace {

// Files larger than this are not read whole into memory.
constexpr uint64_t kMaxImageFile = uint64_t{1} << 30;

bool IsUncompressed(const TiffFile& tiff)
{
    const uint32_t compression = tiff.GetValue(TiffFile::Compression);
    return compression == 1 || compression == TiffFile::Missing;
}

// 8-bit (grey or a palette) and 24-bit pictures, and YCbCr ones.
bool IsShownDepth(const TiffFile& tiff)
{
    const uint32_t bits = tiff.GetBitsPerSample();
    return bits == 8 || bits == 24 || tiff.IsYCbCr();
}

// Our reader knows grey and RGB (and YCbCr) samples stored pixel by pixel; a
// palette, a mask, CMYK or planes stored one after the other would come out
// as wrong grey, so those go to Qt's reader.
bool IsOwnLayout(const TiffFile& tiff)
{
    const uint32_t planar = tiff.GetValue(TiffFile::PlanarConfiguration);
    if (planar != 1 && planar != TiffFile::Missing)
        return false;
    const uint32_t photometric = tiff.GetValue(TiffFile::PhotometricInterpretation);
    return photometric <= 2 || photometric == TiffFile::Missing || tiff.IsYCbCr();
}

// The orientation value behind the transformation Qt's TIFF reader reports.
uint32_t TiffOrientation(QImageIOHandler::Transformations transformation)
{
    switch (transformation.toInt()) {
    case QImageIOHandler::TransformationMirror: return 2;
    case QImageIOHandler::TransformationRotate180: return 3;
    case QImageIOHandler::TransformationFlip: return 4;
    case QImageIOHandler::TransformationFlipAndRotate90: return 5;
    case QImageIOHandler::TransformationRotate90: return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90: return 7;
    case QImageIOHandler::TransformationRotate270: return 8;
    default: return 1;
    }
}

bool Missing(const std::string& path, uint32_t& error)
{
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored))
        return false;
    error = IDS_FILE_MISSING;
    return true;
}

std::shared_ptr<const Bitmap> Shared(Bitmap&& bitmap)
{
    if (bitmap.isNull())
        return nullptr;
    return std::make_shared<const Bitmap>(std::move(bitmap));
}

// Qt's reader over bytes in memory, as 24-bit pixels. A JPEG of too many
// scans is refused before Qt's reader spends minutes on it.
std::shared_ptr<const Bitmap> DecodeImageWithQt(const uint8_t* bytes, size_t size)
{
    if (!JpegScansWithinLimit(bytes, size))
        return nullptr;
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A picture is shown as our own readers show it, whichever reader took
    // it: a TIFF flipped and mirrored by its orientation, never turned, and
    // a JPEG's orientation not applied, so a sequence's frames keep the one
    // size their files state.
    reader.setAutoTransform(false);
    // Asked before the read: once the picture is read the device is at its
    // end and the format can no longer be told.
    const bool tiff = reader.format() == "tiff";
    // The picture cleared before the reader fills it, in the size and format
    // it announces (which it then fills in place): pixels a stream skips
    // (a run-length delta or end of line, a stream that ends early) are
    // index 0 or black, never what the memory held before.
    QImage read(reader.size(), reader.imageFormat());
    if (!read.isNull())
        read.fill(0);
    if (!reader.read(&read))
        return nullptr;
    const QImage image = read.convertToFormat(QImage::Format_BGR888);
    Bitmap bitmap;
    if (!bitmap.allocate(image.width(), image.height(), 24))
        return nullptr;
    const size_t rowBytes = static_cast<size_t>(image.width()) * 3;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(bitmap.row(y), image.constScanLine(y), rowBytes);
    if (tiff)
        TiffFile::OrientImage(bitmap, TiffOrientation(reader.transformation()));
    return Shared(std::move(bitmap));
}

} // namespace

std::shared_ptr<const Bitmap> ReadImageWithQt(const std::string& path)
{
    // The bytes through the regular-file helper.
    std::string bytes;
    if (!win::ReadRegularFile(path, bytes, kMaxImageFile))
        return nullptr;
    return DecodeImageWithQt(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::shared_ptr<const Bitmap> ReadBmpImage(const std::string& path, uint32_t& error)
{
    error = 0;
    if (Missing(path, error))
        return nullptr;
    // Only what the headers state is read, and a file short of it (rows
    // missing at the end) is refused. The depths and compressions our
    // conversion does not take go to Qt's reader with those bytes alone.
    BmpFileRecord record;
    if (record.Read(path)) {
        if (auto bitmap = Shared(record.ToBitmap()))
            return bitmap;
        const std::vector<uint8_t> file = record.FileImage();
        if (auto bitmap = DecodeImageWithQt(file.data(), file.size()))
            return bitmap;
    }
    error = IDS_BMP_DEPTH;
    return nullptr;
}

std::shared_ptr<const Bitmap> ReadJpegImage(const std::string& path, uint32_t& error)
{
    error = 0;
    if (Missing(path, error))
        return nullptr;
    std::vector<uint8_t> data;
    if (!win::ReadRegularFile(path, data, kMaxImageFile) || data.empty()) {
        error = IDS_NO_RESOURCE;
        return nullptr;
    }
    JpegHeader header;
    if (ReadJpegHeader(data.data(), data.size(), header) == 0 && header.components == 3) {
        std::vector<uint8_t> pixels(header.imageSize());
        if (!pixels.empty() &&
            DecodeJpegToBuffer(data.data(), data.size(), pixels.data(), pixels.size(), JpegDctFast) == 0) {
            if (auto bitmap = Shared(Bitmap::fromBottomUp(pixels.data(), pixels.size(), header.width, header.height, 24)))
                return bitmap;
            error = IDS_NO_RESOURCE;
            return nullptr;
        }
    }
    // Grey, CMYK and pictures our decoder refuses.
    if (auto bitmap = ReadImageWithQt(path))
        return bitmap;
    error = IDS_NO_RESOURCE;
    return nullptr;
}

std::shared_ptr<const Bitmap> ReadTiffImage(const std::string& path, uint32_t& error)
{
    error = 0;
    if (Missing(path, error))
        return nullptr;
    TiffFile tiff;
    try {
        const bool loaded = tiff.Load(path, true);
        // The depth is the picture's, whatever its compression or layout:
        // one the program does not show is refused also when Qt's reader
        // would decode it.
        if (tiff.DirectoryRead() && !IsShownDepth(tiff)) {
            error = IDS_TIFF_DEPTH;
            return nullptr;
        }
        if (loaded && IsUncompressed(tiff) && IsOwnLayout(tiff)) {
            if (auto bitmap = Shared(tiff.GetImage()))
                return bitmap;
        }
    } catch (const obrException&) {
        // A file our reader refuses (BigTIFF, an unknown entry type): Qt's reader may still take it.
        win::OutputDebugString("Error CTiffDoc::ReadFrame\n");
    } catch (const std::exception&) {
        win::OutputDebugString("Error CTiffDoc::ReadFrame\n");
    }
    if (auto bitmap = ReadImageWithQt(path))
        return bitmap;
    error = IDS_NO_RESOURCE;
    return nullptr;
}
