#include "libs/tone/ui/UpDown.h"

namespace tone {

UpDown::UpDown(QWidget* parent) : ui::UpDownArrows(parent)
{
    connect(this, &ui::UpDownArrows::arrowed, this, &UpDown::deltaPos);
}

} // namespace tone
