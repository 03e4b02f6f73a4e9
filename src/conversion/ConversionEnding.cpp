#include "conversion/ConversionEnding.h"

#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

namespace conversion {

std::string ConversionEndingText(const ConversionOutcome& outcome, const std::string& outPath)
{
    if (outcome.framesPlanned <= 0)
        return {};
    const bool whole = outcome.result && outcome.framesWritten == outcome.framesPlanned;
    if (whole && !outcome.cancelled && !outcome.outputLimitHit)
        return {};
    std::string text = outPath + "\n";
    if (outcome.diskFull)
        text += win::LoadStringText(IDS_CAUSE_DISK_FULL) + "\n";
    else if (outcome.cancelled || !outcome.result)
        text += win::LoadStringText(IDS_CONVERSION_ABORTED) + "\n";
    text += win::FormatString(win::LoadStringText(IDS_FRAMES_WRITTEN_OF).c_str(),
                              static_cast<long long>(outcome.framesWritten),
                              static_cast<long long>(outcome.framesPlanned));
    if (outcome.outputRemoved)
        text += "\n" + win::LoadStringText(IDS_OUTPUT_REMOVED);
    return text;
}

void ShowDeleteFailures(std::string& failures)
{
    if (failures.empty())
        return;
    ui::MessageBox(failures, ui::MB_OK | ui::MB_ICONEXCLAMATION, win::LoadStringText(IDS_DELETE_FAILED_TITLE));
    failures.clear();
}

} // namespace conversion
