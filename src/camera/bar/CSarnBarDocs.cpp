#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraDocSource.h"

#include <algorithm>
#include <array>
#include <initializer_list>

using namespace camerabar;

namespace {

using CameraDocList = CSarnBar::CameraDocList;

void AppendKinds(CameraDocList& list, std::initializer_list<int> kinds)
{
    for (const std::shared_ptr<CDevCtlDoc>& doc : CameraDocs().AllCameraDocs()) {
        if (doc && std::find(kinds.begin(), kinds.end(), doc->GetDocType()) != kinds.end())
            list.push_back(doc.get());
    }
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The camera-table type code of the document, as the lists test it.
const std::string& TypeText(const CDevCtlDoc& doc)
{
    return doc.TableEntry().DevType;
}

const CameraNodeEntry* FindByTypeAndHead(const CameraNodeMap& map, const std::string& type, const std::string& head)
{
    for (const auto& [node, entry] : map) {
        CDevCtlDoc* doc = entry.Document;
        if (doc != nullptr && doc->IsConnected() && Trimmed(TypeText(*doc)) == type && doc->GetCameraHead() == head)
            return &entry;
    }
    return nullptr;
}

// The modes every camera of a multi-camera operation can record in.
constexpr std::array<const char*, 12> kMultiCameraModes{"NORMAL",    "EVENT",     "MULTI(A)",  "MULTI(C)",
                                                        "BURST",     "MULTI1(A)", "MULTI1(C)", "MULTI2(A)",
                                                        "MULTI2(C)", "MULTI3(A)", "MULTI3(C)", "LINEAR"};

} // namespace

void CSarnBar::GetDocsOfKind9(CameraDocList& list) const { AppendKinds(list, {9}); }
void CSarnBar::GetDocsOfKind13(CameraDocList& list) const { AppendKinds(list, {13}); }
void CSarnBar::GetDocsOfKind18(CameraDocList& list) const { AppendKinds(list, {18}); }
void CSarnBar::GetDocsOfKind8(CameraDocList& list) const { AppendKinds(list, {8}); }
void CSarnBar::GetDocsOfKind15to17(CameraDocList& list) const { AppendKinds(list, {15, 16, 17}); }

void CSarnBar::CollectDocListGroup(int32_t group, CameraDocList& list) const
{
    switch (group) {
    case 1:
        return GetDocsOfKind18(list);
    case 2:
        return GetDocsOfKind9(list);
    case 3:
        return GetDocsOfKind13(list);
    case 4:
        return GetDocsOfKind8(list);
    case 5:
        return GetDocsOfKind15to17(list);
    default:
        return;
    }
}

void CSarnBar::GetAllCameraDocs(CameraDocList& list) const
{
    list.clear();
    GetDocsOfKind9(list);
    GetDocsOfKind13(list);
    GetDocsOfKind18(list);
    GetDocsOfKind8(list);
    GetDocsOfKind15to17(list);
}

void CSarnBar::GetCameraDocList(CameraDocList& list) const
{
    list.clear();
    for (int32_t group : {2, 3, 1, 4, 5})
        CollectDocListGroup(group, list);
}

void CSarnBar::GetBz8Docs(CameraDocList& list) const
{
    list.clear();
    CameraDocList kind9;
    GetDocsOfKind9(kind9);
    std::copy_if(kind9.begin(), kind9.end(), std::back_inserter(list),
                 [](CDevCtlDoc* doc) { return TypeText(*doc).find("bz8") != std::string::npos; });
}

void CSarnBar::GetBz2Docs(CameraDocList& list) const
{
    list.clear();
    CameraDocList group2;
    CollectDocListGroup(2, group2);
    std::copy_if(group2.begin(), group2.end(), std::back_inserter(list),
                 [](CDevCtlDoc* doc) { return TypeText(*doc).find("bz2") != std::string::npos; });
}

CDevCtlDoc* CSarnBar::FindV5DocByTypeAndHead(const std::string& type, const std::string& head) const
{
    const CameraNodeEntry* entry = FindByTypeAndHead(V5NodeMap, type, head);
    return entry ? entry->Document : nullptr;
}

CDevCtlDoc* CSarnBar::FindV6DocByTypeAndHead(const std::string& type, const std::string& head) const
{
    const CameraNodeEntry* entry = FindByTypeAndHead(V6NodeMap, type, head);
    return entry ? entry->Document : nullptr;
}

CDevCtlDoc* CSarnBar::FindV7DocByTypeAndHead(const std::string& type, const std::string& head) const
{
    const CameraNodeEntry* entry = FindByTypeAndHead(V7NodeMap, type, head);
    return entry ? entry->Document : nullptr;
}

ui::MessageTarget* CSarnBar::FindV5FrameByTypeAndHead(const std::string& type, const std::string& head) const
{
    const CameraNodeEntry* entry = FindByTypeAndHead(V5NodeMap, type, head);
    return entry ? entry->FrameWindow : nullptr;
}

ui::MessageTarget* CSarnBar::FindV6FrameByTypeAndHead(const std::string& type, const std::string& head) const
{
    const CameraNodeEntry* entry = FindByTypeAndHead(V6NodeMap, type, head);
    return entry ? entry->FrameWindow : nullptr;
}

CDevCtlDoc* CSarnBar::FindDocByNameAllFamilies(const std::string& type, const std::string& head) const
{
    if (CDevCtlDoc* doc = FindV5DocByTypeAndHead(type, head))
        return doc;
    if (CDevCtlDoc* doc = FindV6DocByTypeAndHead(type, head))
        return doc;
    return FindV7DocByTypeAndHead(type, head);
}

bool CSarnBar::AreAllCamerasInStatus(const std::string& status, int32_t kind) const
{
    CameraDocList list;
    switch (kind) {
    case 9:
        GetDocsOfKind9(list);
        break;
    case 13:
        GetDocsOfKind13(list);
        break;
    case 15:
    case 16:
    case 17:
        GetDocsOfKind15to17(list);
        break;
    case 18:
        GetDocsOfKind18(list);
        break;
    default:
        GetAllCameraDocs(list);
        break;
    }
    if (list.empty() || IsAnyCameraConnected() == 0)
        return false;
    return std::all_of(list.begin(), list.end(),
                       [&](CDevCtlDoc* doc) { return !doc->IsConnected() || doc->HasStatusText(status); });
}

bool CSarnBar::AreAllCamerasReadyIdle() const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    if (list.empty() || IsAnyCameraConnected() == 0)
        return false;
    return std::all_of(list.begin(), list.end(),
                       [](CDevCtlDoc* doc) { return !doc->IsConnected() || doc->IsReadyIdle(); });
}

