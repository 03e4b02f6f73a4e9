// A range of a fixture recording converted to BMP files through the
// conversion engine: the written frames are the recorded ones with the
// superimposed information burnt into the item bands, and the information
// text beside them is the recording's file information. A run readied by a
// warm-up writes what a cold one writes, whenever it starts. The expected texts
// are kept in tests/data/recdoc/conversion (run with VARIR_WRITE_GOLDEN=1 to
// write them anew).

#include "TvrsFixtures.h"
#include "conversion/ConversionSetup.h"
#include "conversion/OutputTypes.h"
#include "conversion/ui/ConvFileSave.h"
#include "conversion/ui/DocConvertCommand.h"
#include "docview/DibFrameReader.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/Clock.h"
#include "platform/win/Executor.h"
#include "recdoc/ShownPixel.h"
#include "recdoc/TvrsConversionSource.h"
#include "recdoc/TvrsDoc.h"
#include "recdoc/TvrsTimingDocument.h"
#include "formats/RunTool.h"
#include "support/Golden.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// The information text from its file information line on (what comes
// before is the recording's property text).
std::string FileInformationPart(const std::string& info)
{
    const size_t at = info.find("; File Information");
    return at == std::string::npos ? std::string() : info.substr(at);
}

// Saves the conversion dialog as a recorded-data file named `name` once it shows.
void SaveAsRecordingWhenAsked(const QString& name, bool& driven)
{
    QTimer::singleShot(0, [name, &driven] {
        auto* dialog = qobject_cast<conversion::CConvFileSave*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->SelectType(conversion::kTypeRecorded);
        dialog->FileNameBox()->setText(name);
        auto* box = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        box->button(QDialogButtonBox::Save)->click();
        driven = true;
    });
}

// Every row of the two pictures alike.
bool SameBitmap(const Bitmap& a, const Bitmap& b)
{
    if (a.width() != b.width() || a.height() != b.height() || a.bitCount() != b.bitCount())
        return false;
    const size_t bytes = static_cast<size_t>(a.width()) * static_cast<size_t>(a.bitCount() / 8);
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.row(y), b.row(y), bytes) != 0)
            return false;
    return true;
}

// The green channel stands for grey.
uint8_t Grey(const Bitmap& b, int32_t x, int32_t y) { return ShownPixel(b, x, y)[1]; }

class TvrsDocConversionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    void Open(const tvrsfix::Options& options)
    {
        const std::string path = (dir_ / "rec.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, options).empty());
        ASSERT_TRUE(doc_.OpenFiles(path));
    }

    // Converts start..end of `from` (the fixture's document when null) into
    // out (a name in the test folder); the outcome.
    conversion::ConversionOutcome Convert(const BlockFrame& start, const BlockFrame& end, const std::string& out,
                                          unsigned workers = 2, CTvrsDoc* from = nullptr)
    {
        CTvrsDoc& doc = from ? *from : doc_;
        int32_t width = 0, height = 0;
        doc.GetImageSize(width, height);
        conversion::ConversionRequest request;
        request.outPath = (dir_ / out).string();
        request.imageWidth = width;
        request.imageHeight = height;
        request.diskMarginBytes = 0;
        request.workers = workers;
        std::string error;
        auto setup = conversion::PrepareConversion(request, error);
        EXPECT_TRUE(setup) << error;
        if (!setup)
            return {};
        TvrsConversionSource source(doc, start, end, "Full Frames (Uncompressed)");
        conversion::ConversionRun run(source, *setup->composite, *setup->writer, setup->diskWatch.get(),
                                      setup->settings, {});
        return run.Write();
    }

    // Converts what `source` reads (made for the fixture's document) into out.
    conversion::ConversionOutcome Write(TvrsConversionSource& source, const std::string& out)
    {
        int32_t width = 0, height = 0;
        doc_.GetImageSize(width, height);
        conversion::ConversionRequest request;
        request.outPath = (dir_ / out).string();
        request.imageWidth = width;
        request.imageHeight = height;
        request.diskMarginBytes = 0;
        request.workers = 2;
        std::string error;
        auto setup = conversion::PrepareConversion(request, error);
        EXPECT_TRUE(setup) << error;
        if (!setup)
            return {};
        conversion::ConversionRun run(source, *setup->composite, *setup->writer, setup->diskWatch.get(),
                                      setup->settings, {});
        return run.Write();
    }

    // Each of the `frames` BMP files of the run into `name` holds what the
    // run into `alone` wrote.
    void ExpectSameFrames(const std::string& name, const std::string& alone, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            char number[32];
            std::snprintf(number, sizeof number, "_%08d.bmp", i);
            const std::string expected = testing_support::TempDir::read(dir_ / (alone + number));
            ASSERT_FALSE(expected.empty()) << alone << " frame " << i;
            EXPECT_EQ(testing_support::TempDir::read(dir_ / (name + number)), expected) << name << " frame " << i;
        }
    }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc doc_;
};

