// The recorded-data document over recordings of the fixture writer: frame n
// as the converter renders it, then mirrored, zoomed and placed in the
// cut-out window, against references built here from the written pixels.

#include "TvrsFixtures.h"
#include "recdoc/ShownPixel.h"
#include "docview/DocContextMenu.h"
#include "docview/ExposureColors.h"
#include "docview/FrameCommandIds.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The written pixel (x, y) of a frame, as blue, green, red.
Bgr Written(const tvrsfix::Options& o, const std::vector<std::byte>& frame, int32_t x, int32_t y)
{
    const auto* p = reinterpret_cast<const uint8_t*>(frame.data());
    const size_t i = static_cast<size_t>(y) * o.width + static_cast<size_t>(x);
    if (o.format == tvrs::PixelFormat::Bgr24)
        return {p[3 * i], p[3 * i + 1], p[3 * i + 2]};
    return {p[i], p[i], p[i]};
}

class TvrsDocTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const tvrsfix::Options& o) { ASSERT_FALSE(tvrsfix::WriteRecording(Path("rec.tvr"), o).empty()); }

    // Every pixel of the frame at (block, frame), running number `running`,
    // placed by `at` (shown x, y -> written x, y; false where the written
    // image is not shown).
    void ExpectFrame(const tvrsfix::Options& o, const Bitmap& shown, int64_t running,
                     const std::function<bool(int32_t, int32_t, int32_t&, int32_t&)>& at, Bgr outside = {})
    {
        const std::vector<std::byte> written = tvrsfix::MakeFrame(o, running);
        int mismatches = 0;
        for (int32_t y = 0; y < shown.height() && mismatches < 5; ++y) {
            for (int32_t x = 0; x < shown.width() && mismatches < 5; ++x) {
                int32_t wx = 0, wy = 0;
                const Bgr expected = at(x, y, wx, wy) ? Written(o, written, wx, wy) : outside;
                if (ShownPixel(shown, x, y) != expected) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " of frame " << running;
                    ++mismatches;
                }
            }
        }
    }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc doc_;
};

struct FormatCase {
    const char* name;
    tvrs::PixelFormat format;
    int parts;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.name;
}

