#include "outside/AviFilterDispatch.h"
#include "outside/HeldStep.h"
#include "outside/OutsideClasses.h"

#include "SampleRecordings.h"
#include "formats/AviTestSupport.h"
#include "formats/DepthMovies.h"
#include "foundation/Dib.h"
#include "platform/com/ComException.h"
#include "platform/com/DispatchDriver.h"
#include "platform/win/Executor.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using namespace com;

// The filter as the AVI document drives it: by ProgID and dispatch id.
struct Filter {
    Filter()
    {
        outside::RegisterOutsideClasses();
        EXPECT_TRUE(driver.CreateDispatch("Clipvox.AVIFilter"));
    }
    // A filter whose held steps go by the executor's clock (a manual one).
    explicit Filter(win::Executor& executor)
    {
        driver.AttachDispatch(std::make_shared<outside::AviFilterObject>(executor));
    }
    void Open(const std::string& path, int32_t soft = 1)
    {
        driver.SetProperty(outside::kAviFilterSoftMjpeg, VT_I4, soft);
        driver.InvokeHelper(outside::kAviFilterOpen, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_BSTR}, path);
    }
    std::pair<int32_t, int32_t> Range()
    {
        int32_t first = -1;
        int32_t end = -1;
        driver.InvokeHelper(outside::kAviFilterRange, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I4, VTS_PI4, VTS_PI4},
                            0, &first, &end);
        return {first, end};
    }
    int32_t FrameBytes()
    {
        int32_t size = 0;
        driver.InvokeHelper(outside::kAviFilterFrameSize, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I4, VTS_PI4}, 0,
                            &size);
        return size;
    }
    std::vector<std::byte> Frame(int32_t index)
    {
        std::vector<std::byte> buffer(static_cast<size_t>(FrameBytes()));
        int32_t size = 0;
        driver.InvokeHelper(outside::kAviFilterReadFrame, DISPATCH_METHOD, VT_EMPTY, nullptr,
                            {VTS_I4, VTS_BLOB, VTS_PI4}, index, std::span<std::byte>(buffer), &size);
        return buffer;
    }
    std::pair<int32_t, int32_t> Dims()
    {
        int32_t width = -1;
        int32_t height = -1;
        driver.InvokeHelper(outside::kAviFilterFrameDims, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PI4, VTS_PI4},
                            &width, &height);
        return {width, height};
    }
    // Frame `index` read into a bitmap's own rows, as the document reads it.
    Bitmap Rows(int32_t index)
    {
        const auto [width, height] = Dims();
        Bitmap frame(width, height, 24);
        std::fill(frame.bits(), frame.bits() + frame.byteSize(), uint8_t{0xA5}); // no zeros to lean on
        driver.InvokeHelper(outside::kAviFilterReadFrameRows, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I4, VTS_BLOB},
                            index, std::span<std::byte>(reinterpret_cast<std::byte*>(frame.bits()), frame.byteSize()));
        return frame;
    }
    // Frame `index` in the filter's own bitmap, handed over as the document
    // takes it.
    std::shared_ptr<const Bitmap> Handed(int32_t index)
    {
        std::shared_ptr<IDispatch> object;
        driver.InvokeHelper(outside::kAviFilterReadFrameBitmap, DISPATCH_METHOD, VT_DISPATCH, &object, {VTS_I4},
                            index);
        const auto handed = std::dynamic_pointer_cast<outside::AviFrameBitmap>(object);
        return handed != nullptr ? handed->Frame() : nullptr;
    }
    void Expect(std::vector<int32_t> frames)
    {
        driver.InvokeHelper(outside::kAviFilterExpectFrames, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_BLOB},
                            std::as_writable_bytes(std::span(frames)));
    }
    // The frame a player keeping time shows for its request of `index`.
    int32_t Showable(int32_t index)
    {
        int32_t showable = -1;
        driver.InvokeHelper(outside::kAviFilterShowableFrame, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I4, VTS_PI4},
                            index, &showable);
        return showable;
    }
    void PaintFrames(bool on) { driver.SetProperty(outside::kAviFilterPaintFrames, VT_I4, int32_t{on ? 1 : 0}); }
    int32_t TextLength(std::span<std::byte> out = {})
    {
        int32_t length = -1;
        driver.InvokeHelper(outside::kAviFilterStreamData, DISPATCH_METHOD, VT_EMPTY, nullptr,
                            {VTS_I4, VTS_BLOB, VTS_PI4}, static_cast<int32_t>(streamtypeTEXT), out, &length);
        return length;
    }
    DispatchDriver driver;
};

Bitmap FromPacked(const std::vector<std::byte>& packed)
{
    DibHeader h;
    const auto* data = reinterpret_cast<const uint8_t*>(packed.data());
    if (!DibHeader::Read(data, packed.size(), h))
        return Bitmap();
    return Bitmap::fromBottomUp(data + DibHeader::Size, packed.size() - DibHeader::Size, h.biWidth, h.biHeight, 24);
}

