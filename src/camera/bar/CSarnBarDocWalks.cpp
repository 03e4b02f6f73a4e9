#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cctype>

using namespace camerabar;

namespace {

using CameraDocList = CSarnBar::CameraDocList;

constexpr int32_t kLinearRecCommandCode = 11;

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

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

void CSarnBar::GetGroup2Class12Docs(CameraDocList& list) const
{
    list.clear();
    CameraDocList group2;
    CollectDocListGroup(2, group2);
    std::copy_if(group2.begin(), group2.end(), std::back_inserter(list),
                 [](CDevCtlDoc* doc) { return doc->IsModelClass12(); });
}

void CSarnBar::GetGroup2Bz8Docs(CameraDocList& list) const
{
    list.clear();
    CameraDocList group2;
    CollectDocListGroup(2, group2);
    std::copy_if(group2.begin(), group2.end(), std::back_inserter(list),
                 [](CDevCtlDoc* doc) { return doc->TableEntry().DevType.find("bz8") != std::string::npos; });
}

CSarnBar::CameraDocList CSarnBar::GetSameUnitBzDocs(CDevCtlDoc& doc) const
{
    if (!doc.IsModelClass2() || !doc.IsMultiHeadModel())
        return {};
    CameraDocList kind9;
    GetDocsOfKind9(kind9);
    return SameUnit(doc, kind9);
}

CSarnBar::CameraDocList CSarnBar::GetSameUnitDAzeDocs(CDevCtlDoc& doc) const
{
    if (!doc.IsLModel())
        return {};
    CameraDocList daze;
    GetDocsOfKind15to17(daze);
    return SameUnit(doc, daze);
}

CDevCtlDoc* CSarnBar::FindV5DocByTypeHeadAndNumber(const std::string& type, const std::string& head,
                                                   const std::string& number) const
{
    return FirstConnected(V5NodeMap, SameTexts(type, head, number));
}

CDevCtlDoc* CSarnBar::FindV6DocByTypeHeadAndNumber(const std::string& type, const std::string& head,
                                                   const std::string& number) const
{
    return FirstConnected(V6NodeMap, SameTexts(type, head, number));
}

CDevCtlDoc* CSarnBar::FindKind15to17DocByTexts(const std::string& type, const std::string& head,
                                               const std::string& number) const
{
    // The L5 types ("l5", "l5_", "l5v") name one model.
    const bool l5 = type.compare(0, 2, "l5") == 0;
    return FirstConnected(V7NodeMap, [&](CDevCtlDoc& doc) {
        const std::string own = Trimmed(doc.TableEntry().DevType);
        const bool typeMatches = l5 ? own.compare(0, 2, type, 0, 2) == 0 : own == type;
        return typeMatches && doc.GetCameraHead() == head && doc.GetCameraNumberText() == number;
    });
}

CDevCtlDoc* CSarnBar::FindDocByTextsAllFamilies(const std::string& type, const std::string& head,
                                                const std::string& number) const
{
    if (CDevCtlDoc* doc = FindV5DocByTypeHeadAndNumber(type, head, number))
        return doc;
    if (CDevCtlDoc* doc = FindV6DocByTypeHeadAndNumber(type, head, number))
        return doc;
    return FindKind15to17DocByTexts(type, head, number);
}

bool CSarnBar::AnyDocRejects(int32_t code) const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    return std::any_of(list.begin(), list.end(), [code](CDevCtlDoc* doc) { return !doc->IsOperationAllowed(code); });
}

bool CSarnBar::AnyDocParam2057Set() const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    return std::any_of(list.begin(), list.end(), [](CDevCtlDoc* doc) { return doc->IsParam2057Set(); });
}

bool CSarnBar::IsNameUsedByOtherCamera(const std::string& name) const
{
    CameraDocList list;
    GetGroup2Class12Docs(list);
    CollectDocListGroup(5, list);
    return std::any_of(list.begin(), list.end(),
                       [&](CDevCtlDoc* doc) { return doc->GetCameraHead() == name && doc->IsModelClass18(); });
}

bool CSarnBar::IsAnyCameraBusyOrNotReady() const
{
    CameraDocList list;
    GetCameraDocList(list);
    return std::any_of(list.begin(), list.end(),
                       [](CDevCtlDoc* doc) { return doc->GetCamParam1538() > 0 || !doc->IsReady(); });
}

void CSarnBar::AttachDetachCameras() const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    ReleaseWaveDataOfConnectedDocs(list);
}

void CSarnBar::HideAllDocSegments() const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    for (CDevCtlDoc* doc : list)
        HideDocSegments(doc);
}

