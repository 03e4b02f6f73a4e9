// The view base: the picture's place for a zoom and scroll, the shared frame
// kept alive while shown, and "frame changed" told from a worker many times
// fetched and presented once.

#include "platform/ui/ViewBase.h"

#include "platform/ui/QtModalWaiter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(PictureRect, CentredWhereSmallerScrolledWhereLarger)
{
    struct Case {
        const char* name;
        QSize image;
        int num, den;
        QSize viewport;
        QPoint scroll;
        QRect expected;
    };
    const Case cases[] = {
        {"smaller both ways", {100, 50}, 1, 1, {300, 250}, {}, {100, 100, 100, 50}},
        {"zoomed in, wider than the view", {100, 50}, 2, 1, {150, 150}, {10, 0}, {-10, 25, 200, 100}},
        {"zoomed out", {640, 480}, 1, 4, {200, 100}, {0, 7}, {20, -7, 160, 120}},
        {"exact fit", {200, 100}, 1, 1, {200, 100}, {0, 0}, {0, 0, 200, 100}},
        {"no picture", {0, 0}, 3, 2, {80, 60}, {}, {40, 30, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::PictureRect(c.image, c.num, c.den, c.viewport, c.scroll), c.expected) << c.name;
}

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

TEST(ViewBase, ZoomSetsTheScrollRangeAndTheImageOrigin)
{
    CountingView view;
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(40, 20);
    view.show();
    view.RefreshFrame();
    view.SetZoom(2, 1); // 128 x 64 shown in 40 x 20
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 128 - view.viewport()->width());
    view.ScrollToImagePoint(QPoint(10, 5));
    EXPECT_EQ(view.ImageOrigin(), QPoint(10, 5));
    view.SetZoom(0, 0); // refused values become 1/1
    EXPECT_EQ(view.ZoomNumerator(), 1);
    EXPECT_EQ(view.ZoomDenominator(), 1);
}

} // namespace
