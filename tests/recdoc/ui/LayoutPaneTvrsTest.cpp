// A recording of several blocks in the thumbnail layout beside a movie: the
// layout's blocks are made from the recording's blocks by time, and at a
// position in layout block j the recording shows its own block j (the frame
// of that time, as written) or, outside that block, the placeholder. A
// recording's superimposed picture and custom item layout show in its pane
// as on its own frame.

#include "TvrsFixtures.h"
#include "filedocs/layout/LayoutFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/ShownPixel.h"
#include "recdoc/TvrsDoc.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

struct PositionCase {
    std::string name;
    BlockFrame layoutPosition; // at 1000 frames a second
    bool inRange;
    BlockFrame recordingPosition; // in range only
    int64_t running;              // the frame's number over all blocks
};

std::ostream& operator<<(std::ostream& out, const PositionCase& c) { return out << c.name; }

class TvrsLayoutPane : public testing::TestWithParam<PositionCase> {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
};

// Blocks -50..49, -30..29 and -20..19 at 1000 frames a second beside a
// movie of 120 frames at 30.
TEST_P(TvrsLayoutPane, ShowsTheFrameOfItsBlockOrThePlaceholder)
{
    const PositionCase& c = GetParam();
    tvrsfix::Options o;
    o.blockFrames = {100, 60, 40};
    const std::string path = (dir_ / "rec.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(path, o).empty());
    CTvrsDoc recording;
    ASSERT_TRUE(recording.OpenFiles(path));
    auto movie = std::make_unique<layout_test::PaneDoc>(30, 0, 119);
    CThumbnailDoc layout;
    layout.Panes()->SetPaneDoc(0, movie.get());
    layout.Panes()->SetPaneDoc(1, &recording);
    layout.Panes()->SetLayoutCount(2);
    layout.UpdateLayoutBar();
    layout.SetSynchronising(false);

    EXPECT_EQ(layout.GetRecordRate(), 1000);
    const SBILIST blocks = layout.GetBlockList();
    ASSERT_EQ(blocks.GetBlockCount(), 3);
    EXPECT_EQ(blocks.GetBlock(0).first, -50);
    EXPECT_EQ(blocks.GetBlock(1).first, -30);
    EXPECT_EQ(blocks.GetBlock(2).last, 19);

    BlockFrame position = c.layoutPosition;
    layout.SetCurFrame(position);
    EXPECT_EQ(position, c.layoutPosition) << "inside the layout's block";
    EXPECT_EQ(layout.PaneShowsPlaceholder(1), !c.inRange);
    if (c.inRange) {
        EXPECT_EQ(recording.GetCurFrame(), c.recordingPosition);
        const std::shared_ptr<const Bitmap> shown = recording.GetBitmap();
        ASSERT_TRUE(shown && !shown->isNull());
        const auto [cx, cy] = tvrsfix::BlobCentre(o, c.running);
        EXPECT_EQ(shown->row(cy)[cx * shown->bitCount() / 8], 240) << "the blob of the frame";
    }
    layout.Panes()->SetPaneDoc(0, nullptr);
    layout.Panes()->SetPaneDoc(1, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Positions, TvrsLayoutPane,
                         testing::Values(PositionCase{"FirstBlockAfterItsTrigger", {0, 30}, true, {0, 30}, 80},
                                         PositionCase{"FirstBlockBeforeItsTrigger", {0, -50}, true, {0, -50}, 0},
                                         PositionCase{"PastTheFirstBlock", {0, 60}, false, {}, 0},
                                         PositionCase{"SecondBlocksFirstFrame", {1, -30}, true, {1, -30}, 100},
                                         PositionCase{"LastBlocksLastFrame", {2, 19}, true, {2, 19}, 199}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

// T=0 moved to the recorded frame 10 of the first block: the layout counts
// from it, and its frame 0 shows that picture.
TEST_F(TvrsLayoutPane, CountsFromTheRecordingsNewT0)
{
    tvrsfix::Options o;
    o.blockFrames = {100, 60, 40};
    const std::string path = (dir_ / "rec.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(path, o).empty());
    CTvrsDoc recording;
    ASSERT_TRUE(recording.OpenFiles(path));
    recording.SetT0Frame(0, 10, true, 0);
    ASSERT_EQ(recording.GetTrigFrameValue(0), 10);
    auto movie = std::make_unique<layout_test::PaneDoc>(30, 0, 119);
    CThumbnailDoc layout;
    layout.Panes()->SetPaneDoc(0, movie.get());
    layout.Panes()->SetPaneDoc(1, &recording);
    layout.Panes()->SetLayoutCount(2);
    layout.UpdateLayoutBar();
    layout.SetSynchronising(false);

    const SBILIST blocks = layout.GetBlockList();
    ASSERT_EQ(blocks.GetBlockCount(), 3);
    EXPECT_EQ(blocks.GetBlock(0).first, -60) << "the recording's first block, recorded from -50";
    BlockFrame position(0, 0);
    layout.SetCurFrame(position);
    EXPECT_EQ(recording.GetCurFrame(), BlockFrame(0, 0));
    const std::shared_ptr<const Bitmap> shown = recording.GetBitmap();
    ASSERT_TRUE(shown && !shown->isNull());
    const auto [cx, cy] = tvrsfix::BlobCentre(o, 60);
    EXPECT_EQ(shown->row(cy)[cx * shown->bitCount() / 8], 240) << "the recorded frame 10";
    layout.Panes()->SetPaneDoc(0, nullptr);
    layout.Panes()->SetPaneDoc(1, nullptr);
}

// One recording alone in the layout, drawn with the given superimposed
// information: the layout's picture, where the pane's image lies in it and
// the recording's frame size.
struct LayoutShot {
    std::shared_ptr<const Bitmap> picture;
    PixelRect image;
    int32_t width = 0, height = 0;
};

LayoutShot ShootLayout(const std::string& path, const TvrsSuperimposeSettings& spi)
{
    LayoutShot shot;
    CTvrsDoc recording;
    if (!recording.OpenFiles(path))
        return shot;
    recording.SetSuperimposeSettings(spi);
    CThumbnailDoc layout;
    layout.Panes()->SetPaneDoc(0, &recording);
    layout.Panes()->SetLayoutCount(1);
    layout.UpdateLayoutBar();
    layout.SetSynchronising(false);
    BlockFrame position(0, 2);
    layout.SetCurFrame(position);
    if (const auto picture = layout.GetBitmap())
        shot.picture = std::make_shared<Bitmap>(*picture);
    shot.image = layout.GetImageLayout().GetImageRect(0);
    recording.GetImageSize(shot.width, shot.height);
    layout.Panes()->SetPaneDoc(0, nullptr);
    return shot;
}

// Pixels that differ between two layout pictures inside the layout's part of
// the frame rectangle [x0, x1) x [y0, y1) (frame pixels), and outside the
// pane's image.
struct Changes {
    int inside = 0;
    int outsideImage = 0;
};

Changes Compare(const LayoutShot& a, const LayoutShot& b, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    Changes c;
    const PixelRect& r = a.image;
    const auto lx = [&](int32_t x) { return r.left + static_cast<int32_t>(int64_t{x} * r.Width() / a.width); };
    const auto ly = [&](int32_t y) { return r.top + static_cast<int32_t>(int64_t{y} * r.Height() / a.height); };
    for (int32_t y = 0; y < a.picture->height(); ++y)
        for (int32_t x = 0; x < a.picture->width(); ++x) {
            if (ShownPixel(*a.picture, x, y) == ShownPixel(*b.picture, x, y))
                continue;
            if (x < r.left || x > r.right || y < r.top || y > r.bottom)
                ++c.outsideImage;
            else if (x >= lx(x0) && x < lx(x1) && y >= ly(y0) && y < ly(y1))
                ++c.inside;
        }
    return c;
}

TEST_F(TvrsLayoutPane, ShowsTheRecordingsSuperimposedPictureAndItemLayout)
{
    tvrsfix::Options o;
    o.width = 320;
    o.height = 240;
    const std::string path = (dir_ / "rec.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(path, o).empty());

    TvrsSuperimposeSettings styled;
    styled.siType = 3;
    const int on = 1;
    styled.custom.SetItem(CSpiParam::kFrame, &on);
    styled.custom.SetItem(CSpiParam::kId, &on);
    styled.style.useCustomFont = true;
    styled.style.customFont = SiFont{.height = 16};
    styled.style.alignLeft = true;
    styled.spiImgSet = 1;
    styled.spiImgPosition = 4;
    styled.spiImgMargin = 4;
    auto grey = std::make_shared<Bitmap>(40, 20, 24);
    std::fill(grey->bits(), grey->bits() + grey->byteSize(), uint8_t{200});
    styled.spiColorImage = grey;
    styled.spiGreyImage = grey;

    // The custom type without items or picture: the frame as drawn with
    // nothing on it.
    TvrsSuperimposeSettings bare = styled;
    const int off = 0;
    for (int i = 0; i < CSpiParam::kItemCount; ++i)
        bare.custom.SetItem(i, &off);
    bare.spiImgSet = 0;
    const LayoutShot plain = ShootLayout(path, bare);
    styled.siLayout = "T: Frame ID";
    const LayoutShot onTop = ShootLayout(path, styled);
    styled.siLayout = "T: Frame, B: ID";
    const LayoutShot idBelow = ShootLayout(path, styled);
    ASSERT_TRUE(plain.picture && onTop.picture && idBelow.picture);
    ASSERT_EQ(plain.image.left, idBelow.image.left);
    const int32_t w = plain.width, h = plain.height;
    ASSERT_GT(w, 0);

    // The picture in the frame's bottom-right corner, scaled with the frame.
    const PixelRect& r = plain.image;
    const int32_t px = r.left + (w - 4 - 20) * r.Width() / w, py = r.top + (h - 4 - 10) * r.Height() / h;
    EXPECT_EQ(ShownPixel(*idBelow.picture, px, py), (Bgr{200, 200, 200}));
    EXPECT_EQ(ShownPixel(*onTop.picture, px, py), (Bgr{200, 200, 200}));
    EXPECT_NE(ShownPixel(*plain.picture, px, py), (Bgr{200, 200, 200}));

    const Changes top = Compare(plain, onTop, 0, 0, w, h / 5);
    const Changes bottomLeftOnTop = Compare(plain, onTop, 0, h - h / 5, w / 2, h);
    const Changes bottomLeftBelow = Compare(plain, idBelow, 0, h - h / 5, w / 2, h);
    const Changes middle = Compare(plain, idBelow, 0, 2 * h / 5, w, 3 * h / 5);
    EXPECT_GT(top.inside, 20) << "the items at the top";
    EXPECT_EQ(bottomLeftOnTop.inside, 0) << "nothing at the bottom left";
    EXPECT_GT(bottomLeftBelow.inside, 10) << "the ID moved down";
    EXPECT_EQ(middle.inside, 0) << "the middle of the frame stays";
    EXPECT_EQ(top.outsideImage + bottomLeftBelow.outsideImage, 0) << "nothing outside the pane's image";
}

} // namespace
