#include "platform/com/ComException.h"
#include "platform/com/DispatchDriver.h"
#include "platform/com/FakeCounter.h"
#include "platform/com/VariantPrint.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace com;

namespace {

fake::CounterDriver MakeCounter()
{
    fake::CounterDriver driver;
    driver.AttachDispatch(std::make_shared<fake::FakeCounter>());
    return driver;
}

TEST(DispatchDriver, TypedCallsReachTheObject)
{
    const fake::CounterDriver counter = MakeCounter();
    EXPECT_EQ(counter.Add(2), 2);
    EXPECT_EQ(counter.Add(5), 7);
    counter.SetTotal(-3);
    EXPECT_EQ(counter.GetTotal(), -3);
    counter.SetLabel("camera 1");
    EXPECT_EQ(counter.GetLabel(), "camera 1");
    counter.SetTotal(9);
    EXPECT_DOUBLE_EQ(counter.Divide(2), 4.5);
}

TEST(DispatchDriver, ByReferenceArgumentsComeBackToTheCaller)
{
    const fake::CounterDriver counter = MakeCounter();
    counter.SetTotal(6);
    counter.SetLabel("part 2");
    int32_t product = 0;
    std::string label;
    counter.Query(7, &product, &label);
    EXPECT_EQ(product, 42);
    EXPECT_EQ(label, "part 2");

    // A caller may pass no variable for an output it does not want.
    product = 0;
    counter.Query(2, &product, nullptr);
    EXPECT_EQ(product, 12);
}

TEST(DispatchDriver, ObjectWritesIntoCallerMemory)
{
    const fake::CounterDriver counter = MakeCounter();
    std::vector<uint16_t> table(4096, 0);
    counter.Fill(table, 0xAB);
    EXPECT_EQ(table.front(), 0xABAB);
    EXPECT_EQ(table.back(), 0xABAB);
}

TEST(DispatchDriver, ResultIsConvertedToTheRequestedType)
{
    auto object = std::make_shared<fake::FakeCounter>();
    fake::CounterDriver counter;
    counter.AttachDispatch(object);
    object->SetTotalText("  31 ");
    EXPECT_EQ(counter.GetTotalTextAsNumber(), 31);

    object->SetTotalText("n/a");
    try {
        counter.GetTotalTextAsNumber();
        FAIL() << "a result that does not convert must fail the call";
    } catch (const OleException& e) {
        EXPECT_EQ(e.Code(), DISP_E_TYPEMISMATCH);
    }
}

// What the object receives for each description byte, and what comes back
// through the matching by-reference byte.
class Echo : public DispatchObject {
public:
    Echo()
    {
        AddMember(1, DISPATCH_METHOD, {VT_VARIANT}, [this](std::span<Variant> args, Variant&) { seen = args[0]; });
        AddMember(2, DISPATCH_METHOD, {VT_VARIANT}, [](std::span<Variant> args, Variant&) {
            Variant* target = args[0].RefTarget();
            ASSERT_NE(target, nullptr);
            Variant doubled = *target;
            ASSERT_EQ(doubled.ChangeType(VT_R8), S_OK);
            *target = Variant(doubled.R8() * 2);  // written as R8 whatever the slot's type
        });
    }
    Variant seen;
};

TEST(DispatchDriver, DescriptionBytesFixTheTypeTheObjectReceives)
{
    auto echo = std::make_shared<Echo>();
    const DispatchDriver driver(echo);
    const auto send = [&](uint8_t code, auto value) {
        driver.InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, {code}, value);
        return echo->seen;
    };
    EXPECT_EQ(send(VTS_I2, 7), Variant(int16_t{7}));
    EXPECT_EQ(send(VTS_UI2, 0xFFFF), Variant(uint16_t{0xFFFF}));
    EXPECT_EQ(send(VTS_I4, int16_t{-2}), Variant(int32_t{-2}));
    EXPECT_EQ(send(VTS_UI4, 5u), Variant(uint32_t{5}));
    EXPECT_EQ(send(VTS_I8, int64_t{1} << 40), Variant(int64_t{1} << 40));
    EXPECT_EQ(send(VTS_UI1, 200), Variant(uint8_t{200}));
    EXPECT_EQ(send(VTS_R4, 0.5), Variant(0.5f));
    EXPECT_EQ(send(VTS_R8, 1), Variant(1.0));
    EXPECT_EQ(send(VTS_BOOL, 2), Variant(true));
    EXPECT_EQ(send(VTS_BSTR, "text"), Variant("text"));
    EXPECT_EQ(send(VTS_BSTR, std::string("s")), Variant("s"));
    EXPECT_EQ(send(uint8_t{0x08}, "wide"), Variant("wide"));
    EXPECT_EQ(send(VTS_VARIANT, Variant(std::vector<uint8_t>{1, 2})), Variant(std::vector<uint8_t>{1, 2}));