class TvrsDocFrames : public TvrsDocTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(TvrsDocFrames, EveryFrameAsWritten)
{
    tvrsfix::Options o;
    o.format = GetParam().format;
    o.parts = GetParam().parts;
    Write(o);
    ASSERT_TRUE(doc_.OpenFiles(Path(o.parts > 1 ? "rec-V2.tvr" : "rec.tvr")));
    EXPECT_EQ(doc_.FileSet().Files().size(), static_cast<size_t>(o.parts));
    EXPECT_EQ(doc_.GetDocType(), kDocRecordedData);
    EXPECT_EQ(doc_.GetFirstFrame(), BlockFrame(0, -10));
    EXPECT_EQ(doc_.GetLastFrame(), BlockFrame(1, 7));
    EXPECT_EQ(doc_.GetRecordRate(), 1000);
    int64_t running = 0;
    for (int16_t block = 0; block < 2; ++block) {
        const int32_t n = o.blockFrames[static_cast<size_t>(block)];
        for (int32_t frame = -(n / 2); frame < n - n / 2; ++frame, ++running) {
            const std::shared_ptr<const Bitmap> shown = doc_.ReadFrame({block, frame}, true);
            ASSERT_TRUE(shown) << block << "/" << frame;
            ASSERT_EQ(shown->width(), 64);
            ASSERT_EQ(shown->height(), 48);
            ExpectFrame(o, *shown, running, [](int32_t x, int32_t y, int32_t& wx, int32_t& wy) {
                wx = x;
                wy = y;
                return true;
            });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, TvrsDocFrames,
                         ::testing::Values(FormatCase{"mono8", tvrs::PixelFormat::Mono8, 1},
                                           FormatCase{"rgb24", tvrs::PixelFormat::Bgr24, 1},
                                           FormatCase{"mono8 in three parts", tvrs::PixelFormat::Mono8, 3},
                                           FormatCase{"rgb24 in two parts", tvrs::PixelFormat::Bgr24, 2}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

// Frames are read as rows straight into a bitmap of the last frame's size
// and depth: a part of another depth at the same size must not land its rows
// in a bitmap of the other depth, in either order.
TEST_F(TvrsDocTest, PartsOfAnotherDepthShowTheirOwnPixels)
{
    const std::array<std::array<tvrs::PixelFormat, 2>, 2> orders = {{
        {tvrs::PixelFormat::Bgr24, tvrs::PixelFormat::Mono8},
        {tvrs::PixelFormat::Mono8, tvrs::PixelFormat::Bgr24},
    }};
    for (const auto& formats : orders) {
        SCOPED_TRACE(formats[0] == tvrs::PixelFormat::Bgr24 ? "colour first" : "grey first");
        std::array<tvrsfix::Options, 2> parts;
        const std::string first = Path(std::to_string(static_cast<int>(formats[0])) + ".tvr");
        const int64_t count = tvrsfix::FrameCount(parts[0]);
        for (int part = 0; part < 2; ++part) {
            parts[static_cast<size_t>(part)].format = formats[static_cast<size_t>(part)];
            parts[static_cast<size_t>(part)].parts = 2;
            ASSERT_TRUE(tvrsfix::WritePart(tvrsfix::PartPath(first, part + 1), parts[static_cast<size_t>(part)],
                                           part + 1, count * part / 2, count * (part + 1) / 2));
        }
        CTvrsDoc doc;
        ASSERT_TRUE(doc.OpenFiles(first));
        int64_t running = 0;
        // Back and forth over the parts' border, and twice over each frame.
        for (int pass = 0; pass < 2; ++pass) {
            running = 0;
            for (int16_t block = 0; block < 2; ++block) {
                const int32_t n = parts[0].blockFrames[static_cast<size_t>(block)];
                for (int32_t frame = -(n / 2); frame < n - n / 2; ++frame, ++running) {
                    const tvrsfix::Options& o = parts[running < count / 2 ? 0 : 1];
                    const std::shared_ptr<const Bitmap> read = doc.ReadFrame({block, frame}, false);
                    ASSERT_TRUE(read) << block << "/" << frame;
                    EXPECT_EQ(read->bitCount(), o.format == tvrs::PixelFormat::Bgr24 ? 24 : 8)
                        << block << "/" << frame;
                    ExpectFrame(o, *read, running, [](int32_t x, int32_t y, int32_t& wx, int32_t& wy) {
                        wx = x;
                        wy = y;
                        return true;
                    });
                }
            }
        }
    }
}

TEST_F(TvrsDocTest, MonoSixteenShowsAnImageOfTheRecordingSize)
{
    tvrsfix::Options o;
    o.format = tvrs::PixelFormat::Mono16;
    Write(o);
    ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    const std::shared_ptr<const Bitmap> shown = doc_.ReadFrame({0, 0}, true);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width(), 64);
    EXPECT_EQ(shown->height(), 48);
    // The blob is the brightest spot of the frame.
    const auto [cx, cy] = tvrsfix::BlobCentre(o, 10);
    EXPECT_GT(ShownPixel(*shown, cx, cy)[0], ShownPixel(*shown, 0, 0)[0]);
}

TEST_F(TvrsDocTest, FlipsMirrorTheFrame)
{
    tvrsfix::Options o;
    o.format = tvrs::PixelFormat::Bgr24;
    Write(o);
    ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    doc_.SetFlipLeftRight(1);
    doc_.SetFlipTopBottom(1);
    const std::shared_ptr<const Bitmap> shown = doc_.ReadFrame({0, 3}, true);
    ASSERT_TRUE(shown);
    ExpectFrame(o, *shown, 13, [](int32_t x, int32_t y, int32_t& wx, int32_t& wy) {
        wx = 63 - x;
        wy = 47 - y;
        return true;
    });
    doc_.SetFlipTopBottom(0);
    const std::shared_ptr<const Bitmap> mirrored = doc_.ReadFrame({0, 3}, true);
    ExpectFrame(o, *mirrored, 13, [](int32_t x, int32_t y, int32_t& wx, int32_t& wy) {
        wx = 63 - x;
        wy = y;
        return true;
    });
    EXPECT_EQ(doc_.ReadFrame({0, 3}, false)->row(0)[0], Written(o, tvrsfix::MakeFrame(o, 13), 0, 0)[0]) << "the frame as read is not mirrored";
}

// Inverts every pixel in either mode: the exposure colours of a test.
class InvertingPort : public ExposureColorPort {
public:
    uint32_t OverExposureThreshold() const override { return 0; }
    void ConvertRows(int, uint32_t, const Bitmap& source, Bitmap& out, int32_t first, int32_t end) const override
    {
        for (int32_t y = first; y < end; ++y)
            for (int32_t i = 0; i < 3 * source.width(); ++i)
                out.row(y)[i] = static_cast<uint8_t>(255 - source.row(y)[i]);
    }
};

TEST_F(TvrsDocTest, ExposureColoursApplyToTheMirroredFrameAndLeaveTheFrameAsRead)
{
    tvrsfix::Options o;
    o.format = tvrs::PixelFormat::Bgr24;
    Write(o);
    ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    SetExposureColorPort(std::make_shared<InvertingPort>());
    doc_.SetFlipLeftRight(1);
    doc_.SetExposureDisplay(kExposureFalseColour);
    const std::shared_ptr<const Bitmap> shown = doc_.ReadFrame({0, 3}, true);
    const std::shared_ptr<const Bitmap> read = doc_.ReadFrame({0, 3}, false);
    SetExposureColorPort(nullptr);
    ASSERT_TRUE(shown && read);
    const std::vector<std::byte> written = tvrsfix::MakeFrame(o, 13);
    for (int32_t y = 0; y < 48; ++y)
        for (int32_t x = 0; x < 64; ++x) {
            const Bgr w = Written(o, written, 63 - x, y);
            ASSERT_EQ(ShownPixel(*shown, x, y), (Bgr{static_cast<uint8_t>(255 - w[0]), static_cast<uint8_t>(255 - w[1]),
                                                static_cast<uint8_t>(255 - w[2])}))
                << x << "," << y;
        }
    EXPECT_EQ(ShownPixel(*read, 0, 0), Written(o, written, 0, 0));
}

TEST_F(TvrsDocTest, SmallFrameSitsInTheCutoutWindowOnItsBackground)
{
    tvrsfix::Options o;
    Write(o);
    ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    EXPECT_EQ(doc_.GetCutoutOffset(), (CutPoint{288, 216})) << "centred in the 640 x 480 window";
    doc_.SetCutoutWindow(128, 96);
    doc_.SetCutoutOffset({32, 20});
    doc_.SetCutoutBackground(0x00302010);
    doc_.SetCutoutMode(1);
    const std::shared_ptr<const Bitmap> shown = doc_.ReadFrame({1, 0}, true);
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->width(), 128);
    ASSERT_EQ(shown->height(), 96);
    ExpectFrame(o, *shown, 28,
                [](int32_t x, int32_t y, int32_t& wx, int32_t& wy) {
                    wx = x - 32;
                    wy = y - 20;
                    return wx >= 0 && wx < 64 && wy >= 0 && wy < 48;
                },
                Bgr{0x30, 0x20, 0x10});
}

TEST_F(TvrsDocTest, HalfZoomShowsTheCentreTheConverterCutsOut)
{
    tvrsfix::Options o;
    o.format = tvrs::PixelFormat::Bgr24;
    Write(o);
    ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    ASSERT_TRUE(doc_.ReadFrame({0, 0}, true));
    doc_.SetCutoutWindow(16, 12);
    doc_.SetCutoutMode(1);
    doc_.SetZoom(50);
    // The window shows 32 x 24 file pixels at half size: the centre of the
    // frame, from (16, 12), cut out by the converter.
    const std::shared_ptr<const Bitmap> shown = doc_.ReadFrame({0, 0}, true);
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->width(), 16);
    ASSERT_EQ(shown->height(), 12);
    ExpectFrame(o, *shown, 10, [](int32_t x, int32_t y, int32_t& wx, int32_t& wy) {
        wx = 16 + 2 * x;
        wy = 12 + 2 * y;
        return true;
    });
}

TEST_F(TvrsDocTest, QuarterTurnComesFromTheConverter)
{
    tvrsfix::Options o;
    Write(o);
    ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    doc_.SetRotation(90);
    const std::shared_ptr<const Bitmap> shown = doc_.ReadFrame({0, 0}, true);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width(), 48);
    EXPECT_EQ(shown->height(), 64);
}

