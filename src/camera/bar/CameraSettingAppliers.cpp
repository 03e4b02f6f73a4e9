// Settings sent to every camera of a family: the sync setting, parameter
// 1554, the on-screen display, the warning display and flags, the time
// stamp, the window-move re-application and the SDK-v7 link value. Each
// walk keeps a key checker for the call, so a camera that several documents
// show is served once, through the first of them that passes the gate.

#include "camera/bar/CameraSettingAppliers.h"

#include "camera/bar/CameraDocLists.h"

#include "camera/docs/CDazeDoc.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CPZWndMoveDoc.h"
#include "camparam/CSameDataCheck.h"
#include "camparam/CameraTypeTables.h"
#include "foundation/StringSplit.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <functional>

using namespace camerabar;

namespace {

// Rows of the string table the display appliers warn with.
constexpr uint32_t kIdsRecDateTimeFailed = 292;
constexpr uint32_t kIdsRelTimeBaseFailed = 4088;

bool IsSet(const std::string& text) { return !text.empty() && text != "---"; }
bool IsViewOrReady(const CDevCtlDoc& doc) { return doc.IsView() || doc.IsReady(); }

// The first time the camera of the document (live type and head) is seen.
bool IsNewCamera(CDevCtlDoc& doc, CSameDataCheckStr& cameras)
{
    return cameras.Add(doc.GetCameraHead(), doc.GetDevType());
}

// The documents that pass the gate, once per camera, in list order.
void ForEachCamera(const CameraDocList& docs, const std::function<bool(CDevCtlDoc&)>& gate,
                   const std::function<void(CDevCtlDoc&)>& send)
{
    CSameDataCheckStr cameras;
    for (CDevCtlDoc* doc : docs) {
        if (doc != nullptr && gate(*doc) && IsNewCamera(*doc, cameras))
            send(*doc);
    }
}

// The two state gates most appliers use.
bool IsLinked(CDevCtlDoc& doc) { return doc.IsConnected(); }
bool IsIdleAndLinked(CDevCtlDoc& doc) { return IsViewOrReady(doc) && doc.IsConnected(); }

std::string SyncInputText(int32_t code) { return code == 1 ? "INT" : code == 4 ? "EST" : ""; }

// The display settings of one record to the documents; the two refusals
// that are told are counted over all cameras.
void SendOsdSettings(const CameraDocList& docs, const OsdParam& osd, int32_t warn)
{
    bool dateTimeFailed = false;
    bool relTimeFailed = false;
    const std::string relTime = osd.GetRelTimeText();
    ForEachCamera(
        docs, [](CDevCtlDoc& doc) { return doc.IsConnected() && (IsViewOrReady(doc) || doc.IsArm()); },
        [&](CDevCtlDoc& doc) {
            if (IsSet(osd.Cafm))
                doc.SetCamParam1081Text(osd.Cafm);
            if (IsSet(osd.DispMode))
                doc.SetCamParam1804(osd.DispMode);
            if (IsSet(osd.Disp))
                doc.SetCamParam1052Text(osd.Disp);
            if (IsSet(osd.FrameCount))
                doc.SetCamParam1024Text(osd.FrameCount);
            if ((osd.IboxDateTime == "TRIG" || osd.IboxDateTime == "CRNT") &&
                doc.SetCamParam1098Text(osd.IboxDateTime) == 0)
                dateTimeFailed = true;
            if (IsSet(relTime) && doc.SetFrameRelativeTime(relTime) == 0)
                relTimeFailed = true;
        });
    if (warn == 0)
        return;
    if (dateTimeFailed)
        ui::MessageBox(win::LoadStringText(kIdsRecDateTimeFailed), ui::MB_ICONWARNING | ui::MB_OK);
    if (relTimeFailed)
        ui::MessageBox(win::LoadStringText(kIdsRelTimeBaseFailed), ui::MB_ICONWARNING | ui::MB_OK);
}

CameraDocList MapDocs(const CameraNodeMap& map)
{
    CameraDocList docs;
    for (const auto& [node, entry] : map)
        docs.push_back(entry.Document);
    return docs;
}

} // namespace