    int16_t i2 = 3;
    driver.InvokeHelper(2, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PI2}, &i2);
    EXPECT_EQ(i2, 6);
    uint16_t ui2 = 30000;
    driver.InvokeHelper(2, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PUI2}, &ui2);
    EXPECT_EQ(ui2, 60000);
    // A Variant slot takes back whatever type the object wrote.
    Variant any(int32_t{4});
    driver.InvokeHelper(2, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PVARIANT}, &any);
    EXPECT_EQ(any, Variant(8.0));
}

TEST(DispatchDriver, ByReferenceValueThatNoLongerFitsFailsTheCall)
{
    auto echo = std::make_shared<Echo>();
    const DispatchDriver driver(echo);
    uint16_t ui2 = 40000;  // doubled it no longer fits 16 bits
    EXPECT_THROW(driver.InvokeHelper(2, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PUI2}, &ui2), OleException);
    EXPECT_EQ(ui2, 40000);
    float r4 = 1.25f;
    driver.InvokeHelper(2, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PR4}, &r4);
    EXPECT_EQ(r4, 2.5f);
}

TEST(DispatchDriver, ObjectExceptionThrowsDispatchExceptionWithCodeAndText)
{
    const fake::CounterDriver counter = MakeCounter();
    try {
        counter.Divide(0);
        FAIL() << "expected a dispatch exception";
    } catch (const DispatchException& e) {
        EXPECT_EQ(e.Code(), E_INVALIDARG);
        EXPECT_EQ(e.WCode(), 11);
        EXPECT_EQ(e.Description(), "Division by zero.");
        EXPECT_EQ(e.Source(), fake::kCounterProgId);
        EXPECT_STREQ(e.what(), "Division by zero.");
    }
}

TEST(DispatchDriver, FailedCallThrowsOleExceptionWithTheCode)
{
    const fake::CounterDriver counter = MakeCounter();
    const struct {
        const char* what;
        DISPID dispid;
        DispatchFlags flags;
        HRESULT code;
    } cases[] = {
        {"unknown member", 77, DISPATCH_METHOD, DISP_E_MEMBERNOTFOUND},
        {"method read as property", fake::kAdd, DISPATCH_PROPERTYGET, DISP_E_MEMBERNOTFOUND},
    };
    for (const auto& c : cases) {
        try {
            int32_t result = 0;
            counter.InvokeHelper(c.dispid, c.flags, VT_I4, &result, {VTS_I4}, 1);
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const OleException& e) {
            EXPECT_EQ(e.Code(), c.code) << c.what;
            EXPECT_EQ(e.what(), ErrorText(c.code)) << c.what;
        }
    }
    try {
        counter.InvokeHelper(fake::kAdd, DISPATCH_METHOD, VT_EMPTY, nullptr, {});
        ADD_FAILURE() << "bad parameter count: no exception";
    } catch (const OleException& e) {
        EXPECT_EQ(e.Code(), DISP_E_BADPARAMCOUNT);
    }
}

TEST(DispatchDriver, CallWithoutObjectDoesNothing)
{
    const fake::CounterDriver counter;  // creation failed or never happened
    int32_t total = 1234;
    EXPECT_NO_THROW(counter.GetProperty(fake::kTotal, VT_I4, &total));
    EXPECT_EQ(total, 1234) << "the caller's variable keeps its value";
    int32_t product = 5;
    std::string label = "kept";
    EXPECT_NO_THROW(counter.Query(1, &product, &label));
    EXPECT_EQ(product, 5);
    EXPECT_EQ(label, "kept");
    EXPECT_EQ(counter.GetIDOfName("Total"), DISPID_UNKNOWN);
}

