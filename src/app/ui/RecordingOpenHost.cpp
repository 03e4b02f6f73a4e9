#include "app/ui/RecordingOpenHost.h"

#include "app/TestList.h"
#include "app/ui/DuVozeApp.h"
#include "app/ui/TestCommands.h"

bool RecordingOpenHost::IsTestDocumentOpen(const std::string& path) { return app_.Tests().List().HasOpenDoc(path); }

bool RecordingOpenHost::IsClosingAllTests() { return app_.Tests().IsClosingAll(); }

// The recording opens on the user-interface thread, before any window shows
// it (a re-open shows it again after), so the next picture drawn already uses
// frame numbers.
void RecordingOpenHost::TriggerTimesUnusable(int /*frameCounterMode*/) { app_.Settings().conversion.siFrameType = 0; }

const conversion::CConvParam* RecordingOpenHost::StartupConvParam()
{
    const conversion::CConvParam& record = app_.ConvParam();
    return app_.Settings().option.autoConv != 0 && record.Loaded() ? &record : nullptr;
}

void RecordingOpenHost::StoreConversionType(const std::string& outputTypeText)
{
    app_.Settings().conversion.lastCompType = outputTypeText;
}

TvrsPeldSettings RecordingOpenHost::PeldSettings()
{
    const AppSettings& s = app_.Settings();
    const auto& c = s.conversion;
    TvrsPeldSettings p;
    p.jpegQuality = s.zevedUduv.quality;
    p.relativeTime = s.option.relativeTime;
    p.spiImgSet = c.spiImgSet;
    p.spiImgFileName = c.spiImgFileName;
    p.spiImgSize = c.spiImgSize;
    p.spiImgSWidth = c.spiImgSWidth;
    p.spiImgMWidth = c.spiImgMWidth;
    p.spiImgLWidth = c.spiImgLWidth;
    p.spiImgPosition = c.spiImgPosition;
    p.spiImgCornorPt = c.spiImgCornorPt;
    p.spiCommentPosition = c.spiCommentPosition;
    p.irigLockEvent2 = s.sarn.irigLockEvent2;
    p.spiEventDebug = s.debug.spiEventDebug;
    return p;
}

int RecordingOpenHost::SaveRangeSetting() { return app_.Settings().conversion.saveRange; }

void RecordingOpenHost::SetSaveRangeSetting(int on) { app_.Settings().conversion.saveRange = on != 0 ? 1 : 0; }

int RecordingOpenHost::ApplyAvi2Setting() { return app_.Settings().conversion.applyAvi2; }