// A 64 x 48 Motion-JPEG movie of the sample pictures.
std::string WriteMotionJpeg(const testing_support::TempDir& dir, int frames)
{
    sample::AviOptions options;
    options.width = 64;
    options.height = 48;
    options.frames = frames;
    options.motionJpeg = true;
    const std::string path = (dir / "mjpeg.avi").string();
    EXPECT_TRUE(sample::WriteAvi(path, options));
    return path;
}

TEST(AviFilterTest, AnswersRangeRateFramesAndText)
{
    testing_support::TempDir dir;
    sample::AviOptions options;
    options.width = 33; // odd widths have padded rows
    options.height = 20;
    options.frames = 7;
    options.rate = 500;
    options.text = "Frame_Rate: 500\nType: X";
    const std::string path = (dir / "movie.avi").string();
    ASSERT_TRUE(sample::WriteAvi(path, options));

    Filter f;
    f.Open(path);
    EXPECT_EQ(f.Range(), (std::pair{0, 7}));
    int32_t rate = 0;
    f.driver.InvokeHelper(outside::kAviFilterRate, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PI4}, &rate);
    EXPECT_EQ(rate, 500);
    EXPECT_EQ(f.FrameBytes(), 40 + 100 * 20);
    for (int i : {0, 6, 3})
        EXPECT_EQ(FromPacked(f.Frame(i)), sample::MakeFrame(33, 20, i, 7)) << i;
    EXPECT_THROW(f.Frame(7), DispatchException);

    const int32_t length = f.TextLength();
    ASSERT_GE(length, static_cast<int32_t>(options.text.size()));
    std::vector<std::byte> text(static_cast<size_t>(length) + 1);
    f.TextLength(text);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.data())), options.text);
}

TEST(AviFilterTest, MotionJpegDecodesAlikeWithOurDecoderAndFfmpegs)
{
    testing_support::TempDir dir;
    const std::string path = WriteMotionJpeg(dir, 5);
    Filter own;
    own.Open(path, 1);
    Filter ffmpeg;
    ffmpeg.Open(path, 0);
    for (int i = 0; i < 5; ++i) {
        const Bitmap a = FromPacked(own.Frame(i));
        const Bitmap b = FromPacked(ffmpeg.Frame(i));
        ASSERT_FALSE(a.isNull());
        ASSERT_EQ(a.byteSize(), b.byteSize());
        // The decoders differ only in how they smooth colour at sharp edges.
        EXPECT_LE(avitest::Compare(a.bits(), b.bits(), a.byteSize()).mean, 4.0) << i;
        EXPECT_LE(avitest::Compare(a.bits(), sample::MakeFrame(64, 48, i, 5).bits(), a.byteSize()).mean, 6.0) << i;
    }
}

// The player shares a frame's cost among the frames the read-ahead makes at
// once: a movie our decoder reads ahead has its workers, one FFmpeg decodes
// has none, and neither does a filter without a file, or once it is closed.
TEST(AviFilterTest, ReportsTheWorkersReadingTheOpenMovieAhead)
{
    testing_support::TempDir dir;
    const std::string path = WriteMotionJpeg(dir, 3);
    const auto workers = [](Filter& f) {
        int32_t n = -1;
        f.driver.GetProperty(outside::kAviFilterReadAheadWorkers, VT_I4, &n);
        return n;
    };
    struct Case {
        const char* name;
        int32_t soft; // our own decoder (1) or FFmpeg's
        bool readAhead;
    };
    for (const Case c : {Case{"our decoder", 1, true}, Case{"FFmpeg", 0, false}}) {
        Filter f;
        EXPECT_EQ(workers(f), 0) << c.name << ", no file";
        f.Open(path, c.soft);
        if (c.readAhead)
            EXPECT_GE(workers(f), 1) << c.name;
        else
            EXPECT_EQ(workers(f), 0) << c.name;
        f.driver.InvokeHelper(outside::kAviFilterClose, DISPATCH_METHOD, VT_EMPTY, nullptr, {});
        EXPECT_EQ(workers(f), 0) << c.name << ", closed";
    }
}

// Every frame of the movie, each read by a filter of its own that plays
// nothing.
std::vector<std::vector<std::byte>> FramesOneByOne(const std::string& path, int32_t frames)
{
    std::vector<std::vector<std::byte>> expected(static_cast<size_t>(frames));
    for (int32_t i = 0; i < frames; ++i) {
        Filter single;
        single.Open(path);
        expected[static_cast<size_t>(i)] = single.Frame(i);
    }
    return expected;
}

TEST(AviFilterTest, FramesPlayedInOrderEqualFramesReadOneByOne)
{
    testing_support::TempDir dir;
    const std::string path = WriteMotionJpeg(dir, 12);
    Filter single;
    single.Open(path);
    std::vector<std::vector<std::byte>> expected(12);
    for (int i : {11, 3, 7, 0, 9, 5, 1, 10, 2, 8, 4, 6})
        expected[static_cast<size_t>(i)] = single.Frame(i);
    Filter played;
    played.Open(path);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(played.Frame(i), expected[static_cast<size_t>(i)]) << i;
    // A seek while playing, then on in order.
    for (int i : {2, 3, 4, 9, 10, 11})
        EXPECT_EQ(played.Frame(i), expected[static_cast<size_t>(i)]) << i;
}