TEST_F(TvrsDocConversionTest, RangeToBmpCarriesTheInformationInItsBandsFrameByFrame)
{
    tvrsfix::Options options;
    options.width = 320;
    options.height = 240;
    Open(options);
    TvrsSuperimposeSettings spi;
    spi.siType = 2;
    doc_.SetSuperimposeSettings(spi);

    const auto outcome = Convert({0, -3}, {0, 4}, "take.bmp");
    ASSERT_TRUE(outcome.result);
    ASSERT_EQ(outcome.framesWritten, 8);
    for (int i = 0; i < 8; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "take_%08d.bmp", i);
        const QImage written((dir_ / name).string().c_str());
        ASSERT_FALSE(written.isNull()) << name;
        const auto recorded = doc_.ReadFrame({0, -3 + i}, false);
        ASSERT_TRUE(recorded);
        ASSERT_EQ(written.width(), recorded->width());
        ASSERT_EQ(written.height(), recorded->height());
        const int32_t h = recorded->height();
        int middle = 0, top = 0, bottom = 0;
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < recorded->width(); ++x) {
                const bool same = qGreen(written.pixel(x, y)) == Grey(*recorded, x, y);
                if (y >= 2 * h / 5 && y < 3 * h / 5)
                    middle += same ? 0 : 1;
                else if (y < h / 5)
                    top += same ? 0 : 1;
                else if (y >= h - h / 5)
                    bottom += same ? 0 : 1;
            }
        }
        EXPECT_EQ(middle, 0) << name << ": the picture is the recorded frame";
        EXPECT_GT(top, 200) << name << ": the top row of items";
        EXPECT_GT(bottom, 200) << name << ": the bottom row of items";
    }
}

