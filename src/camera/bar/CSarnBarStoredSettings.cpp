// The application's stored input, output and synchronisation settings,
// sent to the cameras once they are set up: the whole I/O record and the
// sync codes when the application distributes them, then the record's
// parts the PZ and L cameras take and the V3 cameras' EST switch.

#include "camera/bar/CSarnBar.h"

#include "app/DerivedSettings.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camparam/IoParam.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

using namespace camerabar;

namespace {

// The record's sync-signal selection as the "BZ_SYNC_SIGNAL" setting gives
// it: INT is off, SYNC1K and PERIOD their own; other values keep the record's.
void ApplySyncSignal(CIoParamVer3& record, int32_t signal)
{
    switch (signal) {
    case 1: record.EstSel = 0; break;
    case 6: record.EstSel = 4; break;
    case 7: record.EstSel = 5; break;
    case -1: record.EstSel = -1; break;
    default: break;
    }
}

} // namespace

// The application's stored input, output and sync settings to the
// cameras once they are set up (with the connect-parameter set on);
// the message box stays open for its owner. 1.
int32_t CSarnBar::ApplyStoredIoSettings()
{
    host_->ShowMessageDlg(win::LoadStringText(camera::IDS_IO_SIGNAL_SETTING));
    const AppSettings& settings = host_->Settings();
    if (!UseConnectParamSet(settings, SkipConnectParamSet != 0))
        return 1;
    CIoParamVer3 record = host_->CurrentIoSignals();
    ApplySyncSignal(record, settings.sarn.bzSyncSignal);
    if (host_->DistributesSyncSettings()) {
        ioSignals_.SetIoParamAll(record);
        SetBz8SyncSignal(settings.sarn.bzSyncSignal);
        appliers_.SetSyncSettingAll(settings.sarn.bzSyncTime, settings.sarn.bzSyncSignal, settings.sarn.bzSyncTimeEstView);
        // An empty text would blank the cameras' own value: it is not sent.
        const std::string polarity = record.JcamTrig1 == 2 ? "POSI" : record.JcamTrig1 == 1 ? "NEGA" : "";
        if (!polarity.empty())
            SetTrig1PolarityOnGroup4(polarity);
        if (!record.JcamTrigDelay.empty())
            SetParam6202TextOnGroup4(record.JcamTrigDelay);
    }
    ApplyGTriggerToDAzeDocs(record);
    ApplyIoParamToPzDocs(record);
    const std::string est = GetSyncOnText(settings);
    for (const auto& [node, entry] : V3NodeMap) {
        if (entry.Document != nullptr)
            entry.Document->SetEstOnOffText(est);
    }
    return 1;
}
