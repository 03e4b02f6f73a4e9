#include "app/SpiImage.h"

#include "app/ExposureColorParam.h"
#include "formats/Bitmap.h"
#include "formats/JpegCodec.h"
#include "platform/app/MessageBox.h"
#include "platform/win/RegularFile.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

void GetSpiImageSize(const AppSettings::Conversion& settings, int& width, int& height)
{
    int target = 0;
    switch (settings.spiImgSize) {
    case 0: target = settings.spiImgSWidth; break;
    case 1: target = settings.spiImgMWidth; break;
    case 2: target = settings.spiImgLWidth; break;
    case 3: return;
    default: break;
    }
    height = width == 0 ? 0 : static_cast<int>(static_cast<float>(target) / static_cast<float>(width) * static_cast<float>(height));
    width = target;
}

QImage ScaleSpiImage(const QImage& image, const AppSettings::Conversion& settings)
{
    if (image.isNull())
        return {};
    int width = image.width();
    int height = image.height();
    GetSpiImageSize(settings, width, height);
    if (width <= 0 || height <= 0)
        return {};
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Bitmap ToBitmap24(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    Bitmap out;
    if (!out.allocate(bgr.width(), bgr.height(), 24))
        return {};
    for (int y = 0; y < bgr.height(); ++y)
        std::memcpy(out.row(y), bgr.constScanLine(y), static_cast<size_t>(bgr.width()) * 3);
    return out;
}

Bitmap MakeGrayDib(const QImage& image)
{
    Bitmap out = ToBitmap24(image);
    for (int32_t y = 0; y < out.height(); ++y) {
        uint8_t* p = out.row(y);
        for (int32_t x = 0; x < out.width(); ++x, p += 3) {
            const auto grey = static_cast<uint8_t>(PixelBrightness(p[2], p[1], p[0]));
            p[0] = p[1] = p[2] = grey;
        }
    }
    return out;
}

bool IsSpiImageFileName(const std::string& path)
{
    if (path.size() < 3)
        return false;
    const std::string end = path.substr(path.size() - 3);
    return end == "bmp" || end == "BMP" || end == "jpg" || end == "JPG";
}

bool SpiImage::LoadSpiImage(const std::string& path, bool showError, AppSettings& settings)
{
    // Through the regular-file helper: a FIFO named as the picture fails at
    // once instead of holding the user-interface thread.
    std::vector<uint8_t> bytes;
    QImage trial;
    if (win::ReadBoundedFile(path, bytes, kMaxSpiImageFileBytes, "superimposed picture") &&
        JpegScansWithinLimit(bytes.data(), bytes.size()))
        trial.loadFromData(bytes.data(), static_cast<int>(std::min<size_t>(bytes.size(), INT_MAX)));
    if (trial.isNull()) {
        if (showError)
            ui::MessageBox(IDS_SPI_LOAD_FAILED, ui::MB_OK);
        return false;
    }
    image_ = std::move(trial);
    RebuildOverlays(settings);
    return true;
}

void SpiImage::RebuildOverlays(AppSettings& settings) const
{
    const QImage scaled = ScaleSpiImage(image_, settings.conversion);
    settings.SetSpiColorBitmap(scaled.isNull() ? nullptr : std::make_shared<const Bitmap>(ToBitmap24(scaled)));
    settings.SetSpiGrayBitmap(scaled.isNull() ? nullptr : std::make_shared<const Bitmap>(MakeGrayDib(scaled)));
}

std::shared_ptr<const Bitmap> SpiImage::GetSpiImageBitmap(bool grey, AppSettings& settings) const
{
    RebuildOverlays(settings);
    return grey ? settings.spiGrayBitmap : settings.spiColorBitmap;
}
