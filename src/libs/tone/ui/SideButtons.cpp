#include "libs/tone/ui/SideButtons.h"

#include "strings/StringIds.h"
#include "platform/ui/OkCancelLayout.h"
#include "platform/ui/StringText.h"

namespace tone {

SideButtons LayOutWithSideButtons(QDialog* dialog, QLayout* controls)
{
    const ui::OkCancelButtons buttons =
        ui::LayOutWithOkCancel(dialog, controls, ui::StringText(text::Ok), ui::StringText(text::GainCancel));
    return {buttons.ok, buttons.cancel};
}

} // namespace tone
