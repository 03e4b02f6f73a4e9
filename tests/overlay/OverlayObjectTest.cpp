#include "FakeOverlayHost.h"

#include "overlay/OverlayImageSuperimpose.h"
#include "overlay/OverlayObject.h"
#include "overlay/OverlayPicture.h"
#include "overlay/OverlayRect.h"
#include "support/ManyScanJpeg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QImage>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A pane-bound box at (100, 100) of 60 by 40; in pane 1 its view shape
// starts at (1100, 100).
class OverlayObjectTest : public testing::Test {
protected:
    OverlayObjectTest() { box.shape = OverlayShape({100, 100}, 60, 40, 0); }

    FakeOverlayHost host;
    COverlayObject box{"box"};
};

TEST_F(OverlayObjectTest, HitCodesInThePaneView)
{
    EXPECT_EQ(box.HitTest(1, {1100, 100}), 0);
    EXPECT_EQ(box.HitTest(1, {1160, 140}), 8);
    EXPECT_EQ(box.HitTest(1, {1115, 110}), 9);
    EXPECT_EQ(box.HitTest(1, {1300, 300}), -1);
    // The same point in pane 0's coordinates misses.
    EXPECT_EQ(box.HitTest(0, {1115, 110}), -1);
    // The rotation handle 40 pixels above the top is offered once selected.
    EXPECT_EQ(box.HitTest(1, {1130, 60}), -1);
    box.selected = 1;
    EXPECT_EQ(box.HitTest(1, {1130, 60}), 10);
}

TEST_F(OverlayObjectTest, NothingIsHitOutsideTheShownPanesOrWithoutALayout)
{
    host.shownPanes = 1;
    EXPECT_EQ(box.HitTest(1, {1115, 110}), -1);
    EXPECT_EQ(box.GetShapeInPane(1), OverlayShape());
    EXPECT_EQ(box.HitTest(0, {115, 110}), 9);
    host.hasLayout = false;
    EXPECT_EQ(box.HitTest(0, {115, 110}), -1);
    EXPECT_FALSE(box.IsHit(0, {115, 110}));
}

TEST_F(OverlayObjectTest, IsHitNeedsAVisibleIdleObjectInPanesZeroToThree)
{
    EXPECT_TRUE(box.IsHit(0, {115, 110}));
    box.visible = 0;
    EXPECT_FALSE(box.IsHit(0, {115, 110}));
    box.visible = 1;
    box.dragging = 1;
    EXPECT_FALSE(box.IsHit(0, {115, 110}));
    box.dragging = 0;
    EXPECT_FALSE(box.IsHit(-1, {115, 110}));
}

TEST_F(OverlayObjectTest, FlatShapeIsHitOnlyByItsHandles)
{
    box.shape = OverlayShape({50, 50}, 0, 100, 0);
    EXPECT_EQ(box.HitTest(0, {50, 75}), -1);
    EXPECT_EQ(box.HitTest(0, {50, 100}), 3);
}

TEST_F(OverlayObjectTest, EveryDragStepStartsFromTheDragOrigin)
{
    const OverlayShape origin = box.shape;
    box.BeginDrag(0, {120, 120}, OverlayHit::HitBody);
    EXPECT_EQ(box.dragging, 1);
    EXPECT_EQ(box.selected, 1);
    box.DragTo({150, 130});
    EXPECT_EQ(box.shape.GetPosition(), (win::POINT{130, 110}));
    box.DragTo({125, 125});
    EXPECT_EQ(box.shape.GetPosition(), (win::POINT{105, 105}));
    box.DragTo({120, 120});
    EXPECT_EQ(box.shape, origin);
    box.EndDrag();
    EXPECT_EQ(box.dragging, 0);
    EXPECT_EQ(box.selected, 1);
}

TEST_F(OverlayObjectTest, ResizeDragsComeBackExactly)
{
    const OverlayShape origin = box.shape;
    box.BeginDrag(0, {160, 140}, OverlayHit::HitBottomRight);
    for (int step = 1; step <= 20; ++step)
        box.DragTo({160 + step * 3, 140 - step});
    EXPECT_DOUBLE_EQ(box.shape.GetWidth(), 120);
    EXPECT_DOUBLE_EQ(box.shape.GetHeight(), 20);
    box.DragTo({160, 140});
    EXPECT_EQ(box.shape, origin);
}

TEST_F(OverlayObjectTest, FixedAndUnresizableObjects)
{
    const OverlayShape origin = box.shape;
    box.movable = 0;
    box.BeginDrag(0, {120, 120}, OverlayHit::HitBody);
    box.DragTo({150, 150});
    EXPECT_EQ(box.shape, origin);

    box.movable = 1;
    box.resizable = 0;
    box.BeginDrag(0, {160, 140}, OverlayHit::HitBottomRight);
    box.DragTo({200, 200});
    EXPECT_EQ(box.shape, origin);
    box.BeginDrag(0, {120, 120}, OverlayHit::HitBody);
    box.DragTo({130, 120});
    EXPECT_EQ(box.shape.GetPosition(), (win::POINT{110, 100}));
    EXPECT_DOUBLE_EQ(box.shape.GetWidth(), 60);
}

TEST_F(OverlayObjectTest, RotationDragTurnsTheTopTowardsTheMouse)
{
    box.shape = OverlayShape({0, 0}, 100, 50, 0);
    box.selected = 1;
    box.BeginDrag(0, {50, -40}, OverlayHit::HitRotate);
    box.DragTo({150, 25});
    EXPECT_DOUBLE_EQ(box.shape.GetAngle(), -90);
    EXPECT_EQ(box.shape.GetTopLeft(), (win::POINT{75, -25}));

    box.shape = OverlayShape({0, 0}, 100, 50, 0);
    box.rotatable = 0;
    box.BeginDrag(0, {50, -40}, OverlayHit::HitRotate);
    box.DragTo({150, 25});
    EXPECT_DOUBLE_EQ(box.shape.GetAngle(), 0);
}

