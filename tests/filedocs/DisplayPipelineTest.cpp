#include "filedocs/AviDoc.h"
#include "filedocs/BmpDoc.h"
#include "filedocs/DisplayImage.h"
#include "foundation/Dib.h"

#include "FileDocFixtures.h"
#include "SampleRecordings.h"

#include <gtest/gtest.h>

namespace {

using filedocs_test::Opened;
using filedocs_test::Pixel;

constexpr int32_t kWidth = 40;
constexpr int32_t kHeight = 24;

class DisplayPipelineTest : public testing::Test {
protected:
    void SetUp() override
    {
        sample::AviOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.frames = 4;
        ASSERT_TRUE(sample::WriteAvi((dir / "m.avi").string(), options));
        ASSERT_TRUE(avi.Open((dir / "m.avi").string()));
        source = sample::MakeFrame(kWidth, kHeight, 0, 4);
    }

    testing_support::TempDir dir;
    Opened<CAviDoc> avi;
    Bitmap source;
};

TEST_F(DisplayPipelineTest, NoTurnNoMirrorHandsTheSourceOn)
{
    EXPECT_FALSE(avi.doc->NeedsRotateFlip());
    EXPECT_EQ(avi.doc->GetBitmap(), avi.doc->GetSourceBitmap());
}

TEST_F(DisplayPipelineTest, TurningSwapsTheSizeAndMovesThePixels)
{
    avi.doc->SetRotation(90);
    ASSERT_TRUE(avi.doc->NeedsRotateFlip());
    const std::shared_ptr<const Bitmap> shown = avi.doc->GetBitmap();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width(), kHeight);
    EXPECT_EQ(shown->height(), kWidth);
    // The top-left pixel of the source is now at the top right.
    EXPECT_EQ(Pixel(*shown, kHeight - 1, 0), Pixel(source, 0, 0));
    // Asked again for the same frame, the same picture; a new setting, a new one.
    EXPECT_EQ(avi.doc->GetBitmap(), shown);
    avi.doc->SetFlipTopBottom(1);
    const std::shared_ptr<const Bitmap> flipped = avi.doc->GetBitmap();
    EXPECT_NE(flipped, shown);
    EXPECT_EQ(Pixel(*flipped, kHeight - 1, kWidth - 1), Pixel(source, 0, 0));
    int32_t w = 0;
    int32_t h = 0;
    ASSERT_TRUE(avi.doc->GetImageSize(w, h));
    EXPECT_EQ(w, kHeight);
    ASSERT_TRUE(avi.doc->GetSourceImageSize(w, h));
    EXPECT_EQ(w, kWidth);
}

// A picture the pipeline made of its own does not hold the movie's frame
// beside it: the frame goes back to the reader, and whatever needs it (a new
// display setting, the frame as read) reads it again at the picture's
// position, not at the first frame or the one read last.
TEST_F(DisplayPipelineTest, AMadePictureLetsGoOfItsFrameAndANewSettingReadsItAgain)
{
    avi.AddPaintingView();
    avi.doc->SetRotation(90);
    avi.Frame(2);
    const Bitmap frame2 = sample::MakeFrame(kWidth, kHeight, 2, 4);
    EXPECT_EQ(avi.doc->GetShownPicture()->source, nullptr);
    const std::shared_ptr<const Bitmap> asRead = avi.doc->GetSourceBitmap();
    ASSERT_TRUE(asRead);
    EXPECT_EQ(*asRead, frame2);

    avi.doc->SetFlipLeftRight(1);
    const ShownPicturePtr flipped = avi.doc->GetShownPicture();
    EXPECT_EQ(flipped->position, BlockFrame(0, 2));
    EXPECT_EQ(flipped->source, nullptr);
    Bitmap expected(kHeight, kWidth, 24);
    ASSERT_TRUE(TurnAndMirror(frame2, 90, true, false, expected));
    ASSERT_TRUE(flipped->Image());
    EXPECT_EQ(*flipped->Image(), expected);
    // The views' copy is made of the new picture, not kept from the old one.
    ASSERT_TRUE(flipped->paint);
    EXPECT_EQ(flipped->paint->row(0)[0], expected.row(0)[0]);
    EXPECT_EQ(flipped->paint->row(3)[4 * 5 + 2], expected.row(3)[3 * 5 + 2]);

    // Shown as read once more, the picture is the frame; painted, it is
    // held in the views' format alone, and the frame goes back too.
    avi.doc->SetFlipLeftRight(0);
    avi.doc->SetRotation(0);
    const ShownPicturePtr plain = avi.doc->GetShownPicture();
    EXPECT_EQ(plain->source, nullptr);
    ASSERT_TRUE(plain->Image());
    EXPECT_EQ(*plain->Image(), frame2);
}

