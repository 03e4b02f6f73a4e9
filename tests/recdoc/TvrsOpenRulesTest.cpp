// The value rules of opening a recording: the conversion method a model
// allows, the camera family of a type code, the frame buffer, the merged
// frame-number list and what a failed attempt changes for the next.

#include "recdoc/TvrsOpenRules.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct MethodCase {
    const char* name;
    int32_t asked;
    const char* camera;
    int32_t chosen;
};

class ConversionMethod : public ::testing::TestWithParam<MethodCase> {};

TEST_P(ConversionMethod, ModelDecides)
{
    const MethodCase& c = GetParam();
    EXPECT_EQ(ChooseConversionMethod(c.asked, c.camera), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Models, ConversionMethod,
    ::testing::Values(MethodCase{"method 3 on a model that has it", 3, "kt3r", 3},
                      MethodCase{"method 3 on another model falls to 2", 3, "kt7", 2},
                      MethodCase{"a GPU method on a model that can use it", 4, "kt3r", 4},
                      MethodCase{"a GPU method on a ko camera falls to 2", 4, "ko", 2},
                      MethodCase{"GPU method 10 on the three-time camera falls to 2", 10, "bza0", 2},
                      MethodCase{"GPU method 7 on an X9 falls to 2", 7, "jcam", 2},
                      MethodCase{"method A stays", 1, "ko", 1}, MethodCase{"the default stays", 2, "pz5", 2}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(CameraFamily, EachCodeSetsItsOwnFlags)
{
    struct Case {
        const char* code;
        bool ko, jcam, bz, bza0, pz, l, l1m, l1v, l5, kt;
        int timeTextForm;
        bool rgbMatrix;
    };
    const Case cases[] = {
        {"ko", true, false, false, false, false, false, false, false, false, false, 0, false},
        {"PJ2", true, false, false, false, false, false, false, false, false, false, 0, false},
        {"jcam", false, true, false, false, false, false, false, false, false, false, 1, true},
        {"bz8 ", false, false, true, false, false, false, false, false, false, false, 1, true},
        {"bza0", false, false, false, true, false, false, false, false, false, false, 1, true},
        {"pz5", false, false, false, false, true, false, false, false, false, false, 1, true},
        {"l1m", false, false, false, false, false, true, true, false, false, false, 1, true},
        {"l1v", false, false, false, false, false, true, false, true, false, false, 1, true},
        {"l5  ", false, false, false, false, false, true, false, false, true, false, 1, true},
        {"kt7", false, false, false, false, false, false, false, false, false, true, 0, true},
        {"wkp5", false, false, false, false, false, false, false, false, false, true, 0, false},
        {"sample", false, false, false, false, false, false, false, false, false, false, 1, true},
    };
    for (const Case& c : cases) {
        const CameraFamily f = ClassifyCameraFamily(c.code);
        const bool got[] = {f.ko, f.jcam, f.bz, f.bza0, f.pz, f.l, f.l1m, f.l1v, f.l5, f.kt};
        const bool want[] = {c.ko, c.jcam, c.bz, c.bza0, c.pz, c.l, c.l1m, c.l1v, c.l5, c.kt};
        for (size_t i = 0; i < std::size(got); ++i)
            EXPECT_EQ(got[i], want[i]) << c.code << " flag " << i;
        EXPECT_EQ(f.timeTextForm, c.timeTextForm) << c.code;
        EXPECT_EQ(f.rgbMatrixAvailable, c.rgbMatrix) << c.code;
    }
}

TEST(CameraFamily, CodesAreTrimmedBeforeTheyAreTold)
{
    EXPECT_EQ(TrimmedCode("  kt7 \r\n"), "kt7");
    EXPECT_EQ(TrimmedCode(" \t "), "");
}

TEST(FrameBuffer, HoldsOneDibInEitherOrientation)
{
    EXPECT_EQ(FrameBufferBytes(1024, 1000), 3072040);
    // Rows of an odd width are padded to four bytes in both orientations.
    EXPECT_EQ(FrameBufferBytes(5, 3), 40 + std::max<int64_t>(16 * 3, 12 * 5));
    // Large sizes do not wrap.
    EXPECT_EQ(FrameBufferBytes(65535, 65535), 40 + int64_t{196608} * 65535);
    EXPECT_EQ(FrameBufferBytes(0, 0), 40);
}

TEST(FrameNumberText, NumberMergedInOrderOnce)
{
    EXPECT_EQ(MergeFrameNumberText("", 0), "0");
    EXPECT_EQ(MergeFrameNumberText(" 30 -5 12 ", 12), "-5 12 30");
    EXPECT_EQ(MergeFrameNumberText("7 7 3", -2), "-2 3 7");
}

struct RecoveryCase {
    const char* name;
    int32_t code;
    bool koOpenA;
    bool reopenB1;
    int32_t method;
    int32_t crcCheck;
};

class AttemptRecovery : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(AttemptRecovery, NextAttemptChanges)
{
    const RecoveryCase& c = GetParam();
    OpenAttemptState state;
    state.method = 7;
    RecoverAfterRecordError(state, c.code, c.koOpenA, c.reopenB1);
    EXPECT_EQ(state.method, c.method);
    EXPECT_EQ(state.crcCheck, c.crcCheck);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, AttemptRecovery,
    ::testing::Values(RecoveryCase{"a CRC error turns the check off", 4, false, true, 7, 0},
                      RecoveryCase{"a Method B failure falls back to 2", 1005, false, true, 2, 1},
                      RecoveryCase{"a Method B failure of a ko camera falls back to A", 1005, true, true, 1, 1},
                      RecoveryCase{"a GPU method failure falls back to 2", 7, false, true, 2, 1},
                      RecoveryCase{"without the fall-back option the method stays", 7, false, false, 7, 1},
                      RecoveryCase{"another failure changes nothing", 9, false, true, 7, 1}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

} // namespace

namespace {

TEST(TvrsOpenRulesLists, ColonHexListReadsTheSecondPartOfEachItem)
{
    EXPECT_EQ(ParseColonHexList("A:0-B:1f-C:ff"), (std::vector<int>{0, 31, 255}));
    EXPECT_EQ(ParseColonHexList("A:0-nothing-B:2:7"), (std::vector<int>{0, 2})) << "items without ':' add nothing";
    EXPECT_TRUE(ParseColonHexList("").empty());
}

struct RateSwitchCase {
    const char* name;
    const char* text;
    bool on;
    int64_t factor;
    int64_t switchFrame;
};

void PrintTo(const RateSwitchCase& c, std::ostream* os) { *os << c.name; }

class TvrsOpenRulesRateSwitch : public ::testing::TestWithParam<RateSwitchCase> {};

TEST_P(TvrsOpenRulesRateSwitch, Parsed)
{
    const RateSwitchCase& c = GetParam();
    const RateSwitch r = ParseRateSwitch(c.text);
    EXPECT_EQ(r.on, c.on);
    EXPECT_EQ(r.factor, c.factor);
    EXPECT_EQ(r.switchFrame, c.switchFrame);
}

INSTANTIATE_TEST_SUITE_P(Cases, TvrsOpenRulesRateSwitch,
                         ::testing::Values(RateSwitchCase{"Off", "OFF", false, 0, 0},
                                           RateSwitchCase{"Empty", "", false, 0, 0},
                                           RateSwitchCase{"FactorFromFirstAndThird", "10000,101,2500", true, 4, 100},
                                           RateSwitchCase{"ZeroDivisorKeepsFrames", "4,11,0", true, 0, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TvrsOpenRulesLists, LinearityWarningOnlyForNewFiles)
{
    EXPECT_EQ(CheckLinearity(3, 0x10000), LinearityWarning::None);
    EXPECT_EQ(CheckLinearity(3, 0x10001), LinearityWarning::BreakPoint);
    EXPECT_EQ(CheckLinearity(2, 0x10001), LinearityWarning::Gain);
    EXPECT_EQ(CheckLinearity(4, 0x10001), LinearityWarning::None);
}

} // namespace
