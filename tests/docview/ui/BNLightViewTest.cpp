#include "docview/ui/BNLightView.h"
#include "docview/CameraMenuCommandIds.h"

#include "docview/DocTestKinds.h"
#include "formats/ui/BitmapImage.h"
#include "platform/app/CommandTable.h"
#include "platform/app/Document.h"
#include "platform/ui/AppBase.h"
#include "platform/ui/ChildFrameBase.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MainFrameBase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>
#include <thread>

namespace {

class ViewDoc : public TestDoc {
public:
    explicit ViewDoc(int kind = kDocThumbnail) : TestDoc(kind) {}
    // Publishes a picture of the size; returns it.
    std::shared_ptr<const Bitmap> Show(int32_t width, int32_t height)
    {
        auto picture = std::make_shared<const Bitmap>(width, height, 24);
        SetBitmap(picture);
        return picture;
    }
    void StartPlayer() override { ++playerStarts; }
    void SetExposureDisplay(int mode) override { exposure.push_back(mode); }
    int ApplyDisplayChange() override { return ++applied; }

    int playerStarts = 0;
    std::vector<int> exposure;
    int applied = 0;
};

// A view whose fetch fails when asked to.
class FailingView : public CBNLightView {
public:
    using CBNLightView::CBNLightView;
    bool failFetch = false;

protected:
    ui::ViewFrame FetchFrame() override
    {
        if (failFetch)
            throw std::runtime_error("no frame");
        return CBNLightView::FetchFrame();
    }
};

class RecordingFrame : public BNLightViewFrame {
public:
    void ShowZoomPercent(int percent) override { shownPercent = percent; }
    void OnFullScreen() override { ++fullScreen; }
    void ZoomTo100() override { ++actualSize; }
    std::vector<CBNLightDoc*> OpenDocuments() const override { return docs; }

    int shownPercent = -1;
    int fullScreen = 0;
    int actualSize = 0;
    std::vector<CBNLightDoc*> docs;
};

// What a view draws of a document's published picture: the picture in the
// views' 32-bit format, made where the frame loaded.
std::shared_ptr<const Bitmap> Drawn(const CBNLightDoc& doc) { return doc.GetShownPicture()->paint; }

class BNLightViewTest : public testing::Test {
protected:
    BNLightViewTest() : view(&doc, &frame) { view.resize(400, 300); }

