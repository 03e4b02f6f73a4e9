#include "camera/bar/ui/SarnBarWindow.h"

#include "camera/bar/CSarnBar.h"
#include "camera/bar/ui/CamBmpCells.h"
#include "platform/ui/MessageQueueTarget.h"

SarnBarWindow::SarnBarWindow(QWidget* parent, CSarnBar& bar)
    : QWidget(parent), messages_(new ui::MessageQueueTarget(bar, this))
{
}

SarnBarWindow* SarnBarWindow::Create(QWidget* parent, CSarnBar& bar, int id)
{
    auto* window = new SarnBarWindow(parent, bar); // owned by parent
    window->setObjectName(QStringLiteral("Bar%1").arg(id));
    window->hide();
    // The cells of the chip-selection cameras are the window's cell controls.
    bar.SetCameraCellFactory(std::make_shared<CamBmpCellFactory>());
    if (bar.CreateBarWindow(window->messages_->Handle()) != 0) {
        delete window;
        return nullptr;
    }
    return window;
}
