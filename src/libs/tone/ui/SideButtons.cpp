#include "libs/tone/ui/SideButtons.h"

#include "libs/tone/ui/ToneTexts.h"
#include "platform/ui/StringText.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tone {

SideButtons LayOutWithSideButtons(QDialog* dialog, QLayout* controls)
{
    auto* ok = new QPushButton(ui::StringText(text::Ok), dialog);
    auto* cancel = new QPushButton(ui::StringText(text::GainCancel), dialog);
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

} // namespace tone