// A painted 24-bit picture holds its pixels once, in the views' format. The
// picture a reader asks for is made again of it: the very pixels a document
// nobody paints shows, one bitmap to all readers while one holds it, gone
// when none does.
struct PaintedCase {
    const char* name;
    int rotation;
    int flipLeftRight;
    bool toned;
    // Edge enhancement: each pixel reads its neighbours' rows.
    int16_t enhance = 0;
};

class PaintedPictureTest : public DisplayPipelineTest, public testing::WithParamInterface<PaintedCase> {
protected:
    static void Apply(CAviDoc& doc, const PaintedCase& c)
    {
        doc.SetRotation(c.rotation);
        doc.SetFlipLeftRight(c.flipLeftRight);
        if (c.toned) {
            doc.SetToneEnabled(true);
            TONIX_SetBrightCont(doc.GetToneHandle(), 0.1, 1.2);
            TONIX_SetEnhance(doc.GetToneHandle(), c.enhance);
            doc.OnToneChanged();
        }
    }
};

TEST_P(PaintedPictureTest, KeepsOnlyThePaintFormatAndMakesThePictureAgainForReaders)
{
    const PaintedCase& c = GetParam();
    Opened<CAviDoc> unpainted;
    ASSERT_TRUE(unpainted.Open((dir / "m.avi").string()));
    Apply(*unpainted.doc, c);
    Apply(*avi.doc, c);
    avi.AddPaintingView();
    const Bitmap expected = unpainted.Frame(3);
    avi.Frame(3);

    const ShownPicturePtr shown = avi.doc->GetShownPicture();
    EXPECT_TRUE(shown->imageInPaint);
    EXPECT_EQ(shown->image, nullptr);
    EXPECT_EQ(shown->source, nullptr);
    ASSERT_TRUE(shown->paint);
    int32_t w = 0;
    int32_t h = 0;
    ASSERT_TRUE(avi.doc->GetImageSize(w, h));
    EXPECT_EQ(w, expected.width());
    EXPECT_EQ(h, expected.height());

    std::shared_ptr<const Bitmap> remade = avi.doc->GetBitmap();
    ASSERT_TRUE(remade);
    EXPECT_EQ(*remade, expected);
    EXPECT_EQ(avi.doc->GetBitmap(), remade);
    const std::weak_ptr<const Bitmap> held = remade;
    remade.reset();
    // The picture made again stays with its frame, so that the next reader
    // converts nothing, and goes with it.
    EXPECT_FALSE(held.expired());
    // The frame as read is read again at the picture's position.
    const std::shared_ptr<const Bitmap> read = avi.doc->GetSourceBitmap();
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, sample::MakeFrame(kWidth, kHeight, 3, 4));
    avi.Frame(4);
    EXPECT_NE(avi.doc->GetShownPicture(), shown);
    // Nothing but this test holds the last frame's picture now.
    EXPECT_EQ(shown.use_count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    DisplayPipeline, PaintedPictureTest,
    testing::Values(PaintedCase{"as_read", 0, 0, false}, PaintedCase{"turned", 90, 0, false},
                    PaintedCase{"mirrored_and_toned", 0, 1, true}, PaintedCase{"turned_and_toned", 270, 0, true},
                    PaintedCase{"turned_and_toned_with_enhancement", 90, 0, true, 4}),
    [](const testing::TestParamInfo<PaintedCase>& info) { return std::string(info.param.name); });