    ViewDoc doc;
    RecordingFrame frame;
    CBNLightView view;
};

TEST_F(BNLightViewTest, StartsWithThePointerToolAndTheZoomSettings)
{
    CBNLightView configured(&doc, &frame, ZoomViewSettings{.rectModeX = 3, .rectModeY = 4, .interval = 50});
    EXPECT_EQ(configured.toolMode, CPosInView::ToolPointer);
    EXPECT_FALSE(configured.Reticle().reticleShown);
    EXPECT_EQ(configured.dragThreshold, (win::SIZE{3, 4}));
    EXPECT_EQ(configured.repeatInterval, 50);
    EXPECT_FALSE(configured.zoomCentres);
    EXPECT_EQ(view.dragThreshold, (win::SIZE{8, 8}));
    EXPECT_EQ(view.repeatInterval, 200);
    view.OnInitialUpdate();
    EXPECT_EQ(doc.playerStarts, 1);
}

TEST_F(BNLightViewTest, ANewFrameSizeResetsTheScrollPositionAndTheSameSizeKeepsIt)
{
    view.show();
    doc.Show(1024, 1024);
    ASSERT_TRUE(view.OnMessage(CBNLightView::kFrameChangedMessage, 0, 0));
    view.UpdateScrollOrigin(300, 200, true);
    doc.Show(1024, 1024);
    view.OnMessage(CBNLightView::kFrameChangedMessage, 0, 0);
    EXPECT_EQ(view.Control().imageOrigin, (win::POINT{300, 200}));
    EXPECT_EQ(view.Frame().owner, Drawn(doc));
    doc.Show(2048, 1024);
    view.OnMessage(CBNLightView::kFrameChangedMessage, 0, 0);
    EXPECT_EQ(view.Control().imageOrigin, (win::POINT{0, 0}));
    EXPECT_EQ(view.lastImageSize, (win::SIZE{2048, 1024}));
}

TEST_F(BNLightViewTest, DocumentUpdatesRefreshThePicture)
{
    view.show();
    doc.Show(32, 16);
    doc.Views().UpdateAllViews();
    EXPECT_EQ(view.Frame().owner, Drawn(doc));
    {
        CBNLightView second(&doc, &frame);
        EXPECT_EQ(doc.Views().ViewCount(), 2u);
    }
    EXPECT_EQ(doc.Views().ViewCount(), 1u); // a closed view leaves the list
}

// Every kind shows its document's published picture, with its position; a
// document without one keeps the frame handed to the view.
TEST_F(BNLightViewTest, EveryKindShowsThePublishedPictureWithItsPosition)
{
    ViewDoc avi(kDocAvi);
    CBNLightView other(&avi, &frame);
    other.show();
    const auto handed = std::make_shared<const Bitmap>(8, 8, 24);
    other.SetDisplayImage(handed);
    other.RefreshImage();
    EXPECT_EQ(other.Frame().owner, handed);
    EXPECT_EQ(other.PresentedPicture(), nullptr);

    avi.LoadFrame({0, 12});
    avi.Show(64, 64);
    other.RefreshImage();
    EXPECT_EQ(other.Frame().owner, Drawn(avi));
    ASSERT_NE(other.PresentedPicture(), nullptr);
    EXPECT_EQ(other.PresentedPicture()->position, BlockFrame(0, 12));
    // The view is one of the document's receivers while it lives, and the
    // first one paces the player.
    EXPECT_EQ(avi.FrameReceiverCount(), 1u);
    EXPECT_EQ(avi.LoadFrame({0, 13}).pacer, other.FrameChanged());
}

TEST_F(BNLightViewTest, AFrameOfNoSizeShowsNoPicture)
{
    doc.Show(64, 64);
    view.RefreshImage();
    view.SetDisplayImage(std::make_shared<Bitmap>());
    EXPECT_EQ(view.Frame().owner, nullptr);
    EXPECT_FALSE(view.Control().hasBitmap);
}

TEST_F(BNLightViewTest, AFailingRefreshIsSwallowedKeepsThePictureAndIsStillReported)
{
    FailingView failing(&doc, &frame);
    failing.show();
    doc.Show(64, 64);
    const std::shared_ptr<const Bitmap> picture = Drawn(doc);
    failing.RefreshImage();
    QSignalSpy presented(&failing, &ui::ViewBase::Presented);
    failing.failFetch = true;
    doc.Show(32, 32);
    EXPECT_NO_THROW(EXPECT_TRUE(failing.OnMessage(CBNLightView::kFrameChangedMessage, 0, 0)));
    EXPECT_EQ(failing.Frame().owner, picture);
    EXPECT_EQ(presented.count(), 1);
    EXPECT_FALSE(failing.OnMessage(0x8065, 0, 0));
}

TEST_F(BNLightViewTest, ARectangleZoomLeavesTheZoomToolWithTheReticleAndShowsThePercentage)
{
    view.show();
    doc.Show(1024, 1024);
    view.RefreshImage();
    view.toolMode = CPosInView::ToolRectZoom;
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 150), view.viewport()->mapToGlobal(QPointF(150, 150)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    EXPECT_EQ(view.toolMode, CPosInView::ToolZoom);
    EXPECT_TRUE(view.Reticle().reticleShown);
    int n = 0;
    int d = 0;
    view.GetZoom(n, d);
    EXPECT_EQ(frame.shownPercent, n * 100 / d);
    EXPECT_GT(frame.shownPercent, 100);
}

TEST_F(BNLightViewTest, AZoomToolClickKeepsThePointUnderThePointer)
{
    view.show();
    doc.Show(1024, 1024);
    view.RefreshImage();
    view.toolMode = CPosInView::ToolZoom;
    view.repeatInterval = 0;
    const win::POINT before = view.Control().ClientToImage({120, 80}, true);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 80));
    EXPECT_EQ(frame.shownPercent, 200);
    EXPECT_EQ(view.Control().ClientToImage({120, 80}, true), before);
}

