#pragma once

// A place in a window for a control made by class id, as dialog bars host
// their embedded controls: the class comes from the platform's class table
// (a stand-in registers it), its object is driven by dispatch id through
// Object(), and it shows itself through a widget it makes for the host.
// A class nobody registered leaves the host empty with the creation's error.

#include "platform/com/Dispatch.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"

#include <QWidget>

#include <memory>

namespace ui {

// What a control object offers its host besides its dispatch interface.
class IControlWidget {
public:
    virtual ~IControlWidget() = default;
    // The control's window, owned by parent.
    virtual QWidget* CreateControlWidget(QWidget* parent) = 0;
};

class ControlHost : public QWidget {
    Q_OBJECT
public:
    ControlHost(const com::CLSID& clsid, QWidget* parent = nullptr);

    // S_OK once the control exists; otherwise what creating it answered
    // (E_NOINTERFACE for an object that is no control).
    com::HRESULT Status() const { return status_; }
    // The control's automation object; null when creation failed.
    std::shared_ptr<com::IDispatch> Object() const { return object_; }
    QWidget* ControlWidget() const { return widget_; }

private:
    com::HRESULT status_;
    std::shared_ptr<com::IDispatch> object_;
    QWidget* widget_ = nullptr; // child of this host
};

} // namespace ui
