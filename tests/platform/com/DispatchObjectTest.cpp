#include "platform/com/ComException.h"
#include "platform/com/DispatchObject.h"
#include "platform/com/FakeCounter.h"
#include "platform/com/VariantPrint.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace com;

namespace {

struct Call {
    const char* what;
    DISPID dispid;
    DispatchFlags flags;
    std::vector<Variant> args;
    HRESULT hr;
    friend void PrintTo(const Call& c, std::ostream* os) { *os << c.what; }
};

class CounterCalls : public testing::TestWithParam<Call> {};

TEST_P(CounterCalls, AnswerWithTheAutomationCodes)
{
    const Call& c = GetParam();
    fake::FakeCounter counter;
    std::vector<Variant> args = c.args;
    Variant result;
    EXPECT_EQ(counter.Invoke(c.dispid, c.flags, args, &result, nullptr), c.hr) << c.what;
}

Variant Int(int32_t v) { return Variant(v); }

const Call kCalls[] = {
    {"method", fake::kAdd, DISPATCH_METHOD, {Int(1)}, S_OK},
    {"get", fake::kTotal, DISPATCH_PROPERTYGET, {}, S_OK},
    {"put", fake::kTotal, DISPATCH_PROPERTYPUT, {Int(1)}, S_OK},
    {"method or get, as script hosts call", fake::kTotal, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}, S_OK},
    {"unknown dispatch id", 99, DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND},
    {"method called as get", fake::kAdd, DISPATCH_PROPERTYGET, {}, DISP_E_MEMBERNOTFOUND},
    {"read-only property put", fake::kTotalText, DISPATCH_PROPERTYPUT, {Variant("1")}, DISP_E_MEMBERNOTFOUND},
    {"property called as method", fake::kTotal, DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND},
    {"too few arguments", fake::kAdd, DISPATCH_METHOD, {}, DISP_E_BADPARAMCOUNT},
    {"too many arguments", fake::kAdd, DISPATCH_METHOD, {Int(1), Int(2)}, DISP_E_BADPARAMCOUNT},
    {"put without value", fake::kTotal, DISPATCH_PROPERTYPUT, {}, DISP_E_BADPARAMCOUNT},
    {"text that is a number converts", fake::kAdd, DISPATCH_METHOD, {Variant("12")}, S_OK},
    {"text that is no number", fake::kAdd, DISPATCH_METHOD, {Variant("twelve")}, DISP_E_TYPEMISMATCH},
    {"number out of range", fake::kQuery, DISPATCH_METHOD,
     {Int(70000), Variant::Ref(nullptr, VT_I4), Variant::Ref(nullptr, VT_BSTR)}, DISP_E_TYPEMISMATCH},
    {"value where a reference belongs", fake::kQuery, DISPATCH_METHOD,
     {Variant(int16_t{1}), Int(0), Variant::Ref(nullptr, VT_BSTR)}, DISP_E_TYPEMISMATCH},
    {"number where memory belongs", fake::kFill, DISPATCH_METHOD, {Int(0), Variant(uint8_t{1})}, DISP_E_TYPEMISMATCH},
    {"exception reported by the member", fake::kDivide, DISPATCH_METHOD, {Int(0)}, DISP_E_EXCEPTION},
};

INSTANTIATE_TEST_SUITE_P(Table, CounterCalls, testing::ValuesIn(kCalls),
                         [](const auto& info) { return testing_support::CaseName(info.param.what); });

TEST(DispatchObject, ReportsTheMembersExceptionInformation)
{
    fake::FakeCounter counter;
    std::vector<Variant> args{Variant(int32_t{0})};
    ExcepInfo info;
    ASSERT_EQ(counter.Invoke(fake::kDivide, DISPATCH_METHOD, args, nullptr, &info), DISP_E_EXCEPTION);
    EXPECT_EQ(info.description, "Division by zero.");
    EXPECT_EQ(info.source, fake::kCounterProgId);
    EXPECT_EQ(info.scode, E_INVALIDARG);
    EXPECT_EQ(info.wCode, 11);
}

TEST(DispatchObject, ByReferenceTargetMustHoldTheDeclaredType)
{
    fake::FakeCounter counter;
    Variant product(int16_t{0});  // an I2 where the member writes an I4
    Variant label("unchanged");
    std::vector<Variant> args{Variant(int16_t{2}), Variant::Ref(&product, VT_I2), Variant::Ref(&label, VT_BSTR)};
    EXPECT_EQ(counter.Invoke(fake::kQuery, DISPATCH_METHOD, args, nullptr, nullptr), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(label.Bstr(), "unchanged") << "nothing runs when one argument is refused";
}

TEST(DispatchObject, MemberSeesConvertedArgumentsAndWritesReferences)
{
    fake::FakeCounter counter;
    std::vector<Variant> add{Variant("5")};
    Variant total;
    ASSERT_EQ(counter.Invoke(fake::kAdd, DISPATCH_METHOD, add, &total, nullptr), S_OK);
    EXPECT_EQ(total, Variant(int32_t{5}));
    EXPECT_EQ(add[0], Variant("5")) << "the caller's by-value argument is not converted under it";

    Variant product(int32_t{0});
    std::vector<Variant> query{Variant(int32_t{3}), Variant::Ref(&product, VT_I4), Variant::Ref(nullptr, VT_BSTR)};
    ASSERT_EQ(counter.Invoke(fake::kQuery, DISPATCH_METHOD, query, nullptr, nullptr), S_OK);
    EXPECT_EQ(product, Variant(int32_t{15}));
}

TEST(DispatchObject, ResultStartsEmptyAndIsOptional)
{
    fake::FakeCounter counter;
    std::vector<Variant> put{Variant(int32_t{4})};
    Variant result("stale");
    ASSERT_EQ(counter.Invoke(fake::kTotal, DISPATCH_PROPERTYPUT, put, &result, nullptr), S_OK);
    EXPECT_TRUE(result.IsEmpty());
    std::vector<Variant> add{Variant(int32_t{1})};
    EXPECT_EQ(counter.Invoke(fake::kAdd, DISPATCH_METHOD, add, nullptr, nullptr), S_OK);
}

TEST(DispatchObject, FindsMembersByNameIgnoringCase)
{
    fake::FakeCounter counter;
    DISPID dispid = 0;
    EXPECT_EQ(counter.GetIDsOfNames("total", &dispid), S_OK);
    EXPECT_EQ(dispid, fake::kTotal);
    EXPECT_EQ(counter.GetIDsOfNames("LABEL", &dispid), S_OK);
    EXPECT_EQ(dispid, fake::kLabel);
    EXPECT_EQ(counter.GetIDsOfNames("Missing", &dispid), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(dispid, DISPID_UNKNOWN);
}

// An in-process server's own exceptions reach its caller unchanged.
class Throwing : public DispatchObject {
public:
    Throwing()
    {
        AddMember(1, DISPATCH_METHOD, {}, [](std::span<Variant>, Variant&) { throw std::runtime_error("inner"); });
        AddMember(2, DISPATCH_METHOD, {}, [](std::span<Variant>, Variant&) { throw OleException(E_NOTIMPL); });
    }
};

TEST(DispatchObject, OtherExceptionsPassThroughAndOleExceptionsBecomeCodes)
{
    Throwing object;
    EXPECT_THROW(object.Invoke(1, DISPATCH_METHOD, {}, nullptr, nullptr), std::runtime_error);
    EXPECT_EQ(object.Invoke(2, DISPATCH_METHOD, {}, nullptr, nullptr), E_NOTIMPL);
}

} // namespace