TEST_F(BNLightViewTest, ExposureCommandsReachOneOrEveryDocument)
{
    ViewDoc second;
    frame.docs = {&doc, &second};
    view.OnExposureCommand(kCmdOverExposure);
    view.OnExposureCommand(kCmdExposureColor);
    EXPECT_EQ(doc.exposure, (std::vector<int>{1, 2}));
    EXPECT_EQ(doc.applied, 2);
    view.OnExposureCommand(kCmdExposureColorAll);
    EXPECT_EQ(second.exposure, (std::vector<int>{2}));
    EXPECT_EQ(second.applied, 1);
    EXPECT_EQ(doc.exposure.back(), 2);
    view.OnExposureCommand(12345);
    EXPECT_EQ(doc.exposure.back(), 0);
    EXPECT_EQ(doc.applied, 3);
}

TEST_F(BNLightViewTest, FrameCommandsGoToTheFrame)
{
    view.ToggleFullScreen();
    view.ZoomActualSize();
    EXPECT_EQ(frame.fullScreen, 1);
    EXPECT_EQ(frame.actualSize, 1);
    CBNLightView lone(&doc, nullptr);
    lone.ToggleFullScreen();
    CBNLightView::DeleteObjectPassed(std::make_unique<int>(5));
}

// A view that counts its paintings.
class PaintCountingView : public CBNLightView {
public:
    using CBNLightView::CBNLightView;
    int paints = 0;
    int fetches = 0;

protected:
    void DrawImageOverlay(QPainter&) override { ++paints; }
    ui::ViewFrame FetchFrame() override
    {
        ++fetches;
        return CBNLightView::FetchFrame();
    }
};

TEST_F(BNLightViewTest, FramesLoadedByThePlayerShowOnceAndAreReportedPresented)
{
    ViewDoc played(kDocAvi);
    PaintCountingView shown(&played, &frame);
    shown.resize(200, 100);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    played.Show(32, 16);
    QCoreApplication::processEvents();
    const int fetchesBefore = shown.fetches;
    const int paintsBefore = shown.paints;
    QSignalSpy presented(&shown, &ui::ViewBase::Presented);
    uint64_t last = 0;
    std::thread player([&] {
        for (int i = 0; i < 5; ++i)
            last = played.LoadFrame({0, i}).number;
    });
    player.join();
    EXPECT_EQ(shown.fetches, fetchesBefore); // nothing runs on the player's thread
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.fetches, fetchesBefore + 1);
    EXPECT_EQ(shown.paints, paintsBefore + 1);
    ASSERT_EQ(presented.count(), 1);
    // The first view paces the player: its notices are the loads' numbers.
    EXPECT_EQ(presented.at(0).at(0).toULongLong(), last);
    EXPECT_TRUE(shown.FrameChanged()->WaitPresented(last, 0));
    EXPECT_EQ(shown.PresentedPicture()->position, BlockFrame(0, 4));
    // Drawn in the format made where the frame loaded, wrapped, not copied,
    // with the picture's own pixels.
    const std::shared_ptr<const Bitmap> drawn = Drawn(played);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(shown.Frame().owner, drawn);
    EXPECT_EQ(shown.Frame().image.constBits(), drawn->bits());
    EXPECT_EQ(shown.Frame().image.format(), QImage::Format_RGB32);
    EXPECT_EQ(shown.Frame().image, BitmapImage(*played.GetShownPicture()->image).convertToFormat(QImage::Format_RGB32));
}

