// The segment scan over a fake camera: every segment visited in order with
// the count going down, Interruption ending it after the segment in hand,
// a refused switch ending it with its own code.

#include "conversion/SegmentScan.h"
#include "platform/win/StringTable.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

using namespace conversion;

namespace {

class FakeCamera : public SegmentSwitcher {
public:
    int32_t count = 1;
    int32_t refuseAt = 0;
    int32_t interruptAt = 0;
    SegmentScan* scan = nullptr;
    std::vector<int32_t> switched;

    int32_t SegmentCount() const override { return count; }
    bool SwitchTo(int32_t n) override
    {
        if (n == refuseAt)
            return false;
        switched.push_back(n);
        if (n == interruptAt)
            scan->Cancel();
        return true;
    }
};

struct ScanCase {
    const char* name;
    int32_t count, refuseAt, interruptAt;
    int code;
    std::vector<int32_t> switched;
    std::vector<int64_t> counts; // the total, then what is left after each switch
};

const ScanCase kScans[] = {
    {"one segment", 1, 0, 0, kScanDone, {1}, {1, 0}},
    {"five segments", 5, 0, 0, kScanDone, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}},
    {"interruption during the third of five", 5, 0, 3, kScanInterrupted, {1, 2, 3}, {5, 4, 3, 2}},
    {"a refused switch", 5, 2, 0, kScanSwitchFailed, {1}, {5, 4}},
    {"no segments", 0, 0, 0, kScanDone, {}, {0}},
};

class SegmentScanTable : public testing::TestWithParam<ScanCase> {};

TEST_P(SegmentScanTable, VisitsTheSegmentsUntilItsEnd)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    const ScanCase& c = GetParam();
    FakeCamera camera;
    camera.count = c.count;
    camera.refuseAt = c.refuseAt;
    camera.interruptAt = c.interruptAt;
    std::vector<int64_t> counts;
    std::vector<std::string> times;
    ConversionCallbacks callbacks;
    callbacks.started = [&](int64_t total) { counts.push_back(total); };
    callbacks.stepped = [&](int64_t remaining) { counts.push_back(remaining); };
    callbacks.timeText = [&](const std::string& text) { times.push_back(text); };
    SegmentScan scan(camera, callbacks);
    camera.scan = &scan;
    int64_t now = 0;
    scan.clockMs = [&] { return now += 1500; }; // a switch takes 1.5 s
    EXPECT_EQ(scan.Run(), c.code);
    EXPECT_EQ(camera.switched, c.switched);
    EXPECT_EQ(counts, c.counts);
    if (c.code == kScanDone && c.count == 5) {
        EXPECT_EQ(times.front(), "0min 6sec remaining");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SegmentScanTable, testing::ValuesIn(kScans),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

} // namespace