TEST_F(TvrsDocConversionTest, TheChosenPictureIsBurntIntoTheConvertedFrames)
{
    tvrsfix::Options options;
    options.width = 320;
    options.height = 240;
    Open(options);
    auto picture = std::make_shared<Bitmap>(30, 16, 24);
    std::memset(picture->bits(), 210, static_cast<size_t>(picture->stride()) * 16);
    TvrsSuperimposeSettings spi;
    spi.spiImgSet = 1;
    spi.spiImgPosition = 1;
    spi.spiImgMargin = 6;
    spi.spiColorImage = picture;
    spi.spiGreyImage = picture;
    doc_.SetSuperimposeSettings(spi);

    const auto outcome = Convert({0, 0}, {0, 1}, "pic.bmp");
    ASSERT_TRUE(outcome.result);
    const QImage written((dir_ / "pic_00000000.bmp").string().c_str());
    ASSERT_FALSE(written.isNull());
    const auto recorded = doc_.ReadFrame({0, 0}, false);
    ASSERT_TRUE(recorded);
    int inside = 0, outside = 0;
    for (int32_t y = 0; y < written.height(); ++y) {
        for (int32_t x = 0; x < written.width(); ++x) {
            const bool picturePixel = x >= 6 && x < 36 && y >= 6 && y < 22;
            if (picturePixel)
                inside += qGreen(written.pixel(x, y)) == 210 ? 1 : 0;
            else
                outside += qGreen(written.pixel(x, y)) == Grey(*recorded, x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(inside, 30 * 16);
    EXPECT_EQ(outside, 0);
}

// Frame 0 of a converted AVI as ffmpeg decodes it: the chosen picture in its
// corner and, with the custom font, the items where the layout text puts
// them; the middle of the frame is the recorded one.
TEST_F(TvrsDocConversionTest, TheAviCarriesThePictureAndTheCustomLayoutAsFfmpegDecodesThem)
{
    if (!testing_support::ToolAvailable("ffmpeg"))
        GTEST_SKIP() << "ffmpeg is not installed";
    tvrsfix::Options options;
    options.width = 320;
    options.height = 240;
    Open(options);
    auto picture = std::make_shared<Bitmap>(30, 16, 24);
    std::memset(picture->bits(), 210, picture->byteSize());
    TvrsSuperimposeSettings spi;
    spi.siType = 3;
    const int on = 1;
    spi.custom.SetItem(CSpiParam::kFrame, &on);
    spi.custom.SetItem(CSpiParam::kId, &on);
    spi.style.useCustomFont = true;
    spi.style.customFont = SiFont{.height = 16};
    spi.style.alignLeft = true;
    spi.spiImgSet = 1;
    spi.spiImgPosition = 4;
    spi.spiImgMargin = 6;
    spi.spiColorImage = picture;
    spi.spiGreyImage = picture;
    const auto recorded = doc_.ReadFrame({0, 0}, false);
    ASSERT_TRUE(recorded);
    const int32_t w = recorded->width(), h = recorded->height();

    // Frame 0 of the movie converted with the layout text, top-down BGR.
    const auto frameZero = [&](const std::string& layout, const std::string& name) {
        spi.siLayout = layout;
        doc_.SetSuperimposeSettings(spi);
        const auto outcome = Convert({0, 0}, {0, 2}, name);
        EXPECT_TRUE(outcome.result);
        std::string bgr;
        testing_support::RunTool({"ffmpeg", "-v", "error", "-i", (dir_ / name).string(), "-frames:v", "1", "-f",
                                  "rawvideo", "-pix_fmt", "bgr24", "-"},
                                 &bgr);
        return bgr;
    };
    const std::string onTop = frameZero("T: Frame ID", "top.avi");
    const std::string idBelow = frameZero("T: Frame, B: ID", "below.avi");
    ASSERT_EQ(onTop.size(), static_cast<size_t>(w) * h * 3);
    ASSERT_EQ(idBelow.size(), onTop.size());
    const auto green = [&](const std::string& bgr, int32_t x, int32_t y) {
        return static_cast<uint8_t>(bgr[(static_cast<size_t>(y) * w + x) * 3 + 1]);
    };
    // Pixels of [x0, x1) x [y0, y1) outside the picture that differ from the recorded frame.
    const int32_t px = w - 6 - 30, py = h - 6 - 16;
    const auto changed = [&](const std::string& bgr, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        int n = 0;
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = x0; x < x1; ++x)
                if (!(x >= px && x < px + 30 && y >= py && y < py + 16))
                    n += green(bgr, x, y) != Grey(*recorded, x, y) ? 1 : 0;
        return n;
    };
    for (const std::string* bgr : {&onTop, &idBelow}) {
        int inside = 0;
        for (int32_t y = py; y < py + 16; ++y)
            for (int32_t x = px; x < px + 30; ++x)
                inside += green(*bgr, x, y) == 210 ? 1 : 0;
        EXPECT_EQ(inside, 30 * 16) << "the picture in the bottom-right corner";
        EXPECT_GT(changed(*bgr, 0, 0, w, h / 5), 50) << "the frame counter at the top";
        EXPECT_EQ(changed(*bgr, 0, 2 * h / 5, w, 3 * h / 5), 0) << "the recorded middle";
    }
    EXPECT_EQ(changed(onTop, 0, h - h / 5, w, h), 0) << "nothing but the picture at the bottom";
    EXPECT_GT(changed(idBelow, 0, h - h / 5, w, h), 20) << "the ID moved down";
}

// The area chosen in the cut-out dialog is all a conversion writes, and a
// ".fcv" record of the document brings the same area back.
TEST_F(TvrsDocConversionTest, CutOutConvertsOnlyTheChosenArea)
{
    tvrsfix::Options options;
    options.width = 640;
    options.height = 480;
    Open(options);
    std::vector<std::shared_ptr<const Bitmap>> whole;
    for (int i = 0; i < 3; ++i)
        whole.push_back(doc_.ReadFrame({0, i}, false));

    int32_t binning = -1;
    ASSERT_TRUE(doc_.BeginCutOutChoice(binning));
    const auto shown = doc_.ReadCutOutFrame();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width(), 640);
    // The dialog's 320 x 240 with its top-left at (100, 60) of the image.
    doc_.ApplyCutOutChoice(320, 240, {-100, -60}, 100, binning);
    EXPECT_EQ(doc_.StoredCutRect(), (CutRect{100, 60, 419, 299}));

    const auto outcome = Convert({0, 0}, {0, 2}, "cut.bmp");
    ASSERT_TRUE(outcome.result);
    ASSERT_EQ(outcome.framesWritten, 3);
    for (int i = 0; i < 3; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "cut_%08d.bmp", i);
        const QImage written((dir_ / name).string().c_str());
        ASSERT_EQ(written.size(), QSize(320, 240)) << name;
        int wrong = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                wrong += qGreen(written.pixel(x, y)) == Grey(*whole[static_cast<size_t>(i)], x + 100, y + 60) ? 0 : 1;
        EXPECT_EQ(wrong, 0) << name;
    }

    const std::string fcv = (dir_ / "cut.fcv").string();
    ASSERT_TRUE(doc_.SaveConvParamFile(fcv, 0));
    CTvrsDoc other;
    ASSERT_TRUE(other.OpenFiles((dir_ / "rec.tvr").string()));
    ASSERT_TRUE(other.LoadConvParamFile(fcv));
    EXPECT_EQ(other.StoredCutRect(), (CutRect{100, 60, 419, 299}));
    const auto again = other.ReadFrame({0, 0}, false);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width(), 320);
}