// A player keeping time, told its next frames, asks which to show: the
// answer is the frame asked for or one past the frame shown last, within
// the movie, and reading it gives that very frame. Without a run (nothing
// open, nothing played, a frame outside the movie) it is the frame asked.
TEST(AviFilterTest, AFrameOfferedToAPlayerIsOneItMayShowAndReadsAsItself)
{
    testing_support::TempDir dir;
    const std::string path = WriteMotionJpeg(dir, 24);
    const std::vector<std::vector<std::byte>> expected = FramesOneByOne(path, 24);
    Filter played;
    EXPECT_EQ(played.Showable(3), 3) << "nothing open";
    played.Open(path);
    EXPECT_EQ(played.Showable(3), 3) << "nothing played";
    played.Frame(0);
    played.Frame(1);
    int32_t last = 1;
    for (int32_t n = 3; n < 24; n = last + 2) {
        std::vector<int32_t> next;
        for (int32_t k = n; k < 24 && next.size() < 3; k += 2)
            next.push_back(k);
        played.Expect(next);
        const int32_t shown = played.Showable(n);
        EXPECT_TRUE(shown == n || (shown > last && shown < 24)) << "asked " << n << ", offered " << shown;
        ASSERT_GE(shown, 0);
        ASSERT_LT(shown, 24);
        EXPECT_EQ(played.Frame(shown), expected[static_cast<size_t>(shown)]) << shown;
        last = shown;
    }
    for (const int32_t outside : {-5, 24, 100})
        EXPECT_EQ(played.Showable(outside), outside);
}

TEST(AviFilterTest, DamagedFilesFailTheOpenOrTheFrameNeverTheProcess)
{
    testing_support::TempDir dir;
    sample::AviOptions options;
    options.width = 40;
    options.height = 30;
    options.frames = 10;
    const std::string path = (dir / "whole.avi").string();
    ASSERT_TRUE(sample::WriteAvi(path, options));
    const std::string bytes = testing_support::TempDir::read(path);

    Filter f;
    EXPECT_THROW(f.Open((dir / "missing.avi").string()), DispatchException);
    EXPECT_THROW(f.Open(dir.write("text.avi", "RIFF not really an AVI file").string()), DispatchException);
    // Cut inside the sixth frame: the frames that are whole stay readable.
    const size_t frameBytes = 40 * 3 * 30;
    const std::string cut = dir.write("cut.avi", bytes.substr(0, bytes.size() - 4 * (frameBytes + 8) - 600)).string();
    f.Open(cut);
    const auto [first, end] = f.Range();
    EXPECT_EQ(first, 0);
    EXPECT_GE(end, 4);
    EXPECT_LT(end, 10);
    EXPECT_EQ(FromPacked(f.Frame(end - 1)), sample::MakeFrame(40, 30, end - 1, 10));
    EXPECT_EQ(f.Rows(end - 1), sample::MakeFrame(40, 30, end - 1, 10));
    EXPECT_THROW(f.Rows(end), DispatchException);
}

// Frames read straight into a bitmap's rows, and the filter's own bitmaps
// handed over, are the packed frames, turned the right way up, whichever way
// they come: decoded by the caller, read ahead by the workers at a step
// either way, stored or decoded. A bitmap handed over keeps its frame while
// held, however far the workers read on.
struct RowsCase {
    const char* name;
    bool motionJpeg;
    int32_t soft; // 0: Motion-JPEG through FFmpeg
    std::vector<int32_t> order;
    int32_t width = 37; // odd: rows padded to 4 bytes
    int32_t height = 21;
};

class AviFilterRowsTest : public testing::TestWithParam<RowsCase> {};

TEST_P(AviFilterRowsTest, RowsAreThePackedFrameTopDown)
{
    const RowsCase& c = GetParam();
    testing_support::TempDir dir;
    sample::AviOptions options;
    options.width = c.width;
    options.height = c.height;
    options.frames = 16;
    options.motionJpeg = c.motionJpeg;
    const std::string path = (dir / "movie.avi").string();
    ASSERT_TRUE(sample::WriteAvi(path, options));

    Filter packed;
    packed.Open(path, c.soft);
    Filter rows;
    rows.Open(path, c.soft);
    Filter handed;
    handed.Open(path, c.soft);
    EXPECT_EQ(rows.Dims(), (std::pair{c.width, c.height}));
    std::vector<std::pair<Bitmap, std::shared_ptr<const Bitmap>>> held;
    for (int32_t n : c.order) {
        const Bitmap expected = FromPacked(packed.Frame(n));
        ASSERT_FALSE(expected.isNull()) << n;
        EXPECT_EQ(rows.Rows(n), expected) << n;
        if (!c.motionJpeg) {
            EXPECT_EQ(expected, sample::MakeFrame(c.width, c.height, n, 16)) << n;
        }
        std::shared_ptr<const Bitmap> frame = handed.Handed(n);
        ASSERT_NE(frame, nullptr) << n;
        EXPECT_EQ(*frame, expected) << n;
        held.emplace_back(expected, std::move(frame));
    }
    for (const auto& [expected, frame] : held)
        EXPECT_EQ(*frame, expected) << "a frame handed over was written while held";
    EXPECT_THROW(rows.Rows(16), DispatchException);
    EXPECT_THROW(rows.Rows(-1), DispatchException);
    EXPECT_THROW(handed.Handed(16), DispatchException);
    EXPECT_THROW(handed.Handed(-1), DispatchException);
}

