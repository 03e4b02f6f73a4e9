// Controls hosted by class id: made from the class table, shown through
// their widget, driven through their dispatch object.

#include "platform/com/ClassRegistry.h"
#include "platform/com/DispatchObject.h"
#include "platform/ui/ControlHost.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

const com::CLSID kSlider = *com::Guid::Parse("{1F2E3D4C-5B6A-4978-8695-A4B3C2D1E0F9}");
const com::CLSID kPlainObject = *com::Guid::Parse("{2A3B4C5D-6E7F-4081-92A3-B4C5D6E7F809}");
const com::CLSID kNobody = *com::Guid::Parse("{3B4C5D6E-7F80-4192-A3B4-C5D6E7F8091A}");

class FakeSlider : public com::DispatchObject, public ui::IControlWidget {
public:
    FakeSlider()
    {
        AddMember(1, com::DISPATCH_PROPERTYGET, {}, [this](std::span<com::Variant>, com::Variant& r) {
            r = com::Variant(position);
        });
    }
    QWidget* CreateControlWidget(QWidget* parent) override { return new QLabel(QStringLiteral("slider"), parent); }
    int32_t position = 17;
};

TEST(ControlHost, MakesTheControlOfARegisteredClass)
{
    com::ClassRegistration slider(kSlider, "Fake.Slider", [] { return std::make_shared<FakeSlider>(); });
    com::ClassRegistration plain(kPlainObject, "", [] { return std::make_shared<com::DispatchObject>(); });

    ui::ControlHost host(kSlider);
    EXPECT_EQ(host.Status(), com::S_OK);
    ASSERT_NE(host.ControlWidget(), nullptr);
    EXPECT_EQ(host.ControlWidget()->parentWidget(), &host);
    com::Variant position;
    ASSERT_NE(host.Object(), nullptr);
    EXPECT_EQ(host.Object()->Invoke(1, com::DISPATCH_PROPERTYGET, {}, &position, nullptr), com::S_OK);
    EXPECT_EQ(position.I4(), 17);

    struct Case {
        const char* name;
        com::CLSID clsid;
        com::HRESULT status;
    };
    for (const Case& c : {Case{"not registered", kNobody, com::REGDB_E_CLASSNOTREG},
                          Case{"no control", kPlainObject, com::E_NOINTERFACE}}) {
        ui::ControlHost empty(c.clsid);
        EXPECT_EQ(empty.Status(), c.status) << c.name;
        EXPECT_EQ(empty.Object(), nullptr) << c.name;
        EXPECT_EQ(empty.ControlWidget(), nullptr) << c.name;
    }
}

} // namespace