bool CSarnBar::AreAllConnectedDocsAdvanced() const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    return std::all_of(list.begin(), list.end(),
                       [](CDevCtlDoc* doc) { return !doc->IsConnected() || doc->IsCapabilityLevelAbove7(); });
}

bool CSarnBar::IsAnyCameraInStatus(const std::string& status) const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    return std::any_of(list.begin(), list.end(),
                       [&](CDevCtlDoc* doc) { return doc->IsConnected() && doc->HasStatusText(status); });
}

bool CSarnBar::IsAnyCameraInRecMode(const std::string& mode) const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    return std::any_of(list.begin(), list.end(),
                       [&](CDevCtlDoc* doc) { return doc->IsConnected() && doc->GetRecTrigger() == mode; });
}

bool CSarnBar::IsAnyCameraNotInRecMode(const std::string& mode) const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    return std::any_of(list.begin(), list.end(),
                       [&](CDevCtlDoc* doc) { return doc->IsConnected() && doc->GetRecTrigger() != mode; });
}

bool CSarnBar::AreRecModesCompatible() const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    bool result = true;
    for (CDevCtlDoc* doc : list) {
        const std::string mode = doc->GetRecTrigger();
        const std::string autoView = doc->GetParam1083Text();
        if (!doc->IsBzSeries() && !doc->IsPzSeries())
            continue;
        const bool listed = std::find(kMultiCameraModes.begin(), kMultiCameraModes.end(), mode) != kMultiCameraModes.end();
        if (!listed || autoView != "OFF")
            result = false;
    }
    return result;
}

int32_t CSarnBar::IsSceneBusy(CDevCtlDoc* doc, int32_t segment) const
{
    SceneCamera* camera = SceneCameraOf(doc);
    if (camera == nullptr)
        return 0;
    for (int i = 0; i < DownloadList.GetSceneCount(); ++i) {
        const SceneParam* scene = DownloadList.GetScene(i);
        if (scene->m_pDoc != camera || scene->m_iSegNo != segment)
            continue;
        if ((camera->IsKtModel() && doc->IsSaveOrMenu()) || scene->m_iDlState == kDlSaving)
            return 1;
    }
    return 0;
}