TEST_F(OverlayObjectTest, ImageBoundDragsMoveInImagePixels)
{
    box.imageBound = 1;
    host.scale = {2, 1, 1, 4};
    // Pane 0 shows the image at twice its size: 10 view pixels are 5 image pixels.
    box.BeginDrag(0, {240, 240}, OverlayHit::HitBody);
    box.DragTo({250, 246});
    EXPECT_EQ(box.shape.GetPosition(), (win::POINT{105, 103}));
    box.BeginDrag(3, {3400, 400}, OverlayHit::HitBody);
    box.DragTo({3440, 400});
    EXPECT_EQ(box.shape.GetPosition(), (win::POINT{115, 103}));
    // While one pane is maximised it is mapped through pane 0.
    host.shownPanes = 1;
    box.BeginDrag(3, {3400, 400}, OverlayHit::HitBody);
    box.DragTo({3440, 400});
    EXPECT_EQ(box.shape.GetPosition(), (win::POINT{135, 103}));
}

TEST_F(OverlayObjectTest, ArrowKeysOffsetByWholePixels)
{
    box.Offset(-1, 0);
    box.Offset(0, 1);
    EXPECT_EQ(box.shape.GetPosition(), (win::POINT{99, 101}));
    EXPECT_EQ(box.shape.GetTopRight(), (win::POINT{159, 101}));
}

TEST(ImageSuperimposeArea, StartsInertAndOffersItsRotationHandleWhileFramed)
{
    FakeOverlayHost host;
    COverlayImageSuperimpose area("ImageSuperimposeSourceArea");
    EXPECT_EQ(area.interactive, 0);
    EXPECT_EQ(area.visible, 0);
    EXPECT_EQ(area.deletable, 0);
    EXPECT_EQ(area.hasContextMenu, 0);
    EXPECT_EQ(area.imageBound, 1);
    EXPECT_EQ(area.backColor, 0xFFFFFFu);
    area.shape = OverlayShape({50, 50}, 30, 20, 0);
    // Mapped at twice the size: the top edge's middle is at (130, 100).
    EXPECT_EQ(area.HitTest(0, {130, 60}), -1);
    area.showFrame = 1;
    EXPECT_EQ(area.HitTest(0, {130, 60}), 10);
}

class OverlayPictureTest : public testing::Test {
protected:
    std::string Write(const std::string& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        const std::string path = (dir / name).string();
        EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
        return path;
    }

    testing_support::TempDir dir;
    COverlayRect box{"MANUAL_ANNOTATION"};
};

TEST_F(OverlayPictureTest, LoadsOnceAndKeepsThePathOfAFailedLoad)
{
    const std::string path = Write("a.png", 7, 3);
    box.SetImageFile(path);
    ASSERT_NE(box.image, nullptr);
    EXPECT_EQ(box.imageSize, (win::SIZE{7, 3}));
    EXPECT_EQ(box.imagePath, path);

    // The same path is not read again, even after the file has changed.
    Write("a.png", 20, 20);
    box.SetImageFile(path);
    EXPECT_EQ(box.imageSize, (win::SIZE{7, 3}));

    const std::string broken = dir.write("broken.png", "not a picture").string();
    box.SetImageFile(broken);
    EXPECT_EQ(box.image, nullptr);
    EXPECT_EQ(box.imageSize, (win::SIZE{0, 0}));
    EXPECT_EQ(box.imagePath, broken);
    // A failed load is not retried for the same path either.
    Write("broken.png", 5, 5);
    box.SetImageFile(broken);
    EXPECT_EQ(box.image, nullptr);
}

TEST_F(OverlayPictureTest, MissingFilesAndFoldersChangeNothing)
{
    const std::string path = Write("a.png", 7, 3);
    box.SetImageFile(path);
    box.SetImageFile((dir / "missing.png").string());
    box.SetImageFile(dir.path().string());
    EXPECT_EQ(box.imagePath, path);
    EXPECT_NE(box.image, nullptr);
    box.ReleaseImage();
    EXPECT_EQ(box.image, nullptr);
    EXPECT_EQ(box.imagePath, "");
}

TEST_F(OverlayPictureTest, DevicesAndHugePicturesAreRefused)
{
    if (std::filesystem::exists("/dev/zero")) {
        box.SetImageFile("/dev/zero");
        EXPECT_EQ(box.image, nullptr);
        EXPECT_EQ(box.imagePath, "/dev/zero");
    }
    // A FIFO without a writer fails at once instead of blocking the reader.
    const auto fifo = dir.path() / "fifo.bmp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(LoadOverlayPicture(fifo.string()), nullptr);
    // A bitmap header that claims 60000 by 60000 pixels and holds none.
    std::string bmp(54, '\0');
    const auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&bmp[at], &v, 4); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, 60000);
    put32(22, 60000);
    bmp[26] = 1;
    bmp[28] = 24;
    const std::string huge = dir.write("huge.bmp", bmp).string();
    EXPECT_EQ(LoadOverlayPicture(huge), nullptr);
    box.SetImageFile(huge);
    EXPECT_EQ(box.image, nullptr);
    // A JPEG of thousands of scans never reaches Qt's reader.
    EXPECT_EQ(LoadOverlayPicture(dir.write("many.jpg", testing_support::ManyScanJpeg()).string()), nullptr);
    EXPECT_NE(LoadOverlayPicture(dir.write("few.jpg", testing_support::ManyScanJpeg(3)).string()), nullptr);
}

} // namespace
