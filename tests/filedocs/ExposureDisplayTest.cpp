// The exposure colours of a stored-file document's shown picture: applied
// last, after the turn, with the converter the application installs; the
// views' picture carries them; a new mode or threshold makes a new picture,
// nothing else does.

#include "docview/ExposureColors.h"
#include "filedocs/AviDoc.h"
#include "filedocs/DisplayImage.h"

#include "FileDocFixtures.h"
#include "SampleRecordings.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

using filedocs_test::Opened;
using filedocs_test::Pixel;

constexpr int32_t kWidth = 40;
constexpr int32_t kHeight = 24;

// Marks each pixel with its mode, so a test sees which pixels went through
// which conversion: mode 1 writes the threshold into blue, mode 2 inverts.
class MarkingPort : public ExposureColorPort {
public:
    std::atomic<uint32_t> threshold{100};
    mutable std::atomic<int> rowsConverted{0};

    uint32_t OverExposureThreshold() const override { return threshold.load(); }
    void ConvertRows(int mode, uint32_t limit, const Bitmap& source, Bitmap& out, int32_t first,
                     int32_t end) const override
    {
        for (int32_t y = first; y < end; ++y) {
            for (int32_t x = 0; x < source.width(); ++x)
                for (int c = 0; c < 3; ++c)
                    out.row(y)[3 * x + c] = Marked(mode, limit, source.row(y)[3 * x + c], c);
            ++rowsConverted;
        }
    }
    static uint8_t Marked(int mode, uint32_t limit, uint8_t value, int channel)
    {
        if (mode == kExposureOverExposure)
            return channel == 0 ? static_cast<uint8_t>(limit) : value;
        return static_cast<uint8_t>(255 - value);
    }
};

class ExposureDisplayTest : public testing::Test {
protected:
    void SetUp() override
    {
        sample::AviOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.frames = 2;
        ASSERT_TRUE(sample::WriteAvi((dir / "m.avi").string(), options));
        SetExposureColorPort(port);
        ASSERT_TRUE(avi.Open((dir / "m.avi").string()));
        avi.AddPaintingView();
    }
    void TearDown() override { SetExposureColorPort(nullptr); }

    // The shown picture must be the source's pixels, each marked by `mode`
    // at `limit`, in the views' picture too.
    void ExpectMarked(int mode, uint32_t limit) const
    {
        const ShownPicturePtr shown = avi.doc->GetShownPicture();
        // The painted picture does not hold the frame: it is read again.
        const std::shared_ptr<const Bitmap> read = avi.doc->GetSourceBitmap();
        // Nor does it hold its 24-bit picture beside the views' one.
        const std::shared_ptr<const Bitmap> image = shown->Image();
        ASSERT_TRUE(image && read && shown->paint);
        EXPECT_EQ(shown->source, nullptr);
        EXPECT_EQ(shown->image, nullptr);
        const Bitmap& source = *read;
        ASSERT_EQ(image->bitCount(), 24);
        for (int32_t y = 0; y < kHeight; ++y)
            for (int32_t x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c) {
                    const uint8_t want = MarkingPort::Marked(mode, limit, Pixel(source, x, y)[c], c);
                    ASSERT_EQ(Pixel(*image, x, y)[c], want) << x << "," << y;
                    ASSERT_EQ(shown->paint->row(y)[4 * x + c], want) << x << "," << y;
                }
    }

    // The shown picture has the pixels of the frame as read.
    void ExpectFrameAsRead() const
    {
        const std::shared_ptr<const Bitmap> shown = avi.doc->GetBitmap();
        const std::shared_ptr<const Bitmap> read = avi.doc->GetSourceBitmap();
        ASSERT_TRUE(shown && read);
        EXPECT_EQ(*shown, *read);
    }

    testing_support::TempDir dir;
    std::shared_ptr<MarkingPort> port = std::make_shared<MarkingPort>();
    Opened<CAviDoc> avi;
};

TEST_F(ExposureDisplayTest, OriginalModeShowsTheFrameAsReadWithoutConverting)
{
    EXPECT_EQ(avi.doc->GetExposureDisplay(), kExposureOriginal);
    ExpectFrameAsRead();
    EXPECT_EQ(port->rowsConverted.load(), 0);
}

TEST_F(ExposureDisplayTest, EachModeColoursTheShownPictureAndOffGivesThePlainFrameBack)
{
    avi.doc->SetExposureDisplay(kExposureFalseColour);
    ExpectMarked(kExposureFalseColour, 0);
    avi.doc->SetExposureDisplay(kExposureOverExposure);
    ExpectMarked(kExposureOverExposure, 100);
    // The next frame is coloured as it loads.
    avi.Frame(1);
    ExpectMarked(kExposureOverExposure, 100);
    avi.doc->SetExposureDisplay(kExposureOriginal);
    ExpectFrameAsRead();
}

TEST_F(ExposureDisplayTest, ColoursFollowTheTurnAndTheSourceStaysAsRead)
{
    avi.doc->SetRotation(90);
    avi.doc->SetExposureDisplay(kExposureFalseColour);
    const std::shared_ptr<const Bitmap> shown = avi.doc->GetShownPicture()->Image();
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->width(), kHeight);
    const std::shared_ptr<const Bitmap> read = avi.doc->GetSourceBitmap();
    ASSERT_TRUE(read);
    Bitmap turned(kHeight, kWidth, 24);
    ASSERT_TRUE(TurnAndMirror(*read, 90, false, false, turned));
    for (int32_t y = 0; y < kWidth; ++y)
        for (int32_t x = 0; x < kHeight; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(Pixel(*shown, x, y)[c], 255 - Pixel(turned, x, y)[c]) << x << "," << y;
    // The frame as read is kept apart from the coloured one.
    const Bitmap plain = sample::MakeFrame(kWidth, kHeight, 0, 2);
    EXPECT_EQ(Pixel(*read, 3, 2), Pixel(plain, 3, 2));
}

TEST_F(ExposureDisplayTest, ANewThresholdMakesANewPictureAndAnUnchangedOneKeepsIt)
{
    avi.doc->SetExposureDisplay(kExposureOverExposure);
    const ShownPicturePtr before = avi.doc->GetShownPicture();
    // A refresh without a change hands on the same picture.
    avi.doc->RefreshDisplay();
    EXPECT_EQ(avi.doc->GetShownPicture()->paint, before->paint);
    port->threshold = 37;
    avi.doc->RefreshDisplay();
    const ShownPicturePtr after = avi.doc->GetShownPicture();
    EXPECT_GT(after->sequence, before->sequence);
    EXPECT_NE(after->paint, before->paint);
    ExpectMarked(kExposureOverExposure, 37);
    // The picture handed out before is never drawn into again.
    EXPECT_EQ(before->paint->row(0)[0], 100);
}

TEST_F(ExposureDisplayTest, WithoutAConverterEveryModeShowsTheFrameAsRead)
{
    SetExposureColorPort(nullptr);
    avi.doc->SetExposureDisplay(kExposureFalseColour);
    ExpectFrameAsRead();
    // Installed later, it colours the next picture.
    SetExposureColorPort(port);
    avi.doc->RefreshDisplay();
    ExpectMarked(kExposureFalseColour, 0);
}

} // namespace