TEST_F(TvrsDocTest, FramesOutsideTheRecordingAreNotShown)
{
    tvrsfix::Options o;
    Write(o);
    ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    EXPECT_EQ(doc_.ReadFrame({1, 100}, true), nullptr);
    uint32_t error = 0;
    EXPECT_EQ(doc_.SelectFrameInFile(0, 100, error), 0);
    EXPECT_EQ(error, 0u) << "the viewer tells nobody about a gap";
    doc_.CloseMedia();
    EXPECT_FALSE(doc_.FilesOpen());
    EXPECT_EQ(doc_.ReadFrame({0, 0}, true), nullptr);
}

TEST_F(TvrsDocTest, PartOfAnotherCameraOpensTheChosenFileAlone)
{
    for (int part = 1; part <= 2; ++part) {
        tvrsfix::Options o;
        o.serial = part == 1 ? 4711 : 815;
        ASSERT_TRUE(tvrsfix::WritePart(tvrsfix::PartPath(Path("rec.tvr"), part), o, part, part == 1 ? 0 : 12,
                                       part == 1 ? 12 : 36));
    }
    ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    EXPECT_EQ(doc_.LastSplitCode(), RecordFileSet::kSplitOtherRecording);
    ASSERT_EQ(doc_.FileSet().Files().size(), 1u);
    EXPECT_EQ(doc_.GetLastFrame(), BlockFrame(0, 1)) << "the first part's frames only";
}

