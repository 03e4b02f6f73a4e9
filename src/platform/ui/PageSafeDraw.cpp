#include "platform/ui/PageSafeDraw.h"

#include <QPaintEngine>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace ui {

namespace {

constexpr uintptr_t kPage = 4096;
constexpr int kSlowWindow = 64;

bool Is32Bit(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

// Targets the painter fills from an opaque 32-bit image by copying its bytes
// as they are: the copy below gives the very pixels the painter would.
bool TakesPlainCopy(QImage::Format f) { return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied; }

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

#if defined(__x86_64__) || defined(__i386__)
// At a slow distance the string moves stall on every row; 32-byte vector
// moves, four loaded before the four before them are stored, run there at a
// plain copy's speed (16-byte ones at about a third of it). The stores
// start on a 32-byte boundary of the target (the first and last 32 bytes
// are stored where they lie): a store that straddles two cache lines takes
// two, so a target 16 bytes past a page would pay for every other store.
//
// The target's lines are fetched 2 KiB ahead of the stores, in the order
// the rows are stored (past a row's end, the next row's first bytes): the
// stores then seldom wait for a line to come in. The fetch is marked
// non-temporal: the lines are stored to once and soon left, and with that
// hint the copy runs about a hundredth faster at every offset than with a
// plain fetch (1 or 4 KiB ahead, slower than 2). The copy runs up to a
// tenth faster than the C library's whole-block copy of the same bytes
// while the other cores leave the shared cache alone, and as fast when
// they crowd it. No byte outside the rows drawn is fetched, so a window
// wider than the frame costs no more than the rows drawn.
constexpr size_t kFetchAhead = 2048;

__attribute__((target("avx2"))) inline __m256i Load32(const uchar* at)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

// Four vectors from the source for 128 bytes of the target, which start
// on a 32-byte boundary, by unaligned loads.
struct UnalignedLoads {
    __attribute__((target("avx2"))) void Start(const uchar*) {}
    __attribute__((target("avx2"))) void Load(__m256i (&v)[4], const uchar* from)
    {
        for (int k = 0; k < 4; ++k)
            v[k] = Load32(from + 32 * k);
    }
};

// The same where the source lies 16 bytes off a 32-byte boundary whenever
// the target lies on one: aligned loads, each vector joined from the upper
// half of one and the lower half of the next, so that no load straddles
// two cache lines.
struct HalfShiftedLoads {
    __m256i last;
    __attribute__((target("avx2"))) void Start(const uchar* from)
    {
        last = _mm256_load_si256(reinterpret_cast<const __m256i*>(from - 16));
    }
    __attribute__((target("avx2"))) void Load(__m256i (&v)[4], const uchar* from)
    {
        const auto* at = reinterpret_cast<const __m256i*>(from + 16);
        for (int k = 0; k < 4; ++k) {
            const __m256i next = _mm256_load_si256(at + k);
            v[k] = _mm256_permute2x128_si256(last, next, 0x21);
            last = next;
        }
    }
};

// 128 bytes at a time, each step's bytes loaded a step before they are
// stored: a step's loads then come before the previous step's stores. A
// load that comes after a store to the same place in a page (a target up
// to 128 bytes ahead of the source in its page) waits for that store to be
// done, though the two never meet.
template <typename Loads>
struct HeldSteps {
    Loads loads;
    __m256i held[4];
    // Loads the step at `from`.
    __attribute__((target("avx2"))) void Start(const uchar* from)
    {
        loads.Start(from);
        loads.Load(held, from);
    }
    // Loads the step after the one held (128 bytes past `from`), then
    // stores the one held at `to`.
    __attribute__((target("avx2"))) void Copy128(uchar* to, const uchar* from)
    {
        __m256i step[4];
        for (int k = 0; k < 4; ++k)
            step[k] = held[k];
        loads.Load(held, from + 128);
        for (int k = 0; k < 4; ++k)
            _mm256_store_si256(reinterpret_cast<__m256i*>(to + 32 * k), step[k]);
    }
    // Stores the step held at `to`.
    __attribute__((target("avx2"))) void Finish(uchar* to)
    {
        for (int k = 0; k < 4; ++k)
            _mm256_store_si256(reinterpret_cast<__m256i*>(to + 32 * k), held[k]);
    }
};

inline void Fetch128(const uchar* at)
{
    _mm_prefetch(reinterpret_cast<const char*>(at), _MM_HINT_NTA);
    _mm_prefetch(reinterpret_cast<const char*>(at + 64), _MM_HINT_NTA);
}

// Copies one row of `bytes` to `to`; `next` is where the next row drawn
// starts in the target (null after the last), whose first bytes are fetched
// while this row's last ones are stored. `reach` is how far past the 128
// bytes a step copies its loads read (16 for the half-shifted ones).
template <typename Loads>
__attribute__((target("avx2"))) void VectorCopyAvx2With(uchar* to, const uchar* from, size_t bytes, const uchar* next,
                                                        size_t reach)
{
    const __m256i head = Load32(from);
    const __m256i tail = Load32(from + bytes - 32);
    size_t i = 32 - reinterpret_cast<uintptr_t>(to) % 32;
    if (reach > 0 && i < 16) {
        // The first aligned load must not start before the row.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + 32), Load32(from + 32));
        i += 32;
    }
    if (i + 128 + reach <= bytes) {
        // Each step also loads the next one: the loops stop a step early,
        // and the last step is stored after them.
        HeldSteps<Loads> loads;
        loads.Start(from + i);
        // While the 128 bytes ahead lie in this row; then, past the one
        // step where they would straddle its end, in the next row.
        for (; i + 256 + reach <= bytes && i + kFetchAhead + 128 <= bytes; i += 128) {
            Fetch128(to + i + kFetchAhead);
            loads.Copy128(to + i, from + i);
        }
        if (next != nullptr) {
            for (; i + 256 + reach <= bytes && i + kFetchAhead < bytes; i += 128)
                loads.Copy128(to + i, from + i);
            for (; i + 256 + reach <= bytes && i + kFetchAhead + 128 <= 2 * bytes; i += 128) {
                Fetch128(next + (i + kFetchAhead - bytes));
                loads.Copy128(to + i, from + i);
            }
        }
        for (; i + 256 + reach <= bytes; i += 128)
            loads.Copy128(to + i, from + i);
        if (i + kFetchAhead + 128 <= bytes)
            Fetch128(to + i + kFetchAhead);
        else if (next != nullptr && i + kFetchAhead >= bytes && i + kFetchAhead + 128 <= 2 * bytes)
            Fetch128(next + (i + kFetchAhead - bytes));
        loads.Finish(to + i);
        i += 128;
    }
    for (; i + 32 <= bytes; i += 32)
        _mm256_store_si256(reinterpret_cast<__m256i*>(to + i), Load32(from + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), head);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + bytes - 32), tail);
}

