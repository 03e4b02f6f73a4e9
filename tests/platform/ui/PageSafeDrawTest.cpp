// The page-safe draw gives the painter's own pixels wherever the target and
// the source lie against a page, with and without a translated painter and
// for parts of the source; only its speed may differ.

#include "platform/ui/PageSafeDraw.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <QPaintEngine>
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
    // systemClip: the part of the window being painted, as a window's
    // repaint sets it (empty: all of it); painterClip: a clip of the
    // painter's own (null: none).
    const struct {
        const char* what;
        int sourcePhase, targetPhase, targetWidth;
        QPoint translate;
        QRect target, source;
        QRegion systemClip;
        QRect painterClip;
        qreal opacity;
    } cases[] = {
        {"whole frame, target 16 bytes ahead", 0, 16, 64, {0, 0}, {0, 0, 64, 48}, {0, 0, 64, 48}, {}, {}, 1.0},
        {"whole frame, same phase", 0, 0, 64, {0, 0}, {0, 0, 64, 48}, {0, 0, 64, 48}, {}, {}, 1.0},
        {"a part, translated, wider target", 0, 40, 100, {3, 5}, {2, 1, 30, 20}, {10, 7, 30, 20}, {}, {}, 1.0},
        {"a part, source ahead of the target", 48, 16, 80, {0, 0}, {5, 5, 40, 30}, {1, 2, 40, 30}, {}, {}, 1.0},
        {"reaching past the target: the painter clips", 0, 16, 64, {20, 20}, {0, 0, 64, 48}, {0, 0, 64, 48}, {}, {}, 1.0},
        {"reaching past the target on the left and top", 0, 16, 64, {-5, -7}, {0, 0, 64, 48}, {0, 0, 64, 48}, {}, {}, 1.0},
        {"scaled: the painter's own draw", 0, 16, 128, {0, 0}, {0, 0, 128, 96}, {0, 0, 64, 48}, {}, {}, 1.0},
        // Target rows 1028 bytes long against source rows of 256: the
        // distance moves from row to row, in and out of the slow ones.
        {"rows at changing distances", 0, 16, 257, {0, 0}, {1, 0, 64, 48}, {0, 0, 64, 48}, {}, {}, 1.0},
        {"a repaint of part of the window", 0, 16, 64, {0, 0}, {0, 0, 64, 48}, {0, 0, 64, 48},
         QRegion(4, 3, 20, 10) + QRegion(30, 20, 34, 60), {}, 1.0},
        {"a repaint clip wider than the draw, translated", 0, 16, 100, {6, 2}, {0, 0, 64, 48}, {0, 0, 64, 48},
         QRegion(0, 0, 100, 30), {}, 1.0},
        {"a repaint clip beside the draw", 0, 16, 100, {0, 0}, {0, 0, 64, 48}, {0, 0, 64, 48},
         QRegion(70, 0, 30, 100), {}, 1.0},
        {"a clip of the painter's own", 0, 16, 64, {0, 0}, {0, 0, 64, 48}, {0, 0, 64, 48}, {}, {5, 5, 30, 30}, 1.0},
        {"half opacity", 0, 16, 64, {0, 0}, {0, 0, 64, 48}, {0, 0, 64, 48}, {}, {}, 0.5},
        // Rows of 4 to 132 bytes starting at every 4-byte step of a 32-byte
        // block: the copy's first and last bytes and its aligned middle.
        {"a repaint of narrow strips", 0, 20, 64, {0, 0}, {0, 0, 64, 48}, {0, 0, 64, 48},
         QRegion(0, 0, 1, 9) + QRegion(2, 10, 9, 9) + QRegion(5, 20, 17, 9) + QRegion(27, 30, 33, 9) +
             QRegion(1, 40, 63, 8),
         {}, 1.0},
        // Target rows a page longer than the source's: every row lies at
        // the first one's distance.
        {"rows a page apart, slow distance", 0, 16, 1088, {0, 0}, {0, 0, 64, 48}, {0, 0, 64, 48}, {}, {}, 1.0},
        {"rows a page apart, same phase", 0, 0, 1088, {3, 0}, {0, 0, 64, 48}, {0, 0, 64, 48}, {}, {}, 1.0},
    };
    for (const auto& c : cases) {
        Placed source(64, 48, 64 * 4, c.sourcePhase, QImage::Format_RGB32);
        const QImage image = Pattern(source);
        Placed expected(c.targetWidth, 100, c.targetWidth * 4, c.targetPhase, QImage::Format_ARGB32_Premultiplied);
        Placed actual(c.targetWidth, 100, c.targetWidth * 4, c.targetPhase, QImage::Format_ARGB32_Premultiplied);
        expected.image.fill(Qt::darkGray);
        actual.image.fill(Qt::darkGray);
        const auto draw = [&](QImage& onto, bool pageSafe) {
            // A window's repaint sets its clip before the painter begins
            // and takes it away after it ends.
            onto.paintEngine()->setSystemClip(c.systemClip);
            {
                QPainter painter(&onto);
                painter.translate(c.translate);
                if (!c.painterClip.isNull())
                    painter.setClipRect(c.painterClip);
                painter.setOpacity(c.opacity);
                if (pageSafe)
                    ui::DrawImagePageSafe(painter, c.target, image, c.source);
                else
                    painter.drawImage(c.target, image, c.source);
            }
            onto.paintEngine()->setSystemClip(QRegion());
        };
        draw(expected.image, false);
        draw(actual.image, true);
        EXPECT_EQ(actual.image, expected.image) << c.what;
    }
}