TEST_F(TvrsDocTest, ContextMenuIsTheRecordingsWithItsUnusableItemsGreyed)
{
    EXPECT_EQ(doc_.GetContextSubMenuIndex(), kMenuRecordedData);
    EXPECT_EQ(LoadDocContextMenu(doc_.GetContextSubMenuIndex())[3].id, kCmdConvertImageFormat);
    std::vector<int> positions{7};
    doc_.CollectDisabledMenuItems(positions);
    EXPECT_EQ(positions, std::vector<int>{3}) << "nothing to convert without blocks";
    const struct {
        const char* mode;
        std::vector<int> greyed;
    } cases[] = {
        {"MULTI", {1}}, // no related wave file
        {"NORMAL", {}},
        {"EVENT", {}},
    };
    for (const auto& c : cases) {
        tvrsfix::Options o;
        o.properties[138] = c.mode;
        Write(o);
        ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr"))) << c.mode;
        doc_.CollectDisabledMenuItems(positions);
        EXPECT_EQ(positions, c.greyed) << c.mode;
        doc_.CloseMedia();
    }
}

TEST_F(TvrsDocTest, MissingRecordingDoesNotOpen)
{
    EXPECT_FALSE(doc_.OpenFiles(Path("missing.tvr")));
    EXPECT_FALSE(doc_.FilesOpen());
}

TEST_F(TvrsDocTest, ConverterModeRereadsTheDocumentsBlocks)
{
    tvrsfix::Options o;
    o.parts = 2;
    Write(o);
    ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    EXPECT_TRUE(doc_.HasConverterMode());
    ASSERT_TRUE(doc_.SetConverterMode(1));
    int mode = 0;
    ASSERT_TRUE(doc_.GetConverterMode(mode));
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(doc_.GetBlockList().GetBlockCount(), 2);
    EXPECT_FALSE(doc_.SetConverterMode(3));
}

} // namespace

