#include "platform/com/Guid.h"

#include <gtest/gtest.h>

using com::Guid;

namespace {

TEST(Guid, ParsesTheBracedFormInEitherCase)
{
    const auto upper = Guid::Parse("{2038FB37-B369-46F8-99B5-21E1C0B1FE3E}");
    const auto lower = Guid::Parse("{2038fb37-b369-46f8-99b5-21e1c0b1fe3e}");
    ASSERT_TRUE(upper.has_value());
    ASSERT_TRUE(lower.has_value());
    EXPECT_EQ(*upper, *lower);
    EXPECT_EQ(upper->data1, 0x2038FB37u);
    EXPECT_EQ(upper->data2, 0xB369u);
    EXPECT_EQ(upper->data3, 0x46F8u);
    const std::array<uint8_t, 8> data4{0x99, 0xB5, 0x21, 0xE1, 0xC0, 0xB1, 0xFE, 0x3E};
    EXPECT_EQ(upper->data4, data4);
    EXPECT_EQ(lower->ToString(), "{2038FB37-B369-46F8-99B5-21E1C0B1FE3E}");
}

TEST(Guid, RefusesMalformedText)
{
    const char* const malformed[] = {
        "",
        "2038FB37-B369-46F8-99B5-21E1C0B1FE3E",      // no braces
        "{2038FB37-B369-46F8-99B5-21E1C0B1FE3E",     // no closing brace
        "{2038FB37-B369-46F8-99B5-21E1C0B1FE3E} ",   // trailing blank
        " {2038FB37-B369-46F8-99B5-21E1C0B1FE3E}",   // leading blank
        "{2038FB37-B369-46F8-99B521E1C0B1FE3E0}",    // dash missing
        "{2038FB37B-369-46F8-99B5-21E1C0B1FE3E}",    // dash moved
        "{2038FB3G-B369-46F8-99B5-21E1C0B1FE3E}",    // not hex in the first group
        "{2038FB37-B369-46F8-99B5-21E1C0B1FE3Z}",    // not hex in the last group
        "{2038FB37-B369-46F8-99B5-21E1C0B1FE3}",     // one digit short
        "{2038FB37-B369-46F8-99B5-21E1C0B1FE3E0}",   // one digit long
        "{+038FB37-B369-46F8-99B5-21E1C0B1FE3E}",    // sign where a digit belongs
        "KT_TVRS_FC.KT_TVRS_FC",
    };
    for (const char* text : malformed)
        EXPECT_FALSE(Guid::Parse(text).has_value()) << text;
}

TEST(Guid, ComparesAndOrdersByValue)
{
    const Guid a = *Guid::Parse("{00000000-0000-0000-0000-000000000001}");
    const Guid b = *Guid::Parse("{00000000-0000-0000-0000-000000000002}");
    const Guid c = *Guid::Parse("{00000001-0000-0000-0000-000000000000}");
    EXPECT_NE(a, b);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_TRUE(com::GUID_NULL.IsNull());
    EXPECT_FALSE(a.IsNull());
    EXPECT_EQ(Guid::Parse(c.ToString()), c);
}

} // namespace