// Rows of 2 KiB and more, which the copy stores while it fetches the lines
// ahead of it, first in the row and then in the next one: rows just past
// the fetch's reach, a page long and between, parts of a frame starting
// off a vector's boundary (half a vector off: the joined loads), into
// targets as wide and wider than the rows, whole and in part. Every byte is
// the painter's own.
TEST(PageSafeDraw, LongRowsGiveThePaintersPixels)
{
    const struct {
        int width, targetPhase, targetWidth;
        QRect source;
        QRegion systemClip;
    } cases[] = {
        {520, 16, 520, {0, 0, 520, 5}, {}},
        {544, 0, 544, {0, 0, 544, 5}, {}},
        {560, 16, 600, {0, 0, 560, 5}, {}},
        {1024, 16, 1024, {0, 0, 1024, 5}, {}},
        {1024, 2048, 1024, {0, 0, 1024, 5}, {}},
        {1024, 64, 1300, {0, 0, 1024, 5}, {}},
        {1031, 16, 1031, {3, 1, 1027, 4}, {}},
        // The source 16 bytes off the target's 32-byte boundaries, with the
        // first boundary 32 bytes in and 12 bytes in.
        {1024, 0, 1024, {4, 0, 1020, 5}, {}},
        {1024, 20, 1024, {1, 0, 1023, 5}, {}},
        {600, 20, 700, {1, 0, 599, 5}, QRegion(3, 0, 24, 5) + QRegion(0, 2, 30, 3)},
        {1024, 16, 1024, {0, 0, 1024, 5}, QRegion(0, 0, 600, 2) + QRegion(100, 3, 900, 2)},
    };
    for (const auto& c : cases) {
        Placed source(c.width, 5, c.width * 4, 0, QImage::Format_RGB32);
        const QImage image = Pattern(source);
        Placed expected(c.targetWidth, 6, c.targetWidth * 4, c.targetPhase, QImage::Format_ARGB32_Premultiplied);
        Placed actual(c.targetWidth, 6, c.targetWidth * 4, c.targetPhase, QImage::Format_ARGB32_Premultiplied);
        for (auto* p : {&expected, &actual}) {
            p->image.fill(Qt::darkGray);
            p->image.paintEngine()->setSystemClip(c.systemClip);
            {
                QPainter painter(&p->image);
                const QRect target(0, 0, c.source.width(), c.source.height());
                if (p == &actual)
                    ui::DrawImagePageSafe(painter, target, image, c.source);
                else
                    painter.drawImage(target, image, c.source);
            }
            p->image.paintEngine()->setSystemClip(QRegion());
        }
        EXPECT_EQ(actual.image, expected.image) << c.width << " pixels into " << c.targetWidth << " at " << c.targetPhase;
    }
}