namespace {

TEST_F(TvrsDocTest, RecordingTextsOfTheFixture)
{
    tvrsfix::Options o;
    o.cameraType = "bz8";
    o.parts = 2;
    Write(o);
    ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    EXPECT_EQ(doc_.GetShutterText(), "2k");
    EXPECT_EQ(doc_.GetShutterUsText("2k", 1000), "500.0");
    EXPECT_EQ(doc_.GetExposureText(), "500.0us");
    EXPECT_EQ(doc_.GetRecModeText(), "MULTI");
    EXPECT_TRUE(doc_.IsMultiRecording());
    EXPECT_FALSE(doc_.IsBurstRecording());
    EXPECT_EQ(doc_.GetEffectiveRecordRate(), 1000);
    doc_.SetRateCap(250);
    EXPECT_EQ(doc_.GetEffectiveRecordRate(), 250);
    EXPECT_EQ(doc_.GetExposureTimesText(), "OFF");
    EXPECT_FALSE(doc_.IsRateSwitchOn());
    EXPECT_TRUE(doc_.HasTrigFrameList());
    std::string luminance;
    ASSERT_TRUE(doc_.GetLuminanceEncodingText(luminance));
    EXPECT_EQ(luminance, "NORMAL");
    doc_.SetLuminanceEncodingText("TABLE");
    ASSERT_TRUE(doc_.GetLuminanceEncodingText(luminance));
    EXPECT_EQ(luminance, "TABLE");
    doc_.SetLuminanceEncodingText("OTHER");
    ASSERT_TRUE(doc_.GetLuminanceEncodingText(luminance));
    EXPECT_EQ(luminance, "TABLE") << "an unknown name sends nothing";
    std::string time;
    int32_t num = 0, den = 0;
    ASSERT_TRUE(doc_.GetValidFrameTimeText(1, 7, time, num, den)) << "from the second part";
    EXPECT_EQ(time.substr(0, 19), "2026/12/17 12:00:01");
    EXPECT_EQ(num, 500000);
    EXPECT_FALSE(doc_.GetValidFrameTimeText(1, 100, time, num, den));
    EXPECT_EQ(doc_.GetFirstFramePosition(), -10);
}

TEST_F(TvrsDocTest, IntensifierTextsOfTheKtFamily)
{
    tvrsfix::Options o;
    Write(o);
    ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    EXPECT_EQ(doc_.GetIIGateText(), "20.0ns");
    EXPECT_EQ(doc_.GetExposureText(), "---");
}

TEST_F(TvrsDocTest, TriggerFramesGoToThePartsHoldingTheBlock)
{
    tvrsfix::Options o;
    o.parts = 3;
    Write(o);
    ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    EXPECT_EQ(doc_.GetTrigFramesText(), "");
    ASSERT_TRUE(doc_.SetTrigFrame(1, -3));
    EXPECT_EQ(doc_.GetTrigFrameValue(1), -3);
    int32_t frame = 9;
    ASSERT_TRUE(doc_.GetTrigFrame(1, frame));
    EXPECT_EQ(frame, 0) << "the block counts from its T=0";
    EXPECT_EQ(doc_.GetTrigFramesText(), "2:-3");
    EXPECT_FALSE(doc_.GetTrigFrame(9, frame));
    EXPECT_EQ(frame, 0);
    doc_.CloseMedia();
    EXPECT_FALSE(doc_.GetTrigFrame(1, frame));
    EXPECT_FALSE(doc_.SetTrigFrame(1, 2));
}

TEST_F(TvrsDocTest, WarningTextChangesOnlyWhenDifferent)
{
    EXPECT_EQ(doc_.GetWarningText(), "");
    doc_.UpdateWarningText("Linearity");
    EXPECT_EQ(doc_.GetWarningText(), "Linearity");
    EXPECT_EQ(doc_.GetShutterText(), "") << "no files: empty texts";
    EXPECT_EQ(doc_.GetEffectiveRecordRate(), 0);
}

} // namespace

