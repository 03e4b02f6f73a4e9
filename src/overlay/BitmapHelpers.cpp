#include "overlay/BitmapHelpers.h"

#include "overlay/MeasureDocument.h"
#include "overlay/OverlayDrawing.h"
#include "overlay/OverlayPicture.h"
#include "platform/win/StagedFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace {

QImage BlackPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_BGR888);
    if (!picture.isNull())
        picture.fill(Qt::black);
    return picture;
}

} // namespace

QImage CopyBitmapArea(const QImage& source, const GdiRect& r)
{
    if (r.Width() <= 0 || r.Height() <= 0)
        return {};
    QImage area = BlackPicture(r.Width(), r.Height());
    if (area.isNull())
        return {};
    QPainter painter(&area);
    painter.drawImage(QPoint(-r.left, -r.top), source);
    return area;
}

QImage JoinBitmaps(const QImage& a, const QImage& b, int mode, win::COLORREF background)
{
    if (mode != 0 && mode != 1)
        return {};
    const int width = mode == 0 ? std::max(a.width(), b.width()) : a.width() + b.width();
    const int height = mode == 0 ? a.height() + b.height() : std::max(a.height(), b.height());
    if (width <= 0 || height <= 0)
        return {};
    QImage joined = BlackPicture(width, height);
    if (joined.isNull())
        return {};
    if (background != 0)
        joined.fill(QColorOf(background));
    QPainter painter(&joined);
    painter.drawImage(QPoint(0, 0), a);
    painter.drawImage(mode == 0 ? QPoint(0, a.height()) : QPoint(a.width(), 0), b);
    return joined;
}

win::SIZE GetBitmapExtent(const QImage& bitmap)
{
    return {bitmap.width(), bitmap.height()};
}

GdiRect GetBitmapRect(const QImage& bitmap)
{
    return GdiRect(0, 0, bitmap.width() - 1, bitmap.height() - 1);
}

bool IsSameBitmapSize(const QImage& a, const QImage& b)
{
    return a.size() == b.size();
}

GdiRect ImageRectOfDoc(const MeasureDocument& document)
{
    const win::SIZE size = document.GetImageSizePacked();
    return GdiRect(0, 0, size.cx - 1, size.cy - 1);
}

win::SIZE FitSize(const win::SIZE& s, const win::SIZE& box)
{
    if (s.cx <= 0 || s.cy <= 0 || box.cx <= 0 || box.cy <= 0)
        return {0, 0};
    // In 64 bits: the products of two 32-bit sizes do not fit in 32.
    const int64_t fitWidth = static_cast<int64_t>(s.cx) * box.cy / s.cy;
    if (box.cx < fitWidth)
        return {box.cx, static_cast<int32_t>(static_cast<int64_t>(s.cy) * box.cx / s.cx)};
    return {static_cast<int32_t>(fitWidth), box.cy};
}

QImage ResizeBitmap(const QImage& source, const win::SIZE& size, bool keepAspect)
{
    if (source.width() == size.cx && source.height() == size.cy)
        return source;
    QImage resized = BlackPicture(size.cx, size.cy);
    if (resized.isNull() || source.isNull())
        return resized;
    QRect target(0, 0, size.cx, size.cy);
    if (keepAspect) {
        const win::SIZE fit = FitSize(GetBitmapExtent(source), size);
        target = QRect(fit.cx < size.cx ? (size.cx - fit.cx) / 2 : 0, fit.cy < size.cy ? (size.cy - fit.cy) / 2 : 0,
                       fit.cx, fit.cy);
    }
    QPainter painter(&resized);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, source);
    return resized;
}

win::COLORREF GetBitmapPixel(const QImage& bitmap, const win::POINT& p)
{
    if (p.x < 0 || p.y < 0 || p.x >= bitmap.width() || p.y >= bitmap.height())
        return 0;
    const QRgb c = bitmap.pixel(p.x, p.y);
    return static_cast<win::COLORREF>(qRed(c)) | static_cast<win::COLORREF>(qGreen(c)) << 8 |
           static_cast<win::COLORREF>(qBlue(c)) << 16;
}

win::SIZE GetImageFileSize(const std::string& path)
{
    const std::unique_ptr<QImage> picture = LoadOverlayPicture(path);
    if (!picture)
        return {0, 0};
    return {picture->width(), picture->height()};
}

bool SaveBitmapFile(const QImage& bitmap, const std::string& path)
{
    if (bitmap.isNull())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray format = QFileInfo(QString::fromStdString(path)).suffix().toLower().toLatin1();
    QImageWriter writer(&buffer, format);
    if (!writer.write(bitmap))
        return false;
    win::StagedFile file(path);
    return file.IsOpen() && file.Write(bytes.constData(), static_cast<size_t>(bytes.size())) && file.Commit();
}
