#pragma once

// A stand-in for the X9 camera interface object, registered under its ProgID
// while a FakeJCamInstall lives: it records its calls, answers Connected and
// the two texts, and fires events to its advised sinks on the caller's
// thread.

#include "camera/sdk/CJCamEvents.h"
#include "camera/sdk/CJCamifDriver.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/com/DispatchObject.h"

#include <memory>
#include <string>
#include <vector>

namespace camtest {

class FakeJCam : public com::DispatchObject, public com::IConnectionPointContainer {
public:
    FakeJCam()
    {
        using namespace com;
        AddMember(1, DISPATCH_METHOD, {VT_BSTR, VT_BSTR},
                  [this](std::span<Variant> a, Variant&) { calls.push_back("connect " + a[0].Bstr() + "," + a[1].Bstr()); });
        for (DISPID id = 2; id <= 12; ++id) {
            if (id == 8 || id == 9 || id == 10)
                continue;
            AddMember(id, DISPATCH_METHOD, {}, [this, id](std::span<Variant>, Variant&) {
                calls.push_back("method " + std::to_string(id));
            });
        }
        AddMember(8, DISPATCH_METHOD, {VT_BSTR},
                  [this](std::span<Variant> a, Variant&) { calls.push_back("text " + a[0].Bstr()); });
        AddMember(9, DISPATCH_METHOD, {VT_I2},
                  [](std::span<Variant> a, Variant& r) { r = Variant("p" + std::to_string(a[0].I2())); });
        AddMember(10, DISPATCH_METHOD, {VT_I2, VT_BSTR}, [this](std::span<Variant> a, Variant&) {
            calls.push_back("set " + std::to_string(a[0].I2()) + "=" + a[1].Bstr());
        });
        AddMember(14, DISPATCH_PROPERTYPUT, {VT_BSTR}, [this](std::span<Variant> a, Variant&) { textB = a[0].Bstr(); });
        AddMember(14, DISPATCH_PROPERTYGET, {}, [this](std::span<Variant>, Variant& r) { r = Variant(textB); });
        AddMember(15, DISPATCH_PROPERTYGET, {}, [this](std::span<Variant>, Variant& r) { r = Variant(connected); });
    }

    com::ConnectionPoint* FindConnectionPoint(const com::IID& iid) override
    {
        return iid == events.Iid() ? &events : nullptr;
    }

    com::ConnectionPoint events{camsdk::kJCamEventsIid};
    std::vector<std::string> calls;
    std::string textB;
    bool connected = true;
};

class FakeJCamInstall {
public:
    FakeJCamInstall()
        : registration_(*com::Guid::Parse("{7A1C0F3E-6D2B-4C95-A8E1-0B3F5D7C9E24}"), camsdk::kJCamProgId, [this] {
              auto camera = std::make_shared<FakeJCam>();
              cameras.push_back(camera);
              return std::static_pointer_cast<com::IUnknown>(camera);
          })
    {
    }

    std::vector<std::shared_ptr<FakeJCam>> cameras;

private:
    com::ClassRegistration registration_;
};

} // namespace camtest