namespace {

TEST_F(TvrsDocTest, ConversionReadsFirstFramePerPartByEventThenDirectly)
{
    tvrsfix::Options o;
    o.format = tvrs::PixelFormat::Bgr24;
    o.parts = 3;
    Write(o);
    ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    doc_.SetupConversionCanvas();
    int width = 0, height = 0;
    EXPECT_EQ(doc_.GetOutputDibSize(width, height), 64 * 3 * 48 + 40);
    int64_t running = 0;
    for (int16_t block = 0; block < 2; ++block) {
        const int32_t n = o.blockFrames[static_cast<size_t>(block)];
        for (int32_t frame = -(n / 2); frame < n - n / 2; ++frame, ++running) {
            uint32_t error = 0;
            ASSERT_EQ(doc_.SelectFrameInFile(block, frame, error), 1);
            std::shared_ptr<const Bitmap> image;
            ASSERT_EQ(doc_.ReadConversionFrame(block, frame, image), 64 * 3 * 48) << block << "/" << frame;
            ExpectFrame(o, *image, running, [](int32_t x, int32_t y, int32_t& wx, int32_t& wy) {
                wx = x;
                wy = y;
                return true;
            });
        }
    }
    for (size_t part = 0; part < 3; ++part)
        EXPECT_EQ(doc_.FileSet().Files()[part].imageDelivered, 1) << "part " << part + 1;
}

TEST_F(TvrsDocTest, ConversionCanvasHoldsTheMirroredFrameAtTheWindowOffset)
{
    tvrsfix::Options o;
    Write(o);
    ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    doc_.SetCutoutWindow(80, 60);
    doc_.SetCutoutOffset({8, 4});
    doc_.SetCutoutMode(1);
    doc_.SetFlipLeftRight(1);
    doc_.SetupConversionCanvas();
    int width = 0, height = 0;
    doc_.GetOutputDibSize(width, height);
    EXPECT_EQ(width, 80);
    EXPECT_EQ(height, 60);
    for (int32_t frame : {0, 1, 2}) {
        uint32_t error = 0;
        ASSERT_EQ(doc_.SelectFrameInFile(0, frame, error), 1);
        std::shared_ptr<const Bitmap> image;
        ASSERT_GT(doc_.ReadConversionFrame(0, frame, image), 0);
        ASSERT_EQ(image->width(), 80);
        ExpectFrame(o, *image, 10 + frame,
                    [](int32_t x, int32_t y, int32_t& wx, int32_t& wy) {
                        wx = 63 - (x - 8);
                        wy = y - 4;
                        return x >= 8 && x < 72 && y >= 4 && y < 52;
                    },
                    Bgr{0x80, 0x80, 0x80});
    }
}

TEST_F(TvrsDocTest, ConversionReadWithoutCanvasOrFilesHasNoImage)
{
    std::shared_ptr<const Bitmap> image;
    EXPECT_EQ(doc_.ReadConversionFrame(0, 0, image), -1);
    EXPECT_EQ(image, nullptr);
}

} // namespace

namespace {

TEST_F(TvrsDocTest, CameraNameTriggerPositionAndTimeToFrameZero)
{
    tvrsfix::Options o;
    o.cameraType = "bz8";
    Write(o);
    ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    EXPECT_FALSE(doc_.GetCameraName().empty());
    int percent = 7;
    EXPECT_FALSE(doc_.GetTrigPositionPercent(percent)) << "the file gives no frame count (143)";
    EXPECT_EQ(percent, 0);
    // The trigger of block 0 is the time of its frame 0.
    const double seconds = doc_.GetTrigToFrameZeroSeconds();
    EXPECT_GT(seconds, -10.0);
    EXPECT_LT(std::abs(seconds), 0.01);
    EXPECT_EQ(doc_.EstimateConversionMemory("avi"), 0);
}

} // namespace

namespace {

TEST_F(TvrsDocTest, FrameTimeStampsCountFromFrameZero)
{
    tvrsfix::Options o;
    o.cameraType = "bz8";
    o.rate = 500;
    Write(o);
    ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    const struct {
        int32_t frame;
        int64_t microseconds;
    } cases[] = {{0, 0}, {1, 2000}, {5, 10000}};
    for (const auto& c : cases) {
        RelTime stamp;
        ASSERT_TRUE(doc_.GetFrameTimeStamp(c.frame, doc_.GetRecordRate(), stamp)) << c.frame;
        EXPECT_EQ(stamp.TotalMicroseconds(), c.microseconds) << c.frame;
    }
}

TEST_F(TvrsDocTest, SelectedRangeOfAMultiTriggerRecordingLivesOnItsBlocks)
{
    tvrsfix::Options o;
    o.parts = 2;
    Write(o);
    ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    EXPECT_EQ(doc_.GetStartFrame(), BlockFrame(0, -10));
    EXPECT_EQ(doc_.GetEndFrame(), BlockFrame(1, 7));
    doc_.SetStartFrame({0, -4});
    doc_.SetEndFrame({1, 3});
    EXPECT_EQ(doc_.GetStartFrame(), BlockFrame(0, -4));
    EXPECT_EQ(doc_.GetEndFrame(), BlockFrame(1, 3));
    SbiBlock first;
    ASSERT_TRUE(doc_.GetBlockList().FindBlock(0, first));
    EXPECT_EQ(first.GetRangeStart(), -4) << "kept on the block";
}

} // namespace