// A document no view shows converts nothing; a view that comes to its
// frames later draws the picture in its own format all the same, converted
// once when it came, and the frames loaded while it is there.
// A view that comes after the frames draws the picture shown then as it is
// (no copy of it is made) and every later one in its 32-bit format, while
// it is shown: made and not yet shown, or hidden, it has none converted.
TEST(BNLightViewPaintFormat, AViewThatComesAfterTheFramesDrawsTheNextInThirtyTwoBits)
{
    ViewDoc doc(kDocAvi);
    doc.LoadFrame({0, 1});
    doc.Show(48, 32);
    ASSERT_EQ(Drawn(doc), nullptr);
    {
        CBNLightView view(&doc, nullptr);
        // Made and never shown (the view of a document a layout shows in a
        // pane): no picture is converted for it.
        doc.LoadFrame({0, 1});
        EXPECT_EQ(Drawn(doc), nullptr);
        view.show();
        view.RefreshImage();
        EXPECT_EQ(Drawn(doc), nullptr);
        const std::shared_ptr<const Bitmap> shown = doc.GetShownPicture()->image;
        ASSERT_TRUE(shown);
        EXPECT_EQ(view.Frame().owner, shown);
        EXPECT_EQ(view.Frame().image, BitmapImage(*shown));
        EXPECT_EQ(view.PresentedPicture()->position, BlockFrame(0, 1));

        std::thread player([&] { doc.LoadFrame({0, 2}); });
        player.join();
        view.RefreshImage();
        const std::shared_ptr<const Bitmap> drawn = Drawn(doc);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(view.Frame().owner, drawn);
        EXPECT_EQ(view.Frame().image.format(), QImage::Format_RGB32);
        EXPECT_EQ(view.Frame().image.convertToFormat(QImage::Format_RGB888),
                  BitmapImage(*doc.GetShownPicture()->Image()).convertToFormat(QImage::Format_RGB888));
        EXPECT_EQ(view.PresentedPicture()->position, BlockFrame(0, 2));
        // Hidden, it has nothing converted; shown again, the next frame
        // comes in its format.
        view.hide();
        doc.Show(48, 32);
        EXPECT_EQ(Drawn(doc), nullptr);
        view.show();
        doc.Show(40, 30);
        EXPECT_TRUE(Drawn(doc));
    }
    // With the view gone, nothing is converted any more.
    doc.Show(48, 32);
    EXPECT_EQ(Drawn(doc), nullptr);
}

TEST(BNLightViewOnTheRoute, ExposureCommandsReachTheViewOfTheActiveFrame)
{
    ViewDoc first;
    ViewDoc second;
    RecordingFrame viewFrame;
    ui::CommandTable table;
    table.AddRows({{kCmdOverExposure}, {kCmdExposureColor}});
    ui::AppBase app;
    std::vector<CBNLightView*> made;
    ui::DocTemplate::Parts parts;
    parts.makeDocument = [] { return std::make_unique<ui::Document>(); };
    parts.makeView = [&](ui::Document&, QWidget* parent) {
        made.push_back(new CBNLightView(made.empty() ? &first : &second, &viewFrame, {}, parent));
        return made.back();
    };
    app.AddDocTemplate(std::move(parts));
    ui::MainFrameBase main(app, table, ui::MenuItems{});
    main.resize(800, 600);
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    EXPECT_FALSE(main.Router().Execute(kCmdOverExposure)); // no frame, no view
    for (const char* path : {"/rec/a.avi", "/rec/b.avi"})
        ASSERT_NE(app.GetDocTemplate(0)->OpenDocumentFile(path, true, main), nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(made.size(), 2u);
    for (CBNLightView* view : made) {
        ASSERT_NE(view->ParentFrame(), nullptr);
        EXPECT_EQ(view->ParentFrame()->ActiveView(), view);
    }

    // The frame opened last is active: its view takes the command.
    EXPECT_TRUE(main.Router().Execute(kCmdOverExposure));
    EXPECT_EQ(second.exposure, std::vector<int>{1});
    EXPECT_TRUE(first.exposure.empty());
    main.MdiArea()->setActiveSubWindow(made.front()->ParentFrame());
    EXPECT_TRUE(main.Router().Execute(kCmdExposureColor));
    EXPECT_EQ(first.exposure, std::vector<int>{2});
    EXPECT_EQ(second.exposure, std::vector<int>{1});

    // With their frames closed the views are off the route and out of the lists.
    main.MdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(main.Router().Execute(kCmdExposureColor));
    EXPECT_EQ(first.exposure, std::vector<int>{2});
    EXPECT_EQ(first.Views().ViewCount(), 0u);
    EXPECT_EQ(second.Views().ViewCount(), 0u);
}

} // namespace
