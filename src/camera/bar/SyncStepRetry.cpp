#include "camera/bar/SyncStepRetry.h"

#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"

namespace {

// The pause before the question, so the message box has gone.
constexpr uint32_t kQuestionDelayMs = 500;

} // namespace

void SyncStepRetry::Retry(uint32_t textId, uint32_t captionId)
{
    if (NextRound()) {
        port_.again();
        return;
    }
    port_.closeMessage();
    port_.delay(kQuestionDelayMs);
    const int answer = ui::MessageBox(win::LoadStringText(textId),
                                      ui::MB_ABORTRETRYIGNORE | ui::MB_ICONWARNING | ui::MB_DEFBUTTON2,
                                      win::LoadStringText(captionId));
    if (answer == ui::IDRETRY) {
        count_ = 0;
        port_.again();
    } else if (answer == ui::IDIGNORE) {
        count_ = 0;
        port_.finish(false);
    } else {
        port_.finish(true);
    }
}
