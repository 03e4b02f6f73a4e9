#include "filedocs/layout/LayoutFixtures.h"

#include "filedocs/ImageOverlayAreas.h"
#include "filedocs/ThumbnailOverlayHost.h"
#include "filedocs/ui/ThumbnailView.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"

#include "support/CaseName.h"
#include "support/NoDeadline.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using layout_test::Layout;

// Panes whose pictures are larger than their cells, so a pane can zoom both ways.
std::vector<std::unique_ptr<layout_test::PaneDoc>> LargePanes()
{
    std::vector<std::unique_ptr<layout_test::PaneDoc>> docs;
    for (const int32_t rate : {1000, 500, 250, 1000})
        docs.push_back(std::make_unique<layout_test::PaneDoc>(rate, 0, rate / 10 - 1, 640, 480));
    return docs;
}

struct ShownLayout {
    explicit ShownLayout(int count)
        : layout(LargePanes(), count, {0, 0, 640, 480}),
          view(&layout.doc, nullptr)
    {
        view.resize(640, 480);
        view.show();
        // Laid out once the window system has shown it, however long that takes.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view, testing_support::kNoDeadline));
        layout.doc.SetCurFrame(BlockFrame(0, 10));
    }
    LiveBackParam Geometry() const { return layout.doc.GetImageLayout(); }
    QPoint ImageCentre(int pane) const
    {
        const PixelRect r = Geometry().GetImageRect(pane);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // The view point that shows the pane's image point.
    QPoint ViewOf(int pane, win::POINT image) const
    {
        const win::RECT r = Geometry().ImageRectToView(pane, {image.x, image.y, image.x, image.y});
        return {r.left, r.top};
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        const Qt::MouseButton button =
            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
    void Button(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
    double Ratio(int pane) const { return Geometry().panes[static_cast<size_t>(pane)].GetDisplayRatio(); }
    void Wheel(QPoint at, int delta)
    {
        QWheelEvent event(at, view.viewport()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    }

    Layout layout;
    CThumbnailView view;
};

TEST(ThumbnailViewTest, ThePictureIsMadeAtTheViewsSize)
{
    ShownLayout shown(4);
    const QSize client = shown.view.ClientSize();
    const std::shared_ptr<const Bitmap> picture = shown.layout.doc.GetBitmap();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), client.width());
    EXPECT_EQ(picture->height(), client.height());
}

TEST(ThumbnailViewTest, TheWheelZoomsThePaneUnderThePointerByWholeSteps)
{
    ShownLayout shown(4);
    const QPoint at = shown.ImageCentre(1);
    const LiveDrawCamParam before = shown.Geometry().panes[1];
    shown.Wheel(at, 119);
    EXPECT_EQ(shown.Geometry().panes[1].mode, LiveDrawCamParam::Fit);
    EXPECT_EQ(shown.Geometry().panes[1].destRect, before.destRect);
    shown.Wheel(at, 240);
    const LiveBackParam after = shown.Geometry();
    EXPECT_EQ(after.panes[1].mode, LiveDrawCamParam::Zoomed);
    EXPECT_NE(after.panes[1].GetDisplayRatio(), before.GetDisplayRatio());
    EXPECT_EQ(after.panes[0].mode, LiveDrawCamParam::Fit);
}

TEST(ThumbnailViewTest, APopupOnlyOverAPanesImageButAClickInItsCellSelectsIt)
{
    ShownLayout shown(4);
    QMenu overTitle;
    const win::RECT cell = shown.Geometry().GetCellRect(3);
    shown.view.BuildPaneMenu(overTitle, QPoint(cell.left + 2, cell.top + 1));
    EXPECT_TRUE(overTitle.isEmpty());
    EXPECT_EQ(shown.layout.doc.GetSelectedPane(), 3);
    QMenu overImage;
    shown.view.BuildPaneMenu(overImage, shown.ImageCentre(2));
    EXPECT_FALSE(overImage.isEmpty());
    EXPECT_EQ(shown.layout.doc.GetSelectedPane(), 2);
    QMenu outside;
    shown.view.BuildPaneMenu(outside, QPoint(-5, -5));
    EXPECT_TRUE(outside.isEmpty());
}

TEST(ThumbnailViewTest, MaximizeWindowSwapsThePaneIntoPaneZeroAndBack)
{
    ShownLayout shown(4);
    CBNLightDoc* third = shown.layout.panes[2].get();
    CBNLightDoc* first = shown.layout.panes[0].get();
    const OverlayList* thirdList = shown.layout.doc.GetPaneOverlayList(2);
    shown.view.RunPaneCommand(kCmdPaneMaximize, shown.ImageCentre(2));
    EXPECT_EQ(shown.layout.doc.GetLayoutCount(), 1);
    EXPECT_EQ(shown.layout.doc.GetLayoutPaneDoc(0), third);
    EXPECT_EQ(shown.layout.doc.GetPaneOverlayList(0), thirdList);
    // Chosen again anywhere: back to four panes as they were.
    shown.view.RunPaneCommand(kCmdPaneMaximize, shown.ImageCentre(0));
    EXPECT_EQ(shown.layout.doc.GetLayoutCount(), 4);
    EXPECT_EQ(shown.layout.doc.GetLayoutPaneDoc(0), first);
    EXPECT_EQ(shown.layout.doc.GetLayoutPaneDoc(2), third);
    EXPECT_EQ(shown.layout.doc.GetPaneOverlayList(2), thirdList);
}

TEST(ThumbnailViewTest, TheZoomToolZoomsThePaneInOnTheLeftButtonAndOutOnTheRightWithoutAPopup)
{
    ShownLayout shown(4);
    shown.view.toolMode = CPosInView::ToolZoom;
    const QPoint at = shown.ImageCentre(1);
    const double fitted = shown.Ratio(1);
    for (int click = 0; click < 2; ++click) {
        shown.Button(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        shown.Button(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    EXPECT_GT(shown.Ratio(1), fitted);
    EXPECT_EQ(shown.Geometry().panes[0].mode, LiveDrawCamParam::Fit);
    // Fewer image pixels fill the pane once it zoomed in; more after the right button.
    const int32_t in = shown.Geometry().panes[1].srcRect.Width();
    shown.Button(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    EXPECT_GT(shown.Geometry().panes[1].srcRect.Width(), in);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST(ThumbnailViewTest, TheHandToolPansThePaneUnderTheLeftButton)
{
    ShownLayout shown(4);
    const QPoint at = shown.ImageCentre(2);
    shown.Wheel(at, 240);
    const PixelRect before = shown.Geometry().panes[2].srcRect;
    shown.view.toolMode = CPosInView::ToolHand;
    shown.Button(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    shown.Button(QEvent::MouseMove, at + QPoint(-30, -20), Qt::NoButton, Qt::LeftButton);
    shown.Button(QEvent::MouseButtonRelease, at + QPoint(-30, -20), Qt::LeftButton, Qt::NoButton);
    // The picture follows the hand: its part to the right and below comes in.
    const PixelRect after = shown.Geometry().panes[2].srcRect;
    EXPECT_GT(after.left, before.left);
    EXPECT_GT(after.top, before.top);
    // Released: moves no longer pan.
    shown.Button(QEvent::MouseMove, at + QPoint(-60, -40), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(shown.Geometry().panes[2].srcRect, after);
}

TEST(ThumbnailViewTest, ArrowKeysMoveTheSelectedOverlayThatMayMoveOnePixelAKey)
{
    ShownLayout shown(2);
    ThumbnailOverlayHost host(&shown.layout.doc);
    OverlayHost* previous = SetOverlayHost(&host);
    auto box = std::make_unique<COverlayRect>("box");
    box->shape = OverlayShape(GdiRect(10, 10, 50, 40));
    box->selected = 1;
    COverlayRect* moved = box.get();
    shown.layout.doc.EditPaneOverlayList(1)->Add(std::move(box));
    const auto key = [&](int code) {
        QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(&shown.view, &event);
    };
    for (const int code : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up})
        key(code);
    EXPECT_EQ(moved->shape.GetBoundingRect().ToWin(), (win::RECT{11, 9, 51, 39}));
    moved->movable = 0;
    key(Qt::Key_Right);
    EXPECT_EQ(moved->shape.GetBoundingRect().ToWin(), (win::RECT{11, 9, 51, 39}));
    SetOverlayHost(previous);
}

// A drag step in a pane's image pixels: press, moves with the button held,
// release, or a move with no button.
struct MappingStep {
    enum Kind { Press, Drag, Release, Hover } kind;
    int pane;
    win::POINT image;
};

struct MappingCase {
    std::string name;
    int panes;
    bool mappingMode;
    bool maximised;
    std::vector<MappingStep> steps;
    // The segments of panes 0 and 1 afterwards (image pixels), and which of
    // them are destinations.
    std::array<std::pair<win::POINT, win::POINT>, 2> segments;
    std::array<int32_t, 2> destinations;
    int hookCalls;
};

void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }

class MappingDrag : public testing::TestWithParam<MappingCase> {};

// The scaled panes map a view pixel to an image pixel or two: a point is
// read back within two image pixels.
bool Near(const win::POINT& a, const win::POINT& b) { return std::abs(a.x - b.x) <= 2 && std::abs(a.y - b.y) <= 2; }

TEST_P(MappingDrag, RecordsThePaneReferenceSegmentFromTheMouse)
{
    const MappingCase& c = GetParam();
    ShownLayout shown(c.panes);
    if (c.maximised)
        shown.view.RunPaneCommand(kCmdPaneMaximize, shown.ImageCentre(1));
    ImageOverlaySettings& settings = shown.layout.doc.ImageOverlay();
    settings.mappingMode = c.mappingMode;
    int hookCalls = 0;
    shown.view.SetOverlayChangedHook([&] { ++hookCalls; });
    for (const MappingStep& step : c.steps) {
        const QPoint at = shown.ViewOf(step.pane, step.image);
        switch (step.kind) {
        case MappingStep::Press: shown.Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton); break;
        case MappingStep::Drag: shown.Mouse(QEvent::MouseMove, at, Qt::LeftButton); break;
        case MappingStep::Release: shown.Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton); break;
        case MappingStep::Hover: shown.Mouse(QEvent::MouseMove, at, Qt::NoButton); break;
        }
    }
    for (size_t pane = 0; pane < 2; ++pane) {
        const auto& [a, b] = settings.referenceSegment[pane];
        const auto& [ea, eb] = c.segments[pane];
        EXPECT_TRUE(Near(a, ea) && Near(b, eb)) << "pane " << pane << ": (" << a.x << ", " << a.y << ") - (" << b.x
                                                << ", " << b.y << ")";
        EXPECT_EQ(settings.destinationPane[pane], c.destinations[pane]) << "pane " << pane;
    }
    EXPECT_EQ(hookCalls, c.hookCalls);
}

using S = MappingStep;
constexpr win::POINT kNone{0, 0};

INSTANTIATE_TEST_SUITE_P(
    ThumbnailViewTest, MappingDrag,
    testing::Values(
        MappingCase{"a drag in the right pane makes it a destination",
                    2, true, false,
                    {{S::Press, 1, {100, 80}}, {S::Drag, 1, {200, 150}}, {S::Drag, 1, {400, 300}},
                     {S::Release, 1, {400, 300}}, {S::Hover, 1, {500, 400}}},
                    {{{kNone, kNone}, {{100, 80}, {400, 300}}}}, {0, 1}, 2},
        MappingCase{"a drag in the source pane leaves it a source", 2, true, false,
                    {{S::Press, 0, {320, 240}}, {S::Drag, 0, {20, 30}}, {S::Release, 0, {20, 30}}},
                    {{{{320, 240}, {20, 30}}, {kNone, kNone}}}, {0, 0}, 1},
        MappingCase{"each drag starts a new segment", 2, true, false,
                    {{S::Press, 1, {10, 10}}, {S::Drag, 1, {30, 30}}, {S::Release, 1, {30, 30}},
                     {S::Press, 1, {600, 400}}, {S::Drag, 1, {300, 200}}, {S::Release, 1, {300, 200}}},
                    {{{kNone, kNone}, {{600, 400}, {300, 200}}}}, {0, 1}, 2},
        MappingCase{"outside the mapping mode nothing is recorded", 2, false, false,
                    {{S::Press, 1, {100, 80}}, {S::Drag, 1, {400, 300}}, {S::Release, 1, {400, 300}}},
                    {{{kNone, kNone}, {kNone, kNone}}}, {0, 0}, 0},
        MappingCase{"with one pane maximised nothing is recorded", 2, true, true,
                    {{S::Press, 0, {100, 80}}, {S::Drag, 0, {400, 300}}, {S::Release, 0, {400, 300}}},
                    {{{kNone, kNone}, {kNone, kNone}}}, {0, 0}, 0}),
    [](const testing::TestParamInfo<MappingCase>& info) { return testing_support::CaseName(info.param.name); });

} // namespace
