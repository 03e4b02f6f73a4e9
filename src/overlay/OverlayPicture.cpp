#include "overlay/OverlayPicture.h"

#include <QImageReader>
#include <QString>

#include <filesystem>
#include <system_error>

std::unique_ptr<QImage> LoadOverlayPicture(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path file(path);
    // A device or a pipe would be read without end.
    if (!std::filesystem::is_regular_file(file, error) || error)
        return nullptr;
    const auto bytes = std::filesystem::file_size(file, error);
    if (error || bytes > static_cast<uintmax_t>(kMaxOverlayPictureFileBytes))
        return nullptr;

    QImageReader reader(QString::fromStdString(path));
    const QSize size = reader.size();
    if (size.isValid() &&
        static_cast<int64_t>(size.width()) * size.height() * 4 > kMaxOverlayPicturePixelBytes)
        return nullptr;
    auto image = std::make_unique<QImage>();
    if (!reader.read(image.get()) || image->isNull())
        return nullptr;
    return image;
}