CameraSettingAppliers::CameraSettingAppliers(const CameraDocLists& docs, std::unique_ptr<CameraSettingAppliersPort> port)
    : docs_(docs), port_(std::move(port))
{
}

int32_t CameraSettingAppliers::SetSyncSettingAll(int32_t timeSource, int32_t estMode, int32_t syncInput)
{
    const std::string source = TimeBaseText(timeSource);
    std::string est;
    switch (estMode) {
    case 1: est = "INT"; break;
    case 2: est = "EST1"; break;
    case 3: est = "EST2"; break;
    case 4: est = port_->CurrentEstModeText(); break;
    case 6: est = "SYNC1K"; break;
    case 7: est = "PERIOD"; break;
    default: break;
    }
    const std::string input = SyncInputText(syncInput);
    CameraDocList docs;
    docs_.GetDocsOfKind9(docs);
    docs_.GetDocsOfKind13(docs);
    docs_.GetDocsOfKind15to17(docs);
    ForEachCamera(
        docs, IsIdleAndLinked,
        [&](CDevCtlDoc& doc) {
            if (!source.empty())
                doc.SetTimeSourceFromDisplay(source);
            if (!est.empty())
                doc.SetRecEstMode(est);
            if (!input.empty())
                doc.SetEstView(input);
        });
    return 0;
}

namespace {

int32_t SendParam1554(const CameraDocList& docs, const std::string& text)
{
    if (text != "ON" && text != "OFF")
        return 0;
    ForEachCamera(docs, IsLinked, [&](CDevCtlDoc& doc) { doc.SetCamParam1554Text(text); });
    return 1;
}

void SendWarningDisp(const CameraDocList& docs, uint32_t number)
{
    const std::string text = win::FormatString("%d", static_cast<int>(number));
    ForEachCamera(docs, IsLinked, [&](CDevCtlDoc& doc) { doc.SetCamParam1087(text); });
}

int32_t SendWarningFlags(const CameraDocList& docs, const std::vector<int>& flags)
{
    if (flags.empty())
        return 0;
    const std::vector<int32_t> bits(flags.begin(), flags.end());
    ForEachCamera(
        docs, IsIdleAndLinked,
        [&](CDevCtlDoc& doc) { doc.SetCamParam1087Bits(bits); });
    return 1;
}

int32_t SendTimeStamp(const CameraDocList& docs, const std::string& text)
{
    bool all = true;
    ForEachCamera(
        docs, IsIdleAndLinked,
        [&](CDevCtlDoc& doc) { all = doc.SetRecParam2060Text(text) != 0 && all; });
    return all ? 1 : 0;
}

} // namespace

int32_t CameraSettingAppliers::SetParam1554Kind9(const std::string& text)
{
    CameraDocList docs;
    docs_.GetDocsOfKind9(docs);
    return SendParam1554(docs, text);
}

int32_t CameraSettingAppliers::SetParam1554Kind13(const std::string& text)
{
    CameraDocList docs;
    docs_.GetDocsOfKind13(docs);
    return SendParam1554(docs, text);
}

int32_t CameraSettingAppliers::SetOsdSettingKind9(const OsdParam& osd, int32_t warn)
{
    CameraDocList docs;
    docs_.GetDocsOfKind9(docs);
    SendOsdSettings(docs, osd, warn);
    return 1;
}

int32_t CameraSettingAppliers::SetOsdSettingKind9And13(const OsdParam& osd, int32_t warn)
{
    CameraDocList docs;
    docs_.GetDocsOfKind9(docs);
    docs_.GetDocsOfKind13(docs);
    SendOsdSettings(docs, osd, warn);
    return 1;
}

int32_t CameraSettingAppliers::SetOsdSettingKind13(const OsdParam& osd, int32_t warn)
{
    CameraDocList docs;
    docs_.GetDocsOfKind13(docs);
    SendOsdSettings(docs, osd, warn);
    return 1;
}

