#include "platform/ui/OkCancelLayout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

OkCancelButtons LayOutWithOkCancel(QDialog* dialog, QLayout* controls, const QString& okText,
                                   const QString& cancelText)
{
    auto* ok = new QPushButton(okText, dialog); // owned by the dialog
    auto* cancel = new QPushButton(cancelText, dialog);
    for (QPushButton* b : {ok, cancel})
        b->setAutoDefault(false);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* top = new QHBoxLayout(dialog);
    top->addLayout(controls);
    top->addLayout(buttons);
    return {ok, cancel};
}

} // namespace ui