void CSarnBar::RefreshParam2054OnDocs() const
{
    CameraDocList list;
    GetAllCameraDocs(list);
    for (CDevCtlDoc* doc : list) {
        if (doc->IsConnected())
            doc->RefreshCustomSizeText();
    }
}

int32_t CSarnBar::RefreshConnectedDocs(const CameraDocList& list) const
{
    for (CDevCtlDoc* doc : list) {
        if (doc == nullptr || !doc->IsConnected())
            continue;
        doc->RefreshCachedValue();
        doc->RefreshDisplay();
    }
    return 1;
}

int32_t CSarnBar::RefreshConnectedCameraDocs() const
{
    CameraDocList list;
    GetCameraDocList(list);
    return RefreshConnectedDocs(list);
}

void CSarnBar::StopLinkedCameraPlayback() const
{
    CameraDocList list;
    GetCameraDocList(list);
    for (CDevCtlDoc* doc : list) {
        if (doc->IsLinkedPlayEnabled() && doc->IsPlaying())
            doc->Stop();
    }
}

bool CSarnBar::ResetStateCodesWhenAllDone() const
{
    CameraDocList list;
    GetCameraDocList(list);
    return CloseRecordingSequence(list);
}

std::string CSarnBar::OnControlTakenByOtherTerminal(int32_t node)
{
    CDevCtlDoc* doc = FindDocKind15to17(node);
    if (doc == nullptr)
        return {};
    std::string notice;
    if (doc->GetTakenOverMark() == 0) {
        const CameraDocList unit = GetSameUnitDAzeDocs(*doc);
        const bool marked =
            std::any_of(unit.begin(), unit.end(), [](CDevCtlDoc* other) { return other->GetTakenOverMark() != 0; });
        if (!marked)
            notice = win::FormatString(win::LoadStringText(camera::IDS_CONTROL_TAKEN_BY_OTHER_TERMINAL).c_str(),
                                       doc->GetNickname().c_str()) +
                     "\n";
    }
    doc->SetTakenOverMark(1);
    return notice;
}

namespace {

// The connected cameras of the list in the status that record "LINEAR".
std::vector<int16_t> LinearNodes(const CameraDocList& list, bool (CDevCtlDoc::*inStatus)() const)
{
    std::vector<int16_t> nodes;
    for (CDevCtlDoc* doc : list) {
        if (doc->IsConnected() && (doc->*inStatus)() && EqualsIgnoringCase(doc->GetRecTrigger(), "LINEAR"))
            nodes.push_back(static_cast<int16_t>(doc->GetNodeNumber()));
    }
    return nodes;
}

} // namespace

int32_t CSarnBar::RunLinearRecNodes()
{
    CameraDocList list;
    GetAllCameraDocs(list);
    const std::vector<int16_t> nodes = LinearNodes(list, &CDevCtlDoc::IsRec);
    if (nodes.empty() || V6NodeMap.empty() || !V6Control)
        return 0;
    return V6Control->RunListCommand11(nodes);
}

int32_t CSarnBar::RunLinearPauseNodes()
{
    CameraDocList list;
    GetAllCameraDocs(list);
    const std::vector<int16_t> nodes = LinearNodes(list, &CDevCtlDoc::IsPause);
    if (nodes.empty() || V6NodeMap.empty() || !V6Control)
        return 0;
    return V6Control->RunListCommand3(nodes);
}

WaveDataPtr CSarnBar::GetActiveWaveDataSet() const
{
    const CBNLightDoc* active = host_->ActiveDocument();
    if (active == nullptr)
        return nullptr;
    if (const auto* camera = dynamic_cast<const CDevCtlDoc*>(active); camera != nullptr && !camera->IsConnected())
        return nullptr;
    return active->GetCurWaveDataSet();
}

void CSarnBar::ReleaseWaveDataOfConnectedDocs(const CameraDocList& list)
{
    for (CDevCtlDoc* doc : list) {
        if (doc == nullptr || !doc->IsConnected())
            continue;
        doc->ReleaseWaveData();
        if (GraphFramePort* frame = doc->GetViewFrame())
            frame->UpdateGraphWnd(false);
    }
}

void CSarnBar::HideDocSegments(CDevCtlDoc* doc)
{
    if (doc == nullptr)
        return;
    for (int32_t segment = 1; segment <= doc->GetSegmentCount(); ++segment)
        doc->HideSegment(segment);
}

void CSarnBar::SetV3Property171(bool value) { V3Control.SetProperty171(value ? 1 : 0); }
