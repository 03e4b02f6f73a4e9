#include "camera/bar/CameraDocLists.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraDocSource.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <array>
#include <initializer_list>

using namespace camerabar;

namespace {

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

CDevCtlDoc* FindByName(const CameraNodeMap& map, const std::string& name)
{
    for (const auto& [node, entry] : map) {
        if (entry.Document != nullptr && entry.Document->GetNameMember() == name)
            return entry.Document;
    }
    return nullptr;
}

// The modes every camera of a multi-camera operation can record in.
constexpr std::array<const char*, 12> kMultiCameraModes{"NORMAL",    "EVENT",     "MULTI(A)",  "MULTI(C)",
                                                        "BURST",     "MULTI1(A)", "MULTI1(C)", "MULTI2(A)",
                                                        "MULTI2(C)", "MULTI3(A)", "MULTI3(C)", "LINEAR"};

} // namespace

CameraDocLists::CameraDocLists(std::unique_ptr<CameraDocListsPort> port) : port_(std::move(port)) {}

void CameraDocLists::GetDocsOfKind9(CameraDocList& list) const { AppendKinds(list, {9}); }
void CameraDocLists::GetDocsOfKind13(CameraDocList& list) const { AppendKinds(list, {13}); }
void CameraDocLists::GetDocsOfKind18(CameraDocList& list) const { AppendKinds(list, {18}); }
void CameraDocLists::GetDocsOfKind8(CameraDocList& list) const { AppendKinds(list, {8}); }
void CameraDocLists::GetDocsOfKind15to17(CameraDocList& list) const { AppendKinds(list, {15, 16, 17}); }

void CameraDocLists::CollectDocListGroup(int32_t group, CameraDocList& list) const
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

void CameraDocLists::GetAllCameraDocs(CameraDocList& list) const
{
    list.clear();
    GetDocsOfKind9(list);
    GetDocsOfKind13(list);
    GetDocsOfKind18(list);
    GetDocsOfKind8(list);
    GetDocsOfKind15to17(list);
}

void CameraDocLists::GetCameraDocList(CameraDocList& list) const
{
    list.clear();
    for (int32_t group : {2, 3, 1, 4, 5})
        CollectDocListGroup(group, list);
}

void CameraDocLists::GetBz8Docs(CameraDocList& list) const
{
    list.clear();
    CameraDocList kind9;
    GetDocsOfKind9(kind9);
    std::copy_if(kind9.begin(), kind9.end(), std::back_inserter(list),
                 [](CDevCtlDoc* doc) { return TypeText(*doc).find("bz8") != std::string::npos; });
}

void CameraDocLists::GetBz2Docs(CameraDocList& list) const
{
    list.clear();
    CameraDocList group2;
    CollectDocListGroup(2, group2);
    std::copy_if(group2.begin(), group2.end(), std::back_inserter(list),
                 [](CDevCtlDoc* doc) { return TypeText(*doc).find("bz2") != std::string::npos; });
}

CDevCtlDoc* CameraDocLists::FindV5DocByTypeAndHead(const std::string& type, const std::string& head) const
{
    const CameraNodeEntry* entry = FindByTypeAndHead(port_->NodeMap(kFamilyV5), type, head);
    return entry ? entry->Document : nullptr;
}

CDevCtlDoc* CameraDocLists::FindV6DocByTypeAndHead(const std::string& type, const std::string& head) const
{
    const CameraNodeEntry* entry = FindByTypeAndHead(port_->NodeMap(kFamilyV6), type, head);
    return entry ? entry->Document : nullptr;
}

CDevCtlDoc* CameraDocLists::FindV7DocByTypeAndHead(const std::string& type, const std::string& head) const
{
    const CameraNodeEntry* entry = FindByTypeAndHead(port_->NodeMap(kFamilyV7), type, head);
    return entry ? entry->Document : nullptr;
}

ui::MessageTarget* CameraDocLists::FindV5FrameByTypeAndHead(const std::string& type, const std::string& head) const
{
    const CameraNodeEntry* entry = FindByTypeAndHead(port_->NodeMap(kFamilyV5), type, head);
    return entry ? entry->FrameWindow : nullptr;
}

