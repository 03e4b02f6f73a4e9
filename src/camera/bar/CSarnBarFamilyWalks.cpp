// Settings walked over one camera family's documents, the storage unit's
// error message, and the bar's small helpers around them (the attention
// limits of the SDK v5 controls, the stop command with its report flag,
// the automatic sequence's files).

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/CSarnV5Doc.h"
#include "camera/sdk/CStoreCamCtl.h"
#include "camparam/IoParam.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "platform/win/Tick.h"
#include "strings/StringIds.h"


namespace {

constexpr uint8_t kReportStopDone = 0x10;

} // namespace

// The time unit of the connected PZ cameras (7 with 100 ns display);
// a camera that refuses tells it in its message log. 1.
int32_t CSarnBar::ReportDisp100nsFailures()
{
    const int32_t unit = host_->Settings().option.dispTime100nsec != 0 ? 7 : 6;
    CameraDocList docs;
    docLists_.GetDocsOfKind13(docs);
    for (CDevCtlDoc* doc : docs) {
        if (dynamic_cast<CPZ1Doc*>(doc) == nullptr || !doc->IsConnected())
            continue;
        if (doc->SetTimeUnitParam(unit) != 0)
            continue;
        // The control tells the bar, which writes it into the camera's log.
        std::string text = win::LoadStringText(camera::IDS_DISP_100NSEC_FAILED);
        if (camsdk::CStoreCamCtl* control = SdkControl(kFamilyV6))
            control->ReportWaitMessage(static_cast<int16_t>(doc->GetNodeNumber()), text);
    }
    return 1;
}

void CSarnBar::SetTrig1PolarityOnGroup4(const std::string& text)
{
    CameraDocList docs;
    docLists_.CollectDocListGroup(4, docs);
    for (CDevCtlDoc* doc : docs)
        doc->SetTrig1Polarity(text);
}

void CSarnBar::SetParam6202TextOnGroup4(const std::string& text)
{
    CameraDocList docs;
    docLists_.CollectDocListGroup(4, docs);
    for (CDevCtlDoc* doc : docs)
        doc->SetX9Param6202Text(text);
}

// Trigger input and polarity of the set on every PZ7 camera: both,
// or the half that is set.
void CSarnBar::ApplyIoParamToPzDocs(const CIoParamVer3& set)
{
    // "---" (the cameras differ, or nothing known) is no text to write.
    const std::string input = set.GetTrigInputText();
    const std::string polarity = PolarityDisplayText(set.Epo);
    const bool hasInput = IsSetText(input) != 0;
    const bool hasPolarity = IsSetText(polarity) != 0;
    CameraDocList docs;
    docLists_.GetDocsOfKind13(docs);
    for (CDevCtlDoc* doc : docs) {
        if (doc->GetCachedPz7Value() == 0)
            continue;
        if (hasInput && hasPolarity)
            doc->SetTrigInputAndPolarity(input, polarity);
        else if (hasInput)
            doc->SetTrigInputPart(input);
        else if (hasPolarity)
            doc->SetTrigPolarityPart(polarity);
    }
}

int32_t CSarnBar::SetFanPauseTimeOnPzDocs()
{
    const std::string text = win::FormatString("%d", host_->Settings().program.fanPauseTime);
    CameraDocList docs;
    docLists_.CollectDocListGroup(3, docs);
    int32_t result = 0;
    for (CDevCtlDoc* doc : docs)
        result |= doc->SetFanPauseTimeText(text);
    return result;
}

void CSarnBar::ApplyTextToV6Docs(const std::string& text)
{
    CameraDocList docs;
    docLists_.GetDocsOfKind13(docs);
    for (CDevCtlDoc* doc : docs)
        doc->SetParam2114FromLabel(text);
}

// The application's attention time limits into each SDK v5 camera's
// control.
void CSarnBar::ApplyAttentionTimeouts(const CameraDocList& docs) const
{
    const AppSettings& settings = host_->Settings();
    for (CDevCtlDoc* doc : docs) {
        auto* v5 = dynamic_cast<CSarnV5Doc*>(doc);
        camsdk::CStoreCamCtl* control = v5 != nullptr ? v5->Control() : nullptr;
        if (control == nullptr)
            continue;
        camsdk::AttentionLimits& limits = control->Limits();
        limits.updateDriver = static_cast<uint32_t>(settings.attention.updtDrvTimeOut);
        limits.syncMode = static_cast<uint32_t>(settings.attention.syncModeTimeOut);
        limits.lowLight = static_cast<uint32_t>(settings.attention.lowlightTimeOut);
        limits.standard = static_cast<uint32_t>(settings.attention.defaultTimeOut);
        limits.range = static_cast<uint32_t>(settings.attention.rangeTimeOut);
        limits.execution = static_cast<uint32_t>(settings.option.sbkorExeTimeout);
    }
}

// The first document whose 2079 reads ON or OFF, else the last; null
// for none.
CDevCtlDoc* CSarnBar::FindFirstDocWithParam2079(const CameraDocList& docs)
{
    for (CDevCtlDoc* doc : docs) {
        if (doc != nullptr && doc->IsParam2079OnOff())
            return doc;
    }
    return docs.empty() ? nullptr : docs.back();
}

// The stop command on all cameras, bit 4 of the report flags after it. 1.
int32_t CSarnBar::RunCommand6AndReport()
{
    sequence_.SetReportFlags(0);
    RunCommand6OnAllCameras();
    sequence_.SetReportFlags(sequence_.GetReportFlags() | kReportStopDone);
    return 1;
}