std::vector<int32_t> Run(int32_t first, int32_t step, int32_t count)
{
    std::vector<int32_t> order;
    for (int32_t i = 0; i < count; ++i)
        order.push_back(first + i * step);
    return order;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AviFilterRowsTest,
    testing::Values(RowsCase{"stored in order", false, 1, Run(0, 1, 16)},
                    RowsCase{"stored every third backwards", false, 1, Run(15, -3, 6)},
                    RowsCase{"stored at random", false, 1, {9, 2, 14, 0, 7, 8}},
                    // More rows than one read places: the rows go in batches.
                    RowsCase{"stored tall frames at random", false, 1, {5, 11, 0, 15}, 6, 600},
                    // Read in bands of unequal rows, each of more rows than one read places.
                    RowsCase{"stored tall frames in bands", false, 1, Run(2, 1, 6), 6, 4200},
                    RowsCase{"motion jpeg in order", true, 1, Run(0, 1, 16)},
                    RowsCase{"motion jpeg every second", true, 1, Run(1, 2, 8)},
                    RowsCase{"motion jpeg through ffmpeg", true, 0, {0, 1, 2, 3, 11, 5}}),
    [](const testing::TestParamInfo<RowsCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(AviFilterTest, RowsRefuseABufferSmallerThanTheFrame)
{
    testing_support::TempDir dir;
    sample::AviOptions options;
    options.width = 8;
    options.height = 4;
    options.frames = 2;
    const std::string path = (dir / "small.avi").string();
    ASSERT_TRUE(sample::WriteAvi(path, options));
    Filter f;
    f.Open(path);
    std::vector<std::byte> rows(8 * 3 * 4 - 1);
    EXPECT_THROW(f.driver.InvokeHelper(outside::kAviFilterReadFrameRows, DISPATCH_METHOD, VT_EMPTY, nullptr,
                                       {VTS_I4, VTS_BLOB}, 0, std::span<std::byte>(rows)),
                 DispatchException);
}

} // namespace

namespace {

using avitest::Source;
using avitest::WriteSource;

// Frames handed over in the views' format are the 24-bit frames as the
// filter reads them, pixel for pixel, each with its fourth byte 255 and
// rows of four bytes a pixel, whatever the source's depth or codec, read
// ahead or read when asked. The format switched off again, frames come in
// 24 bits again, equal to the same frames read before.
struct PaintCase {
    const char* name;
    Source source;
    std::vector<int32_t> order;
    int32_t width = 37; // odd: 24-bit rows padded to 4 bytes
    int32_t height = 21;
};

class AviFilterPaintTest : public testing::TestWithParam<PaintCase> {};

TEST_P(AviFilterPaintTest, PaintFramesAreTheRowsInTheViewsFormat)
{
    const PaintCase& c = GetParam();
    testing_support::TempDir dir;
    const std::string path = WriteSource(dir, c.source, c.width, c.height, 16);
    Filter rows;
    rows.Open(path);
    Filter paint;
    paint.Open(path);
    paint.PaintFrames(true);
    std::vector<std::pair<Bitmap, std::shared_ptr<const Bitmap>>> held;
    for (const int32_t n : c.order) {
        const Bitmap expected = rows.Rows(n);
        if (c.source == Source::Stored24 || c.source == Source::Stored24TopDown) {
            EXPECT_EQ(expected, sample::MakeFrame(c.width, c.height, n, 16)) << n;
        }
        std::shared_ptr<const Bitmap> frame = paint.Handed(n);
        ASSERT_NE(frame, nullptr) << n;
        ASSERT_EQ(frame->bitCount(), 32) << n;
        ASSERT_EQ(frame->width(), c.width);
        ASSERT_EQ(frame->height(), c.height);
        ASSERT_EQ(frame->stride(), 4 * c.width);
        for (int32_t y = 0; y < c.height; ++y)
            for (int32_t x = 0; x < c.width; ++x) {
                const uint8_t* want = expected.row(y) + 3 * x;
                const uint8_t* got = frame->row(y) + 4 * x;
                ASSERT_EQ((std::array{got[0], got[1], got[2], got[3]}),
                          (std::array{want[0], want[1], want[2], uint8_t{255}}))
                    << "frame " << n << " at " << x << "," << y;
            }
        held.emplace_back(expected, std::move(frame));
    }
    paint.PaintFrames(false);
    for (const int32_t n : {c.order.back(), c.order.front()}) {
        const std::shared_ptr<const Bitmap> frame = paint.Handed(n);
        ASSERT_NE(frame, nullptr);
        if (frame->bitCount() == 24) { // a frame read ahead before may still come in the views' format
            EXPECT_EQ(*frame, rows.Rows(n)) << n;
        }
    }
    EXPECT_EQ(paint.Handed(c.order.front())->bitCount(), 24);
    EXPECT_EQ(paint.Rows(c.order.front()), rows.Rows(c.order.front())) << "24-bit readers get 24-bit frames";
}

INSTANTIATE_TEST_SUITE_P(
    Sources, AviFilterPaintTest,
    testing::Values(PaintCase{"stored 24 bit in order", Source::Stored24, Run(0, 1, 16)},
                    PaintCase{"stored 24 bit at random", Source::Stored24, {9, 2, 14, 0, 7}},
                    // More rows than one batch of the reader holds.
                    PaintCase{"stored 24 bit tall", Source::Stored24, {5, 6, 7, 0}, 6, 9000},
                    // Read in bands of unequal rows, each through several batches.
                    PaintCase{"stored 24 bit wide in bands", Source::Stored24, {0, 1, 2, 13, 4}, 701, 259},
                    PaintCase{"stored 24 bit top down", Source::Stored24TopDown, {4, 5, 6, 1}},
                    PaintCase{"stored 24 bit top down tall", Source::Stored24TopDown, {2, 3, 4, 9}, 701, 259},
                    PaintCase{"stored 8 bit palette", Source::Stored8, Run(0, 2, 8)},
                    PaintCase{"stored 32 bit", Source::Stored32, Run(15, -1, 8)},
                    PaintCase{"motion jpeg", Source::Jpeg, Run(0, 1, 16)},
                    PaintCase{"grey motion jpeg", Source::GreyJpeg, {3, 4, 5, 12}}),
    [](const testing::TestParamInfo<PaintCase>& info) { return testing_support::CaseName(info.param.name); });

} // namespace

namespace {

// Whether a handed frame, in 24 bits or the views' 32, holds the 24-bit
// rows pixel for pixel (and 255 in a 32-bit frame's fourth byte).
bool HoldsRows(const Bitmap& frame, const Bitmap& rows)
{
    if (frame.width() != rows.width() || frame.height() != rows.height())
        return false;
    if (frame.bitCount() == 24)
        return frame == rows;
    for (int32_t y = 0; y < rows.height(); ++y)
        for (int32_t x = 0; x < rows.width(); ++x) {
            const uint8_t* want = rows.row(y) + 3 * x;
            const uint8_t* got = frame.row(y) + 4 * x;
            if (got[0] != want[0] || got[1] != want[1] || got[2] != want[2] || got[3] != 255)
                return false;
        }
    return true;
}

// A stored movie's frames handed over are the frames asked for, whether the
// caller told them ahead (the workers read them) or steps on untold (read
// when asked), and as it goes from one to the other and back, with seeks
// and turns between: a frame a worker began before the caller stopped
// telling is never handed out for another. Every bitmap handed over keeps
// its frame while held.
struct MixedStep {
    int32_t frame;
    std::vector<int32_t> told; // told after the frame is handed over
};

struct MixedCase {
    const char* name;
    bool paint;
    std::vector<MixedStep> steps;
};

class AviFilterMixedTest : public testing::TestWithParam<MixedCase> {};

TEST_P(AviFilterMixedTest, HandedFramesAreTheFramesAskedForToldOrNot)
{
    const MixedCase& c = GetParam();
    constexpr int32_t kWidth = 37; // odd: 24-bit rows padded to 4 bytes
    constexpr int32_t kHeight = 21;
    testing_support::TempDir dir;
    sample::AviOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.frames = 16;
    const std::string path = (dir / "movie.avi").string();
    ASSERT_TRUE(sample::WriteAvi(path, options));
    Filter filter;
    filter.Open(path);
    filter.PaintFrames(c.paint);
    std::vector<std::pair<int32_t, std::shared_ptr<const Bitmap>>> held;
    for (const MixedStep& step : c.steps) {
        std::shared_ptr<const Bitmap> frame = filter.Handed(step.frame);
        ASSERT_NE(frame, nullptr) << step.frame;
        EXPECT_EQ(frame->bitCount(), c.paint ? 32 : 24) << step.frame;
        EXPECT_TRUE(HoldsRows(*frame, sample::MakeFrame(kWidth, kHeight, step.frame, 16))) << "frame " << step.frame;
        held.emplace_back(step.frame, std::move(frame));
        if (!step.told.empty())
            filter.Expect(step.told);
    }
    for (const auto& [n, frame] : held)
        EXPECT_TRUE(HoldsRows(*frame, sample::MakeFrame(kWidth, kHeight, n, 16))) << "frame " << n << " held";
}

const std::vector<MixedStep> kToldThenUntold{{0, {}},      {1, {2, 3}}, {2, {3, 4}}, {3, {}}, {4, {}},
                                             {5, {6, 7}}, {6, {}},     {7, {}},     {8, {}}};
const std::vector<MixedStep> kUntoldThenTold{{0, {}}, {1, {}},      {2, {}},      {3, {4, 5}},
                                             {4, {5}}, {5, {6, 7}}, {6, {7, 8}}, {7, {}}};
// Told one way, then asked the other way untold, then a jump told again.
const std::vector<MixedStep> kTurnsAndSeeks{{10, {}},      {11, {12, 13}}, {12, {13, 14}}, {9, {}},  {8, {}},
                                            {7, {}},       {2, {4, 6}},    {4, {6, 8}},    {5, {}},  {15, {}},
                                            {14, {13, 12}}, {13, {12}},     {0, {}},        {1, {}}};

INSTANTIATE_TEST_SUITE_P(
    Steps, AviFilterMixedTest,
    testing::Values(MixedCase{"told then untold", false, kToldThenUntold},
                    MixedCase{"told then untold in paint format", true, kToldThenUntold},
                    MixedCase{"untold then told", false, kUntoldThenTold},
                    MixedCase{"untold then told in paint format", true, kUntoldThenTold},
                    MixedCase{"turns and seeks", false, kTurnsAndSeeks},
                    MixedCase{"turns and seeks in paint format", true, kTurnsAndSeeks}),
    [](const testing::TestParamInfo<MixedCase>& info) { return testing_support::CaseName(info.param.name); });

} // namespace

namespace {

using avitest::Source;
using avitest::WriteSource;

// The full frame (24-bit rows, top down) averaged over the pixels each pixel
// of a frame `denominator` times smaller stands for, the last row and column
// taking what is left.
std::vector<int> AveragedDown(const Bitmap& full, int32_t denominator, int32_t width, int32_t height)
{
    std::vector<int> out;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            for (int k = 0; k < 3; ++k) {
                int total = 0;
                int count = 0;
                for (int32_t v = y * denominator; v < std::min((y + 1) * denominator, full.height()); ++v)
                    for (int32_t u = x * denominator; u < std::min((x + 1) * denominator, full.width()); ++u, ++count)
                        total += full.row(v)[3 * u + k];
                out.push_back((total + count / 2) / count);
            }
    return out;
}

struct ScaleCase {
    const char* name;
    Source source;
    int32_t denominator;
    bool paint;
    std::vector<int32_t> order;
    bool reduces = true; // false: the frames do not decode reduced and keep their size
};

class AviFilterScaleTest : public testing::TestWithParam<ScaleCase> {};

// Frames handed over while a decode scale is set are the whole frames
// averaged down (what a reduced view of the whole frame shows), read ahead
// or read when asked; every other read of the same filter still gives the
// whole frame, pixel for pixel.
TEST_P(AviFilterScaleTest, HandedFramesAreReducedAndTheOtherReadsWhole)
{
    const ScaleCase& c = GetParam();
    const int32_t width = 70;
    const int32_t height = 45;
    testing_support::TempDir dir;
    const std::string path = WriteSource(dir, c.source, width, height, 16);
    Filter whole;
    whole.Open(path);
    Filter reduced;
    reduced.Open(path);
    reduced.PaintFrames(c.paint);
    reduced.driver.SetProperty(outside::kAviFilterDecodeScale, VT_I4, c.denominator);
    const int32_t d = c.reduces ? c.denominator : 1;
    const int32_t scaledWidth = (width + d - 1) / d;
    const int32_t scaledHeight = (height + d - 1) / d;
    for (const int32_t n : c.order) {
        const Bitmap expected = whole.Rows(n);
        const std::shared_ptr<const Bitmap> frame = reduced.Handed(n);
        ASSERT_NE(frame, nullptr) << n;
        ASSERT_EQ(frame->width(), scaledWidth) << n;
        ASSERT_EQ(frame->height(), scaledHeight) << n;
        ASSERT_EQ(frame->bitCount(), c.paint ? 32 : 24) << n;
        const std::vector<int> want = AveragedDown(expected, d, scaledWidth, scaledHeight);
        const int pixelBytes = c.paint ? 4 : 3;
        double sum = 0;
        int worst = 0;
        for (int32_t y = 0; y < scaledHeight; ++y)
            for (int32_t x = 0; x < scaledWidth; ++x) {
                const uint8_t* got = frame->row(y) + pixelBytes * x;
                for (int k = 0; k < 3; ++k) {
                    const int diff = std::abs(got[k] - want[static_cast<size_t>((y * scaledWidth + x) * 3 + k)]);
                    sum += diff;
                    worst = std::max(worst, diff);
                }
                if (c.paint) {
                    ASSERT_EQ(got[3], 255) << n;
                }
            }
        // The scaled transform smooths colour at sharp edges otherwise than
        // the average does.
        EXPECT_LT(sum / (3.0 * scaledWidth * scaledHeight), c.reduces ? 4.0 : 0.001) << n;
        EXPECT_LE(worst, c.reduces ? 64 : 0) << n;
        EXPECT_EQ(reduced.Rows(n), expected) << "rows of frame " << n;
        EXPECT_EQ(FromPacked(reduced.Frame(n)), expected) << "packed frame " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scales, AviFilterScaleTest,
    testing::Values(ScaleCase{"half in order", Source::Jpeg, 2, false, Run(0, 1, 16)},
                    ScaleCase{"quarter in the views format", Source::Jpeg, 4, true, Run(0, 1, 16)},
                    ScaleCase{"eighth at random", Source::Jpeg, 8, false, {9, 2, 14, 0, 7}},
                    ScaleCase{"half backwards in the views format", Source::Jpeg, 2, true, Run(15, -2, 8)},
                    // A grey frame reduced comes only in the views' format.
                    ScaleCase{"grey half in the views format", Source::GreyJpeg, 2, true, Run(0, 1, 8)},
                    ScaleCase{"grey half in 24 bits", Source::GreyJpeg, 2, false, Run(0, 1, 8), false},
                    ScaleCase{"stored frames keep their size", Source::Stored24, 2, false, Run(0, 1, 8), false}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return testing_support::CaseName(info.param.name); });

// The scale changed while playing: the frames read ahead at the old one are
// never handed out for the new one.
TEST(AviFilterTest, AScaleChangeNeverHandsOutAFrameOfTheOtherSize)
{
    testing_support::TempDir dir;
    const std::string path = WriteSource(dir, Source::Jpeg, 64, 48, 24);
    Filter f;
    f.Open(path);
    const int32_t scales[] = {2, 2, 2, 1, 1, 1, 4, 4, 8, 8, 2, 1, 2, 4, 1, 8, 8, 8, 2, 2, 1, 1, 4, 4};
    for (int32_t n = 0; n < 24; ++n) {
        const int32_t d = scales[n];
        f.driver.SetProperty(outside::kAviFilterDecodeScale, VT_I4, d);
        const std::shared_ptr<const Bitmap> frame = f.Handed(n);
        ASSERT_NE(frame, nullptr) << n;
        EXPECT_EQ(frame->width(), (64 + d - 1) / d) << "frame " << n << " at 1/" << d;
        EXPECT_EQ(frame->height(), (48 + d - 1) / d) << "frame " << n << " at 1/" << d;
    }
    for (const int32_t wrong : {0, 3, 16, -2})
        EXPECT_THROW(f.driver.SetProperty(outside::kAviFilterDecodeScale, VT_I4, wrong), DispatchException) << wrong;
    int32_t kept = 0;
    f.driver.GetProperty(outside::kAviFilterDecodeScale, VT_I4, &kept);
    EXPECT_EQ(kept, 4);
}

// A user's step held down (key repeats, a button's repeat timer, steps
// back to back) is read ahead like a player's told frames: the frames handed
// over are the frames asked for, forward, backward, at a longer step, across
// a turn, a jump and single steps once it is let go, in both formats.
// Frames tall enough are decoded each on two threads while the step is held
// (the upper rows on one, the lower on another): the same pixels.
struct HeldCase {
    const char* name;
    bool paint;
    std::vector<int32_t> frames; // asked for back to back
    Source source = Source::Jpeg;
    int32_t width = 37;
    int32_t height = 21;
    // Where the user lets go for longer than a held step lasts (its frames
    // made ahead go back), and then holds on: -1 for nowhere.
    int pauseAfter = -1;
};

class AviFilterHeldTest : public testing::TestWithParam<HeldCase> {};

TEST_P(AviFilterHeldTest, FramesOfAHeldStepAreTheFramesAskedFor)
{
    const HeldCase& c = GetParam();
    testing_support::TempDir dir;
    const std::string path = WriteSource(dir, c.source, c.width, c.height, 24);
    Filter single;
    single.Open(path);
    // The requests come back to back on a clock that stands still: every
    // step repeated is held, and it is let go only where the case pauses.
    win::ManualClock clock;
    win::Executor executor(clock);
    Filter held(executor);
    held.Open(path);
    held.PaintFrames(c.paint);
    held.driver.SetProperty(outside::kAviFilterFollowsHeldSteps, VT_I4, int32_t{1});
    std::vector<std::pair<int32_t, std::shared_ptr<const Bitmap>>> kept;
    for (size_t i = 0; i < c.frames.size(); ++i) {
        const int32_t n = c.frames[i];
        std::shared_ptr<const Bitmap> frame = held.Handed(n);
        ASSERT_NE(frame, nullptr) << n;
        EXPECT_EQ(frame->bitCount(), c.paint ? 32 : 24) << n;
        EXPECT_TRUE(HoldsRows(*frame, single.Rows(n))) << "frame " << n;
        kept.emplace_back(n, std::move(frame));
        if (static_cast<int>(i) == c.pauseAfter) {
            // The let-go has run once the executor settles.
            clock.Advance(outside::HeldStep::kLetGo);
            executor.Settle();
        }
    }
    for (const auto& [n, frame] : kept)
        EXPECT_TRUE(HoldsRows(*frame, single.Rows(n))) << "frame " << n << " held";
}

std::vector<int32_t> Steps(int32_t from, int32_t step, int32_t count)
{
    std::vector<int32_t> frames;
    for (int32_t i = 0; i < count; ++i)
        frames.push_back(from + i * step);
    return frames;
}

std::vector<int32_t> Joined(std::initializer_list<std::vector<int32_t>> parts)
{
    std::vector<int32_t> frames;
    for (const std::vector<int32_t>& part : parts)
        frames.insert(frames.end(), part.begin(), part.end());
    return frames;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AviFilterHeldTest,
    testing::Values(HeldCase{"forward to the end", false, Steps(0, 1, 24)},
                    HeldCase{"forward in the views format", true, Steps(0, 1, 24)},
                    HeldCase{"backward from the end", false, Steps(23, -1, 24)},
                    HeldCase{"backward in the views format", true, Steps(23, -1, 24)},
                    HeldCase{"a step of three", false, Steps(1, 3, 8)},
                    HeldCase{"turns and a jump", true,
                             Joined({Steps(0, 1, 8), Steps(6, -1, 5), Steps(20, 1, 4), Steps(3, 2, 6)})},
                    // Held, then the same frame asked again, then on.
                    HeldCase{"a frame asked again", false, Joined({Steps(0, 1, 5), {4, 4}, Steps(5, 1, 6)})},
                    HeldCase{"tall frames in the views format", true, Steps(0, 1, 24), Source::Jpeg, 45, 203},
                    HeldCase{"tall frames backward with a jump", true, Joined({Steps(23, -1, 8), Steps(4, 1, 6)}),
                             Source::Jpeg, 64, 160},
                    HeldCase{"tall grey frames in the views format", true, Steps(0, 1, 12), Source::GreyJpeg, 40,
                             130},
                    // Held into the movie's end or its start, where the frames
                    // made ahead go back, then held on from there.
                    HeldCase{"to the end and back again", true, Joined({Steps(0, 1, 24), Steps(22, -1, 8)})},
                    HeldCase{"to the start, a jump and on", false, Joined({Steps(10, -1, 11), Steps(12, 1, 6)})},
                    // Held through the end again and again, from the start
                    // each time, as a loop that steps does; and let go at the
                    // end (the frames kept there go back), then held on.
                    HeldCase{"round and round", true,
                             Joined({Steps(0, 1, 24), Steps(0, 1, 24), Steps(0, 1, 24), Steps(0, 1, 5)})},
                    HeldCase{"round and back", false, Joined({Steps(16, 1, 8), Steps(0, 1, 6), Steps(4, -1, 5)})},
                    HeldCase{"let go at the end and held on", true, Joined({Steps(12, 1, 12), Steps(0, 1, 8)}),
                             Source::Jpeg, 45, 203, 11},
                    // Let go in the middle of the movie, then held on.
                    HeldCase{"let go midway and held on", true, Steps(2, 1, 16), Source::Jpeg, 45, 203, 7},
                    HeldCase{"let go midway and held back", false, Joined({Steps(2, 1, 8), Steps(8, -1, 6)}),
                             Source::Jpeg, 37, 21, 7}),
    [](const testing::TestParamInfo<HeldCase>& info) { return testing_support::CaseName(info.param.name); });

// While a user holds a step, the workers make frames ahead of it as a
// player's told ones: more than the one frame a caller that only steps
// gets made ahead.
TEST(AviFilterTest, AHeldStepHasFramesMadeAheadOfIt)
{
    testing_support::TempDir dir;
    const std::string path = WriteSource(dir, Source::Jpeg, 37, 21, 40);
    struct Case {
        const char* name;
        std::vector<int32_t> frames;
    };
    for (const Case& c : {Case{"forward", Steps(0, 1, 6)}, Case{"backward at two", Steps(30, -2, 6)}}) {
        // Back to back on a clock that stands still: the step is held, and
        // never let go while the workers make its frames.
        win::ManualClock clock;
        win::Executor executor(clock);
        Filter f(executor);
        f.Open(path);
        f.driver.SetProperty(outside::kAviFilterFollowsHeldSteps, VT_I4, int32_t{1});
        const uint64_t before = outside::AviFilter::FramesDecoded();
        for (const int32_t n : c.frames)
            ASSERT_NE(f.Handed(n), nullptr) << c.name << ", frame " << n;
        // Each frame asked for was made once; two more ahead at least. A
        // read-ahead that never makes them keeps the test here until its
        // timeout fails it.
        const uint64_t wanted = before + c.frames.size() + 2;
        while (outside::AviFilter::FramesDecoded() < wanted)
            std::this_thread::yield();
    }
}

// The setting is the caller's: off at the start, kept as set.
TEST(AviFilterTest, FollowingHeldStepsIsOffUntilSet)
{
    Filter f;
    const auto follows = [&f] {
        int32_t on = -1;
        f.driver.GetProperty(outside::kAviFilterFollowsHeldSteps, VT_I4, &on);
        return on;
    };
    EXPECT_EQ(follows(), 0);
    f.driver.SetProperty(outside::kAviFilterFollowsHeldSteps, VT_I4, int32_t{1});
    EXPECT_EQ(follows(), 1);
    f.driver.SetProperty(outside::kAviFilterFollowsHeldSteps, VT_I4, int32_t{0});
    EXPECT_EQ(follows(), 0);
}

} // namespace
