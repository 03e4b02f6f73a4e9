#include "platform/ui/PageSafeDraw.h"

#include <QPaintEngine>
#include <QTransform>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ui {

namespace {

constexpr uintptr_t kPage = 4096;
constexpr int kSlowWindow = 64;

bool Is32Bit(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

// The target image a raster painter draws into, or null.
QImage* RasterTarget(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster)
        return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return nullptr;
    return static_cast<QImage*>(device);
}

// A buffer of the UI thread, reused from paint to paint, whose start can be
// put at any distance from a page.
struct Staging {
    std::unique_ptr<std::byte[]> bytes;
    size_t size = 0;

    std::byte* At(size_t needed, uintptr_t phase)
    {
        const size_t want = needed + 2 * kPage;
        if (size < want) {
            bytes.reset(new (std::nothrow) std::byte[want]);
            size = bytes ? want : 0;
            if (!bytes)
                return nullptr;
        }
        const uintptr_t base = reinterpret_cast<uintptr_t>(bytes.get());
        const uintptr_t aligned = (base + kPage - 1) & ~(kPage - 1);
        return reinterpret_cast<std::byte*>(aligned + phase);
    }
};

// A row copy that stays fast at a slow distance: plain vector moves there,
// the C library's copy elsewhere.
void CopyRow(std::byte* to, const uchar* from, size_t bytes)
{
#if defined(__SSE2__)
    if (IsSlowCopyDistance(CopyDistanceMod4096(to, from))) {
        size_t i = 0;
        for (; i + 16 <= bytes; i += 16)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
        std::memcpy(to + i, from + i, bytes - i);
        return;
    }
#endif
    std::memcpy(to, from, bytes);
}

} // namespace

int CopyDistanceMod4096(const void* target, const void* source)
{
    return static_cast<int>((reinterpret_cast<uintptr_t>(target) - reinterpret_cast<uintptr_t>(source)) % kPage);
}

bool IsSlowCopyDistance(int distance) { return distance > 0 && distance < kSlowWindow; }

void DrawImagePageSafe(QPainter& painter, const QRect& target, const QImage& image, const QRect& source)
{
    QImage* device = RasterTarget(painter);
    const QTransform& transform = painter.deviceTransform();
    const QRect from = source & image.rect();
    if (device == nullptr || !Is32Bit(device->format()) || !Is32Bit(image.format()) ||
        transform.type() > QTransform::TxTranslate || target.size() != source.size() || from != source ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || image.hasAlphaChannel()) {
        painter.drawImage(target, image, source);
        return;
    }
    // Only a draw wholly inside the target: the buffer then holds the whole
    // source, and where the draw lands stays the painter's business.
    const QPoint at = transform.map(target.topLeft());
    const QRect onDevice(at, target.size());
    if (!device->rect().contains(onDevice)) {
        painter.drawImage(target, image, source);
        return;
    }
    const uchar* src = image.constBits() + static_cast<qsizetype>(source.y()) * image.bytesPerLine() +
                       static_cast<qsizetype>(source.x()) * 4;
    const uchar* dst = device->constBits() + static_cast<qsizetype>(onDevice.y()) * device->bytesPerLine() +
                       static_cast<qsizetype>(onDevice.x()) * 4;
    const int width = onDevice.width();
    const int height = onDevice.height();
    const qsizetype srcStride = image.bytesPerLine();
    const qsizetype dstStride = device->bytesPerLine();
    bool slow = false;
    for (int y = 0; y < height && !slow; ++y)
        slow = IsSlowCopyDistance(CopyDistanceMod4096(dst + y * dstStride, src + y * srcStride));
    if (!slow) {
        painter.drawImage(target, image, source);
        return;
    }
    // The rows go first into a buffer with the target's stride, 64 bytes
    // short of the target's distance from a page: the painter's copy from it
    // is a fast one for every row, and the copy into it takes care of its
    // own slow rows.
    thread_local Staging staging;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const uintptr_t phase = (reinterpret_cast<uintptr_t>(dst) % kPage + kPage - kSlowWindow) % kPage;
    std::byte* rows = staging.At(static_cast<size_t>(dstStride) * static_cast<size_t>(height - 1) + rowBytes, phase);
    if (rows == nullptr) {
        painter.drawImage(target, image, source);
        return;
    }
    for (int y = 0; y < height; ++y)
        CopyRow(rows + y * dstStride, src + y * srcStride, rowBytes);
    const QImage staged(reinterpret_cast<const uchar*>(rows), width, height, dstStride, image.format());
    painter.drawImage(target, staged);
}

} // namespace ui