TEST(DispatchDriver, ArgumentsThatDoNotFitTheirBytesAreProgrammingErrors)
{
    auto echo = std::make_shared<Echo>();
    const DispatchDriver driver(echo);
    int32_t i4 = 0;
    int16_t i2 = 0;
    std::string text;
    EXPECT_THROW(driver.InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I4, VTS_I4}, 1),
                 std::invalid_argument) << "count differs";
    EXPECT_THROW(driver.InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_BSTR}, 1), std::invalid_argument);
    EXPECT_THROW(driver.InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I4}, "1"), std::invalid_argument);
    EXPECT_THROW(driver.InvokeHelper(2, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PI4}, &i2), std::invalid_argument);
    EXPECT_THROW(driver.InvokeHelper(2, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PI4}, i4), std::invalid_argument);
    EXPECT_THROW(driver.InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, {uint8_t{0x3F}}, 1), std::invalid_argument);
    EXPECT_THROW(driver.InvokeHelper(1, DISPATCH_METHOD, VT_I4, &i2, {VTS_I4}, 1), std::invalid_argument)
        << "result variable of another width";
    EXPECT_THROW(driver.InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, &text, {VTS_I4}, 1), std::invalid_argument);
    const DispatchDriver empty;
    EXPECT_THROW(empty.InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_BSTR}, 1), std::invalid_argument)
        << "checked even without object";
}

TEST(DispatchDriver, BoolResultFillsABoolOrA32BitBool)
{
    class Flag : public DispatchObject {
    public:
        Flag()
        {
            AddMember(1, DISPATCH_PROPERTYGET, {}, [](std::span<Variant>, Variant& r) { r = Variant(int32_t{5}); });
        }
    };
    const DispatchDriver driver(std::make_shared<Flag>());
    bool flag = false;
    driver.GetProperty(1, VT_BOOL, &flag);
    EXPECT_TRUE(flag);
    int32_t winBool = 0;
    driver.GetProperty(1, VT_BOOL, &winBool);
    EXPECT_EQ(winBool, 1);
}

TEST(DispatchDriver, NamedMembersResolveThroughTheObject)
{
    const fake::CounterDriver counter = MakeCounter();
    const DISPID add = counter.GetIDOfName("add");
    int32_t total = 0;
    counter.InvokeHelper(add, DISPATCH_METHOD, VT_I4, &total, {VTS_I4}, 8);
    EXPECT_EQ(total, 8);
    try {
        counter.GetIDOfName("Subtract");
        FAIL() << "unknown name";
    } catch (const OleException& e) {
        EXPECT_EQ(e.Code(), DISP_E_UNKNOWNNAME);
    }
}

TEST(DispatchDriver, CreatesByProgIdOrClassId)
{
    fake::CounterRegistration registration;
    fake::CounterDriver byProgId;
    HRESULT error = E_FAIL;
    ASSERT_TRUE(byProgId.CreateDispatch("example.counter", &error));
    EXPECT_EQ(error, S_OK);
    EXPECT_EQ(byProgId.Add(3), 3);

    fake::CounterDriver byClsidText;
    ASSERT_TRUE(byClsidText.CreateDispatch(fake::kCounterClsid.ToString()));
    EXPECT_EQ(byClsidText.Add(1), 1) << "each creation makes its own object";

    fake::CounterDriver byClsid;
    ASSERT_TRUE(byClsid.CreateDispatch(fake::kCounterClsid));

    const auto detached = byClsid.DetachDispatch();
    EXPECT_NE(detached, nullptr);
    EXPECT_EQ(byClsid.Dispatch(), nullptr);
    byProgId.ReleaseDispatch();
    EXPECT_EQ(byProgId.Dispatch(), nullptr);
}

TEST(DispatchDriver, FailedCreationLeavesNoObjectAndGivesTheCode)
{
    fake::CounterRegistration registration;
    class Plain : public IUnknown {};
    const CLSID plainClsid = *Guid::Parse("{11111111-2222-3333-4444-555555555555}");
    ClassRegistration plain(plainClsid, "Example.Plain", [] { return std::make_shared<Plain>(); });

    const struct {
        const char* text;
        HRESULT code;
    } cases[] = {
        {"Example.Missing", CO_E_CLASSSTRING},
        {"", CO_E_CLASSSTRING},
        {"{6B1C3F0E-2D4A-4E8B-9C71-0A5D3E2F1B4}", CO_E_CLASSSTRING},
        {"{6B1C3F0E-2D4A-4E8B-9C71-0A5D3E2F1B45}", REGDB_E_CLASSNOTREG},
        {"Example.Plain", E_NOINTERFACE},
    };
    for (const auto& c : cases) {
        fake::CounterDriver driver = MakeCounter();
        HRESULT error = S_OK;
        EXPECT_FALSE(driver.CreateDispatch(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.code) << c.text;
        EXPECT_EQ(driver.Dispatch(), nullptr) << c.text << ": the earlier object is released";
    }
}

} // namespace
