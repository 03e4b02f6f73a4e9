// A layout pane that shows its movie at half its size or less has the
// frames decoded that much smaller and stretched from there, while the
// layout's coordinates and every other reader of the pane's document keep
// the frame's full size; a pane that grows gets full frames again.

#include "filedocs/AviDoc.h"
#include "filedocs/LayoutStretch.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ThumbnailRender.h"
#include "outside/AviFilter.h"
#include "outside/OutsideClasses.h"

#include "SampleRecordings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kWidth = 320;
constexpr int32_t kHeight = 240;
constexpr int32_t kFrames = 4;

struct MoviePane {
    MoviePane()
    {
        sample::AviOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.frames = kFrames;
        options.motionJpeg = true;
        EXPECT_TRUE(sample::WriteAvi(path, options));
        EXPECT_TRUE(doc->OnOpenDocument(path));
        EXPECT_TRUE(plain->OnOpenDocument(path));
        layout.Panes()->SetPaneDoc(0, doc.get());
        layout.Panes()->SetLayoutCount(1);
    }
    void Show(win::RECT view, int32_t frame)
    {
        layout.SetViewRect(view);
        layout.UpdateLayoutBar();
        layout.SetSynchronising(false);
        layout.SetCurFrame(BlockFrame(0, frame));
    }
    std::shared_ptr<const Bitmap> Shown() const { return doc->GetShownPicture()->Image(); }
    Bitmap Full(int32_t frame) const
    {
        const std::shared_ptr<const Bitmap> read = plain->ReadFrame(BlockFrame(0, frame), false);
        return read ? *read : Bitmap();
    }

    // Before the documents: each makes its filter as it is made.
    const bool registered = (outside::RegisterOutsideClasses(), true);
    testing_support::TempDir dir;
    const std::string path = (dir / "pane.avi").string();
    std::unique_ptr<CAviDoc> doc = std::make_unique<CAviDoc>();
    std::unique_ptr<CAviDoc> plain = std::make_unique<CAviDoc>();
    std::unique_ptr<CThumbnailDoc> owned = std::make_unique<CThumbnailDoc>();
    CThumbnailDoc& layout = *owned;
};

TEST(ReducedPaneTest, ASmallPaneStretchesTheScaledDecodeAndReadersGetTheFullFrame)
{
    MoviePane m;
    m.Show({0, 0, 150, 120}, 1);
    const LiveBackParam geometry = m.layout.GetImageLayout();
    const int32_t denominator = PaneDecodeScale(geometry, 0);
    ASSERT_GT(denominator, 1);
    for (const int32_t frame : {1, 2, 0}) {
        m.layout.SetCurFrame(BlockFrame(0, frame));
        outside::AviFilter scaled;
        ASSERT_EQ(scaled.Open(m.path), AVIERR_OK);
        scaled.SetDecodeScale(denominator);
        const std::shared_ptr<const Bitmap> reduced = scaled.ReadFrameBitmap(frame);
        ASSERT_TRUE(reduced);
        const std::shared_ptr<const Bitmap> shown = m.Shown();
        ASSERT_TRUE(shown);
        EXPECT_EQ(*shown, *reduced) << frame;

        // The layout's coordinates stay in the frame's pixels.
        const LiveBackParam now = m.layout.GetImageLayout();
        const LiveDrawCamParam* item = now.GetItem(0);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->srcRect.Width(), kWidth);
        EXPECT_EQ(item->srcRect.Height(), kHeight);
        int32_t width = 0;
        int32_t height = 0;
        ASSERT_TRUE(m.doc->GetImageSize(width, height));
        EXPECT_EQ(width, kWidth);
        EXPECT_EQ(height, kHeight);

        // Every reader of the document: the full decode.
        const std::shared_ptr<const Bitmap> bitmap = m.doc->GetBitmap();
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(*bitmap, m.Full(frame)) << frame;

        // The pane's cell: the whole reduced frame stretched over the
        // image area.
        const ShownPicturePtr picture = m.layout.GetShownPicture();
        ASSERT_TRUE(picture->image);
        Bitmap expected = *picture->image;
        const win::RECT cell = geometry.GetCellRect(0);
        const StretchPlan plan(item->destRect, PixelRect{0, 0, reduced->width() - 1, reduced->height() - 1},
                               reduced->width(), reduced->height(), true);
        const win::SIZE size = geometry.GetCellSize();
        plan.Draw(*reduced, expected, {cell.left, cell.top}, {cell.left, cell.top, cell.left + size.cx, cell.top + size.cy},
                  0, expected.height());
        EXPECT_EQ(*picture->image, expected) << frame;
    }
}

TEST(ReducedPaneTest, APaneThatGrowsGetsFullFramesAgain)
{
    MoviePane m;
    struct Step {
        win::RECT view;
        bool reduced;
    };
    const Step steps[] = {
        {{0, 0, 150, 120}, true},
        {{0, 0, 1400, 1000}, false}, // larger than the frame
        {{0, 0, 150, 120}, true},
        {{0, 0, 600, 460}, false},   // between half and full size
    };
    int32_t frame = 0;
    for (const Step& step : steps) {
        m.Show(step.view, frame);
        EXPECT_EQ(PaneDecodeScale(m.layout.GetImageLayout(), 0) > 1, step.reduced) << step.view.right;
        const std::shared_ptr<const Bitmap> shown = m.Shown();
        ASSERT_TRUE(shown);
        if (step.reduced) {
            EXPECT_LT(shown->width(), kWidth) << step.view.right;
        } else {
            EXPECT_EQ(*shown, m.Full(frame)) << step.view.right;
        }
        EXPECT_EQ(*m.doc->GetBitmap(), m.Full(frame)) << step.view.right;
        frame = (frame + 1) % kFrames;
    }
}

} // namespace
