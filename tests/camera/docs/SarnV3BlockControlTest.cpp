// The third-generation block control over a recording port: what reaches
// the camera, in which order, and what the bar is told, with the access
// guard free, held elsewhere, and the camera refusing a write.

#include "camera/docs/SarnV3BlockControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

class RecordingPort : public SarnV3BlockPort {
public:
    bool Lock() override
    {
        if (!lockFree)
            return false;
        ++locks;
        return true;
    }
    void Unlock() override { --locks; }
    int SetLong(int32_t id, int32_t value) override { return Write(id, std::to_string(value)); }
    int SetRange(int32_t id, int32_t low, int32_t high) override
    {
        return Write(id, std::to_string(low) + " " + std::to_string(high));
    }
    std::string ReadText(int32_t id) const override { return id == SarnV3BlockControl::kRangeTextParam ? rangeText : ""; }

    bool lockFree = true;
    int locks = 0;
    std::set<int32_t> refused;
    std::string rangeText;
    std::vector<std::string> writes;

private:
    int Write(int32_t id, const std::string& value)
    {
        writes.push_back(std::to_string(id) + "=" + value + (locks == 1 ? "" : " unguarded"));
        return refused.count(id) ? 0 : 1;
    }
};

struct Case {
    const char* name;
    bool lockFree;
    std::set<int32_t> refused;
    std::function<bool(SarnV3BlockControl&)> call;
    std::vector<std::string> writes;
    bool answer;
};

class SarnV3BlockControlCalls : public ::testing::TestWithParam<Case> {};

TEST_P(SarnV3BlockControlCalls, WritesUnderTheGuardAndAnswers)
{
    const Case& c = GetParam();
    RecordingPort port;
    port.lockFree = c.lockFree;
    port.refused = c.refused;
    SarnV3BlockControl control(port);
    EXPECT_EQ(c.call(control), c.answer);
    EXPECT_EQ(port.writes, c.writes);
    EXPECT_EQ(port.locks, 0) << "the guard is given back on every path";
}

const auto kRange = [](SarnV3BlockControl& c) { return c.SetBlockRange(2, 10, 20); };
const auto kStart = [](SarnV3BlockControl& c) { return c.SetBlockStart(2, 7); };
const auto kEnd = [](SarnV3BlockControl& c) { return c.SetBlockEnd(2, 90); };

INSTANTIATE_TEST_SUITE_P(
    Table, SarnV3BlockControlCalls,
    ::testing::Values(Case{"RangeGoesAfterItsBlock", true, {}, kRange, {"3044=2", "3037=10 20"}, true},
                      Case{"StartGoesAfterItsBlock", true, {}, kStart, {"3044=2", "3016=7"}, true},
                      Case{"EndGoesAfterItsBlock", true, {}, kEnd, {"3044=2", "3017=90"}, true},
                      Case{"RefusedBlockKeepsTheRange", true, {3044}, kRange, {"3044=2"}, false},
                      Case{"RefusedBlockKeepsTheEnd", true, {3044}, kEnd, {"3044=2"}, false},
                      Case{"RefusedRangeIsAFailure", true, {3037}, kRange, {"3044=2", "3037=10 20"}, false},
                      Case{"RefusedStartIsAFailure", true, {3016}, kStart, {"3044=2", "3016=7"}, false},
                      Case{"HeldGuardWritesNothing", false, {}, kRange, {}, false},
                      Case{"HeldGuardKeepsTheStart", false, {}, kStart, {}, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(SarnV3BlockControl, RangeTextOnlyWhenTheCameraHoldsOne)
{
    RecordingPort port;
    SarnV3BlockControl control(port);
    std::string text = "kept";
    EXPECT_FALSE(control.GetBlockRangeText(text));
    EXPECT_EQ(text, "kept") << "left as it was";
    port.rangeText = "1,0,99";
    EXPECT_TRUE(control.GetBlockRangeText(text));
    EXPECT_EQ(text, "1,0,99");
}

} // namespace
