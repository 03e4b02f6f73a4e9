#include "libs/tone/HistogramCounts.h"
#include "libs/tone/ToneDialogLink.h"
#include "libs/tone/ToneContext.h"
#include "libs/tone/ToneHandles.h"
#include "ToneImages.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

using namespace tone_test;
using tone::ToneContext;

namespace {

TEST(ToneContextSetters, RefuseOutOfRangeValuesAndKeepEveryValue)
{
    ToneContext h(4, 4);
    double r, g, b;
    EXPECT_EQ(h.SetRGBGain(1.5, 256.0, 0.5), tone::OutOfRange);
    h.GetRGBGain(r, g, b);
    EXPECT_EQ(r, 1.0);
    EXPECT_EQ(g, 1.0);
    EXPECT_EQ(b, 1.0);
    EXPECT_EQ(h.SetRGBGain(255.0, 0.0, 0.5), tone::Ok);
    h.GetRGBGain(r, g, b);
    EXPECT_EQ(r, 255.0);
    EXPECT_EQ(g, 0.0);
    EXPECT_EQ(h.SetRGBGain(-0.01, 1, 1), tone::OutOfRange);

    double brightness, contrast;
    for (auto [bv, cv, result] : {std::tuple{-1.0, 0.0, tone::Ok}, {1.0, 255.0, tone::Ok}, {1.01, 1.0, tone::OutOfRange},
                                  {0.0, -0.5, tone::OutOfRange}, {0.0, 255.5, tone::OutOfRange}}) {
        h.SetBrightCont(0.5, 1.0);
        EXPECT_EQ(h.SetBrightCont(bv, cv), result) << bv << " " << cv;
        h.GetBrightCont(brightness, contrast);
        EXPECT_EQ(contrast, result == tone::Ok ? cv : 1.0);
    }
    // Brightness is kept in 1/255 steps, truncated.
    h.SetBrightCont(0.5, 1.0);
    h.GetBrightCont(brightness, contrast);
    EXPECT_EQ(brightness, 127 / 255.0);

    double chroma, hue;
    EXPECT_EQ(h.SetChroma(255.5, 10), tone::OutOfRange);
    EXPECT_EQ(h.SetChroma(2.0, 500), tone::Ok); // no range for the hue
    h.GetChroma(chroma, hue);
    EXPECT_EQ(chroma, 2.0);
    EXPECT_EQ(hue, 500);
}

TEST(ToneContextSetters, EnhanceGainAndGammaAcceptOnlyTheirSteps)
{
    ToneContext h(4, 4);
    int16_t level = 99;
    EXPECT_EQ(h.GetEnhance(level), tone::Ok);
    EXPECT_EQ(level, 0);
    for (int v : {2, 4, 6, 0}) {
        EXPECT_EQ(h.SetEnhance(v), tone::Ok);
        h.GetEnhance(level);
        EXPECT_EQ(level, v);
    }
    for (int v : {3, -2, 8})
        EXPECT_EQ(h.SetEnhance(v), tone::OutOfRange) << v;

    EXPECT_EQ(h.SetGain(6), tone::Ok);
    EXPECT_EQ(h.GainStep(), 2);
    EXPECT_EQ(h.SetGain(3), tone::OutOfRange);
    EXPECT_EQ(h.GainStep(), 2);

    for (int v : {0, 2, 4})
        EXPECT_EQ(h.SetGamma(v), tone::Ok);
    EXPECT_EQ(h.State().curveKind, 3);
    EXPECT_EQ(h.SetGamma(1), tone::OutOfRange);
}

TEST(ToneContextSetters, LutLevelsOutsideTheTableAreRefused)
{
    ToneContext h(4, 4);
    EXPECT_EQ(h.SetLUT(0, 1023, 2.0), tone::Ok);
    EXPECT_EQ(h.GetLUT(), (tone::LutLevels{0, 1023, 2.0f}));
    for (auto [lo, hi] : {std::pair{0, 1024}, {1024, 0}, {-1, 255}, {0, 65535}})
        EXPECT_EQ(h.SetLUT(lo, hi, 1.0), tone::OutOfRange) << lo << " " << hi;
    EXPECT_EQ(h.GetLUT(), (tone::LutLevels{0, 1023, 2.0f}));
}

TEST(ToneContextNeutral, FollowsEveryParameterButTheGammaKind)
{
    ToneContext h(4, 4);
    EXPECT_TRUE(h.IsInitParam());
    h.SetGamma(2);
    EXPECT_TRUE(h.IsInitParam());
    h.SetEnhance(2);
    EXPECT_FALSE(h.IsInitParam());
    h.SetEnhance(0);
    EXPECT_TRUE(h.IsInitParam());
    h.SetLUT(0, 254, 1.0);
    EXPECT_FALSE(h.IsInitParam());
    h.Reset(tone::ToneSettings{});
    EXPECT_TRUE(h.IsInitParam());
    h.SetChroma(1.0, 0.5);
    EXPECT_FALSE(h.IsInitParam());
}

TEST(ToneContextReset, TakesTheBasesThroughTheSetters)
{
    ToneContext h(4, 4);
    h.SetRGBGain(2, 2, 2);
    h.SetChroma(2, 20);
    tone::ToneSettings s;
    s.red.base = 1.5;
    s.green.base = 300; // refused by the gain setter: all three gains stay
    s.hue.base = 7.9;
    s.contrast.base = 1.25;
    h.Reset(s);
    double r, g, b, chroma, hue, brightness, contrast;
    h.GetRGBGain(r, g, b);
    EXPECT_EQ(r, 2.0);
    h.GetChroma(chroma, hue);
    EXPECT_EQ(chroma, 1.0);
    EXPECT_EQ(hue, 7.0);
    h.GetBrightCont(brightness, contrast);
    EXPECT_EQ(contrast, 1.25);
}

TEST(ToneContextConvert, RawBuffersConvertInPlaceAndKeepTheirPadding)
{
    ToneContext h(3, 2);
    std::vector<uint8_t> dib = MakeDib(3, 2, [](int x, int) {
        const uint8_t v = static_cast<uint8_t>(255 * x / 2);
        return Bgr{v, v, v};
    });
    std::vector<uint8_t> out(dib.size(), padMarker);
    ASSERT_EQ(h.ConvertPtr(dib.data(), out.data()), tone::Ok);
    ASSERT_EQ(h.ConvertPtr(dib.data(), dib.data()), tone::Ok);
    EXPECT_EQ(dib, out);
    EXPECT_EQ(PixelAt(out, 3, 0, 0).b, 1);
    EXPECT_EQ(PixelAt(out, 3, 2, 1).r, 254);
    for (int y = 0; y < 2; ++y)
        for (int i = 9; i < 12; ++i)
            EXPECT_EQ(out[y * 12 + i], padMarker);
    EXPECT_EQ(h.ConvertPtr(nullptr, out.data()), tone::Failed);
}

TEST(ToneContextConvert, BitmapsMustMatchTheHandle)
{
    ToneContext h(4, 3);
    Bitmap src = UniformBitmap(4, 3, {0, 0, 0});
    Bitmap dst = UniformBitmap(4, 3, {9, 9, 9});
    Bitmap wrongSize = UniformBitmap(4, 2, {9, 9, 9});
    Bitmap grey(4, 3, 8);
    Bitmap none;
    const Bitmap before = dst;
    EXPECT_EQ(h.Convert(wrongSize, dst), tone::SourceUnreadable);
    EXPECT_EQ(h.Convert(grey, dst), tone::SourceUnreadable);
    EXPECT_EQ(h.Convert(none, dst), tone::SourceUnreadable);
    EXPECT_EQ(dst, before);
    EXPECT_EQ(h.Convert(src, wrongSize), tone::DestinationNotWritten);
    ASSERT_EQ(h.Convert(src, dst), tone::Ok);
    EXPECT_EQ(dst.row(0)[0], 1);
    // The same bitmap both ways converts in place.
    ASSERT_EQ(h.Convert(dst, dst), tone::Ok);
    EXPECT_EQ(dst.row(2)[11], 2);

    // A new size takes effect for the next frame.
    EXPECT_EQ(h.SetBitmapSize(4, 2), tone::Ok);
    EXPECT_EQ(h.Convert(wrongSize, wrongSize), tone::Ok);
    EXPECT_EQ(h.Convert(src, dst), tone::SourceUnreadable);
    EXPECT_EQ(h.SetBitmapSize(0, 2), tone::OutOfRange);
    EXPECT_EQ(h.SetBitmapSize(4, -1), tone::OutOfRange);
}

// The handle keeps the green samples of the last picture it converted, top
// row first, from raw buffers and bitmaps alike, also when converted in place.
TEST(ToneContextConvert, KeepsTheLuminancePlaneOfTheLastSource)
{
    ToneContext h(3, 2);
    EXPECT_TRUE(h.GetLuminancePlane().samples.empty());
    h.SetBrightCont(0.5, 1.0); // the output differs from the source
    // Bottom-up rows: row 0 is the bottom row of the picture.
    std::vector<uint8_t> dib = MakeDib(3, 2, [](int x, int y) {
        return Bgr{1, static_cast<uint8_t>(10 * y + x), 2};
    });
    ASSERT_EQ(h.ConvertPtr(dib.data(), dib.data()), tone::Ok);
    ToneContext::LuminancePlane plane = h.GetLuminancePlane();
    EXPECT_EQ(plane.width, 3);
    EXPECT_EQ(plane.height, 2);
    EXPECT_EQ(plane.samples, (std::vector<uint16_t>{10, 11, 12, 0, 1, 2}));

    Bitmap picture = ToBitmap(MakeDib(3, 2, [](int x, int y) { return Bgr{0, static_cast<uint8_t>(50 + x + y), 0}; }),
                              3, 2);
    ASSERT_EQ(h.Convert(picture, picture), tone::Ok);
    EXPECT_EQ(h.GetLuminancePlane().samples, (std::vector<uint16_t>{51, 52, 53, 50, 51, 52}));
}

// A picture converted in bands on threads, in place or into another bitmap,
// with or without enhancement, comes out as one Convert makes it; the runner
// learns whether a band may go as soon as its own rows are ready.
struct BandedConvert {
    const char* what;
    int enhance;
    bool inPlace;
    int32_t bands;
    int32_t expectedCount;
    bool expectedIndependent;
};

class ToneContextBands : public testing::TestWithParam<BandedConvert> {};

TEST_P(ToneContextBands, ConvertLikeOneConvert)
{
    const BandedConvert& c = GetParam();
    const int w = 40;
    const int h = 30;
    ToneContext handle(w, h);
    ASSERT_EQ(handle.SetEnhance(c.enhance), tone::Ok);
    handle.SetBrightCont(0.1, 1.2);
    const Bitmap source = ToBitmap(RandomDib(w, h, 9), w, h);
    Bitmap whole = source;
    Bitmap wholeIn = source;
    ASSERT_EQ(handle.Convert(wholeIn, whole), tone::Ok);

    Bitmap in = source;
    Bitmap separate = UniformBitmap(w, h, {0, 0, 0});
    Bitmap& out = c.inPlace ? in : separate;
    int32_t count = -1;
    bool independent = !c.expectedIndependent;
    const ToneContext::BandRunner run = [&](int32_t n, const std::function<void(int32_t)>& convert, bool alone) {
        count = n;
        independent = alone;
        std::vector<std::thread> threads;
        for (int32_t i = n - 1; i >= 0; --i)
            threads.emplace_back([&, i] { convert(i); });
        for (std::thread& t : threads)
            t.join();
    };
    ASSERT_EQ(handle.ConvertBands(in, out, c.bands, run), tone::Ok);
    EXPECT_EQ(count, c.expectedCount);
    EXPECT_EQ(independent, c.expectedIndependent);
    EXPECT_EQ(out, whole);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToneContextBands,
    testing::Values(BandedConvert{"plain in place", 0, true, 4, 4, true},
                    BandedConvert{"plain into another bitmap", 0, false, 7, 7, true},
                    BandedConvert{"more bands than rows", 0, false, 99, 30, true},
                    BandedConvert{"enhanced into another bitmap", 4, false, 4, 4, false},
                    BandedConvert{"enhanced in place goes in one band", 4, true, 4, 1, false}),
    [](const auto& info) { return testing_support::CaseName(info.param.what); });

TEST(ToneContextBandsRefuse, BitmapsThatDoNotMatchTheHandle)
{
    ToneContext handle(4, 3);
    Bitmap src = UniformBitmap(4, 3, {0, 0, 0});
    Bitmap wrong = UniformBitmap(4, 2, {9, 9, 9});
    bool ran = false;
    const ToneContext::BandRunner run = [&](int32_t, const std::function<void(int32_t)>&, bool) { ran = true; };
    EXPECT_EQ(handle.ConvertBands(wrong, src, 2, run), tone::SourceUnreadable);
    EXPECT_EQ(handle.ConvertBands(src, wrong, 2, run), tone::DestinationNotWritten);
    EXPECT_FALSE(ran);
}

// A picture converted strip by strip, each strip a bitmap of its own rows
// (the last one shorter), in place or into another, comes out as one
// Convert makes it.
TEST(ToneContextStrips, ConvertLikeOneConvert)
{
    const int w = 40;
    const int h = 30;
    ToneContext handle(w, h);
    handle.SetBrightCont(0.1, 1.2);
    ASSERT_EQ(handle.SetGamma(2), tone::Ok);
    const Bitmap source = ToBitmap(RandomDib(w, h, 5), w, h);
    Bitmap whole = source;
    ASSERT_EQ(handle.Convert(whole, whole), tone::Ok);
    for (const bool inPlace : {true, false}) {
        for (int32_t top = 0; top < h; top += 7) {
            const int32_t rows = std::min(7, h - top);
            Bitmap strip = Bitmap::fromTopDown(source.row(top), static_cast<size_t>(rows) * source.stride(), w, rows, 24);
            Bitmap other = UniformBitmap(w, rows, {0, 0, 0});
            Bitmap& out = inPlace ? strip : other;
            ASSERT_EQ(handle.ConvertStrip(strip, out), tone::Ok);
            for (int32_t y = 0; y < rows; ++y)
                ASSERT_EQ(std::memcmp(out.row(y), whole.row(top + y), 3 * static_cast<size_t>(w)), 0)
                    << (inPlace ? "in place, row " : "row ") << top + y;
        }
    }
}

// A strip is refused where its pixels cannot be converted on their own or
// the bitmaps do not fit, and left as it was.
TEST(ToneContextStrips, RefuseWhatCannotGoStripByStrip)
{
    ToneContext handle(4, 3);
    handle.SetBrightCont(0.1, 1.2);
    Bitmap strip = UniformBitmap(4, 2, {50, 60, 70});
    const Bitmap before = strip;
    Bitmap narrow = UniformBitmap(3, 2, {0, 0, 0});
    Bitmap shorter = UniformBitmap(4, 1, {0, 0, 0});
    Bitmap taller = UniformBitmap(4, 4, {0, 0, 0});
    EXPECT_EQ(handle.ConvertStrip(narrow, strip), tone::SourceUnreadable);
    EXPECT_EQ(handle.ConvertStrip(taller, taller), tone::SourceUnreadable);
    EXPECT_EQ(handle.ConvertStrip(strip, narrow), tone::DestinationNotWritten);
    EXPECT_EQ(handle.ConvertStrip(strip, shorter), tone::DestinationNotWritten);
    EXPECT_EQ(strip, before);
    // Edge enhancement reads the rows around each pixel.
    ASSERT_EQ(handle.SetEnhance(4), tone::Ok);
    EXPECT_EQ(handle.ConvertStrip(strip, strip), tone::OutOfRange);
    EXPECT_EQ(strip, before);
    ASSERT_EQ(handle.SetEnhance(0), tone::Ok);
    // A dialog is handed the whole pictures it converts from.
    struct Dialog : tone::ToneDialogLink {
        bool IsWindowOpen() const override { return false; }
        void FrameConverted(Bitmap*, Bitmap*, std::shared_ptr<const tone::HistogramCounts>) override {}
        void ParametersReplaced(bool) override {}
    };
    handle.SetDialog(std::make_unique<Dialog>());
    EXPECT_EQ(handle.ConvertStrip(strip, strip), tone::Failed);
    EXPECT_EQ(strip, before);
}

TEST(ToneContextWhiteBalance, UnreadableBitmapsChangeNothing)
{
    ToneContext h(4, 3);
    h.SetRGBGain(1.5, 1.5, 1.5);
    Bitmap wrong = UniformBitmap(5, 3, {80, 100, 160});
    EXPECT_EQ(h.SetFrameWB(wrong), tone::SourceUnreadable);
    EXPECT_EQ(h.SetAreaWB(wrong, 0, 0, 2, 2), tone::SourceUnreadable);
    double r, g, b;
    h.GetRGBGain(r, g, b);
    EXPECT_EQ(r, 1.5);

    Bitmap reddish = UniformBitmap(4, 3, {80, 100, 160});
    EXPECT_EQ(h.SetFrameWB(reddish), tone::Ok);
    h.GetRGBGain(r, g, b);
    EXPECT_EQ(r, 91 / 128.0);
    EXPECT_EQ(g, 1.0);
    EXPECT_EQ(b, 180 / 128.0);
    EXPECT_EQ(h.SetAreaWB(reddish, 0, 0, 0, 0), tone::Ok);
    h.GetRGBGain(r, g, b);
    EXPECT_EQ(r, 1.0);
}

TEST(ToneContextProfile, RoundTripsThroughAFileAndRemembersThePath)
{
    testing_support::TempDir dir;
    const std::string path = (dir / "p.ini").string();
    ToneContext a(4, 4);
    a.SetRGBGain(1.5, 0.5, 1.25);
    a.SetEnhance(4);
    a.SetLUT(20, 700, 0.75);
    a.SetBrightCont(-0.2, 1.5);
    a.SetChroma(1.125, -20);
    ASSERT_EQ(a.WriteProfile(path), tone::Ok);
    EXPECT_EQ(a.ProfilePath(), path);

    ToneContext b(4, 4);
    ASSERT_EQ(b.ReadProfile(path), tone::Ok);
    EXPECT_EQ(b.State().params, a.State().params);
    EXPECT_EQ(b.GetLUT(), a.GetLUT());
    EXPECT_EQ(b.ProfilePath(), path);

    // The rebuilt LUT converts as the original does.
    std::vector<uint8_t> x = RandomDib(4, 4, 1), y = x;
    a.ConvertPtr(x.data(), x.data());
    b.ConvertPtr(y.data(), y.data());
    EXPECT_EQ(x, y);

    ToneContext c(4, 4);
    EXPECT_EQ(c.ReadProfile((dir / "none.ini").string()), tone::Failed);
    EXPECT_TRUE(c.IsInitParam());
    EXPECT_EQ(c.ProfilePath(), "");
    EXPECT_EQ(c.WriteProfile((dir / "none" / "p.ini").string()), tone::Failed);
    EXPECT_EQ(c.ProfilePath(), "");
}

TEST(ToneContextThreads, EachFrameSeesOneWholeSetOfParameters)
{
    // Frames converted while another thread switches between two settings
    // come out exactly as one of the two, never a mix of both.
    const int w = 64;
    const int h = 48;
    const std::vector<uint8_t> source = RandomDib(w, h, 42);
    ToneContext handle(w, h);
    auto expectedFor = [&](bool second) {
        ToneContext reference(w, h);
        if (second) {
            reference.SetLUT(255, 0, 0.5);
            reference.SetRGBGain(2, 0.5, 1);
        }
        std::vector<uint8_t> out(source.size());
        reference.ConvertPtr(source.data(), out.data());
        return out;
    };
    const std::vector<uint8_t> first = expectedFor(false);
    const std::vector<uint8_t> second = expectedFor(true);

    std::atomic<bool> stop{false};
    std::atomic<int> mixed{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 3; ++t)
        workers.emplace_back([&] {
            std::vector<uint8_t> out(source.size());
            for (int i = 0; i < 150; ++i) {
                handle.ConvertPtr(source.data(), out.data());
                if (out != first && out != second)
                    ++mixed;
            }
        });
    std::thread editor([&] {
        for (bool flip = true; !stop; flip = !flip) {
            tone::ToneState state = handle.State();
            state.levels = flip ? tone::LutLevels{255, 0, 0.5f} : tone::LutLevels{};
            state.params.redGain = flip ? 2 : 1;
            state.params.greenGain = flip ? 0.5 : 1;
            handle.Restore(state);
        }
    });
    for (std::thread& t : workers)
        t.join();
    stop = true;
    editor.join();
    EXPECT_EQ(mixed, 0);
}

TEST(ToneHandleRegistry, RefusesHandlesItDidNotHandOut)
{
    const tone::NewHandle handle = tone::CreateHandle(8, 8);
    ASSERT_NE(handle.context, nullptr);
    ASSERT_NE(handle.id, 0u);
    EXPECT_EQ(tone::FindHandle(handle.id), handle.context);
    int unrelated = 0;
    EXPECT_EQ(tone::FindHandle(reinterpret_cast<tone::HandleId>(&unrelated)), nullptr);
    // Not even the context's own address is a handle.
    EXPECT_EQ(tone::FindHandle(reinterpret_cast<tone::HandleId>(handle.context.get())), nullptr);
    EXPECT_EQ(tone::FindHandle(0), nullptr);
    EXPECT_TRUE(tone::ReleaseHandle(handle.id));
    EXPECT_EQ(tone::FindHandle(handle.id), nullptr);
    EXPECT_FALSE(tone::ReleaseHandle(handle.id));
    // Still usable by whoever held it during the release.
    EXPECT_TRUE(handle.context->IsInitParam());

    for (const auto& [w, h] : {std::pair{0, 8}, {8, 70000}}) {
        const tone::NewHandle refused = tone::CreateHandle(w, h);
        EXPECT_EQ(refused.id, 0u) << w << "x" << h;
        EXPECT_EQ(refused.context, nullptr) << w << "x" << h;
    }
}

// A context freed on release may leave its memory to the next one: the
// released handle must still find nothing, however many handles follow.
TEST(ToneHandleRegistry, AReleasedHandleNeverComesBack)
{
    const tone::HandleId released = tone::CreateHandle(8, 8).id;
    ASSERT_TRUE(tone::ReleaseHandle(released));
    std::vector<tone::HandleId> later;
    for (int i = 0; i < 64; ++i) {
        const tone::NewHandle next = tone::CreateHandle(8, 8);
        EXPECT_NE(next.id, released);
        EXPECT_EQ(tone::FindHandle(released), nullptr);
        later.push_back(next.id);
    }
    for (tone::HandleId id : later)
        EXPECT_TRUE(tone::ReleaseHandle(id));
}

TEST(HistogramCountsOf, AGreyPictureGivesOneBarPerChannel)
{
    const auto dib = MakeDib(5, 3, [](int, int) { return Bgr{77, 77, 77}; });
    tone::HistogramCounts counts;
    counts.Count(tone::BottomUpRows(dib.data(), 5), 5, 3, 1);
    EXPECT_EQ(counts.samples, 15);
    EXPECT_EQ(counts.verticalDivisor, 1);
    EXPECT_EQ(counts.luminance[77], 15);
    EXPECT_EQ(counts.red[77], 15);
    EXPECT_EQ(counts.green[77], 15);
    EXPECT_EQ(counts.blue[77], 15);
    EXPECT_EQ(counts.red[78] + counts.red[76], 0);
}

} // namespace