// The dialog picks its area on the frame as shown: turned by the converter,
// mirrored by the document. The file must cut exactly the pixels shown there.
TEST_F(TvrsDocConversionTest, CutOutOfATurnedOrMirroredFrameCutsThePixelsShown)
{
    struct Row {
        const char* name;
        uint16_t degrees;
        bool flipLeftRight, flipTopBottom;
    };
    tvrsfix::Options options;
    options.width = 320;
    options.height = 240;
    Open(options);
    for (const Row& row : {Row{"plain", 0, false, false}, Row{"mirrored left to right", 0, true, false},
                           Row{"mirrored top to bottom", 0, false, true}, Row{"turned a quarter", 90, false, false},
                           Row{"turned three quarters and mirrored", 270, true, false},
                           Row{"turned half and mirrored both ways", 180, true, true}}) {
        doc_.SetRotation(row.degrees);
        doc_.SetFlipLeftRight(row.flipLeftRight ? 1 : 0);
        doc_.SetFlipTopBottom(row.flipTopBottom ? 1 : 0);
        int32_t binning = 0;
        ASSERT_TRUE(doc_.BeginCutOutChoice(binning));
        const auto whole = doc_.ReadCutOutFrame();
        ASSERT_TRUE(whole) << row.name;
        const int w = whole->width(), h = whole->height();
        // Shown at 1/1: the image lies at ((800 - w) / 2, (800 - h) / 2); a
        // 64 x 48 cut-out 8 pixels right and 12 down of its top-left corner.
        const CutPoint offset{-8, -12};
        doc_.ApplyCutOutChoice(64, 48, offset, 100, binning);
        const auto cut = doc_.ReadCutOutFrame();
        ASSERT_TRUE(cut) << row.name;
        ASSERT_EQ(cut->width(), 64) << row.name;
        ASSERT_EQ(cut->height(), 48) << row.name;
        // The shown picture mirrors the delivered one; the cut shows mirrored too.
        int wrong = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const int sx = 8 + x, sy = 12 + y; // in the shown picture
                const int wx = row.flipLeftRight ? w - 1 - sx : sx, wy = row.flipTopBottom ? h - 1 - sy : sy;
                const int cx = row.flipLeftRight ? 63 - x : x, cy = row.flipTopBottom ? 47 - y : y;
                wrong += Grey(*cut, cx, cy) == Grey(*whole, wx, wy) ? 0 : 1;
            }
        EXPECT_EQ(wrong, 0) << row.name;
    }
}

struct WorkerCase {
    const char* name;
    tvrs::PixelFormat format;
    bool toned; // gamma and contrast set in the converter
    int superimpose = 2; // the items drawn; 0: none, a raw conversion
};

class TvrsDocConversionWorkers : public TvrsDocConversionTest, public ::testing::WithParamInterface<WorkerCase> {};