// The copy loads each 128 bytes a step before it stores them: a source
// whose last row ends at its buffer's last byte, drawn whole and from a
// column in, with rows of none to four such steps, at every 4-byte place
// of the target against the source's 32-byte boundaries (both the
// unaligned and the half-shifted loads). No load reaches past the buffer
// (under the address sanitizer) and every byte is the painter's own.
TEST(PageSafeDraw, RowsEndingAtTheSourcesLastByteGiveThePaintersPixels)
{
    const int widths[] = {24, 40, 63, 64, 72, 100, 104, 136, 140, 168};
    for (const int width : widths) {
        const int stride = width * 4;
        std::vector<uint8_t> bytes(static_cast<size_t>(stride) * 3);
        QImage image(bytes.data(), width, 3, stride, QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                reinterpret_cast<uint32_t*>(image.scanLine(y))[x] =
                    0xFF000000u | static_cast<uint32_t>((x * 7919 + y * 104729) & 0xFFFFFF);
        for (int phase = 0; phase < 32; phase += 4) {
            for (const int left : {0, 5}) {
                const QRect source(left, 0, width - left, 3);
                Placed expected(width, 4, stride, phase, QImage::Format_ARGB32_Premultiplied);
                Placed actual(width, 4, stride, phase, QImage::Format_ARGB32_Premultiplied);
                for (auto* p : {&expected, &actual}) {
                    p->image.fill(Qt::darkGray);
                    QPainter painter(&p->image);
                    const QRect target(0, 0, source.width(), source.height());
                    if (p == &actual)
                        ui::DrawImagePageSafe(painter, target, image, source);
                    else
                        painter.drawImage(target, image, source);
                }
                EXPECT_EQ(actual.image, expected.image) << width << " pixels from " << left << " at " << phase;
            }
        }
    }
}

// The rows copied by hand go into the image the painter paints, with no
// copy of it made: a painter that goes on drawing sees them.
TEST(PageSafeDraw, LaterDrawsOfThePainterLandOnTheRows)
{
    Placed source(64, 48, 64 * 4, 0, QImage::Format_RGB32);
    const QImage image = Pattern(source);
    Placed expected(64, 48, 64 * 4, 16, QImage::Format_RGB32);
    Placed actual(64, 48, 64 * 4, 16, QImage::Format_RGB32);
    for (auto* p : {&expected, &actual}) {
        QPainter painter(&p->image);
        if (p == &actual)
            ui::DrawImagePageSafe(painter, {0, 0, 64, 48}, image, {0, 0, 64, 48});
        else
            painter.drawImage(QRect(0, 0, 64, 48), image, QRect(0, 0, 64, 48));
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        painter.fillRect(QRect(10, 10, 20, 20), QColor(20, 40, 60));
    }
    EXPECT_EQ(actual.image, expected.image);
    const uint8_t* bits = actual.image.constBits();
    EXPECT_TRUE(bits >= actual.bytes.data() && bits < actual.bytes.data() + actual.bytes.size());
}

// Drawn by a widget into its window's pixels: the source is placed so that
// its rows lie 16 bytes behind the target's (a slow distance), and an
// overlay is drawn over it. What lands in the window, for a whole repaint
// and for one of a part of it, is what the painter's own draw gives.
class SlowDistanceWidget : public QWidget {
public:
    bool pageSafe = true;
    bool slowSeen = false;
    QImage landed; // the window's pixels under the widget after a paint

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPaintEngine* engine = painter.paintEngine();
        if (engine == nullptr || engine->paintDevice()->devType() != QInternal::Image)
            return;
        auto* window = static_cast<QImage*>(engine->paintDevice());
        const QPoint at = painter.deviceTransform().map(QPoint(3, 2));
        const uchar* row = window->constBits() + at.y() * window->bytesPerLine() + at.x() * 4;
        const int phase = static_cast<int>((reinterpret_cast<uintptr_t>(row) % 4096 + 4096 - 16) % 4096);
        Placed source(64, 48, static_cast<int>(window->bytesPerLine()), phase, QImage::Format_RGB32);
        const QImage image = Pattern(source);
        slowSeen = ui::IsSlowCopyDistance(ui::CopyDistanceMod4096(row, image.constBits()));
        painter.fillRect(rect(), QColor(10, 20, 30));
        if (pageSafe)
            ui::DrawImagePageSafe(painter, {3, 2, 64, 48}, image, {0, 0, 64, 48});
        else
            painter.drawImage(QRect(3, 2, 64, 48), image, QRect(0, 0, 64, 48));
        painter.setPen(Qt::yellow);
        painter.drawLine(0, 0, width(), height());
        const QPoint origin = painter.deviceTransform().map(QPoint(0, 0));
        landed = window->copy(QRect(origin, size()));
    }
};

TEST(PageSafeDraw, AWidgetsRepaintLandsInTheWindowAsThePaintersDraw)
{
    const QRect parts[] = {{0, 0, 80, 60}, {10, 8, 30, 20}, {60, 40, 20, 20}};
    QImage got[3];
    QImage expected[3];
    for (const bool pageSafe : {true, false}) {
        QWidget window;
        window.resize(200, 150);
        auto* widget = new SlowDistanceWidget;
        widget->setParent(&window);
        widget->setGeometry(13, 9, 80, 60);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        widget->pageSafe = pageSafe;
        for (int i = 0; i < 3; ++i) {
            widget->landed = QImage();
            widget->repaint(parts[i]);
            ASSERT_FALSE(widget->landed.isNull()) << "no paint into the window's pixels";
            EXPECT_TRUE(widget->slowSeen);
            (pageSafe ? got : expected)[i] = widget->landed;
        }
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(got[i], expected[i]) << "repaint of part " << i;
}

} // namespace
