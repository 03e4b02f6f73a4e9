#include "platform/com/Apartment.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComException.h"
#include "platform/com/FakeCounter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace com;

namespace {

const CLSID kOther = *Guid::Parse("{A0A0A0A0-B1B1-C2C2-D3D3-E4E4E4E4E4E4}");

TEST(ClassRegistry, FindsRegisteredClassesByProgIdAndClassId)
{
    fake::CounterRegistration registration;
    CLSID clsid;
    EXPECT_EQ(CLSIDFromProgID("Example.Counter", &clsid), S_OK);
    EXPECT_EQ(clsid, fake::kCounterClsid);
    EXPECT_EQ(CLSIDFromProgID("EXAMPLE.COUNTER", &clsid), S_OK) << "ProgIDs ignore letter case";
    EXPECT_EQ(CLSIDFromString("example.counter", &clsid), S_OK);
    EXPECT_EQ(clsid, fake::kCounterClsid);
    EXPECT_EQ(CLSIDFromString("{6b1c3f0e-2d4a-4e8b-9c71-0a5d3e2f1b44}", &clsid), S_OK);
    EXPECT_EQ(clsid, fake::kCounterClsid);

    std::shared_ptr<IUnknown> first;
    std::shared_ptr<IUnknown> second;
    ASSERT_EQ(CoCreateInstance(fake::kCounterClsid, &first), S_OK);
    ASSERT_EQ(CoCreateInstance(fake::kCounterClsid, &second), S_OK);
    EXPECT_NE(first, second) << "every creation is a new object";
    EXPECT_NE(std::dynamic_pointer_cast<fake::FakeCounter>(first), nullptr);
}

TEST(ClassRegistry, UnknownNamesAndClassesFailAsAnUninstalledComponent)
{
    CLSID clsid = kOther;
    EXPECT_EQ(CLSIDFromProgID("KT_TVRS_FC.KT_TVRS_FC", &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(clsid, GUID_NULL);
    EXPECT_EQ(CLSIDFromProgID("", &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(CLSIDFromString("{not a guid}", &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(CLSIDFromString("{A0A0A0A0-B1B1-C2C2-D3D3-E4E4E4E4E4E4}", &clsid), S_OK)
        << "a well-formed class id parses whether registered or not";

    std::shared_ptr<IUnknown> object = std::make_shared<fake::FakeCounter>();
    EXPECT_EQ(CoCreateInstance(kOther, &object), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(CoCreateInstance(kOther, nullptr), E_POINTER);
}

TEST(ClassRegistry, RegistrationRules)
{
    const auto factory = [] { return std::make_shared<fake::FakeCounter>(); };
    EXPECT_EQ(RegisterClassFactory(GUID_NULL, "Example.Null", factory), E_INVALIDARG);
    EXPECT_EQ(RegisterClassFactory(kOther, "Example.Empty", nullptr), E_INVALIDARG);

    ASSERT_EQ(RegisterClassFactory(kOther, "Example.Other", factory), S_OK);
    EXPECT_EQ(RegisterClassFactory(kOther, "Example.Again", factory), CO_E_OBJISREG) << "class id taken";
    const CLSID third = *Guid::Parse("{00000000-0000-0000-0000-0000000000AB}");
    EXPECT_EQ(RegisterClassFactory(third, "example.OTHER", factory), CO_E_OBJISREG) << "ProgID taken";
    EXPECT_EQ(RegisterClassFactory(third, "", factory), S_OK) << "a class known by class id only";

    EXPECT_EQ(UnregisterClassFactory(kOther), S_OK);
    EXPECT_EQ(UnregisterClassFactory(kOther), REGDB_E_CLASSNOTREG);
    CLSID clsid;
    EXPECT_EQ(CLSIDFromProgID("Example.Other", &clsid), CO_E_CLASSSTRING) << "the ProgID went with its class";
    EXPECT_EQ(RegisterClassFactory(kOther, "Example.Other", factory), S_OK) << "and both are free again";
    EXPECT_EQ(UnregisterClassFactory(kOther), S_OK);
    EXPECT_EQ(UnregisterClassFactory(third), S_OK);
}

TEST(ClassRegistry, ScopedRegistrationEndsWithItsScope)
{
    {
        fake::CounterRegistration registration;
        EXPECT_THROW(fake::CounterRegistration(), OleException) << "a second registration of the same class";
    }
    std::shared_ptr<IUnknown> object;
    EXPECT_EQ(CoCreateInstance(fake::kCounterClsid, &object), REGDB_E_CLASSNOTREG);
}

TEST(ClassRegistry, FactoryFailuresBecomeCreationCodes)
{
    const CLSID refusing = *Guid::Parse("{00000000-0000-0000-0000-0000000000C1}");
    const CLSID empty = *Guid::Parse("{00000000-0000-0000-0000-0000000000C2}");
    ClassRegistration a(refusing, "Example.Refusing", []() -> std::shared_ptr<IUnknown> {
        throw OleException(E_OUTOFMEMORY);
    });
    ClassRegistration b(empty, "Example.Nothing", [] { return std::shared_ptr<IUnknown>(); });
    std::shared_ptr<IUnknown> object;
    EXPECT_EQ(CoCreateInstance(refusing, &object), E_OUTOFMEMORY);
    EXPECT_EQ(CoCreateInstance(empty, &object), E_FAIL);
    EXPECT_EQ(object, nullptr);
}

TEST(ClassRegistry, FactoryMayCreateOtherObjects)
{
    // A component that builds its parts through the table while being
    // created must not deadlock on the table's lock.
    fake::CounterRegistration registration;
    const CLSID outer = *Guid::Parse("{00000000-0000-0000-0000-0000000000D1}");
    ClassRegistration composite(outer, "Example.Composite", [] {
        std::shared_ptr<IUnknown> inner;
        EXPECT_EQ(CoCreateInstance(fake::kCounterClsid, &inner), S_OK);
        return inner;
    });
    std::shared_ptr<IUnknown> object;
    EXPECT_EQ(CoCreateInstance(outer, &object), S_OK);
}

TEST(ClassRegistry, RegisteringAndCreatingFromManyThreads)
{
    fake::CounterRegistration registration;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &failures] {
            const CLSID own{static_cast<uint32_t>(0xE000 + t), 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}};
            const std::string progId = "Example.Thread" + std::to_string(t);
            for (int i = 0; i < 300; ++i) {
                std::shared_ptr<IUnknown> object;
                if (RegisterClassFactory(own, progId, [] { return std::make_shared<fake::FakeCounter>(); }) != S_OK ||
                    CoCreateInstance(fake::kCounterClsid, &object) != S_OK || !object ||
                    UnregisterClassFactory(own) != S_OK)
                    ++failures;
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(failures, 0);
}

TEST(Apartment, CountsNestedStartsPerThread)
{
    EXPECT_EQ(CoInitializeEx(COINIT_APARTMENTTHREADED), S_OK);
    EXPECT_EQ(CoInitializeEx(COINIT_APARTMENTTHREADED), S_FALSE);
    std::thread([] {
        EXPECT_EQ(CoInitializeEx(COINIT_MULTITHREADED), S_OK) << "another thread starts on its own";
        CoUninitialize();
    }).join();
    CoUninitialize();
    CoUninitialize();
    CoUninitialize();  // one too many does no harm
    EXPECT_EQ(CoInitializeEx(), S_OK);
    CoUninitialize();
}

} // namespace