// A wide picture is made for a painting view in many strips to a band, the
// last one of a band shorter: every row of every strip lands where a
// document nobody paints shows it, and a refresh without a change keeps it.
TEST(PaintedStripsTest, AWidePictureMadeInStripsIsTheUnpaintedOne)
{
    constexpr int32_t kWide = 1200;
    constexpr int32_t kRows = 200;
    testing_support::TempDir dir;
    sample::AviOptions options;
    options.width = kWide;
    options.height = kRows;
    options.frames = 2;
    ASSERT_TRUE(sample::WriteAvi((dir / "wide.avi").string(), options));
    for (const int rotation : {0, 180, 90}) {
        SCOPED_TRACE(rotation);
        Opened<CAviDoc> unpainted;
        Opened<CAviDoc> painted;
        ASSERT_TRUE(unpainted.Open((dir / "wide.avi").string()));
        ASSERT_TRUE(painted.Open((dir / "wide.avi").string()));
        for (CAviDoc* doc : {unpainted.doc.get(), painted.doc.get()}) {
            doc->SetRotation(static_cast<uint16_t>(rotation));
            doc->SetFlipTopBottom(1);
            doc->SetToneEnabled(true);
            TONIX_SetBrightCont(doc->GetToneHandle(), -0.2, 1.5);
            doc->OnToneChanged();
        }
        painted.AddPaintingView();
        const Bitmap expected = unpainted.Frame(1);
        painted.Frame(1);
        const ShownPicturePtr shown = painted.doc->GetShownPicture();
        ASSERT_TRUE(shown->imageInPaint);
        ASSERT_TRUE(shown->Image());
        EXPECT_EQ(*shown->Image(), expected);
        painted.doc->RefreshDisplay();
        EXPECT_EQ(painted.doc->GetShownPicture()->paint, shown->paint);
    }
}

// A painted document whose every picture a reader takes in 24 bits (a
// layout's pane, the video export) keeps that form beside the views' one
// once two pictures in a row were taken so, and no later picture is made
// again of the views' one; both hold the frame's pixels. Once the reader
// stops, the pictures go back to the views' format alone.
TEST_F(DisplayPipelineTest, AReaderOfEveryPictureGetsTheFramesPixelsMadeOncePerFormat)
{
    for (const int rotation : {0, 90}) {
        SCOPED_TRACE(rotation);
        Opened<CAviDoc> unpainted;
        ASSERT_TRUE(unpainted.Open((dir / "m.avi").string()));
        unpainted.doc->SetRotation(static_cast<uint16_t>(rotation));
        avi.doc->SetRotation(static_cast<uint16_t>(rotation));
        avi.AddPaintingView();
        for (const int32_t n : {1, 2, 3, 0}) {
            SCOPED_TRACE(n);
            const Bitmap expected = unpainted.Frame(n);
            const Bitmap shown = avi.Frame(n);
            EXPECT_EQ(shown, expected);
            const ShownPicturePtr picture = avi.doc->GetShownPicture();
            ASSERT_TRUE(picture->paint);
            EXPECT_EQ(picture->paint->row(expected.height() - 1)[4 * (expected.width() - 1) + 2],
                      expected.row(expected.height() - 1)[3 * (expected.width() - 1) + 2]);
            if (n == 3 || n == 0) {
                // The two pictures before were taken: held, not made again.
                EXPECT_FALSE(picture->imageInPaint);
                EXPECT_EQ(avi.doc->GetBitmap(), picture->image);
            }
        }
        // Nobody took the last picture: the next is held in the views' format
        // alone, and a reader now and then still gets the frame's pixels.
        avi.doc->SetCurFrame(BlockFrame{0, 2});
        avi.doc->SetCurFrame(BlockFrame{0, 3});
        const ShownPicturePtr alone = avi.doc->GetShownPicture();
        EXPECT_TRUE(alone->imageInPaint);
        ASSERT_TRUE(alone->Image());
        EXPECT_EQ(*alone->Image(), unpainted.Frame(3));
    }
}