ui::MessageTarget* CameraDocLists::FindV6FrameByTypeAndHead(const std::string& type, const std::string& head) const
{
    const CameraNodeEntry* entry = FindByTypeAndHead(port_->NodeMap(kFamilyV6), type, head);
    return entry ? entry->FrameWindow : nullptr;
}

CDevCtlDoc* CameraDocLists::FindV3DocByName(const std::string& name) const
{
    return FindByName(port_->NodeMap(kFamilyV3), name);
}

CDevCtlDoc* CameraDocLists::FindV5DocByName(const std::string& name) const
{
    return FindByName(port_->NodeMap(kFamilyV5), name);
}

CDevCtlDoc* CameraDocLists::FindV6DocByName(const std::string& name) const
{
    return FindByName(port_->NodeMap(kFamilyV6), name);
}

CDevCtlDoc* CameraDocLists::FindJCamDocByName(const std::string& name) const
{
    return FindByName(port_->NodeMap(kFamilyJCam), name);
}

CDevCtlDoc* CameraDocLists::FindV7DocByName(const std::string& name) const
{
    return FindByName(port_->NodeMap(kFamilyV7), name);
}

CDevCtlDoc* CameraDocLists::FindDocByName(const std::string& name) const
{
    for (auto lookup : {&CameraDocLists::FindV3DocByName, &CameraDocLists::FindV5DocByName,
                        &CameraDocLists::FindV6DocByName, &CameraDocLists::FindJCamDocByName,
                        &CameraDocLists::FindV7DocByName}) {
        if (CDevCtlDoc* doc = (this->*lookup)(name))
            return doc;
    }
    return nullptr;
}

CDevCtlDoc* CameraDocLists::FindDocByNameAllFamilies(const std::string& type, const std::string& head) const
{
    if (CDevCtlDoc* doc = FindV5DocByTypeAndHead(type, head))
        return doc;
    if (CDevCtlDoc* doc = FindV6DocByTypeAndHead(type, head))
        return doc;
    return FindV7DocByTypeAndHead(type, head);
}

bool CameraDocLists::AreAllCamerasInStatus(const std::string& status, int32_t kind) const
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
    if (list.empty() || !port_->AnyCameraConnected())
        return false;
    return std::all_of(list.begin(), list.end(),
                       [&](CDevCtlDoc* doc) { return !doc->IsConnected() || doc->HasStatusText(status); });
}

bool CameraDocLists::AreAllCamerasReadyIdle() const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    if (list.empty() || !port_->AnyCameraConnected())
        return false;
    return std::all_of(list.begin(), list.end(),
                       [](CDevCtlDoc* doc) { return !doc->IsConnected() || doc->IsReadyIdle(); });
}

bool CameraDocLists::AreAllConnectedDocsAdvanced() const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    return std::all_of(list.begin(), list.end(),
                       [](CDevCtlDoc* doc) { return !doc->IsConnected() || doc->IsCapabilityLevelAbove7(); });
}

bool CameraDocLists::IsAnyCameraInStatus(const std::string& status) const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    return std::any_of(list.begin(), list.end(),
                       [&](CDevCtlDoc* doc) { return doc->IsConnected() && doc->HasStatusText(status); });
}

bool CameraDocLists::IsAnyCameraInRecMode(const std::string& mode) const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    return std::any_of(list.begin(), list.end(),
                       [&](CDevCtlDoc* doc) { return doc->IsConnected() && doc->GetRecTrigger() == mode; });
}

bool CameraDocLists::IsAnyCameraNotInRecMode(const std::string& mode) const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    return std::any_of(list.begin(), list.end(),
                       [&](CDevCtlDoc* doc) { return doc->IsConnected() && doc->GetRecTrigger() != mode; });
}

bool CameraDocLists::AreRecModesCompatible() const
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