__attribute__((target("avx2"))) void VectorCopyAvx2(uchar* to, const uchar* from, size_t bytes, const uchar* next)
{
    if (bytes < 96) {
        std::memcpy(to, from, bytes);
        return;
    }
    if ((reinterpret_cast<uintptr_t>(to) - reinterpret_cast<uintptr_t>(from)) % 32 == 16)
        VectorCopyAvx2With<HalfShiftedLoads>(to, from, bytes, next, 16);
    else
        VectorCopyAvx2With<UnalignedLoads>(to, from, bytes, next, 0);
}

void VectorCopySse2(uchar* to, const uchar* from, size_t bytes)
{
    size_t i = 0;
    for (; i + 16 <= bytes; i += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
    std::memcpy(to + i, from + i, bytes - i);
}

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

void VectorCopy(uchar* to, const uchar* from, size_t bytes, const uchar* next)
{
    if (HasAvx2())
        VectorCopyAvx2(to, from, bytes, next);
    else
        VectorCopySse2(to, from, bytes);
}
#else
bool HasAvx2() { return false; }
void VectorCopy(uchar* to, const uchar* from, size_t bytes, const uchar*) { std::memcpy(to, from, bytes); }
#endif

// One row, or rows that lie end to end copied as one: the 32-byte vector
// copy wherever the processor has it (as fast as the C library's copy where
// that one runs well, and at the slow distances many times faster), else the
// C library's copy, or the 16-byte one where the string moves it takes would
// stall. `next` is where the next row drawn starts in the target (null after
// the last).
void CopyRow(uchar* to, const uchar* from, size_t bytes, const uchar* next)
{
    if (HasAvx2() || IsSlowCopyDistance(CopyDistanceMod4096(to, from)))
        VectorCopy(to, from, bytes, next);
    else
        std::memcpy(to, from, bytes);
}

// A whole-pixel shift alone, the kind of draw that is a copy of rows.
bool IsPixelShift(const QTransform& transform)
{
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy());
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
    // Only a draw that is a copy of the bytes, and only where the painter
    // would clip by the system's clip alone: a clip of the painter's own may
    // be a path, whose edge pixels are the painter's business.
    if (device == nullptr || !TakesPlainCopy(device->format()) || !Is32Bit(image.format()) ||
        image.hasAlphaChannel() || !IsPixelShift(transform) || target.size() != source.size() || from != source ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0 ||
        painter.hasClipping() || !device->isDetached()) {
        painter.drawImage(target, image, source);
        return;
    }
    const QPoint at = transform.map(target.topLeft());
    const QRect onDevice(at, target.size());
    const qsizetype dstStride = device->bytesPerLine();
    const qsizetype srcStride = image.bytesPerLine();
    // With AVX2 the rows are always copied here: the painter's own draw
    // adds its work per draw to the same copy of the C library. Without,
    // only where some row lies at a slow distance.
    bool copyHere = HasAvx2();
    if (!copyHere) {
        const QRect rows = onDevice & device->rect();
        const uchar* src = image.constBits() +
                           static_cast<qsizetype>(source.y() + rows.y() - onDevice.y()) * srcStride +
                           static_cast<qsizetype>(source.x()) * 4;
        const uchar* dst =
            device->constBits() + static_cast<qsizetype>(rows.y()) * dstStride + static_cast<qsizetype>(onDevice.x()) * 4;
        // Rows whose strides differ by whole pages all lie at the first row's distance.
        const int height = (dstStride - srcStride) % static_cast<qsizetype>(kPage) == 0 ? std::min(rows.height(), 1)
                                                                                        : rows.height();
        for (int y = 0; y < height && !copyHere; ++y)
            copyHere = IsSlowCopyDistance(CopyDistanceMod4096(dst + y * dstStride, src + y * srcStride));
    }
    if (!copyHere) {
        painter.drawImage(target, image, source);
        return;
    }
    // The rows are copied here, each by the copy that is fast at its
    // distance, within the clip the painter itself would keep to (the
    // part of the window being painted; the whole image without one).
    QRegion clip(onDevice & device->rect());
    const QRegion system = painter.paintEngine()->systemClip();
    if (!system.isEmpty())
        clip &= system;
    uchar* const bits = device->bits();
    const uchar* const pixels = image.constBits();
    for (const QRect& r : clip) {
        const int sx = source.x() + (r.x() - onDevice.x());
        const int sy = source.y() + (r.y() - onDevice.y());
        const size_t bytes = static_cast<size_t>(r.width()) * 4;
        uchar* to = bits + static_cast<qsizetype>(r.y()) * dstStride + static_cast<qsizetype>(r.x()) * 4;
        const uchar* from = pixels + static_cast<qsizetype>(sy) * srcStride + static_cast<qsizetype>(sx) * 4;
        // Rows that lie end to end in both images are one block: copied
        // whole, with no row's ends stored apart.
        if (static_cast<qsizetype>(bytes) == dstStride && dstStride == srcStride) {
            CopyRow(to, from, bytes * static_cast<size_t>(r.height()), nullptr);
            continue;
        }
        for (int y = 0; y < r.height(); ++y, to += dstStride, from += srcStride)
            CopyRow(to, from, bytes, y + 1 < r.height() ? to + dstStride : nullptr);
    }
}

} // namespace ui
