#include "overlay/OverlayPicture.h"

#include "formats/JpegCodec.h"
#include "platform/win/RegularFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <string>

std::unique_ptr<QImage> LoadOverlayPicture(const std::string& path)
{
    // Through the regular-file helper: a FIFO or device under the name fails
    // at once instead of blocking the reader.
    std::string read;
    if (!win::ReadRegularFile(path, read, kMaxOverlayPictureFileBytes) ||
        !JpegScansWithinLimit(reinterpret_cast<const uint8_t*>(read.data()), read.size()))
        return nullptr;
    QByteArray bytes = QByteArray::fromRawData(read.data(), static_cast<qsizetype>(read.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() &&
        static_cast<int64_t>(size.width()) * size.height() * 4 > kMaxOverlayPicturePixelBytes)
        return nullptr;
    auto image = std::make_unique<QImage>();
    if (!reader.read(image.get()) || image->isNull())
        return nullptr;
    return image;
}