int32_t CameraSettingAppliers::SetWarningDispKind9(uint32_t number)
{
    CameraDocList docs;
    docs_.GetDocsOfKind9(docs);
    SendWarningDisp(docs, number);
    return 1;
}

int32_t CameraSettingAppliers::SetWarningDispKind13(uint32_t number)
{
    CameraDocList docs;
    docs_.GetDocsOfKind13(docs);
    SendWarningDisp(docs, number);
    return 1;
}

int32_t CameraSettingAppliers::SetWarningFlagsKind9(const std::vector<int>& flags)
{
    CameraDocList docs;
    docs_.GetDocsOfKind9(docs);
    return SendWarningFlags(docs, flags);
}

int32_t CameraSettingAppliers::SetWarningFlagsKind13(const std::vector<int>& flags)
{
    CameraDocList docs;
    docs_.GetDocsOfKind13(docs);
    return SendWarningFlags(docs, flags);
}

int32_t CameraSettingAppliers::SetTimeStampKind9(const std::string& text)
{
    CameraDocList docs;
    docs_.GetDocsOfKind9(docs);
    return SendTimeStamp(docs, text);
}

int32_t CameraSettingAppliers::SetTimeStampKind13(const std::string& text)
{
    CameraDocList docs;
    docs_.GetDocsOfKind13(docs);
    return SendTimeStamp(docs, text);
}

void CameraSettingAppliers::SetTimeStampMapKind9(const std::string& text)
{
    ForEachCamera(MapDocs(port_->NodeMap(kFamilyV5)), IsLinked, [&](CDevCtlDoc& doc) { doc.SetRecParam2060Text(text); });
}

void CameraSettingAppliers::SetTimeStampMapKind13(const std::string& text)
{
    ForEachCamera(MapDocs(port_->NodeMap(kFamilyV6)), IsLinked, [&](CDevCtlDoc& doc) { doc.SetRecParam2060Text(text); });
}

void CameraSettingAppliers::ReapplyWindowMoveKind13()
{
    CameraDocList docs;
    docs_.GetDocsOfKind13(docs);
    // Only the window-move document has a window setting to apply again.
    ForEachCamera(docs, IsLinked, [](CDevCtlDoc& doc) {
        if (auto* windowMove = dynamic_cast<CPZWndMoveDoc*>(&doc))
            windowMove->InitFrameSizeSelection();
    });
}

namespace {

// The device key of an SDK-v7 record: its trimmed type and its number.
bool AddDeviceKey(const camsdk::CSarnV7Device& record, CSameDataCheckStr& devices)
{
    return devices.Add(TrimText(record.deviceType), win::FormatString("%ld", static_cast<long>(record.deviceNumber)));
}

} // namespace

void CameraSettingAppliers::SetFamilyRangeKind15to17(int32_t value, int32_t node)
{
    CSameDataCheckStr devices;
    if (node != 0) {
        camsdk::CSarnV7Device record;
        if (port_->V7Device(node, record))
            AddDeviceKey(record, devices);
    }
    CameraDocList docs;
    docs_.CollectDocListGroup(5, docs);
    const auto wanted = static_cast<uint32_t>(value);
    for (CDevCtlDoc* listed : docs) {
        auto* doc = dynamic_cast<CLCamBaseDoc*>(listed);
        if (doc == nullptr || doc->GetNodeNumber() == node)
            continue;
        camsdk::CSarnV7Device record;
        if (!doc->GetDevice(record) || !AddDeviceKey(record, devices))
            continue;
        const uint32_t current = doc->GetLinkValue();
        if (current == 0 || current == wanted)
            continue;
        if (wanted == 0 || (doc->HasLinkOption() && !doc->IsSpreadBlocked()))
            doc->SetLinkValue(wanted);
    }
    if (value == 0) {
        for (CDevCtlDoc* doc : docs)
            doc->ResetLiveTimeMeasurement();
    }
}