TEST_F(DisplayPipelineTest, APictureHandedOutIsNeverDrawnIntoAgain)
{
    avi.doc->SetFlipLeftRight(1);
    const std::shared_ptr<const Bitmap> first = avi.doc->GetBitmap();
    const Bitmap copy = *first;
    for (int n = 1; n < 4; ++n) {
        avi.Frame(n);
        avi.doc->GetBitmap();
    }
    EXPECT_EQ(*first, copy);
    EXPECT_EQ(Pixel(copy, kWidth - 1, 0), Pixel(source, 0, 0));
}

TEST_F(DisplayPipelineTest, TrimmingCutsTheAreaAndFollowsAMirror)
{
    avi.doc->SetTrimEnabled(true);
    avi.doc->SetTrimRect({2, 3, 12, 9});
    std::shared_ptr<const Bitmap> shown = avi.doc->GetBitmap();
    ASSERT_EQ(shown->width(), 10);
    ASSERT_EQ(shown->height(), 6);
    EXPECT_EQ(Pixel(*shown, 0, 0), Pixel(source, 2, 3));
    // Mirroring moves the area with the picture: it still shows the same pixels.
    avi.doc->SetFlipLeftRight(1);
    EXPECT_EQ(avi.doc->GetTrimRect(), (win::RECT{kWidth - 12, 3, kWidth - 2, 9}));
    shown = avi.doc->GetBitmap();
    EXPECT_EQ(Pixel(*shown, 9, 0), Pixel(source, 2, 3));
    // An empty area keeps the whole picture, last row and column too.
    avi.doc->SetTrimRect({});
    EXPECT_EQ(avi.doc->GetBitmap()->width(), kWidth);
}

TEST_F(DisplayPipelineTest, ToneConvertsOnlyWhenNotNeutral)
{
    avi.doc->SetToneEnabled(true);
    ASSERT_TRUE(avi.doc->IsToneEnabled());
    ASSERT_NE(avi.doc->GetToneHandle(), nullptr);
    EXPECT_TRUE(avi.doc->IsToneNeutral());
    EXPECT_EQ(avi.doc->GetBitmap(), avi.doc->GetSourceBitmap());
    ASSERT_EQ(TONIX_SetBrightCont(avi.doc->GetToneHandle(), 0.3, 1.0), 0);
    // The picture is made where the frame loads and kept until the tone
    // dialog tells the document of new values.
    EXPECT_EQ(avi.doc->GetBitmap(), avi.doc->GetSourceBitmap());
    avi.doc->OnToneChanged();
    const std::shared_ptr<const Bitmap> toned = avi.doc->GetBitmap();
    EXPECT_NE(toned, avi.doc->GetSourceBitmap());
    EXPECT_GT(Pixel(*toned, kWidth / 2, kHeight - 1)[0], Pixel(source, kWidth / 2, kHeight - 1)[0]);
    // A turn gives the handle the new size.
    avi.doc->SetRotation(90);
    const std::shared_ptr<const Bitmap> turned = avi.doc->GetBitmap();
    EXPECT_EQ(turned->width(), kHeight);
    EXPECT_NE(avi.doc->GetToneHandle(), nullptr);
}

// The document turns and tones band by band in one bitmap; the picture is
// the one a turn and then a separate tone conversion make. With enhancement
// a band reads its neighbours' rows, so the whole picture is turned first.
class DisplayPipelineToneTest : public DisplayPipelineTest, public testing::WithParamInterface<int16_t> {};

