// The superimposed information of one frame (all items, the comment and the
// event markers, drawn the way a recorded-data document draws it on every
// shown and converted frame) on a 1024 x 1024 frame, beside the decode of a
// 1024 x 1024 Motion-JPEG frame through our codec. The render should cost a
// small part of the decode (goal: under 5 %).

#include "BenchGuiApp.h"
#include "formats/Bitmap.h"
#include "formats/JpegCodec.h"
#include "overlay/SpiItemSet.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 1024;

void FillTexts(SpiItemSet& set)
{
    set.SetFrameSize(kSize, kSize);
    set.SetIdText("A12");
    set.SetSceneText("7");
    set.SetTriggerText("CENTER");
    set.SetTriggerTimeText("2026/12/17 17:05:18");
    set.SetFrameTexts("Frame", "-1234");
    set.SetNicknameText("camera 1");
    set.SetCidText("0042");
    set.SetRecRateText("10000");
    set.SetShutterText("20000");
    set.SetCameraTypeText("bz5");
    set.SetCommentText("impact test, second run");
    set.ShowEventMark(true);
    set.EventInfo().SetEventMark(1, "1");
    set.EventInfo().SetSignal1(1, "1");
    set.EventInfo().UpdateColors();
}

void BM_SuperimposeRender(benchmark::State& state)
{
    EnsureGuiApplication();
    Bitmap frame(kSize, kSize, 24);
    QImage image(frame.bits(), kSize, kSize, frame.stride(), QImage::Format_BGR888);
    SpiItemSet set;
    set.SetFontSizeType(static_cast<int>(state.range(0)));
    FillTexts(set);
    // The frame number changes on every frame, as in playback and conversion.
    const bool counting = state.range(1) != 0;
    int frameNumber = 0;
    for (auto _ : state) {
        if (counting)
            set.SetFrameTexts("Frame", std::to_string(++frameNumber));
        SpiPainter dc(image);
        set.SetTarget(nullptr, kSize, kSize);
        set.ApplyPreset(2);
        set.SetTarget(&dc, kSize, kSize);
        set.SetCommentOptions(true, 4);
        benchmark::DoNotOptimize(frame.bits());
    }
}
BENCHMARK(BM_SuperimposeRender)->ArgsProduct({{0, 1, 3}, {0, 1}})->ArgNames({"slot", "counting"});

void BM_MjpegDecode(benchmark::State& state)
{
    std::vector<uint8_t> pixels(JpegStride(kSize, 3) * kSize);
    uint32_t seed = 1;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            seed = seed * 1103515245 + 12345;
            const int noise = static_cast<int>((seed >> 16) & 15);
            uint8_t* px = pixels.data() + y * JpegStride(kSize, 3) + 3 * x;
            px[0] = static_cast<uint8_t>(x / 4 + noise);
            px[1] = static_cast<uint8_t>(y / 4 + noise);
            px[2] = static_cast<uint8_t>((x + y) / 8 + noise);
        }
    std::vector<uint8_t> jpeg;
    CompressJpeg(pixels.data(), kSize, kSize, jpeg, 75, JpegDctFloat);
    std::vector<uint8_t> out(JpegStride(kSize, 3) * kSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeJpegToBuffer(jpeg.data(), jpeg.size(), out.data(), out.size(), JpegDctFast));
}
BENCHMARK(BM_MjpegDecode);

} // namespace
