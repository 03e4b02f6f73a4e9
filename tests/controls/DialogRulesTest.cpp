// Rules of the small dialogs: password check, range entries and spin steps,
// the comment filter, multi-exposure entries, lock-id snapshots.

#include "controls/ButtonLockIds.h"
#include "controls/CommentFilter.h"
#include "controls/MultiExposureRules.h"
#include "controls/PasswordCheck.h"
#include "controls/RangeInputRules.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using namespace controls;

struct PasswordCase {
    const char* name;
    const char* typed;
    const char* expected;
    PasswordVerdict verdict;
};

class Password : public testing::TestWithParam<PasswordCase> {};

TEST_P(Password, ChecksCharactersBeforeComparing)
{
    const PasswordCase& c = GetParam();
    EXPECT_EQ(CheckPassword(c.typed, ScramblePassword(c.expected)), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Password,
    testing::Values(PasswordCase{"equal", "Abc123", "Abc123", PasswordVerdict::Accepted},
                    PasswordCase{"case differs", "abc123", "Abc123", PasswordVerdict::Different},
                    PasswordCase{"prefix only", "Abc", "Abc123", PasswordVerdict::Different},
                    PasswordCase{"space refused even when equal", "a b", "a b", PasswordVerdict::NotAlphanumeric},
                    PasswordCase{"punctuation", "abc!", "abc", PasswordVerdict::NotAlphanumeric},
                    PasswordCase{"non ascii letter", "\xC3\xA9", "e", PasswordVerdict::NotAlphanumeric},
                    PasswordCase{"empty against set", "", "secret", PasswordVerdict::Different},
                    PasswordCase{"empty against empty", "", "", PasswordVerdict::Accepted}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(Password, ScrambledFormDiffersAndRoundTrips)
{
    EXPECT_NE(ScramblePassword("secret"), "secret");
    EXPECT_EQ(ScramblePassword(ScramblePassword("secret")), "secret");
}

struct SpinCase {
    const char* name;
    const char* edit;
    int start, delta, min, max, value;
};

class RangeSpin : public testing::TestWithParam<SpinCase> {};

TEST_P(RangeSpin, StepsAndClamps)
{
    const SpinCase& c = GetParam();
    EXPECT_EQ(RangeSpinValue(c.edit, c.start, c.delta, c.min, c.max), c.value);
}

INSTANTIATE_TEST_SUITE_P(Table, RangeSpin,
                         testing::Values(SpinCase{"up arrow adds", "10", 0, -1, 0, 65535, 11},
                                         SpinCase{"down arrow subtracts", "10", 0, 1, 0, 65535, 9},
                                         SpinCase{"stays at the top", "65535", 0, -1, 0, 65535, 65535},
                                         SpinCase{"typed above the top", "70000", 0, 1, 0, 65535, 65535},
                                         SpinCase{"empty starts from document", "", 42, -1, 0, 65535, 43},
                                         SpinCase{"below the bottom", "-3", 0, -1, 1, 9, 1},
                                         SpinCase{"no number reads zero", "x", 5, -1, 0, 9, 1}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

struct EntryCase {
    const char* name;
    const char* text;
    int min, max;
    bool accepted;
};

class RangeEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(RangeEntry, LeadingDigitsDecide)
{
    const EntryCase& c = GetParam();
    EXPECT_EQ(RangeEntryAccepted(c.text, c.min, c.max), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Table, RangeEntry,
                         testing::Values(EntryCase{"digits then letters", "12abc", 1, 16, true},
                                         EntryCase{"letters only", "abc", 1, 16, false},
                                         EntryCase{"empty", "", 0, 16, false},
                                         EntryCase{"above", "17", 1, 16, false},
                                         EntryCase{"below", "0", 1, 16, false},
                                         EntryCase{"sign is not a digit", "-1", -5, 5, false},
                                         EntryCase{"leading blank is not a digit", " 3", 1, 16, false},
                                         EntryCase{"huge number", "99999999999999999999", 0, 2147483647, false}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(RangeEntry, TrimmedEntryDropsSurroundingBlanksOnly)
{
    EXPECT_EQ(TrimmedEntry("  12 3\t"), "12 3");
    EXPECT_EQ(TrimmedEntry(" \t "), "");
}

struct CharCase {
    const char* name;
    char32_t ch;
    bool typed;
};

class CommentKeys : public testing::TestWithParam<CharCase> {};

TEST_P(CommentKeys, PlainAsciiWithoutQuotesOrBackslash)
{
    EXPECT_EQ(AcceptCommentKey(GetParam().ch), GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(Table, CommentKeys,
                         testing::Values(CharCase{"letter", U'a', true}, CharCase{"space", U' ', true},
                                         CharCase{"tilde", U'~', true}, CharCase{"double quote", U'"', false},
                                         CharCase{"single quote", U'\'', false},
                                         CharCase{"backslash", U'\\', false}, CharCase{"delete", 0x7F, false},
                                         CharCase{"kana", U'\u3042', false}, CharCase{"backspace", 8, true},
                                         CharCase{"ctrl v", 22, true}, CharCase{"tab", U'\t', false}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(CommentPaste, DropsRefusedAndJapaneseCharactersAndCutsTo100)
{
    EXPECT_EQ(FilterPastedComment("a'b"), "ab");
    EXPECT_EQ(FilterPastedComment("x\xE3\x81\x82y\"z\\"), "xyz");
    EXPECT_EQ(FilterPastedComment(std::string(150, 'k')), std::string(100, 'k'));
    EXPECT_EQ(FilterPastedComment("line\r\nnext\b"), "linenext");
}

struct MultiCase {
    const char* name;
    const char* frequency;
    const char* interval;
    MultiExposureEntry verdict;
};

class MultiEntry : public testing::TestWithParam<MultiCase> {};

TEST_P(MultiEntry, FrequencyFirstThenInterval)
{
    MultiExposureParam p;
    EXPECT_EQ(CheckMultiExposureEntry(GetParam().frequency, GetParam().interval, p), GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MultiEntry,
    testing::Values(MultiCase{"limits", "1", "500", MultiExposureEntry::Accepted},
                    MultiCase{"upper limits", "16", "9990000", MultiExposureEntry::Accepted},
                    MultiCase{"frequency 0", "0", "1000", MultiExposureEntry::BadFrequency},
                    MultiCase{"frequency 17", "17", "1000", MultiExposureEntry::BadFrequency},
                    MultiCase{"both bad reports frequency", "17", "1", MultiExposureEntry::BadFrequency},
                    MultiCase{"interval 499", "4", "499", MultiExposureEntry::BadInterval},
                    MultiCase{"interval above", "4", "9990001", MultiExposureEntry::BadInterval},
                    MultiCase{"letters", "4x", "1000", MultiExposureEntry::BadFrequency}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(MultiParam, SplitsAtTheFirstBlankAndReadsLeadingNumbers)
{
    const MultiExposureParam p = ParseMultiExposureParam(" 4 2500ns");
    EXPECT_EQ(p.frequency, 0); // the first blank comes first: nothing before it
    const MultiExposureParam q = ParseMultiExposureParam("4 -2500x");
    EXPECT_EQ(q.frequency, 4);
    EXPECT_EQ(q.interval, -2500);
    const MultiExposureParam unknown = ParseMultiExposureParam("--- ---");
    EXPECT_EQ(unknown.frequency, 0);
    EXPECT_EQ(unknown.interval, 0);
}

TEST(LockIds, EachGuardTakesItsOwnSnapshot)
{
    ButtonLockIds ids;
    ids.AddLockId(1);
    ids.AddLockId(2);
    ids.AddLockId(1317);
    std::set<int> enabled{1, 2, 1317};
    auto isEnabled = [&](int id) { return enabled.count(id) > 0; };
    EXPECT_EQ(ids.EnabledNow(isEnabled), (std::set<int>{1, 2, 1317}));
    enabled.erase(1317); // the dialog disables it on purpose
    EXPECT_EQ(ids.EnabledNow(isEnabled), (std::set<int>{1, 2}));
}

} // namespace