TEST_P(DisplayPipelineToneTest, TurnedAndTonedEqualsTurningThenToning)
{
    const int16_t enhance = GetParam();
    avi.AddPaintingView();
    const auto setUp = [&](TONIX_HANDLE h) {
        return TONIX_SetGamma(h, 2, 0) == 0 && TONIX_SetBrightCont(h, 0.1, 1.2) == 0 && TONIX_SetEnhance(h, enhance) == 0;
    };
    avi.doc->SetRotation(90);
    avi.doc->SetToneEnabled(true);
    ASSERT_TRUE(setUp(avi.doc->GetToneHandle()));
    avi.doc->OnToneChanged();
    const std::shared_ptr<const Bitmap> shown = avi.doc->GetBitmap();
    ASSERT_TRUE(shown);

    Bitmap turned(kHeight, kWidth, 24);
    ASSERT_TRUE(TurnAndMirror(*avi.doc->GetSourceBitmap(), 90, false, false, turned));
    TONIX_HANDLE reference = TONIX_Init(kHeight, kWidth, 24);
    ASSERT_NE(reference, nullptr);
    ASSERT_TRUE(setUp(reference));
    Bitmap expected(kHeight, kWidth, 24);
    ASSERT_EQ(TONIX_Convert(reference, &turned, &expected), 0);
    TONIX_Term(reference);
    EXPECT_EQ(*shown, expected);

    // The views get the same pixels in their 32-bit format.
    const ShownPicturePtr picture = avi.doc->GetShownPicture();
    ASSERT_TRUE(picture->paint);
    ASSERT_EQ(picture->paint->bitCount(), 32);
    for (int32_t y = 0; y < expected.height(); ++y)
        for (int32_t x = 0; x < expected.width(); ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(picture->paint->row(y)[4 * x + c], expected.row(y)[3 * x + c]) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Enhancement, DisplayPipelineToneTest, testing::Values(int16_t{0}, int16_t{4}),
                         [](const auto& info) { return std::string(info.param ? "Enhanced" : "NotEnhanced"); });

TEST(DisplayPipelineKindTest, EightBitSourceGetsNoTone)
{
    testing_support::TempDir dir;
    // An 8-bit grey BMP sequence of one frame.
    DibBitmap dib;
    dib.header.biWidth = 8;
    dib.header.biHeight = 4;
    dib.header.biBitCount = 8;
    for (int i = 0; i < 256; ++i)
        dib.colours.push_back(static_cast<uint32_t>(i * 0x010101));
    dib.bits.assign(32, 7);
    std::vector<uint8_t> file(14 + 40 + 1024 + 32);
    // Written by hand: the BMP writer of the program writes 24-bit files only.
    auto le32 = [&](size_t at, uint32_t v) {
        for (int b = 0; b < 4; ++b)
            file[at + b] = static_cast<uint8_t>(v >> (8 * b));
    };
    file[0] = 'B';
    file[1] = 'M';
    le32(2, static_cast<uint32_t>(file.size()));
    le32(10, 14 + 40 + 1024);
    dib.header.Write(file.data() + 14);
    for (size_t i = 0; i < 256; ++i)
        le32(54 + 4 * i, dib.colours[i]);
    std::copy(dib.bits.begin(), dib.bits.end(), file.begin() + 54 + 1024);
    dir.write("g_0.bmp", std::string(file.begin(), file.end()));

    Opened<CBmpDoc> seq;
    ASSERT_TRUE(seq.Open((dir / "g_0.bmp").string()));
    EXPECT_EQ(seq.doc->GetSourceBitmap()->bitCount(), 8);
    seq.doc->SetToneEnabled(true);
    EXPECT_FALSE(seq.doc->IsToneEnabled());
    uint32_t id = 0;
    EXPECT_FALSE(seq.doc->CheckConvertSource(id));
    EXPECT_EQ(id, 4267u);
}

} // namespace