// Each worker reads through converter objects of its own: they must render
// with the document's settings, and the burnt-in texts must be those of the
// worker's own frame. Without items (a raw conversion) the converter's
// frames go to the writer as packed DIBs, each whole as the document shows it.
TEST_P(TvrsDocConversionWorkers, EightWorkersWriteWhatOneWorkerWritesAndTheDocumentShows)
{
    const WorkerCase& c = GetParam();
    tvrsfix::Options options;
    options.format = c.format;
    options.width = 160;
    options.height = 120;
    options.blockFrames = {24, 16};
    Open(options);
    if (c.toned) {
        doc_.FileSet().SetGamma(2);
        doc_.FileSet().SetContrast(40);
    }
    TvrsSuperimposeSettings spi;
    spi.siType = c.superimpose;
    doc_.SetSuperimposeSettings(spi);
    doc_.LoadFrame({1, 3});
    const bool raw = c.superimpose == 0;
    const std::unique_ptr<FrameReader> reader = doc_.OpenFrameReader(true, 1, doc_.ReadLook(true));
    const auto* dibs = dynamic_cast<const DibFrameReader*>(reader.get());
    ASSERT_NE(dibs, nullptr);
    EXPECT_EQ(dibs->ReadsDibs(), raw) << "a raw run's frames go to WriteDib";

    const BlockFrame start{0, -12}, end{0, 11};
    ASSERT_EQ(Convert(start, end, "one.bmp", 1).framesWritten, 24);
    ASSERT_EQ(Convert(start, end, "eight.bmp", 8).framesWritten, 24);
    for (int i = 0; i < 24; ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "_%08d.bmp", i);
        const std::string one = testing_support::TempDir::read(dir_ / ("one" + std::string(number)));
        ASSERT_FALSE(one.empty()) << "frame " << i;
        EXPECT_EQ(testing_support::TempDir::read(dir_ / ("eight" + std::string(number))), one) << "frame " << i;
    }
    for (int i = 0; i < 24; i += 7) {
        const QImage written((dir_ / ("eight_" + std::string(8 - std::to_string(i).size(), '0') + std::to_string(i) +
                                      ".bmp")).string().c_str());
        const auto shown = doc_.ReadFrame({0, start.frame + i}, true);
        ASSERT_TRUE(shown && !written.isNull()) << "frame " << i;
        ASSERT_EQ(written.width(), shown->width());
        // The middle rows, away from the item bands: a monochrome recording
        // burns its texts in the 8-bit colours, not in the shown ones. A
        // raw frame whole.
        int different = 0;
        for (int32_t y = raw ? 0 : 2 * shown->height() / 5; y < (raw ? shown->height() : 3 * shown->height() / 5); ++y)
            for (int32_t x = 0; x < shown->width(); ++x) {
                const Bgr want = ShownPixel(*shown, x, y);
                const QRgb got = written.pixel(x, y);
                different += (qBlue(got) != want[0] || qGreen(got) != want[1] || qRed(got) != want[2]) ? 1 : 0;
            }
        EXPECT_EQ(different, 0) << "frame " << i;
    }
    // The document still shows its own frame.
    EXPECT_EQ(doc_.GetCurFrame(), BlockFrame(1, 3));
    if (raw) {
        // The packed frames' buffers went back to the document, for the
        // reads of its next run.
        const CTvrsDoc::ConversionWarmup next = doc_.WarmConversionReads(8);
        ASSERT_TRUE(next.share);
        EXPECT_GT(next.share->Dibs().Count(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Recordings, TvrsDocConversionWorkers,
                         ::testing::Values(WorkerCase{"Mono", tvrs::PixelFormat::Mono8, false},
                                           WorkerCase{"MonoToned", tvrs::PixelFormat::Mono8, true},
                                           WorkerCase{"Colour", tvrs::PixelFormat::Bgr24, false},
                                           WorkerCase{"ColourToned", tvrs::PixelFormat::Bgr24, true},
                                           WorkerCase{"MonoRaw", tvrs::PixelFormat::Mono8, false, 0},
                                           WorkerCase{"ColourTonedRaw", tvrs::PixelFormat::Bgr24, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// When the run starts against its warm-up (the reads readied while the
// conversion's settings are chosen).
enum class WarmedRun { AfterIt, BeforeItRuns, AlongsideIt, None };

struct WarmUpCase {
    const char* name;
    WarmedRun run;
};

// A document whose warm-up runs on an executor of its own, on a manual
// clock, whose threads start their work only once the test lets them.
class WarmingDocumentTest : public TvrsDocConversionTest {
protected:
    ~WarmingDocumentTest() override
    {
        // Whatever the test left waiting runs, so the executor can end.
        LetThreadsRun();
        if (warm_)
            executor_.Settle();
    }

    void LetThreadsRun()
    {
        {
            const std::lock_guard lock(gateLock_);
            open_ = true;
        }
        gateOpened_.notify_all();
    }

    // The clock moved on by `by`, and whatever fell due by then done.
    void Pass(std::chrono::milliseconds by)
    {
        clock_.Advance(by);
        executor_.Settle();
    }

    win::ManualClock clock_;
    std::mutex gateLock_;
    std::condition_variable gateOpened_;
    bool open_ = false;
    std::atomic<int> started_ = 0;
    std::atomic<int> ended_ = 0;
    win::Executor executor_{clock_, win::Executor::kLinger, [this](std::function<void()> body) {
                                ++started_;
                                return std::thread([this, body = std::move(body)] {
                                    {
                                        std::unique_lock lock(gateLock_);
                                        gateOpened_.wait(lock, [this] { return open_; });
                                    }
                                    body();
                                    ++ended_;
                                });
                            }};
    // Goes before the executor it gives work to.
    std::unique_ptr<CTvrsDoc> warm_;
};

class TvrsDocConversionWarmUp : public WarmingDocumentTest, public ::testing::WithParamInterface<WarmUpCase> {};

// The warm-up changes nothing a run writes, whenever the run starts: it
// reads through the share the warm-up holds (the frames the run let go wait
// in its pool). Without a run, the share goes once the hold passes after
// the caller let go of it, not while the caller still holds it.
TEST_P(TvrsDocConversionWarmUp, ARunWritesWhatAColdRunWritesAndAnUnusedWarmUpGoes)
{
    const WarmUpCase& c = GetParam();
    tvrsfix::Options options;
    options.format = tvrs::PixelFormat::Bgr24;
    options.width = 160;
    options.height = 120;
    options.blockFrames = {24};
    Open(options);
    TvrsSuperimposeSettings spi;
    spi.siType = 2;
    doc_.SetSuperimposeSettings(spi);
    doc_.LoadFrame({0, 0});
    warm_ = std::make_unique<CTvrsDoc>(executor_);
    ASSERT_TRUE(warm_->OpenFiles((dir_ / "rec.tvr").string()));
    warm_->SetSuperimposeSettings(spi);
    warm_->LoadFrame({0, 0});

    constexpr unsigned kWorkers = 4;
    CTvrsDoc::ConversionWarmup warmup = warm_->WarmConversionReads(kWorkers);
    std::shared_ptr<FrameReadShare> share = warmup.share;
    ASSERT_TRUE(share);
    const BlockFrame start{0, -12}, end{0, 11};
    switch (c.run) {
    case WarmedRun::AfterIt:
        LetThreadsRun();
        executor_.Settle();
        ASSERT_EQ(Convert(start, end, "warm.bmp", kWorkers, warm_.get()).framesWritten, 24);
        break;
    case WarmedRun::BeforeItRuns:
        ASSERT_EQ(Convert(start, end, "warm.bmp", kWorkers, warm_.get()).framesWritten, 24);
        EXPECT_GT(share->Pool()->ReleaseFree(), 0u) << "the run read through a share of its own";
        LetThreadsRun();
        executor_.Settle();
        break;
    case WarmedRun::AlongsideIt:
        LetThreadsRun();
        ASSERT_EQ(Convert(start, end, "warm.bmp", kWorkers, warm_.get()).framesWritten, 24);
        executor_.Settle();
        break;
    case WarmedRun::None: {
        LetThreadsRun();
        executor_.Settle();
        const std::weak_ptr<FrameReadShare> watch = share;
        // The user still chooses: held past any hold and linger, and so are
        // the threads readied for the run's workers (all but its own).
        for (int hold = 0; hold < 3; ++hold)
            Pass(std::max(KeptReadShare::kHold, win::Executor::kLinger));
        EXPECT_FALSE(watch.expired());
        EXPECT_GE(started_ - ended_, static_cast<int>(kWorkers) - 1)
            << "a worker readied for the run ended while the user chose";
        // A colour recording's texts are drawn on the frames read, no copy
        // made to draw on: those are mapped, not only those the warm-up
        // read, and no frame waits in the pool of copies.
        EXPECT_GT(share->Pool()->ReleaseFree(), kWorkers);
        EXPECT_EQ(share->DrawnPool()->ReleaseFree(), 0u);
        share.reset();
        warmup = {};
        Pass(KeptReadShare::kHold - std::chrono::milliseconds(1));
        EXPECT_FALSE(watch.expired()) << "given back before the hold passed";
        Pass(std::chrono::milliseconds(1));
        EXPECT_TRUE(watch.expired()) << "the warm-up's frames were kept without a run";
        return;
    }
    }
    ASSERT_EQ(Convert(start, end, "cold.bmp", kWorkers).framesWritten, 24);
    ExpectSameFrames("warm", "cold", 24);
}

INSTANTIATE_TEST_SUITE_P(Starts, TvrsDocConversionWarmUp,
                         ::testing::Values(WarmUpCase{"RunAfterTheWarmUp", WarmedRun::AfterIt},
                                           WarmUpCase{"RunBeforeTheWarmUpRuns", WarmedRun::BeforeItRuns},
                                           WarmUpCase{"RunAlongsideTheWarmUp", WarmedRun::AlongsideIt},
                                           WarmUpCase{"NoRun", WarmedRun::None}),
                         [](const auto& info) { return std::string(info.param.name); });

// The files opened again while the warm-up's reads draw their texts (the
// user opens the recording anew, or moves T=0, which opens it anew): the
// reads race nothing the open writes (the thread checker tells), and a run
// after writes what a run of a document opened so writes.
struct ReopenCase {
    const char* name;
    std::function<void(CTvrsDoc&, const std::string& path)> reopen;
};

class WarmUpWhileReopened : public WarmingDocumentTest, public ::testing::WithParamInterface<ReopenCase> {};

TEST_P(WarmUpWhileReopened, ARunAfterWritesWhatARunAloneWrites)
{
    tvrsfix::Options options;
    options.format = tvrs::PixelFormat::Mono8;
    options.width = 160;
    options.height = 120;
    options.blockFrames = {24};
    Open(options);
    const std::string path = (dir_ / "rec.tvr").string();
    TvrsSuperimposeSettings spi;
    spi.siType = 2;
    doc_.SetSuperimposeSettings(spi);
    warm_ = std::make_unique<CTvrsDoc>(executor_);
    ASSERT_TRUE(warm_->OpenFiles(path));
    warm_->SetSuperimposeSettings(spi);
    warm_->LoadFrame({0, 0});

    constexpr unsigned kWorkers = 4;
    LetThreadsRun();
    // Each round's warm-up reads while the files open again; the window
    // opened anew readies its run again.
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        const CTvrsDoc::ConversionWarmup warmup = warm_->WarmConversionReads(kWorkers);
        GetParam().reopen(*warm_, path);
    }
    executor_.Settle();
    for (int round = 0; round < kRounds; ++round)
        GetParam().reopen(doc_, path);
    const int32_t first = warm_->GetBlockList().blocks[0].first;
    ASSERT_EQ(doc_.GetBlockList().blocks[0].first, first);
    const BlockFrame start{0, first}, end{0, first + 23};
    ASSERT_EQ(Convert(start, end, "warm.bmp", kWorkers, warm_.get()).framesWritten, 24);
    ASSERT_EQ(Convert(start, end, "alone.bmp", kWorkers).framesWritten, 24);
    ExpectSameFrames("warm", "alone", 24);
}

INSTANTIATE_TEST_SUITE_P(
    Opens, WarmUpWhileReopened,
    ::testing::Values(ReopenCase{"FilesOpenedAgain", [](CTvrsDoc& doc,
                                                        const std::string& path) { ASSERT_TRUE(doc.OpenFiles(path)); }},
                      ReopenCase{"T0Moved", [](CTvrsDoc& doc, const std::string&) { doc.SetT0Frame(0, 2, true, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TvrsDocConversionTest, MultiBlockInformationTextGolden)
{
    Open(tvrsfix::Options{});
    ASSERT_TRUE(Convert({0, -3}, {0, 4}, "take.bmp").result);
    const std::string info = testing_support::TempDir::read(dir_ / "take_bmp.txt");
    testing_support::ExpectGolden(FileInformationPart(info), "recdoc/conversion/MultiBlock.txt");
    // The recording's property text of the range comes first, once.
    const size_t heading = info.find("Frame_Rate: ");
    ASSERT_NE(heading, std::string::npos);
    EXPECT_LT(heading, info.find("; File Information"));
    EXPECT_EQ(info.find("; File Information"), info.rfind("; File Information"));
}

// A KT recording whose converter has the two-state mode reports the blocks
// it gives in mode 0, and its files are back in mode 1 after.
TEST_F(TvrsDocConversionTest, KtInformationReportsTheModeZeroBlocks)
{
    Open(tvrsfix::Options{}); // a kt7 recording
    int mode = -1;
    ASSERT_TRUE(doc_.GetConverterMode(mode));
    ASSERT_EQ(mode, 1);
    const std::optional<SBILIST> modeZero = doc_.ReadModeZeroBlockList();
    ASSERT_TRUE(modeZero && modeZero->IsValid());
    ASSERT_TRUE(doc_.GetConverterMode(mode));
    EXPECT_EQ(mode, 1) << "the read puts the mode back";

    ASSERT_TRUE(Convert({0, -3}, {0, 4}, "take.bmp").result);
    const std::string info = testing_support::TempDir::read(dir_ / "take_bmp.txt");
    const size_t at = info.find("BlockInfo:");
    ASSERT_NE(at, std::string::npos) << info;
    std::string line = info.substr(at + 10, info.find('\n', at) - at - 10);
    line.erase(0, line.find_first_not_of(' '));
    EXPECT_EQ(line, modeZero->GetBlockSummaryText());
    ASSERT_TRUE(doc_.GetConverterMode(mode));
    EXPECT_EQ(mode, 1) << "after the conversion";
}

TEST_F(TvrsDocConversionTest, EventRecordingInformationTextGolden)
{
    tvrsfix::Options options;
    options.blockFrames = {40};
    Open(options);
    ASSERT_TRUE(Convert({0, -10}, {0, 9}, "take.bmp").result);
    const std::string info = testing_support::TempDir::read(dir_ / "take_bmp.txt");
    testing_support::ExpectGolden(FileInformationPart(info), "recdoc/conversion/Events.txt");
}

TEST_F(TvrsDocConversionTest, RecordingTimingTablesGolden)
{
    Open(tvrsfix::Options{});
    std::string table;
    ASSERT_TRUE(WriteRecordingTimingTable(doc_, 0, table));
    testing_support::ExpectGolden(table, "recdoc/conversion/MultiBlockTiming.csv");

    tvrsfix::Options events;
    events.blockFrames = {40};
    events.properties = {{138, "EVENT"}};
    CTvrsDoc single;
    const std::string path = (dir_ / "single.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(path, events).empty());
    ASSERT_TRUE(single.OpenFiles(path));
    table.clear();
    ASSERT_TRUE(WriteRecordingTimingTable(single, 0, table));
    testing_support::ExpectGolden(table, "recdoc/conversion/EventsTiming.csv");
}

// The conversion command writes a range that spans two blocks as a new
// recording, which opens with exactly that range, its blocks, their triggers
// and the recorded frames.
TEST_F(TvrsDocConversionTest, ARangeConvertsToANewRecordingThatOpensWithItsBlocksAndFrames)
{
    win::SetStringLanguage(0x0409);
    Open(tvrsfix::Options {}); // block 0: -10 .. 9, block 1: -8 .. 7, triggers at 0
    ASSERT_TRUE(doc_.SetStartFrame({0, 5}));
    ASSERT_TRUE(doc_.SetEndFrame({1, 2}));
    conversion::ConvSaveSettings settings;
    settings.defConvType = conversion::kTypeRecorded;
    settings.dloadMargin = 0;
    bool driven = false;
    SaveAsRecordingWhenAsked("cut", driven);
    const auto result = conversion::ConvertWithDialog(doc_, settings, nullptr);
    ASSERT_TRUE(driven);
    EXPECT_EQ(result, conversion::ConvertCommandResult::Converted);
    for (const auto& asked : boxes_.Asked())
        ADD_FAILURE() << "unexpected box: " << asked.text;

    CTvrsDoc back;
    ASSERT_TRUE(back.OpenFiles((dir_ / "cut.tvr").string()));
    EXPECT_EQ(back.GetFirstFrame(), (BlockFrame {0, 5}));
    EXPECT_EQ(back.GetLastFrame(), (BlockFrame {1, 2}));
    const SBILIST blocks = back.GetBlockList();
    ASSERT_EQ(blocks.GetBlockCount(), 2);
    for (int16_t b = 0; b < 2; ++b) {
        int32_t trigger = 99, recorded = 99;
        ASSERT_TRUE(back.GetTrigFrame(b, trigger));
        ASSERT_TRUE(doc_.GetTrigFrame(b, recorded));
        EXPECT_EQ(trigger, recorded) << "block " << b;
    }
    int compared = 0;
    for (const BlockFrame position : {BlockFrame {0, 5}, BlockFrame {0, 9}, BlockFrame {1, -8}, BlockFrame {1, 2}}) {
        const auto written = back.ReadFrame(position, false);
        const auto recorded = doc_.ReadFrame(position, false);
        ASSERT_TRUE(written && recorded) << position.block << ":" << position.frame;
        ASSERT_EQ(written->width(), recorded->width());
        ASSERT_EQ(written->height(), recorded->height());
        ASSERT_EQ(written->bitCount(), recorded->bitCount());
        const auto rowBytes = static_cast<size_t>(written->bitCount() / 8 * written->width());
        for (int32_t y = 0; y < written->height(); ++y)
            ASSERT_EQ(0, std::memcmp(written->row(y), recorded->row(y), rowBytes))
                << position.block << ":" << position.frame << " row " << y;
        ++compared;
    }
    EXPECT_EQ(compared, 4);
    back.OnCloseDocument();
}

// The middle rows of a written picture against a frame (the item bands lie
// above and below them); the count of pixels that differ.
int MiddleDifferences(const QImage& written, const Bitmap& frame)
{
    int differ = 0;
    const int32_t h = frame.height();
    for (int32_t y = 2 * h / 5; y < 3 * h / 5; ++y)
        for (int32_t x = 0; x < frame.width(); ++x)
            differ += qGreen(written.pixel(x, y)) == Grey(frame, x, y) ? 0 : 1;
    return differ;
}

// After T=0 moves to the recorded frame 2 of block 0, a conversion counts
// from it: its range, its time table and its first picture.
TEST_F(TvrsDocConversionTest, RangeCountsFromTheNewT0)
{
    Open(tvrsfix::Options{});
    const std::shared_ptr<const Bitmap> recordedMinus1 = doc_.ReadFrame({0, -1}, false);
    ASSERT_TRUE(recordedMinus1);
    doc_.SetT0Frame(0, 2, true, 0);
    ASSERT_EQ(doc_.GetBlockList().blocks[0].first, -12);
    ASSERT_TRUE(Convert({0, -3}, {0, 4}, "take.bmp").result);
    const std::string info = testing_support::TempDir::read(dir_ / "take_bmp.txt");
    EXPECT_NE(info.find("Conversion Range : -3  -> 4\n"), std::string::npos) << info;
    EXPECT_NE(info.find("ConversionBlockInfo :2/0 -3..4/1 -8..7\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Block(1),-3,-0000.003000,+4,+0000.004000,"), std::string::npos) << info;
    EXPECT_NE(info.find(",26/12/17 12:00:00.002000,26/12/17 12:00:00.002000\n"), std::string::npos)
        << "T=0 and the trigger frame at the recorded frame 2\n"
        << info;
    const QImage first((dir_ / "take_00000000.bmp").string().c_str());
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(MiddleDifferences(first, *recordedMinus1), 0) << "frame -3 is the recorded frame -1";
}

// An 8-bit ("BW") recording converts without chroma and with the items'
// 8-bit colours, a colour one with its chroma, the document keeping its
// own chroma and its items' colours whatever runs. Two runs of one
// recording overlap (the second's source is made before the first's goes,
// as when the user starts a second conversion from the window): each writes
// what a run alone writes.
struct ChromaCase {
    const char* name;
    tvrs::PixelFormat format;
};

class ConversionChroma : public TvrsDocConversionTest, public ::testing::WithParamInterface<ChromaCase> {};

TEST_P(ConversionChroma, OverlappingRunsWriteWhatARunAloneWritesAndTheDocumentKeepsItsSettings)
{
    tvrsfix::Options options;
    options.format = GetParam().format;
    options.width = 160;
    options.height = 120;
    Open(options);
    TvrsSuperimposeSettings spi;
    spi.siType = 2;
    doc_.SetSuperimposeSettings(spi);
    doc_.FileSet().SetChroma(60);
    const std::shared_ptr<const Bitmap> shown = doc_.ReadFrame({0, 0}, true);
    ASSERT_TRUE(shown);
    const BlockFrame start{0, -3}, end{0, 4};
    ASSERT_EQ(Convert(start, end, "alone.bmp").framesWritten, 8);
    EXPECT_EQ(doc_.FileSet().GetChroma(), 60) << "after a run alone";
    {
        auto first = std::make_unique<TvrsConversionSource>(doc_, start, end, "Full Frames (Uncompressed)");
        TvrsConversionSource second(doc_, start, end, "Full Frames (Uncompressed)");
        EXPECT_EQ(doc_.FileSet().GetChroma(), 60) << "while the runs are under way";
        ASSERT_EQ(Write(*first, "first.bmp").framesWritten, 8);
        first.reset();
        ASSERT_EQ(Write(second, "second.bmp").framesWritten, 8);
    }
    ExpectSameFrames("first", "alone", 8);
    ExpectSameFrames("second", "alone", 8);
    EXPECT_EQ(doc_.FileSet().GetChroma(), 60) << "after the runs";
    const std::shared_ptr<const Bitmap> shownAfter = doc_.ReadFrame({0, 0}, true);
    ASSERT_TRUE(shownAfter);
    EXPECT_TRUE(SameBitmap(*shownAfter, *shown)) << "the document's texts changed their colours";
}

INSTANTIATE_TEST_SUITE_P(, ConversionChroma,
                         ::testing::Values(ChromaCase{"BwRecording", tvrs::PixelFormat::Mono8},
                                           ChromaCase{"ColourRecording", tvrs::PixelFormat::Bgr24}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
