// The view base: scroll bars and painting by the geometry the view kind
// hands in, the shared frame kept alive while shown, and "frame changed"
// told from a worker many times fetched and presented once.

#include "platform/ui/ViewBase.h"

#include "platform/ui/QtModalWaiter.h"
#include "platform/ui/ViewGeometry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

#include <atomic>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

// A view whose document's frame is a counted shared picture.
class CountingView : public ui::ViewBase {
public:
    CountingView() : ViewBase(nullptr) {}
    int fetches = 0;
    std::shared_ptr<std::vector<uchar>> pixels = std::make_shared<std::vector<uchar>>(64 * 32 * 3, 0x80);

protected:
    ui::ViewFrame FetchFrame() override
    {
        ++fetches;
        return {pixels, QImage(pixels->data(), 64, 32, 64 * 3, QImage::Format_BGR888)};
    }
};

TEST(ViewBase, FrameChangesFromAWorkerAreFetchedAndPresentedOnce)
{
    CountingView view;
    view.resize(100, 100);
    view.show();
    std::vector<quint64> presented;
    QObject::connect(&view, &ui::ViewBase::Presented, [&](quint64 n) { presented.push_back(n); });

    const std::shared_ptr<ui::FrameChangedSignal> changed = view.FrameChanged();
    uint64_t last = 0;
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i)
            last = changed->Notify();
        // Not presented while the view's thread is not looking.
        EXPECT_FALSE(changed->WaitPresented(last, 0));
    });
    worker.join();
    EXPECT_EQ(last, 50u);
    EXPECT_EQ(view.fetches, 0); // nothing on the worker's thread
    QCoreApplication::processEvents();
    EXPECT_EQ(view.fetches, 1);
    EXPECT_EQ(presented, std::vector<quint64>{50});
    EXPECT_TRUE(changed->WaitPresented(50, 0));

    // The next change after the refresh is a new one.
    EXPECT_EQ(changed->Notify(), 51u);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.fetches, 2);
    EXPECT_EQ(presented, (std::vector<quint64>{50, 51}));
}

TEST(ViewBase, APlayerPacesOnPresentedAndNeverWaitsForAGoneView)
{
    auto view = std::make_unique<CountingView>();
    const std::shared_ptr<ui::FrameChangedSignal> changed = view->FrameChanged();
    std::atomic<int> shown{0};
    // The player: three frames, each waited for until presented.
    std::thread player([&] {
        for (int i = 0; i < 3; ++i)
            if (changed->WaitPresented(changed->Notify(), 60000))
                ++shown;
    });
    ui::QtModalWait([&] { return shown == 3; }, 60000);
    player.join();
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(view->fetches, 3);

    // Once the view is gone, the player's wait ends at once.
    view.reset();
    EXPECT_EQ(changed->Notify(), 0u);
    EXPECT_FALSE(changed->WaitPresented(4, 60000));
}

TEST(ViewBase, TheShownFrameIsSharedNotCopied)
{
    CountingView view;
    std::weak_ptr<std::vector<uchar>> first = view.pixels;
    view.RefreshFrame();
    EXPECT_EQ(view.Frame().image.constBits(), view.pixels->data());
    view.pixels = std::make_shared<std::vector<uchar>>(64 * 32 * 3, 0);
    EXPECT_FALSE(first.expired()); // still painted
    view.RefreshFrame();
    EXPECT_TRUE(first.expired());
}

// Zoom and scroll maths with fixed answers that records what it is told.
class FixedGeometry : public ui::ViewGeometry {
public:
    bool SetImageSize(QSize size) override
    {
        const bool changed = size != image;
        image = size;
        return changed;
    }
    void SetViewportSize(QSize size) override { viewport = size; }
    void DisplayRects(QRect& from, QRect& to) const override
    {
        from = source;
        to = target;
    }
    QSize ScrollSize() const override { return extent; }
    QPoint ScrollPosition() const override { return position; }
    QSize ScrollLineSize() const override { return {5, 7}; }
    void ScrollBarTo(Qt::Orientation orientation, int at, bool atEnd) override
    {
        moves.emplace_back(orientation, at, atEnd);
    }

