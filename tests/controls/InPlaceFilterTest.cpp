// The character filter of the in-place cell edit.

#include "controls/InPlaceFilter.h"

#include <gtest/gtest.h>

namespace {

using controls::AcceptPastedText;
using controls::AcceptTypedChar;

struct FilterCase {
    const char* name;
    const char* allowed;
    const char* text; // pasted text; for typed cases its one character
    bool typed;
    bool accepted;
};

class InPlaceFilter : public testing::TestWithParam<FilterCase> {};

TEST_P(InPlaceFilter, AcceptsOnlyAllowedCharacters)
{
    const FilterCase& c = GetParam();
    if (c.typed)
        EXPECT_EQ(AcceptTypedChar(c.allowed, static_cast<unsigned char>(c.text[0])), c.accepted);
    else
        EXPECT_EQ(AcceptPastedText(c.allowed, c.text), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InPlaceFilter,
    testing::Values(FilterCase{"DigitTyped", "0123456789", "7", true, true},
                    FilterCase{"LetterTypedIsDropped", "0123456789", "a", true, false},
                    FilterCase{"BackspacePasses", "0123456789", "\b", true, true},
                    FilterCase{"CtrlCPasses", "0123456789", "\x03", true, true},
                    FilterCase{"CtrlVPasses", "0123456789", "\x16", true, true},
                    FilterCase{"CtrlXPasses", "0123456789", "\x18", true, true},
                    FilterCase{"OtherControlKeyIsDropped", "0123456789", "\x01", true, false},
                    FilterCase{"AnythingTypedWithoutFilter", "", "a", true, true},
                    FilterCase{"ThreeDigitsPasted", "0123456789", "123", false, true},
                    FilterCase{"DigitsAndLetterPastedIsDropped", "0123456789", "12a", false, false},
                    FilterCase{"EmptyPastePasses", "0123456789", "", false, true},
                    // Without a filter a paste goes in like typing does.
                    FilterCase{"AnythingPastedWithoutFilter", "", "abc", false, true},
                    FilterCase{"MultiByteAllowed", "\xE3\x81\x82" "1", "1\xE3\x81\x82", false, true},
                    FilterCase{"MultiByteNotAllowed", "1", "\xE3\x81\x82", false, false}),
    [](const testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST(InPlaceFilterChar, MultiByteCharacterTyped)
{
    EXPECT_TRUE(AcceptTypedChar("\xE3\x81\x82", U'\u3042'));
    EXPECT_FALSE(AcceptTypedChar("\xE3\x81\x82", U'\u3044'));
}

} // namespace
