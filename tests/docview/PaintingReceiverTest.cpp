// The paint format of a document's pictures is made while a receiver paints
// them, and only then: a painter that comes later gets no copy of the
// picture shown (it draws that one as it is) and the next frame in its
// format, also when it comes while a frame is being made; a kind that made
// the paint format itself has it published as it is.

#include "docview/DocTestKinds.h"
#include "platform/app/MessageQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

std::shared_ptr<const Bitmap> Numbered(int32_t width, int32_t height, int seed)
{
    auto b = std::make_shared<Bitmap>(width, height, 24);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t i = 0; i < 3 * width; ++i)
            b->row(y)[i] = static_cast<uint8_t>(i * 3 + y * 17 + seed);
    return b;
}

// Whether `paint` is `image` in the views' format: the same B, G, R, and 255.
bool IsPaintFormatOf(const Bitmap& paint, const Bitmap& image)
{
    if (paint.bitCount() != 32 || paint.width() != image.width() || paint.height() != image.height())
        return false;
    for (int32_t y = 0; y < image.height(); ++y)
        for (int32_t x = 0; x < image.width(); ++x)
            for (int c = 0; c < 4; ++c)
                if (paint.row(y)[4 * x + c] != (c < 3 ? image.row(y)[3 * x + c] : 255))
                    return false;
    return true;
}

std::shared_ptr<ui::FrameChangedSignal> Receiver()
{
    return std::make_shared<ui::FrameChangedSignal>(std::make_shared<ui::MessageQueue>(), 1);
}

// Shows `frame` at every load; its pipeline may make a new image, and may
// run a hook while it does.
class PaintDoc : public TestDoc {
public:
    std::shared_ptr<const Bitmap> frame = Numbered(40, 30, 0);
    bool pipelineMakesNewImage = false;
    mutable std::function<void()> whilePipelineRuns;

    using CBNLightDoc::PaintPool;
    using CBNLightDoc::SetBitmapAndPaint;

protected:
    void ShowFrame(const BlockFrame&) override { SetBitmap(frame); }
    std::shared_ptr<const Bitmap> RenderDisplay(const std::shared_ptr<const Bitmap>& source) const override
    {
        if (whilePipelineRuns)
            std::exchange(whilePipelineRuns, nullptr)();
        return pipelineMakesNewImage ? std::make_shared<const Bitmap>(*source) : source;
    }
};

TEST(PaintingReceiverTest, NothingIsConvertedWhileNoReceiverPaints)
{
    PaintDoc doc;
    doc.AddFrameReceiver(Receiver(), /*pacesPlayer=*/true);
    doc.LoadFrame({0, 1});
    EXPECT_TRUE(doc.GetShownPicture()->image);
    EXPECT_EQ(doc.GetShownPicture()->paint, nullptr);
    doc.SetBitmap(Numbered(8, 8, 1));
    EXPECT_EQ(doc.GetShownPicture()->paint, nullptr);
    doc.RefreshDisplay();
    EXPECT_EQ(doc.GetShownPicture()->paint, nullptr);
    EXPECT_FALSE(doc.HasPaintingReceiver());
}

TEST(PaintingReceiverTest, APainterThatComesAfterTheFramesGetsTheNextFrameInItsFormat)
{
    PaintDoc doc;
    doc.LoadFrame({0, 4});
    const ShownPicturePtr before = doc.GetShownPicture();
    ASSERT_EQ(before->paint, nullptr);

    const auto painter = Receiver();
    doc.AddFrameReceiver(painter, /*pacesPlayer=*/true, /*paints=*/true);
    EXPECT_TRUE(doc.HasPaintingReceiver());
    // The picture shown stays as it was, with no copy beside it: the
    // painter draws it so until the next frame.
    const ShownPicturePtr shown = doc.GetShownPicture();
    EXPECT_EQ(shown, before);
    EXPECT_EQ(shown->paint, nullptr);
    EXPECT_EQ(doc.PaintPool().InUse(), 0u);

    // Every frame loaded while it paints comes in its format, a refresh too.
    doc.frame = Numbered(40, 30, 9);
    doc.LoadFrame({0, 5});
    ASSERT_TRUE(doc.GetShownPicture()->paint);
    EXPECT_TRUE(IsPaintFormatOf(*doc.GetShownPicture()->paint, *doc.frame));
    doc.pipelineMakesNewImage = true;
    doc.RefreshDisplay();
    ASSERT_TRUE(doc.GetShownPicture()->paint);
    EXPECT_TRUE(IsPaintFormatOf(*doc.GetShownPicture()->paint, *doc.frame));

    // A second painter changes nothing; once the last has gone, nothing is
    // converted any more.
    const auto second = Receiver();
    doc.AddFrameReceiver(second, /*pacesPlayer=*/false, /*paints=*/true);
    doc.RemoveFrameReceiver(painter);
    doc.LoadFrame({0, 6});
    EXPECT_TRUE(doc.GetShownPicture()->paint);
    doc.RemoveFrameReceiver(second);
    EXPECT_FALSE(doc.HasPaintingReceiver());
    doc.LoadFrame({0, 7});
    EXPECT_EQ(doc.GetShownPicture()->paint, nullptr);
}

// The load decided on no paint format before the painter came; the painter
// made the format of the picture shown then. The load's picture must not
// leave it without one.
TEST(PaintingReceiverTest, APainterThatComesWhileAFrameIsMadeGetsThatFrameInItsFormat)
{
    PaintDoc doc;
    doc.LoadFrame({0, 1});
    const auto painter = Receiver();
    doc.frame = Numbered(40, 30, 5);
    doc.whilePipelineRuns = [&] { doc.AddFrameReceiver(painter, true, true); };
    doc.LoadFrame({0, 2});
    const ShownPicturePtr shown = doc.GetShownPicture();
    EXPECT_EQ(shown->position, BlockFrame(0, 2));
    ASSERT_TRUE(shown->paint);
    EXPECT_TRUE(IsPaintFormatOf(*shown->paint, *doc.frame));
}

TEST(PaintingReceiverTest, AKindsOwnPaintFormatIsPublishedWhenThePipelineShowsTheFrameAsItIs)
{
    struct Case {
        const char* name;
        bool painter;
        bool pipelineMakesNewImage;
        int32_t paintWidth; // of the paint format the kind gives
        enum { Given, Converted, None } expected;
    };
    const Case cases[] = {
        {"given, no painter", false, false, 40, Case::Given},
        {"given, with a painter", true, false, 40, Case::Given},
        {"new image, with a painter", true, true, 40, Case::Converted},
        {"new image, no painter", false, true, 40, Case::None},
        {"a paint format that does not fit", true, false, 39, Case::Converted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintDoc doc;
        if (c.painter)
            doc.AddFrameReceiver(Receiver(), true, true);
        doc.pipelineMakesNewImage = c.pipelineMakesNewImage;
        const auto given = std::make_shared<const Bitmap>(c.paintWidth, 30, 32);
        doc.SetBitmapAndPaint(doc.frame, given);
        const ShownPicturePtr shown = doc.GetShownPicture();
        switch (c.expected) {
        case Case::Given: EXPECT_EQ(shown->paint, given); break;
        case Case::Converted:
            ASSERT_TRUE(shown->paint);
            EXPECT_NE(shown->paint, given);
            EXPECT_TRUE(IsPaintFormatOf(*shown->paint, *doc.frame));
            break;
        case Case::None: EXPECT_EQ(shown->paint, nullptr); break;
        }
    }
}

} // namespace