    QSize image;
    QSize viewport;
    QRect source{0, 0, 16, 8};
    QRect target{10, 10, 32, 16}; // two screen pixels to an image pixel
    QSize extent{300, 200};
    QPoint position{40, 30};
    std::vector<std::tuple<Qt::Orientation, int, bool>> moves;
};

class GeometryView : public CountingView {
public:
    GeometryView() { SetGeometry(&geometry); }
    FixedGeometry geometry;
};

// Bars only where the geometry's extent exceeds the room the other bar
// leaves; the geometry is told that room.
struct BarCase {
    const char* name;
    QSize extent;
    bool horizontal;
    bool vertical;
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class ViewBaseBars : public testing::TestWithParam<BarCase> {};

TEST_P(ViewBaseBars, FollowTheGeometrysExtent)
{
    const BarCase& c = GetParam();
    GeometryView view;
    view.geometry.extent = c.extent;
    view.resize(100, 80);
    view.RefreshFrame();
    EXPECT_EQ(view.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, c.horizontal);
    EXPECT_EQ(view.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, c.vertical);
    const QSize room = view.ViewportSize();
    EXPECT_EQ(view.geometry.viewport, room);
    EXPECT_EQ(room.width(), 100 - (c.vertical ? view.verticalScrollBar()->sizeHint().width() : 0));
    EXPECT_EQ(room.height(), 80 - (c.horizontal ? view.horizontalScrollBar()->sizeHint().height() : 0));
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), std::max(0, c.extent.width() - room.width()));
    EXPECT_EQ(view.verticalScrollBar()->maximum(), std::max(0, c.extent.height() - room.height()));
}

INSTANTIATE_TEST_SUITE_P(Extents, ViewBaseBars,
                         testing::Values(BarCase{"FitsNeedsNone", {100, 80}, false, false},
                                         BarCase{"WiderOnly", {300, 40}, true, false},
                                         BarCase{"TallerOnly", {60, 200}, false, true},
                                         BarCase{"TallerLeavesTooLittleWidth", {99, 200}, true, true},
                                         BarCase{"Both", {300, 200}, true, true}),
                         [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST(ViewBase, ScrollsAndPaintsByTheGeometryItIsGiven)
{
    GeometryView view;
    view.resize(100, 80);
    view.show();
    view.RefreshFrame();
    EXPECT_EQ(view.geometry.image, QSize(64, 32));
    QScrollBar* h = view.horizontalScrollBar();
    EXPECT_EQ(h->value(), 40);
    EXPECT_EQ(h->singleStep(), 5);
    EXPECT_EQ(view.verticalScrollBar()->value(), 30);
    EXPECT_EQ(view.verticalScrollBar()->singleStep(), 7);
    EXPECT_TRUE(view.geometry.moves.empty()); // setting the bars is not a move
    h->setValue(55);
    h->setValue(h->maximum());
    using Move = std::tuple<Qt::Orientation, int, bool>;
    EXPECT_EQ(view.geometry.moves, (std::vector<Move>{{Qt::Horizontal, 55, false}, {Qt::Horizontal, h->maximum(), true}}));

    const QImage painted = view.grab().toImage();
    const QRgb picture = qRgb(0x80, 0x80, 0x80);
    const QRgb background = view.palette().color(QPalette::Dark).rgb();
    EXPECT_EQ(painted.pixel(10, 10), picture);
    EXPECT_EQ(painted.pixel(41, 25), picture);
    EXPECT_EQ(painted.pixel(9, 10), background);
    EXPECT_EQ(painted.pixel(42, 25), background);
    EXPECT_EQ(painted.pixel(41, 26), background);
}

TEST(ViewBase, WithoutAGeometryTheFrameShowsAtItsOwnSizeAndNothingScrolls)
{
    CountingView view;
    view.resize(40, 20);
    view.show();
    view.RefreshFrame();
    EXPECT_EQ(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(view.ViewportSize(), QSize(40, 20));
    const QImage painted = view.grab().toImage();
    EXPECT_EQ(painted.pixel(0, 0), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(painted.pixel(39, 19), qRgb(0x80, 0x80, 0x80));
}

} // namespace
