#include "app/ui/RecordingOpenHost.h"

#include "app/TestList.h"
#include "app/ui/AppConvParamFile.h"
#include "app/ui/DuVozeApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/TestCommands.h"

bool RecordingOpenHost::IsTestDocumentOpen(const std::string& path) { return app_.Tests().List().HasOpenDoc(path); }

bool RecordingOpenHost::IsClosingAllTests() { return app_.Tests().IsClosingAll(); }

bool RecordingOpenHost::NoteAutoConversionLimit()
{
    CMainFrame* frame = app_.GetMainFrame();
    return frame && frame->SetConvDlgValue(1);
}

// The recording opens on the user-interface thread, before any window shows
// it (a re-open shows it again after), so the next picture drawn already uses
// frame numbers.
void RecordingOpenHost::TriggerTimesUnusable(int /*frameCounterMode*/) { app_.Settings().conversion.siFrameType = 0; }

const conversion::CConvParam* RecordingOpenHost::StartupConvParam()
{
    const conversion::CConvParam& record = app_.ConvParam();
    return app_.Settings().option.autoConv != 0 && record.Loaded() ? &record : nullptr;
}

void RecordingOpenHost::StoreConversionRange(const BlockFrame& start, const BlockFrame& end,
                                             const std::string& outputTypeText)
{
    AppConvMemory& memory = app_.ConvMemory();
    memory.rangeSet = true;
    memory.rangeStart = start;
    memory.rangeEnd = end;
    app_.Settings().conversion.lastCompType = outputTypeText;
}

conversion::PeldAppSettings RecordingOpenHost::PeldSettings() { return PeldSettingsOf(app_.Settings()); }

int RecordingOpenHost::SaveRangeSetting() { return app_.Settings().conversion.saveRange; }

void RecordingOpenHost::SetSaveRangeSetting(int on) { app_.Settings().conversion.saveRange = on != 0 ? 1 : 0; }

int RecordingOpenHost::ApplyAvi2Setting() { return app_.Settings().conversion.applyAvi2; }

std::string RecordingOpenHost::FcvFolder() { return app_.FcvStartFolder(); }

void RecordingOpenHost::SetFcvFolder(const std::string& folder) { app_.ConvMemory().fcvFolder = folder; }
