// What the bar shows outside the camera windows: the ARM and VALID outputs
// of the digital I/O card, the texts of the fan countdowns and the one-line
// text of a camera error.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "foundation/SystemError.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"

using namespace camerabar;

namespace {

constexpr win::UINT kDrivingStopText = 4416; // "Driving Stop %ds"
constexpr win::UINT kCoolingText = 4463;     // "Cooling %02dm%02ds"
constexpr win::UINT kStoppableText = 4415;   // "Stoppable"
constexpr uint16_t kAllArmed = CDevCtlDoc::kPhaseArmed;

// The output level of a condition at a point whose on-level is onLevel.
bool Level(bool condition, uint8_t onLevel)
{
    return onLevel != 0 ? condition : !condition;
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

void CSarnBar::UpdateDioOutputs()
{
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    CVoDuvePacDio* card = host_->HasMainFrame() ? host_->DioCard() : nullptr;
    if (card == nullptr || !card->IsOpen())
        return;
    bool anyConnected = false;
    bool anyNotConnected = false;
    bool anyBusy = false;
    bool allArmed = true;
    bool allWithoutData = true;
    for (CDevCtlDoc* doc : docs) {
        if (!doc->IsConnected()) {
            anyNotConnected = true;
            continue;
        }
        anyConnected = true;
        const uint16_t state = doc->Sequence().word & CDevCtlDoc::kPhaseMask;
        if (state == CDevCtlDoc::kPhaseArmed || state == CDevCtlDoc::kPhaseRecording ||
            state == CDevCtlDoc::kPhaseRecordEnded)
            anyBusy = true;
        if (state != kAllArmed)
            allArmed = false;
        if (!doc->IsPlayDataUnavailable())
            allWithoutData = false;
    }
    // Without a connected camera both signals are off.
    const bool live = !docs.empty() && anyConnected;
    const bool arm = live && !anyNotConnected && allArmed;
    const bool valid = live && !anyBusy && !allWithoutData;
    if (card->validPoint != -1)
        card->SetPoint(card->validPoint, Level(valid, card->validOnLevel));
    if (card->armPoint != -1)
        card->SetPoint(card->armPoint, Level(arm, card->armOnLevel));
    card->WriteOutputs();
}

void CSarnBar::OnDrivingStopCount(int32_t seconds)
{
    const std::string text = win::FormatString(LoadResString(kDrivingStopText).c_str(), seconds);
    if (CountdownThread)
        host_->SetCountdownText(text);
    if (seconds > 0)
        return;
    if (FollowUpCountdown > 0)
        StartCountdown(FollowUpCountdown, kMsgCountdown);
    else
        OnCoolingCount(0);
}

void CSarnBar::OnCoolingCount(int32_t seconds)
{
    const std::string text = seconds <= 0 ? LoadResString(kStoppableText)
                                          : win::FormatString(LoadResString(kCoolingText).c_str(), seconds / 60,
                                                              seconds % 60);
    if (CountdownThread)
        host_->SetCountdownText(text);
}

std::string CSarnBar::CameraErrorText(int32_t type, int32_t number)
{
    std::string detail;
    if (type == 2 && number != 0 && FormatSystemError(static_cast<win::DWORD>(number), detail))
        detail = Trimmed(detail);
    else
        detail.clear();
    return win::FormatString("ErrorType:0x%02X ErrorNo:%d %s", static_cast<unsigned>(type), number, detail.c_str());
}
