// The frame a painting view is shown is the frame as decoded, pixel for
// pixel, whatever the movie's depth or codec: in the views' format for the
// paint, in 24 bits for every reader of the picture or of the frame as read,
// before and after a turn makes the display pipeline change the picture.

#include "filedocs/AviDoc.h"
#include "filedocs/DisplayImage.h"
#include "outside/AviFilterDispatch.h"

#include "FileDocFixtures.h"
#include "formats/DepthMovies.h"

#include <gtest/gtest.h>

namespace {

using avitest::Source;
using filedocs_test::Opened;

constexpr int32_t kWidth = 37; // odd: 24-bit rows are padded
constexpr int32_t kHeight = 21;
constexpr int kFrames = 12;

// The 24-bit picture and the views' one hold the same pixels.
void ExpectSamePixels(const Bitmap& paint, const Bitmap& expected, int32_t n)
{
    ASSERT_EQ(paint.bitCount(), 32) << n;
    ASSERT_EQ(paint.width(), expected.width()) << n;
    ASSERT_EQ(paint.height(), expected.height()) << n;
    for (int32_t y = 0; y < expected.height(); ++y)
        for (int32_t x = 0; x < expected.width(); ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(paint.row(y)[4 * x + c], expected.row(y)[3 * x + c])
                    << "frame " << n << " at " << x << "," << y << " byte " << c;
}

class ShownFramePixelsTest : public testing::TestWithParam<Source> {};

TEST_P(ShownFramePixelsTest, PaintedAndReadPicturesAreTheDecodedFrame)
{
    testing_support::TempDir dir;
    const std::string path = avitest::WriteSource(dir, GetParam(), kWidth, kHeight, kFrames);
    // The frames as a document nobody paints shows them: decoded in 24 bits.
    Opened<CAviDoc> plain;
    ASSERT_TRUE(plain.Open(path));
    std::vector<Bitmap> decoded;
    for (int32_t n = 0; n < kFrames; ++n) {
        decoded.push_back(plain.Frame(n));
        ASSERT_EQ(decoded.back().bitCount(), 24);
        if (GetParam() == Source::Stored24 || GetParam() == Source::Stored24TopDown) {
            EXPECT_EQ(decoded.back(), sample::MakeFrame(kWidth, kHeight, n, kFrames)) << n;
        }
    }

    Opened<CAviDoc> shown;
    ASSERT_TRUE(shown.Open(path));
    shown.AddPaintingView();
    // In order (the read-ahead's run) and jumping about.
    for (const int32_t n : {0, 1, 2, 3, 4, 5, 9, 6, 11, 2}) {
        const Bitmap read = shown.Frame(n);
        EXPECT_EQ(read, decoded[n]) << n;
        const ShownPicturePtr picture = shown.doc->GetShownPicture();
        EXPECT_EQ(picture->position.frame, n);
        ASSERT_TRUE(picture->paint) << n;
        ExpectSamePixels(*picture->paint, decoded[n], n);
        const std::shared_ptr<const Bitmap> asRead = shown.doc->GetSourceBitmap();
        ASSERT_TRUE(asRead) << n;
        EXPECT_EQ(*asRead, decoded[n]) << n;
        const std::shared_ptr<const Bitmap> again = shown.doc->ReadFrame(BlockFrame(0, n), false);
        ASSERT_TRUE(again) << n;
        EXPECT_EQ(*again, decoded[n]) << n;
    }

    // A turn: the pipeline makes its picture of the frame as decoded, frames
    // read ahead in the views' format included.
    shown.doc->SetRotation(90);
    for (const int32_t n : {3, 4, 5}) {
        Bitmap turned(kHeight, kWidth, 24);
        ASSERT_TRUE(TurnAndMirror(decoded[n], 90, false, false, turned));
        EXPECT_EQ(shown.Frame(n), turned) << n;
        const ShownPicturePtr picture = shown.doc->GetShownPicture();
        ASSERT_TRUE(picture->paint) << n;
        ExpectSamePixels(*picture->paint, turned, n);
    }
    // And back: painted as read again.
    shown.doc->SetRotation(0);
    for (const int32_t n : {6, 7}) {
        EXPECT_EQ(shown.Frame(n), decoded[n]) << n;
        ExpectSamePixels(*shown.doc->GetShownPicture()->paint, decoded[n], n);
    }
}

// A view that comes to a picture gets no copy of it: it draws the picture
// as it is, and the frames come in the views' format from the next on. The
// document holds no frame of memory for a copy that would be let go at the
// next frame.
struct PaintPoolDoc : CAviDoc {
    using CAviDoc::PaintPool;
};

TEST_P(ShownFramePixelsTest, AViewGetsNoCopyOfThePictureShownWhenItCame)
{
    testing_support::TempDir dir;
    const std::string path = avitest::WriteSource(dir, GetParam(), kWidth, kHeight, kFrames);
    Opened<PaintPoolDoc> shown;
    ASSERT_TRUE(shown.Open(path));
    shown.doc->SetCurFrame(BlockFrame{0, 0});
    const ShownPicturePtr before = shown.doc->GetShownPicture();
    shown.AddPaintingView();
    EXPECT_EQ(shown.doc->GetShownPicture(), before);
    EXPECT_EQ(shown.doc->PaintPool().InUse(), 0u);
    shown.doc->SetCurFrame(BlockFrame{0, 1});
    const ShownPicturePtr picture = shown.doc->GetShownPicture();
    ASSERT_TRUE(picture->paintAsRead);
    EXPECT_EQ(shown.doc->PaintPool().InUse(), 0u);
    EXPECT_EQ(shown.doc->PaintPool().ReleaseFree(), 0u);
}

// A user holding a step down on a document a view shows: its filter
// follows the held step (reads ahead of it), and every picture shown is the
// frame as decoded, forward, back at a step of two and on again. A document
// no view paints (a layout's pane, stepped with the others on workers of
// the layout's own) leaves its filter's held steps off.
struct FilterDoc : CAviDoc {
    using CAviDoc::filter;
    int32_t FollowsHeld()
    {
        int32_t on = -1;
        filter.GetProperty(outside::kAviFilterFollowsHeldSteps, com::VT_I4, &on);
        return on;
    }
};

TEST_P(ShownFramePixelsTest, AHeldStepShowsTheDecodedFramesAndOnlyAShownDocumentFollowsIt)
{
    testing_support::TempDir dir;
    const std::string path = avitest::WriteSource(dir, GetParam(), kWidth, kHeight, kFrames);
    Opened<FilterDoc> plain;
    ASSERT_TRUE(plain.Open(path));
    std::vector<Bitmap> decoded;
    for (int32_t n = 0; n < kFrames; ++n)
        decoded.push_back(plain.Frame(n));
    EXPECT_EQ(plain.doc->FollowsHeld(), 0) << "nobody paints it";

    Opened<FilterDoc> shown;
    ASSERT_TRUE(shown.Open(path));
    shown.AddPaintingView();
    std::vector<int32_t> held;
    for (int32_t n = 0; n < kFrames; ++n)
        held.push_back(n);
    for (int32_t n = kFrames - 2; n >= 0; n -= 2)
        held.push_back(n);
    for (int32_t n = 1; n < 6; ++n)
        held.push_back(n);
    for (const int32_t n : held) {
        EXPECT_EQ(shown.Frame(n), decoded[n]) << n;
        const ShownPicturePtr picture = shown.doc->GetShownPicture();
        EXPECT_EQ(picture->position.frame, n);
        ASSERT_TRUE(picture->paint) << n;
        ExpectSamePixels(*picture->paint, decoded[n], n);
    }
    EXPECT_EQ(shown.doc->FollowsHeld(), 1);
}

// Frames of a megabyte and more (their pages made at once), stepped into
// the movie's end, where the filter frees the frames it made ahead, and on
// from elsewhere. A picture a slow view still holds from any point of the
// run (during the held step, at its end, after a jump back) keeps the frame
// as decoded, pixel for pixel, and so does every picture shown after the
// frames were freed and made again.
TEST(ShownFrameMemory, PicturesAViewStillHoldsKeepTheirPixelsWhenTheFramesMadeAheadGoBack)
{
    constexpr int32_t kBigWidth = 640; // 32-bit frames of 1.2 MB
    constexpr int32_t kBigHeight = 480;
    constexpr int kBigFrames = 10;
    testing_support::TempDir dir;
    const std::string path = avitest::WriteSource(dir, Source::Jpeg, kBigWidth, kBigHeight, kBigFrames);
    Opened<CAviDoc> plain;
    ASSERT_TRUE(plain.Open(path));
    std::vector<Bitmap> decoded;
    for (int32_t n = 0; n < kBigFrames; ++n)
        decoded.push_back(plain.Frame(n));

    Opened<CAviDoc> shown;
    ASSERT_TRUE(shown.Open(path));
    shown.AddPaintingView();
    std::vector<int32_t> steps;
    for (int32_t n = 0; n < kBigFrames; ++n)
        steps.push_back(n); // held to the end
    for (const int32_t n : {3, 4, 5, 6, 2, 9, 8, 7})
        steps.push_back(n); // a jump back, a run, a jump, a run back
    std::vector<ShownPicturePtr> held;
    for (size_t i = 0; i < steps.size(); ++i) {
        const int32_t n = steps[i];
        shown.doc->SetCurFrame(BlockFrame{0, n});
        const ShownPicturePtr picture = shown.doc->GetShownPicture();
        ASSERT_EQ(picture->position.frame, n);
        ASSERT_TRUE(picture->paint) << n;
        ExpectSamePixels(*picture->paint, decoded[n], n);
        if (i % 3 == 0 || n == kBigFrames - 1)
            held.push_back(picture);
    }
    for (const ShownPicturePtr& picture : held)
        ExpectSamePixels(*picture->paint, decoded[picture->position.frame], picture->position.frame);
}

std::string SourceName(const testing::TestParamInfo<Source>& info)
{
    constexpr const char* names[] = {"Stored8", "Stored24", "Stored32", "Jpeg", "GreyJpeg", "Stored24TopDown"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Sources, ShownFramePixelsTest,
                         testing::Values(Source::Stored8, Source::Stored24, Source::Stored32, Source::Jpeg,
                                         Source::GreyJpeg, Source::Stored24TopDown),
                         SourceName);

} // namespace
