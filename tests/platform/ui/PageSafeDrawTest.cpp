// The page-safe draw gives the painter's own pixels wherever the target and
// the source lie against a page, with and without a translated painter and
// for parts of the source; only its speed may differ.

#include "platform/ui/PageSafeDraw.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <vector>

namespace {

TEST(PageSafeDraw, SlowDistancesAreOneTo63BytesAhead)
{
    const struct {
        int distance;
        bool slow;
    } cases[] = {{0, false}, {1, true}, {16, true}, {63, true}, {64, false}, {2048, false}, {4095, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ui::IsSlowCopyDistance(c.distance), c.slow) << c.distance;
    alignas(4096) static uint8_t page[8192];
    EXPECT_EQ(ui::CopyDistanceMod4096(page + 16, page), 16);
    EXPECT_EQ(ui::CopyDistanceMod4096(page, page + 16), 4080);
    EXPECT_EQ(ui::CopyDistanceMod4096(page + 4096 + 8, page), 8);
}

// A buffer that holds an image whose first byte lies `phase` bytes past a page.
struct Placed {
    std::vector<uint8_t> bytes;
    QImage image;
    Placed(int width, int height, int stride, int phase, QImage::Format format)
        : bytes(static_cast<size_t>(stride) * height + 8192)
    {
        uint8_t* at = bytes.data() + (4096 - reinterpret_cast<uintptr_t>(bytes.data()) % 4096) % 4096 + phase;
        image = QImage(at, width, height, stride, format);
    }
};

QImage Pattern(Placed& p)
{
    for (int y = 0; y < p.image.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(p.image.scanLine(y));
        for (int x = 0; x < p.image.width(); ++x)
            row[x] = 0xFF000000u | static_cast<uint32_t>((x * 7919 + y * 104729) & 0xFFFFFF);
    }
    return p.image;
}

TEST(PageSafeDraw, GivesThePaintersPixels)
{
    const struct {
        const char* what;
        int sourcePhase, targetPhase, targetWidth;
        QPoint translate;
        QRect target, source;
    } cases[] = {
        {"whole frame, target 16 bytes ahead", 0, 16, 64, {0, 0}, {0, 0, 64, 48}, {0, 0, 64, 48}},
        {"whole frame, same phase", 0, 0, 64, {0, 0}, {0, 0, 64, 48}, {0, 0, 64, 48}},
        {"a part, translated, wider target", 0, 40, 100, {3, 5}, {2, 1, 30, 20}, {10, 7, 30, 20}},
        {"a part, source ahead of the target", 48, 16, 80, {0, 0}, {5, 5, 40, 30}, {1, 2, 40, 30}},
        {"reaching past the target: the painter clips", 0, 16, 64, {20, 20}, {0, 0, 64, 48}, {0, 0, 64, 48}},
        {"scaled: the painter's own draw", 0, 16, 128, {0, 0}, {0, 0, 128, 96}, {0, 0, 64, 48}},
    };
    for (const auto& c : cases) {
        Placed source(64, 48, 64 * 4, c.sourcePhase, QImage::Format_RGB32);
        const QImage image = Pattern(source);
        Placed expected(c.targetWidth, 100, c.targetWidth * 4, c.targetPhase, QImage::Format_ARGB32_Premultiplied);
        Placed actual(c.targetWidth, 100, c.targetWidth * 4, c.targetPhase, QImage::Format_ARGB32_Premultiplied);
        expected.image.fill(Qt::darkGray);
        actual.image.fill(Qt::darkGray);
        {
            QPainter painter(&expected.image);
            painter.translate(c.translate);
            painter.drawImage(c.target, image, c.source);
        }
        {
            QPainter painter(&actual.image);
            painter.translate(c.translate);
            ui::DrawImagePageSafe(painter, c.target, image, c.source);
        }
        EXPECT_EQ(actual.image, expected.image) << c.what;
    }
}

} // namespace
