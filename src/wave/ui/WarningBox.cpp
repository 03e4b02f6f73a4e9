#include "wave/ui/WarningBox.h"

#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "wave/GraphConfigModel.h"

namespace wave {

void ShowWarning(uint32_t message, int number)
{
    const std::string text = win::FormatString(win::LoadStringText(message).c_str(), number);
    ui::MessageBox(text, ui::MB_OK | ui::MB_ICONERROR, win::LoadStringText(IDS_WARNING_CAPTION));
}

void ShowWarning(const Refusal& refusal) { ShowWarning(refusal.message, refusal.number); }

} // namespace wave
