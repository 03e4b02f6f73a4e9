// A movie document a layout pane shows small loads its shown frames decoded
// smaller, while every other reader keeps the frame's full size and pixels:
// the size asked, GetBitmap, the frame as read and a read at a position.

#include "filedocs/AviDoc.h"
#include "filedocs/FullSizeFrame.h"
#include "outside/AviFilter.h"

#include "FileDocFixtures.h"
#include "formats/DepthMovies.h"

#include <gtest/gtest.h>

namespace {

using avitest::Source;
using filedocs_test::Opened;

// Not multiples of 8: the reduced sides round up.
constexpr int32_t kWidth = 70;
constexpr int32_t kHeight = 44;
constexpr int kFrames = 6;

TEST(IsReducedFrameTest, OnlyTheSizesOfAScaledDecodeCount)
{
    struct Case {
        int32_t width, height;
        bool reduced;
    };
    const Case cases[] = {
        {35, 22, true},  {18, 11, true}, {9, 6, true},   // halves, quarters, eighths, rounded up
        {70, 44, false},                                 // the frame itself
        {44, 70, false},                                 // turned
        {34, 22, false}, {36, 22, false},                // not a denominator's width
        {35, 44, false},                                 // as high as the frame: not reduced
        {0, 0, false},   {35, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsReducedFrame(c.width, c.height, kWidth, kHeight), c.reduced) << c.width << "x" << c.height;
}

TEST(FullSizeFrameTest, ReadsOncePerPictureAndAgainForANewOne)
{
    FullSizeFrame full;
    int reads = 0;
    const auto read = [&](const BlockFrame& position) {
        ++reads;
        auto frame = std::make_shared<Bitmap>(4, 2, 24);
        frame->row(0)[0] = static_cast<uint8_t>(position.frame);
        return std::shared_ptr<const Bitmap>(frame);
    };
    ShownPicture first;
    first.sequence = 5;
    first.position = BlockFrame(0, 3);
    const std::shared_ptr<const Bitmap> a = full.Of(first, read);
    EXPECT_EQ(full.Of(first, read), a);
    EXPECT_EQ(reads, 1);
    ShownPicture next = first;
    next.sequence = 6;
    next.position = BlockFrame(0, 4);
    const std::shared_ptr<const Bitmap> b = full.Of(next, read);
    EXPECT_EQ(reads, 2);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->row(0)[0], 4);
    // A failed read is tried again.
    ShownPicture failing = first;
    failing.sequence = 7;
    int tries = 0;
    const auto fails = [&](const BlockFrame&) {
        ++tries;
        return std::shared_ptr<const Bitmap>();
    };
    EXPECT_EQ(full.Of(failing, fails), nullptr);
    EXPECT_EQ(full.Of(failing, fails), nullptr);
    EXPECT_EQ(tries, 2);
}

class ReducedShownFrameTest : public testing::TestWithParam<int32_t> {};

TEST_P(ReducedShownFrameTest, ThePaneGetsTheScaledDecodeAndEveryReaderTheFullFrame)
{
    const int32_t denominator = GetParam();
    testing_support::TempDir dir;
    const std::string path = avitest::WriteSource(dir, Source::Jpeg, kWidth, kHeight, kFrames);
    Opened<CAviDoc> plain;
    ASSERT_TRUE(plain.Open(path));
    outside::AviFilter scaled;
    ASSERT_EQ(scaled.Open(path), AVIERR_OK);
    scaled.SetDecodeScale(denominator);

    Opened<CAviDoc> pane;
    ASSERT_TRUE(pane.Open(path));
    pane.doc->SetShownScale(denominator);
    for (const int32_t n : {0, 1, 2, 5, 3}) {
        pane.doc->SetCurFrame(BlockFrame(0, n));
        const Bitmap full = plain.Frame(n);
        const std::shared_ptr<const Bitmap> reduced = scaled.ReadFrameBitmap(n);
        ASSERT_TRUE(reduced);
        ASSERT_LT(reduced->width(), kWidth);

        // What the pane draws: the scaled decode, pixel for pixel.
        const std::shared_ptr<const Bitmap> shown = pane.doc->GetShownPicture()->Image();
        ASSERT_TRUE(shown) << n;
        EXPECT_EQ(*shown, *reduced) << n;
        EXPECT_EQ(pane.doc->GetShownPicture()->position.frame, n);

        // Every other reader: the frame's size and a full decode's pixels.
        int32_t width = 0;
        int32_t height = 0;
        ASSERT_TRUE(pane.doc->GetImageSize(width, height));
        EXPECT_EQ(width, kWidth);
        EXPECT_EQ(height, kHeight);
        EXPECT_EQ(pane.doc->GetImageBufferSize(), kWidth * kHeight * 3);
        int32_t frameSize[2] = {0, 0};
        pane.doc->GetFrameSize(frameSize);
        EXPECT_EQ(frameSize[0], kWidth);
        EXPECT_EQ(frameSize[1], kHeight);
        const std::shared_ptr<const Bitmap> bitmap = pane.doc->GetBitmap();
        ASSERT_TRUE(bitmap) << n;
        EXPECT_EQ(*bitmap, full) << n;
        // Decoded once for the picture, however many readers ask.
        EXPECT_EQ(pane.doc->GetBitmap(), bitmap) << n;
        const std::shared_ptr<const Bitmap> source = pane.doc->GetSourceBitmap();
        ASSERT_TRUE(source) << n;
        EXPECT_EQ(*source, full) << n;
        const std::shared_ptr<const Bitmap> read = pane.doc->ReadFrame(BlockFrame(0, (n + 1) % kFrames), true);
        ASSERT_TRUE(read) << n;
        EXPECT_EQ(*read, plain.Frame((n + 1) % kFrames)) << n;
    }
    EXPECT_EQ(plain.errors->Errors().empty(), true);
    EXPECT_EQ(pane.errors->Errors().empty(), true);
}

INSTANTIATE_TEST_SUITE_P(Denominators, ReducedShownFrameTest, testing::Values(2, 4, 8));

// Whatever draws the picture as it is, or a frame the codec cannot reduce,
// makes the document load full frames, and a scale of 1 brings them back.
TEST(ReducedShownFrameSwitchTest, FullFramesWhereTheScaleCannotApply)
{
    testing_support::TempDir dir;
    const std::string jpeg = avitest::WriteSource(dir, Source::Jpeg, kWidth, kHeight, kFrames);
    const auto shownWidth = [](Opened<CAviDoc>& doc, int32_t n) {
        doc.doc->SetCurFrame(BlockFrame(0, n));
        const ShownPicturePtr shown = doc.doc->GetShownPicture();
        const std::shared_ptr<const Bitmap> image = shown->paint ? shown->paint : shown->Image();
        return image ? image->width() : 0;
    };
    {
        Opened<CAviDoc> doc;
        ASSERT_TRUE(doc.Open(jpeg));
        doc.doc->SetShownScale(2);
        EXPECT_EQ(shownWidth(doc, 1), (kWidth + 1) / 2);
        // The pane grows to the frame's size.
        doc.doc->SetShownScale(1);
        EXPECT_EQ(shownWidth(doc, 2), kWidth);
        doc.doc->SetShownScale(4);
        EXPECT_EQ(shownWidth(doc, 3), (kWidth + 3) / 4);
        // A view of the document's own paints the picture as it is.
        doc.AddPaintingView();
        EXPECT_EQ(shownWidth(doc, 4), kWidth);
        doc.doc->RemoveFrameReceiver(doc.painter);
        EXPECT_EQ(shownWidth(doc, 5), (kWidth + 3) / 4);
        // A turn is made of the full frame.
        doc.doc->SetRotation(90);
        EXPECT_EQ(shownWidth(doc, 0), kHeight);
        int32_t width = 0;
        int32_t height = 0;
        ASSERT_TRUE(doc.doc->GetImageSize(width, height));
        EXPECT_EQ(width, kHeight);
        EXPECT_EQ(height, kWidth);
    }
    for (const Source stored : {Source::Stored24, Source::GreyJpeg}) {
        testing_support::TempDir other;
        Opened<CAviDoc> doc;
        ASSERT_TRUE(doc.Open(avitest::WriteSource(other, stored, kWidth, kHeight, kFrames)));
        doc.doc->SetShownScale(2);
        EXPECT_EQ(shownWidth(doc, 1), kWidth) << static_cast<int>(stored);
        EXPECT_EQ(doc.errors->Errors().empty(), true);
    }
}

} // namespace
