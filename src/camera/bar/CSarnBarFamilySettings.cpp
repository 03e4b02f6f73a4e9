// Settings pushed to the cameras of one family at once: the V3 sync roles,
// the camera time of a reference camera, the sync signal, exposure timing,
// output format and switch 1665, the one-shot save settings. And the
// segment and connection-record queries those operations and the camera
// frames use.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

void CSarnBar::ClearOtherV3SyncRoles(int32_t node)
{
    const int32_t count = V3Control.GetNodeCount();
    for (int32_t other = 1; other <= count; ++other) {
        const auto index = static_cast<int16_t>(other);
        if (other == node || !V3Control.IsNodeIdle(index))
            continue;
        if (V3Control.GetString(index, 1023) != "N")
            V3Control.SetString(index, 1023, "N");
    }
}

// The time reference of the camera-time copy and its followers.
void CSarnBar::SetTimeReference(CDevCtlDoc* reference, CameraDocList followers)
{
    TimeReference = reference;
    TimeFollowers = std::move(followers);
}

int32_t CSarnBar::CopyCameraTimeToGroup()
{
    CameraDocList sdkDocs;
    docLists_.GetDocsOfKind9(sdkDocs);
    docLists_.GetDocsOfKind13(sdkDocs);
    docLists_.GetDocsOfKind15to17(sdkDocs);
    if (sdkDocs.empty() || TimeReference == nullptr)
        return 0;
    if (TimeReference->IsLSeries()) {
        // The DAze cameras need a moment before their time reads true; the
        // wait keeps the window's messages flowing.
        const auto delay = static_cast<uint32_t>(std::max(0, host_->Settings().program.dazeStimeReadDelay));
        wait_.wait([] { return false; }, delay);
    }
    TimeReference->RequestParam(1003, std::string());
    const std::string time = TimeReference->IsConnected() ? TimeReference->GetParamText(1003) : std::string();
    if (time.empty())
        return 0;
    CameraDocList targets = TimeFollowers;
    targets.push_back(TimeReference);
    int32_t result = 0;
    for (CDevCtlDoc* doc : targets) {
        if (doc == nullptr || !doc->IsConnected())
            continue;
        result = doc->SetParamText(1003, time);
        if (result == 0)
            break;
    }
    return result;
}

int32_t CSarnBar::SetBz8SyncSignal(int32_t type)
{
    if (type == 6 || type == 7)
        return 0;
    const std::string text = type == 5 ? "CLK" : "LINE";
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    for (CDevCtlDoc* doc : docs) {
        if (doc->TableEntry().DevType.find("bz8") != std::string::npos || doc->IsPzSeries())
            doc->SetSyncSignalText(text);
    }
    return 1;
}

int32_t CSarnBar::SetV3ExposureTiming(int32_t type)
{
    uint32_t id = 0;
    if (type == 1)
        id = camera::IDS_COMPAT_Y3;
    else if (type == 2)
        id = camera::IDS_COMPAT_Y4;
    else
        return 0;
    const std::string text = win::LoadStringText(id);
    CameraDocList docs;
    docLists_.GetDocsOfKind18(docs);
    int32_t result = 1;
    for (CDevCtlDoc* doc : docs) {
        if (!doc->HasStatusText("STABLE") && !doc->IsPlay())
            continue;
        if (doc->SetExposureTiming(text) == 0)
            result = 0;
    }
    return result;
}

void CSarnBar::SetV6OutputFormat(int32_t flag)
{
    const std::string text = flag != 0 ? "VIDEO" : "FULL";
    for (const auto& [node, entry] : V6NodeMap) {
        if (entry.Document != nullptr && entry.Document->IsConnected())
            entry.Document->SetOutputFormat(text, 2560, 1920);
    }
}

void CSarnBar::SetV6Param1665(int32_t flag)
{
    const std::string wanted = flag != 0 ? "ON" : "OFF";
    for (const auto& [node, entry] : V6NodeMap) {
        CDevCtlDoc* doc = entry.Document;
        if (doc == nullptr || !doc->IsConnected())
            continue;
        doc->RequestParam(1665, std::string());
        if (doc->GetParam1665Text() != wanted)
            doc->SetParam1665Text(wanted);
    }
}

void CSarnBar::ApplyZeveduduvSaveSettings()
{
    const auto& settings = host_->Settings().zevedUduv;
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    for (CDevCtlDoc* doc : docs)
        doc->ApplySaveSettings(settings.saveFolder, settings.convType, settings.quality);
}

void CSarnBar::NotifyDocsWithoutFlaggedSegments(int32_t flag)
{
    CameraDocList docs;
    docLists_.GetCameraDocList(docs);
    for (CDevCtlDoc* doc : docs) {
        if (HasFlaggedSegment(*doc))
            continue;
        doc->CallModeHook(flag);
        if (flag != 0)
            doc->RefreshBlockFlags();
    }
}

int32_t CSarnBar::IsDocSegmentPending(CDevCtlDoc& doc)
{
    if (!doc.IsCapabilityLevelAbove7())
        return 0;
    if (HasFlaggedSegment(doc))
        return 1;
    return IsContSaving() != 0 && sceneCameras_.CameraOf(&doc) != nullptr &&
                   downloads_.SaveList().FindSceneOfDoc(sceneCameras_.CameraOf(&doc)) != nullptr
               ? 1
               : 0;
}

bool CSarnBar::IsAnyV6DocSegmentPending()
{
    CameraDocList docs;
    docLists_.GetDocsOfKind13(docs);
    for (CDevCtlDoc* doc : docs) {
        if (IsDocSegmentPending(*doc) == 1)
            return true;
    }
    return false;
}

// The begin and end time of doc's connection-parameter record; 1 when
// one matched.
int32_t CSarnBar::FindConnectTimeRange(CDevCtlDoc* doc, double& begin, double& end) const
{
    if (doc == nullptr)
        return 0;
    const std::string identity[] = {doc->GetNickname(),         doc->GetIpAddress(),       doc->GetCameraHead(),
                                    doc->GetDevTypeOrStored(), doc->GetPortNumberText(), doc->GetCameraTypeWord()};
    constexpr CConnectParam::Key kKeys[] = {CConnectParam::NICKNAME, CConnectParam::IPADDRESS, CConnectParam::CID,
                                            CConnectParam::DEV_TYPE, CConnectParam::PORTNO,    CConnectParam::CAM_TYPE};
    for (const CConnectParam& record : host_->ConnectParams()) {
        std::string beginText;
        std::string endText;
        if (!record.CopyValue(CConnectParam::BEGTIME, beginText) || !record.CopyValue(CConnectParam::ENDTIME, endText))
            continue;
        bool same = true;
        for (size_t i = 0; i < std::size(kKeys) && same; ++i) {
            const char* value = record.GetValue(kKeys[i]);
            same = value != nullptr && identity[i] == value;
        }
        if (!same)
            continue;
        begin = std::atof(beginText.c_str());
        end = std::atof(endText.c_str());
        return 1;
    }
    return 0;
}