namespace {

// The first connected document of the map, in node order, that matches.
template <class Match>
CDevCtlDoc* FirstConnected(const CameraNodeMap& map, Match&& match)
{
    for (const auto& [node, entry] : map) {
        CDevCtlDoc* doc = entry.Document;
        if (doc != nullptr && doc->IsConnected() && match(*doc))
            return doc;
    }
    return nullptr;
}

// Type (trimmed on the document's side), head and camera number.
auto SameTexts(const std::string& type, const std::string& head, const std::string& number)
{
    return [&](CDevCtlDoc& doc) {
        return Trimmed(doc.TableEntry().DevType) == type && doc.GetCameraHead() == head &&
               doc.GetCameraNumberText() == number;
    };
}

CameraDocList SameUnit(CDevCtlDoc& doc, const CameraDocList& candidates)
{
    CameraDocList unit;
    const std::string type = doc.GetDevType();
    const std::string head = doc.GetCameraHead();
    for (CDevCtlDoc* other : candidates) {
        if (other->GetDevType() == type && other->GetCameraHead() == head)
            unit.push_back(other);
    }
    return unit;
}

} // namespace

void CameraDocLists::GetGroup2Class12Docs(CameraDocList& list) const
{
    list.clear();
    CameraDocList group2;
    CollectDocListGroup(2, group2);
    std::copy_if(group2.begin(), group2.end(), std::back_inserter(list),
                 [](CDevCtlDoc* doc) { return doc->IsModelClass12(); });
}

void CameraDocLists::GetGroup2Bz8Docs(CameraDocList& list) const
{
    list.clear();
    CameraDocList group2;
    CollectDocListGroup(2, group2);
    std::copy_if(group2.begin(), group2.end(), std::back_inserter(list),
                 [](CDevCtlDoc* doc) { return doc->TableEntry().DevType.find("bz8") != std::string::npos; });
}

CameraDocList CameraDocLists::GetSameUnitBzDocs(CDevCtlDoc& doc) const
{
    if (!doc.IsModelClass2() || !doc.IsMultiHeadModel())
        return {};
    CameraDocList kind9;
    GetDocsOfKind9(kind9);
    return SameUnit(doc, kind9);
}

CameraDocList CameraDocLists::GetSameUnitDAzeDocs(CDevCtlDoc& doc) const
{
    if (!doc.IsLModel())
        return {};
    CameraDocList daze;
    GetDocsOfKind15to17(daze);
    return SameUnit(doc, daze);
}

CDevCtlDoc* CameraDocLists::FindV5DocByTypeHeadAndNumber(const std::string& type, const std::string& head,
                                                   const std::string& number) const
{
    return FirstConnected(port_->NodeMap(kFamilyV5), SameTexts(type, head, number));
}

CDevCtlDoc* CameraDocLists::FindV6DocByTypeHeadAndNumber(const std::string& type, const std::string& head,
                                                   const std::string& number) const
{
    return FirstConnected(port_->NodeMap(kFamilyV6), SameTexts(type, head, number));
}

CDevCtlDoc* CameraDocLists::FindKind15to17DocByTexts(const std::string& type, const std::string& head,
                                               const std::string& number) const
{
    // The L5 types ("l5", "l5_", "l5v") name one model.
    const bool l5 = type.compare(0, 2, "l5") == 0;
    return FirstConnected(port_->NodeMap(kFamilyV7), [&](CDevCtlDoc& doc) {
        const std::string own = Trimmed(doc.TableEntry().DevType);
        const bool typeMatches = l5 ? own.compare(0, 2, type, 0, 2) == 0 : own == type;
        return typeMatches && doc.GetCameraHead() == head && doc.GetCameraNumberText() == number;
    });
}

CDevCtlDoc* CameraDocLists::FindDocByTextsAllFamilies(const std::string& type, const std::string& head,
                                                const std::string& number) const
{
    if (CDevCtlDoc* doc = FindV5DocByTypeHeadAndNumber(type, head, number))
        return doc;
    if (CDevCtlDoc* doc = FindV6DocByTypeHeadAndNumber(type, head, number))
        return doc;
    return FindKind15to17DocByTexts(type, head, number);
}

