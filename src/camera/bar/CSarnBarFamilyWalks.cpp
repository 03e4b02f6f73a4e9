// Settings walked over one camera family's documents, the storage unit's
// error message, the seventh-generation cameras' rate adjustment, the
// fifth- and sixth-generation cameras leaving VIEW, and the bar's small
// helpers around them (the attention limits of the SDK v5 controls, the
// stop command with its report flag, the debug trace). A camera whose
// status cannot be read counts as one that did not get there.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDazeDoc.h"
#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/CSarnV5Doc.h"
#include "camera/sdk/CStoreCamCtl.h"
#include "camparam/IoParam.h"
#include "foundation/DebugTrace.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "platform/win/Tick.h"
#include "strings/StringIds.h"

#include <exception>

namespace {

constexpr uint8_t kReportStopDone = 0x10;
constexpr int16_t kStatusParam = 1502;
constexpr uint32_t kLeaveViewLimitMs = 30000;
constexpr uint16_t kDriveInUse = 114;
constexpr uint16_t kDriveNotFound = 115;
constexpr uint16_t kDriveShort = 116;

// The storage unit's error state of the camera: the documents keep none of
// their own, so every camera reads as short of capacity on its current
// segment, with no frame counts known.
int32_t StorageErrorState(CDevCtlDoc& doc, int32_t& segment, std::string& available, std::string& saving)
{
    segment = doc.GetCurrentSegment();
    available.clear();
    saving.clear();
    return 0;
}

} // namespace

// The time unit of the connected PZ cameras (7 with 100 ns display);
// a camera that refuses tells it in its message log. 1.
int32_t CSarnBar::ReportDisp100nsFailures()
{
    const bool time100ns = host_->Settings().option.dispTime100nsec != 0;
    CameraDocList docs;
    docLists_.GetDocsOfKind13(docs);
    for (CDevCtlDoc* doc : docs) {
        auto* pz = dynamic_cast<CPZ1Doc*>(doc);
        if (pz == nullptr || !doc->IsConnected())
            continue;
        if (pz->ApplyDisp100ns(time100ns) != 0)
            continue;
        // The control tells the bar, which writes it into the camera's log.
        std::string text = win::LoadStringText(camera::IDS_DISP_100NSEC_FAILED);
        if (camsdk::CStoreCamCtl* control = SdkControl(kFamilyV6))
            control->ReportWaitMessage(static_cast<int16_t>(doc->GetNodeNumber()), text);
    }
    return 1;
}

int32_t CSarnBar::RefreshPzParam1673Flags()
{
    CameraDocList docs;
    docLists_.GetDocsOfKind13(docs);
    for (CDevCtlDoc* doc : docs) {
        if (auto* pz = dynamic_cast<CPZ1Doc*>(doc))
            pz->UpdateNetworkFlag();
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

void CSarnBar::RefreshParam1088Texts(const CameraNodeMap& map)
{
    for (const auto& [node, entry] : map) {
        if (entry.Document != nullptr && entry.Document->IsConnected())
            entry.Document->SetCachedParam1088Text(entry.Document->GetParam1088Text());
    }
}

void CSarnBar::RefreshV5Param1088Texts()
{
    RefreshParam1088Texts(V5NodeMap);
}

void CSarnBar::RefreshV6Param1088Texts()
{
    RefreshParam1088Texts(V6NodeMap);
}

int32_t CSarnBar::AnyPzCopyFrameSet()
{
    CameraDocList docs;
    docLists_.CollectDocListGroup(3, docs);
    for (CDevCtlDoc* doc : docs) {
        CSBKorCopyFrm record;
        // The record's count of frames to copy.
        if (doc->GetSBKorCopyFrame(record) != 0 && record.Value3 > 0)
            return 1;
    }
    return 0;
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

void CSarnBar::ApplyTrigTextsToGroup1(const TextPair& texts)
{
    CameraDocList docs;
    docLists_.CollectDocListGroup(1, docs);
    for (CDevCtlDoc* doc : docs) {
        doc->SetTrig1Polarity(texts.First);
        doc->SetX9Param6202Text(texts.Second);
    }
}

uint16_t CSarnBar::FormatStorageErrorText(CDevCtlDoc& doc, std::string& text)
{
    int32_t segment = 0;
    std::string available;
    std::string saving;
    const int32_t code = StorageErrorState(doc, segment, available, saving);
    const std::string name = doc.GetDisplayName();
    const int32_t number = doc.GetNodeNumber();
    if (code == kDriveInUse || code == kDriveNotFound) {
        const auto id = code == kDriveInUse ? camera::IDS_STORAGE_DRIVE_IN_USE : camera::IDS_STORAGE_DRIVE_NOT_FOUND;
        text = win::FormatString(win::LoadStringText(id).c_str(), name.c_str()) + win::FormatString("\nCID:%d", number);
        return static_cast<uint16_t>(code);
    }
    text = win::FormatString(win::LoadStringText(camera::IDS_STORAGE_DRIVE_SHORT).c_str(), name.c_str(), number,
                             segment, available.c_str(), saving.c_str());
    return kDriveShort;
}

uint8_t CSarnBar::CheckDAzeRateAdjustReady(CameraDocList& withoutCapability) const
{
    CameraDocList docs;
    docLists_.CollectDocListGroup(5, docs);
    uint8_t result = 0;
    for (CDevCtlDoc* doc : docs) {
        auto* daze = dynamic_cast<CLCamBaseDoc*>(doc);
        if (daze == nullptr || !daze->IsConnected())
            continue;
        if (result == 0)
            result = 1;
        if (!daze->HasRateAdjust())
            return 254;
        if (!daze->HasCapabilityBit0()) {
            withoutCapability.push_back(doc);
            result = 255;
        }
    }
    return result;
}

int32_t CSarnBar::WaitCamerasLeaveView(CameraFamily family)
{
    camsdk::CStoreCamCtl* control = SdkControl(family);
    CameraDocList docs;
    if (family == kFamilyV5)
        docLists_.GetDocsOfKind9(docs);
    else
        docLists_.GetDocsOfKind13(docs);
    int32_t result = 1;
    for (CDevCtlDoc* doc : docs) {
        if (control == nullptr)
            break;
        const uint32_t start = wait_.now();
        while (doc->IsConnected()) {
            std::string status;
            try {
                status = control->GetParam(static_cast<int16_t>(doc->GetNodeNumber()), kStatusParam);
            } catch (const std::exception& error) {
                win::OutputDebugString(std::string("CSarnBar: the camera's status could not be read: ") +
                                       error.what() + "\n");
                result = 0;
                break;
            }
            if (status == "VIEW" || status == "EXPORT")
                doc->CameraCommand6();
            else if (status != "WAIT")
                break;
            if (wait_.now() - start >= kLeaveViewLimitMs) {
                result = 0;
                break;
            }
        }
    }
    return result;
}

int32_t CSarnBar::WaitV5CamerasLeaveView()
{
    return WaitCamerasLeaveView(kFamilyV5);
}

int32_t CSarnBar::WaitV6CamerasLeaveView()
{
    return WaitCamerasLeaveView(kFamilyV6);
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

void CSarnBar::TraceWithTick(const std::string& text) const
{
    DebugTraceFormat(0, "%ld : %s\n", static_cast<long>(win::GetTickCount()), text.c_str());
}

const CBNLightDoc* CSarnBar::GetActiveMdiDoc() const
{
    return host_->ActiveDocument();
}
