// Texts from outside the program grow without a limit of their own: a
// conversion parameter file of 200,000 keys, a camera information text and a
// test information file of a megabyte each. Their reads must cost time in
// proportion to the text (the fitted complexity is N, not N^2); the anchor
// is one read of the same bytes from the page cache.

#include "BenchFolder.h"
#include "app/TestInformation.h"
#include "camparam/CamInfoParams.h"
#include "conversion/ConvParam.h"
#include "foundation/FlatJsonMap.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

// The keys a program writes, then `keys` more that no reader asks for.
std::string ConvParamText(int64_t keys)
{
    std::string text = "[CONV_PARAM]\r\nRESIZE_SEL=1\r\nCUT_SEL=1\r\nBEGIN_FRAME1=-50\r\nEND_FRAME1=49\r\n";
    for (int64_t i = 0; i < keys; ++i)
        text += "EXTRA_KEY_" + std::to_string(i) + "=" + std::to_string(i * 7) + "\r\n";
    return text;
}

// Camera items ("unit port type head value,") up to `bytes`.
std::string CameraInfoText(int64_t bytes)
{
    std::string text;
    for (int i = 0; static_cast<int64_t>(text.size()) < bytes; ++i)
        text += std::to_string(i % 8) + " " + std::to_string(i % 4) + " N1W1 " + std::to_string(i) + " 0,";
    return text;
}

// A test information file whose comment and camera names fill `bytes`.
std::string TestInformationText(int64_t bytes)
{
    std::string text = "[TestInformation]\r\nTestName=Big\r\nCamera_Num=30\r\n";
    for (int c = 0; c < 30; ++c)
        text += "[Cam_" + std::to_string(c) + "]\r\nName=cam" + std::to_string(c) + "\r\nFrames=100\r\nT0=10\r\n";
    text += "[Padding]\r\n";
    for (int i = 0; static_cast<int64_t>(text.size()) < bytes; ++i)
        text += "Line" + std::to_string(i) + "=" + std::string(40, 'x') + "\r\n";
    return text;
}

void ReadBack(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_ConvParamRead(benchmark::State& state)
{
    BenchFolder folder;
    const std::string path = folder.Write("big.fcv", ConvParamText(state.range(0)));
    for (auto _ : state) {
        conversion::CConvParam record;
        benchmark::DoNotOptimize(record.Read(path));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ConvParamRead)->Arg(20000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ConvParamFileAnchor(benchmark::State& state)
{
    BenchFolder folder;
    ReadBack(state, folder.Write("big.fcv", ConvParamText(state.range(0))));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ConvParamFileAnchor)->Arg(20000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();

// A settings record of `keys` pairs, as a video export record edited by hand
// or damaged may hold: each key is checked against those before it.
void BM_RecordTextParse(benchmark::State& state)
{
    std::string text = "{";
    for (int64_t i = 0; i < state.range(0); ++i)
        text += "\"Key" + std::to_string(i) + "\":\"" + std::to_string(i) + "\",";
    text += "}";
    for (auto _ : state) {
        FlatJsonMap map;
        benchmark::DoNotOptimize(map.Parse(text));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RecordTextParse)->Arg(400)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_CameraInfoParse(benchmark::State& state)
{
    const std::string text = CameraInfoText(state.range(0));
    for (auto _ : state) {
        CCamInfoParam info(text);
        benchmark::DoNotOptimize(info.GetCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CameraInfoParse)->Arg(100 << 10)->Arg(250 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Complexity();

void BM_TestInformationRead(benchmark::State& state)
{
    BenchFolder folder;
    const std::string path = folder.Write("test.ini", TestInformationText(state.range(0)));
    for (auto _ : state) {
        TestInformation info;
        benchmark::DoNotOptimize(info.ReadTestInformation(path));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TestInformationRead)->Arg(100 << 10)->Arg(250 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Complexity();

void BM_TestInformationFileAnchor(benchmark::State& state)
{
    BenchFolder folder;
    ReadBack(state, folder.Write("test.ini", TestInformationText(state.range(0))));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TestInformationFileAnchor)->Arg(100 << 10)->Arg(250 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
