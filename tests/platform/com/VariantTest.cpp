#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"
#include "platform/com/VariantPrint.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstddef>
#include <limits>
#include <variant>

using namespace com;

namespace {

struct Conversion {
    const char* what;
    Variant from;
    VARTYPE to;
    HRESULT hr;
    Variant expected;  // unused unless hr succeeds
    friend void PrintTo(const Conversion& c, std::ostream* os) { *os << c.what; }
};

class VariantConversion : public testing::TestWithParam<Conversion> {};

TEST_P(VariantConversion, ConvertsLikeVariantChangeType)
{
    const Conversion& c = GetParam();
    Variant v = c.from;
    EXPECT_EQ(v.ChangeType(c.to), c.hr) << c.what;
    if (SUCCEEDED(c.hr))
        EXPECT_EQ(v, c.expected) << c.what;
    else
        EXPECT_EQ(v, c.from) << c.what << ": a failed conversion must leave the value alone";
}

const Conversion kConversions[] = {
    // numbers between widths
    {"I2 to I4", Variant(int16_t{-7}), VT_I4, S_OK, Variant(int32_t{-7})},
    {"I4 fits I2", Variant(int32_t{32767}), VT_I2, S_OK, Variant(int16_t{32767})},
    {"I4 above I2", Variant(int32_t{32768}), VT_I2, DISP_E_OVERFLOW, {}},
    {"I4 below I2", Variant(int32_t{-32769}), VT_I2, DISP_E_OVERFLOW, {}},
    {"negative to UI2", Variant(int32_t{-1}), VT_UI2, DISP_E_OVERFLOW, {}},
    {"UI2 65535 to I4", Variant(uint16_t{65535}), VT_I4, S_OK, Variant(int32_t{65535})},
    {"UI4 max to I4", Variant(uint32_t{0xFFFFFFFF}), VT_I4, DISP_E_OVERFLOW, {}},
    {"UI8 max to I8", Variant(std::numeric_limits<uint64_t>::max()), VT_I8, DISP_E_OVERFLOW, {}},
    {"I8 min stays", Variant(std::numeric_limits<int64_t>::min()), VT_I8, S_OK,
     Variant(std::numeric_limits<int64_t>::min())},
    {"I4 to UI1", Variant(int32_t{255}), VT_UI1, S_OK, Variant(uint8_t{255})},
    {"I4 to R8", Variant(int32_t{3}), VT_R8, S_OK, Variant(3.0)},
    // reals to integers round half to even
    {"2.5 to I4", Variant(2.5), VT_I4, S_OK, Variant(int32_t{2})},
    {"3.5 to I4", Variant(3.5), VT_I4, S_OK, Variant(int32_t{4})},
    {"minus 2.5 to I4", Variant(-2.5), VT_I4, S_OK, Variant(int32_t{-2})},
    {"2.6 to I2", Variant(2.6), VT_I2, S_OK, Variant(int16_t{3})},
    {"R8 beyond I4", Variant(3e9), VT_I4, DISP_E_OVERFLOW, {}},
    {"R8 2^63 to I8", Variant(9223372036854775808.0), VT_I8, DISP_E_OVERFLOW, {}},
    {"R8 beyond R4", Variant(1e300), VT_R4, DISP_E_OVERFLOW, {}},
    {"R4 to R8", Variant(0.5f), VT_R8, S_OK, Variant(0.5)},
    // text to numbers, "C" rules whatever the locale
    {"text to I4", Variant("42"), VT_I4, S_OK, Variant(int32_t{42})},
    {"text with blanks and sign", Variant("  -17 "), VT_I4, S_OK, Variant(int32_t{-17})},
    {"text with plus", Variant("+8"), VT_UI2, S_OK, Variant(uint16_t{8})},
    {"decimal text to R8", Variant("0.25"), VT_R8, S_OK, Variant(0.25)},
    {"decimal text to I4 rounds", Variant("1.5"), VT_I4, S_OK, Variant(int32_t{2})},
    {"full UI8 text", Variant("18446744073709551615"), VT_UI8, S_OK, Variant(std::numeric_limits<uint64_t>::max())},
    {"text beyond I8", Variant("99999999999999999999"), VT_I8, DISP_E_OVERFLOW, {}},
    {"text beyond I2", Variant("40000"), VT_I2, DISP_E_OVERFLOW, {}},
    {"empty text", Variant(""), VT_I4, DISP_E_TYPEMISMATCH, {}},
    {"word", Variant("abc"), VT_I4, DISP_E_TYPEMISMATCH, {}},
    {"trailing junk", Variant("12abc"), VT_I4, DISP_E_TYPEMISMATCH, {}},
    {"comma decimal", Variant("0,5"), VT_R8, DISP_E_TYPEMISMATCH, {}},
    {"nan text", Variant("nan"), VT_R8, DISP_E_TYPEMISMATCH, {}},
    // numbers to text
    {"I4 to text", Variant(int32_t{-12}), VT_BSTR, S_OK, Variant("-12")},
    {"UI8 to text", Variant(std::numeric_limits<uint64_t>::max()), VT_BSTR, S_OK, Variant("18446744073709551615")},
    {"R8 to text", Variant(0.1), VT_BSTR, S_OK, Variant("0.1")},
    {"large R8 to text", Variant(1e20), VT_BSTR, S_OK, Variant("1E+20")},
    {"R4 to text keeps float digits", Variant(0.1f), VT_BSTR, S_OK, Variant("0.1")},
    // booleans
    {"true to I2", Variant(true), VT_I2, S_OK, Variant(int16_t{-1})},
    {"false to I4", Variant(false), VT_I4, S_OK, Variant(int32_t{0})},
    {"true to text", Variant(true), VT_BSTR, S_OK, Variant("-1")},
    {"number to bool", Variant(int32_t{5}), VT_BOOL, S_OK, Variant(true)},
    {"zero real to bool", Variant(0.0), VT_BOOL, S_OK, Variant(false)},
    {"True text", Variant("true"), VT_BOOL, S_OK, Variant(true)},
    {"False text", Variant(" FALSE "), VT_BOOL, S_OK, Variant(false)},
    {"numeric text to bool", Variant("0"), VT_BOOL, S_OK, Variant(false)},
    {"word to bool", Variant("yes"), VT_BOOL, DISP_E_TYPEMISMATCH, {}},
    // empty
    {"empty to I4", Variant(), VT_I4, S_OK, Variant(int32_t{0})},
    {"empty to text", Variant(), VT_BSTR, S_OK, Variant("")},
    {"anything to empty", Variant(int32_t{3}), VT_EMPTY, S_OK, Variant()},
    // things that are not scalars
    {"bytes to I4", Variant(std::vector<uint8_t>{1, 2}), VT_I4, DISP_E_TYPEMISMATCH, {}},
    {"number to bytes", Variant(int32_t{1}), VT_ARRAY | VT_UI1, DISP_E_TYPEMISMATCH, {}},
    {"object to text", Variant(std::shared_ptr<IDispatch>()), VT_BSTR, DISP_E_TYPEMISMATCH, {}},
    {"unknown target type", Variant(int32_t{1}), 0x0400, DISP_E_BADVARTYPE, {}},
};

INSTANTIATE_TEST_SUITE_P(Table, VariantConversion, testing::ValuesIn(kConversions),
                         [](const auto& info) { return testing_support::CaseName(info.param.what); });

TEST(Variant, ConversionIgnoresTheProcessLocale)
{
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (german == nullptr)
        GTEST_SKIP() << "no German locale installed";
    Variant text("0.5");
    Variant number(0.5);
    const HRESULT toNumber = text.ChangeType(VT_R8);
    const HRESULT toText = number.ChangeType(VT_BSTR);
    std::setlocale(LC_NUMERIC, "C");
    ASSERT_EQ(toNumber, S_OK);
    EXPECT_EQ(text.R8(), 0.5);
    ASSERT_EQ(toText, S_OK);
    EXPECT_EQ(number.Bstr(), "0.5");
}

TEST(Variant, KeepsTheExactAutomationType)
{
    EXPECT_EQ(Variant(int16_t{1}).Type(), VT_I2);
    EXPECT_EQ(Variant(uint16_t{1}).Type(), VT_UI2);
    EXPECT_EQ(Variant(int32_t{1}).Type(), VT_I4);
    EXPECT_EQ(Variant(uint32_t{1}).Type(), VT_UI4);
    EXPECT_EQ(Variant(int64_t{1}).Type(), VT_I8);
    EXPECT_EQ(Variant(uint8_t{1}).Type(), VT_UI1);
    EXPECT_EQ(Variant(true).Type(), VT_BOOL);
    EXPECT_EQ(Variant(1.0f).Type(), VT_R4);
    EXPECT_EQ(Variant(std::vector<uint8_t>{}).Type(), VT_ARRAY | VT_UI1);
    EXPECT_EQ(Variant(std::vector<Variant>{}).Type(), VT_ARRAY | VT_VARIANT);
    EXPECT_NE(Variant(int16_t{1}), Variant(uint16_t{1}));
    EXPECT_NE(Variant(int32_t{1}), Variant(int16_t{1}));
    EXPECT_TRUE(Variant().IsEmpty());
    EXPECT_EQ(Variant(static_cast<const char*>(nullptr)), Variant(""));
}

TEST(Variant, TypedReadsRefuseOtherTypes)
{
    const Variant i2(int16_t{5});
    EXPECT_EQ(i2.I2(), 5);
    EXPECT_THROW(i2.I4(), std::bad_variant_access);
    EXPECT_THROW(i2.UI2(), std::bad_variant_access);
    EXPECT_THROW(Variant("5").I4(), std::bad_variant_access);
    EXPECT_THROW(Variant().Bstr(), std::bad_variant_access);
}

TEST(Variant, CopiesOwnTheirArraysButShareObjects)
{
    Variant bytes(std::vector<uint8_t>{1, 2, 3});
    Variant copy = bytes;
    copy.Bytes()[0] = 9;
    EXPECT_EQ(bytes.Bytes()[0], 1);

    Variant nested(std::vector<Variant>{Variant(int32_t{1}), Variant(std::vector<Variant>{Variant("x")})});
    Variant nestedCopy = nested;
    EXPECT_EQ(nestedCopy, nested);
    nestedCopy.Array()[1].Array()[0] = Variant("y");
    EXPECT_EQ(nested.Array()[1].Array()[0].Bstr(), "x");
    EXPECT_NE(nestedCopy, nested);

    struct Object : IDispatch {
        HRESULT Invoke(DISPID, DispatchFlags, std::span<Variant>, Variant*, ExcepInfo*) override { return S_OK; }
    };
    auto object = std::make_shared<Object>();
    Variant held{std::shared_ptr<IDispatch>(object)};
    {
        Variant another = held;
        EXPECT_EQ(another.Dispatch().get(), object.get());
        EXPECT_EQ(object.use_count(), 3);
    }
    EXPECT_EQ(object.use_count(), 2);

    Variant moved = std::move(bytes);
    EXPECT_EQ(moved.Bytes().size(), 3u);
}

TEST(Variant, ByReferenceSlotReadsAndWritesTheCallersVariable)
{
    Variant target(int32_t{7});
    Variant ref = Variant::Ref(&target, VT_I4);
    EXPECT_TRUE(ref.IsByRef());
    EXPECT_EQ(ref.Type(), VT_BYREF | VT_I4);
    EXPECT_EQ(ref.I4(), 7);
    *ref.RefTarget() = Variant(int32_t{9});
    EXPECT_EQ(target.I4(), 9);

    Variant copy = ref;
    EXPECT_EQ(copy.RefTarget(), &target) << "a copied slot still points at the caller's variable";

    // Converting a slot yields a value and leaves the caller's variable alone.
    EXPECT_EQ(ref.ChangeType(VT_BSTR), S_OK);
    EXPECT_FALSE(ref.IsByRef());
    EXPECT_EQ(ref.Bstr(), "9");
    EXPECT_EQ(target, Variant(int32_t{9}));

    const Variant none = Variant::Ref(nullptr, VT_BSTR);
    EXPECT_EQ(none.Type(), VT_BYREF | VT_BSTR);
    EXPECT_EQ(none.RefTarget(), nullptr);
    EXPECT_TRUE(none.Deref().IsEmpty());
}

TEST(Variant, BlobIsAViewOfCallerMemory)
{
    std::byte memory[4]{};
    const Variant blob{std::span<std::byte>(memory)};
    EXPECT_EQ(blob.Type(), VT_BLOB);
    EXPECT_EQ(blob.Blob().data(), memory);
    EXPECT_EQ(blob.Blob().size(), 4u);
    const Variant copy = blob;
    EXPECT_EQ(copy, blob);
    Variant converted = blob;
    EXPECT_EQ(converted.ChangeType(VT_I4), DISP_E_TYPEMISMATCH);
}

} // namespace
