#pragma once

// Times a pane's own image and an addition to it (layers, render areas,
// annotation texts) in the same iterations, so the addition is read against
// its anchor under the same load: counters image_ms, <name>_ms and either
// <name>_pct (the addition as a share of the image) or ratio (addition /
// image, for an addition that draws the image itself).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

enum class Against { Share, Ratio };

template <class DrawImage, class Addition>
void TimeAgainstImage(benchmark::State& state, DrawImage drawImage, Addition addition, const std::string& name,
                      Against against)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration image{};
    Clock::duration added{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        drawImage();
        const auto t1 = Clock::now();
        addition();
        const auto t2 = Clock::now();
        image += t1 - t0;
        added += t2 - t1;
    }
    const double iterations = static_cast<double>(state.iterations());
    const double imageMs = std::chrono::duration<double, std::milli>(image).count() / iterations;
    const double addedMs = std::chrono::duration<double, std::milli>(added).count() / iterations;
    state.counters["image_ms"] = imageMs;
    state.counters[name + "_ms"] = addedMs;
    if (against == Against::Share)
        state.counters[name + "_pct"] = imageMs > 0 ? 100 * addedMs / imageMs : 0;
    else
        state.counters["ratio"] = imageMs > 0 ? addedMs / imageMs : 0;
}

} // namespace bench