bool CameraDocLists::AnyDocRejects(int32_t code) const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    return std::any_of(list.begin(), list.end(), [code](CDevCtlDoc* doc) { return !doc->IsOperationAllowed(code); });
}

bool CameraDocLists::AnyDocParam2057Set() const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    return std::any_of(list.begin(), list.end(), [](CDevCtlDoc* doc) { return doc->IsParam2057Set(); });
}

bool CameraDocLists::IsNameUsedByOtherCamera(const std::string& name) const
{
    CameraDocList list;
    GetGroup2Class12Docs(list);
    CollectDocListGroup(5, list);
    return std::any_of(list.begin(), list.end(),
                       [&](CDevCtlDoc* doc) { return doc->GetCameraHead() == name && doc->IsModelClass18(); });
}

bool CameraDocLists::IsAnyCameraBusyOrNotReady() const
{
    CameraDocList list;
    GetCameraDocList(list);
    return std::any_of(list.begin(), list.end(),
                       [](CDevCtlDoc* doc) { return doc->GetCamParam1538() > 0 || !doc->IsReady(); });
}

void CameraDocLists::AttachDetachCameras() const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    ReleaseWaveDataOfConnectedDocs(list);
}

void CameraDocLists::HideAllDocSegments() const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    for (CDevCtlDoc* doc : list)
        HideDocSegments(doc);
}

void CameraDocLists::RefreshParam2054OnDocs() const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    for (CDevCtlDoc* doc : list) {
        if (doc->IsConnected())
            doc->RefreshCustomSizeText();
    }
}

int32_t CameraDocLists::RefreshConnectedDocs(const CameraDocList& list) const
{
    for (CDevCtlDoc* doc : list) {
        if (doc == nullptr || !doc->IsConnected())
            continue;
        doc->RefreshFeatureFlag();
        doc->RefreshDisplay();
    }
    return 1;
}

int32_t CameraDocLists::RefreshConnectedCameraDocs() const
{
    CameraDocList list;
    GetCameraDocList(list);
    return RefreshConnectedDocs(list);
}

void CameraDocLists::StopLinkedCameraPlayback() const
{
    CameraDocList list;
    GetCameraDocList(list);
    for (CDevCtlDoc* doc : list) {
        if (doc->IsLinkedPlayEnabled() && doc->IsPlaying())
            doc->Stop();
    }
}

std::string CameraDocLists::OnControlTakenByOtherTerminal(int32_t node)
{
    const auto found = port_->NodeMap(kFamilyV7).find(node);
    CDevCtlDoc* doc = found != port_->NodeMap(kFamilyV7).end() ? found->second.Document : nullptr;
    if (doc == nullptr)
        return {};
    std::string notice;
    if (doc->BarMarks().takenOver == 0) {
        const CameraDocList unit = GetSameUnitDAzeDocs(*doc);
        const bool marked =
            std::any_of(unit.begin(), unit.end(), [](CDevCtlDoc* other) { return other->BarMarks().takenOver != 0; });
        if (!marked)
            notice = win::FormatString(win::LoadStringText(camera::IDS_CONTROL_TAKEN_BY_OTHER_TERMINAL).c_str(),
                                       doc->GetNickname().c_str()) +
                     "\n";
    }
    doc->BarMarks().takenOver = 1;
    return notice;
}

void CameraDocLists::ReleaseWaveDataOfConnectedDocs(const CameraDocList& list)
{
    for (CDevCtlDoc* doc : list) {
        if (doc == nullptr || !doc->IsConnected())
            continue;
        doc->ReleaseWaveData();
        if (GraphFramePort* frame = doc->GetViewFrame())
            frame->UpdateGraphWnd(false);
    }
}

void CameraDocLists::HideDocSegments(CDevCtlDoc* doc)
{
    if (doc == nullptr)
        return;
    for (int32_t segment = 1; segment <= doc->GetSegmentCount(); ++segment)
        doc->HideSegment(segment);
}

