// The 16-bit automation boolean travels as VT_BOOL and comes back to the
// caller's variable with all bits set for true.

#include "platform/com/DispatchDriver.h"
#include "platform/com/DispatchObject.h"
#include "platform/com/VariantBool.h"

#include <gtest/gtest.h>

using namespace com;

namespace {

// Member 1 (by-reference automation boolean) answers the inverse of what it
// received; member 2 (by value) answers what it received as its result.
class Inverter : public DispatchObject {
public:
    Inverter()
    {
        AddMember(1, DISPATCH_METHOD, {VT_BYREF | VT_BOOL}, [this](std::span<Variant> args, Variant&) {
            seenType = args[0].Type();
            *args[0].RefTarget() = Variant(!args[0].Bool());
        });
        AddMember(2, DISPATCH_METHOD, {VT_BOOL}, [](std::span<Variant> args, Variant& result) { result = args[0]; });
    }
    VARTYPE seenType = VT_EMPTY;
};

TEST(VariantBool, ByReferenceSlotKeepsTheSixteenBitForm)
{
    auto object = std::make_shared<Inverter>();
    const DispatchDriver driver(object);
    VARIANT_BOOL flag = VARIANT_FALSE;
    driver.InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PBOOL}, &flag);
    EXPECT_EQ(object->seenType, VT_BYREF | VT_BOOL);
    EXPECT_EQ(flag, VARIANT_TRUE);
    EXPECT_EQ(static_cast<uint16_t>(flag), 0xFFFFu);
    driver.InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PBOOL}, &flag);
    EXPECT_EQ(flag, VARIANT_FALSE);
}

TEST(VariantBool, ByValueAndAsResult)
{
    const DispatchDriver driver(std::make_shared<Inverter>());
    VARIANT_BOOL result = VARIANT_FALSE;
    driver.InvokeHelper(2, DISPATCH_METHOD, VT_BOOL, &result, {VTS_BOOL}, VARIANT_TRUE);
    EXPECT_EQ(result, VARIANT_TRUE);
    driver.InvokeHelper(2, DISPATCH_METHOD, VT_BOOL, &result, {VTS_BOOL}, VARIANT_FALSE);
    EXPECT_EQ(result, VARIANT_FALSE);
}

TEST(VariantBool, NoObjectLeavesTheVariableAlone)
{
    const DispatchDriver driver;
    VARIANT_BOOL flag = VARIANT_TRUE;
    driver.InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PBOOL}, &flag);
    EXPECT_EQ(flag, VARIANT_TRUE);
}

} // namespace
