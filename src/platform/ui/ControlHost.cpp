#include "platform/ui/ControlHost.h"

#include "platform/com/ClassRegistry.h"

#include <QVBoxLayout>

namespace ui {

ControlHost::ControlHost(const com::CLSID& clsid, QWidget* parent) : QWidget(parent)
{
    std::shared_ptr<com::IUnknown> created;
    status_ = com::CoCreateInstance(clsid, &created);
    if (com::FAILED(status_))
        return;
    auto control = std::dynamic_pointer_cast<IControlWidget>(created);
    auto object = std::dynamic_pointer_cast<com::IDispatch>(created);
    if (!control || !object) {
        status_ = com::E_NOINTERFACE;
        return;
    }
    object_ = std::move(object);
    widget_ = control->CreateControlWidget(this);
    auto* layout = new QVBoxLayout(this); // owned by this host
    layout->setContentsMargins(0, 0, 0, 0);
    if (widget_)
        layout->addWidget(widget_);
}

} // namespace ui
