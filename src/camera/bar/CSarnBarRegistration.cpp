// Registration: which document and frame stand for each camera node of a
// family, and the family control a registered document works through.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/SarnBarSavePort.h"
#include "camera/docs/CDazeDoc.h"
#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/CSarnDoc.h"
#include "camera/docs/CX9Doc.h"
#include "foundation/DebugTrace.h"
#include "platform/app/MessageBox.h"
#include <algorithm>
#include <utility>

using namespace camerabar;

namespace {

// The driving-stop countdown's ticks (the cooling countdown's are kMsgCountdown).
constexpr uint32_t kMsgDrivingStopCount = 0x801C;

// The family a document's class belongs to; the PZ and DAze classes are
// also fifth-generation documents, so they are tested first.
std::optional<CameraFamily> FamilyOfClass(CDevCtlDoc& doc)
{
    if (dynamic_cast<CPZ1Doc*>(&doc) != nullptr)
        return kFamilyV6;
    if (dynamic_cast<CLCamBaseDoc*>(&doc) != nullptr)
        return kFamilyV7;
    if (dynamic_cast<CSarnV5Doc*>(&doc) != nullptr)
        return kFamilyV5;
    if (dynamic_cast<CSarnDoc*>(&doc) != nullptr)
        return kFamilyV3;
    if (dynamic_cast<CX9Doc*>(&doc) != nullptr)
        return kFamilyJCam;
    return std::nullopt;
}

// Whether the document's kind is one of the family's.
bool KindFits(CameraFamily family, int kind)
{
    switch (family) {
    case kFamilyV3: return kind == 18;
    case kFamilyV5: return kind == 9;
    case kFamilyV6: return kind == 13;
    case kFamilyV7: return kind >= 15 && kind <= 17;
    case kFamilyJCam: return kind == 8;
    default: return false;
    }
}

// The document of a family when both its kind and its class say so.
template <class Doc>
Doc* FamilyDoc(CDevCtlDoc* doc, CameraFamily family)
{
    if (doc == nullptr || !KindFits(family, doc->GetDocType()))
        return nullptr;
    auto* typed = dynamic_cast<Doc*>(doc);
    if (typed == nullptr || FamilyOfClass(*doc) != family)
        return nullptr;
    return typed;
}

// Where the document's camera hangs on the hubs, from a list of that camera
// alone: its IRIG mask needs the two flags.
std::pair<int, int> OwnHubPathFlags(CSarnDoc& doc, int32_t node)
{
    CTHubConnectInfo hubs;
    hubs.AddCameraPath(node, doc.GetHubPathText(), doc.GetCameraHead(), doc.GetDevType(), doc.GetCameraDisplayName(),
                       doc.GetTitle());
    return {hubs.GetNodeFlagFirst(node), hubs.GetNodeFlagSecond(node)};
}

} // namespace

// Files the document and its frame under its node in its family's map
// and hands it the family's control: 0, or -1 for null or a document of
// no family. The per-family forms check the document's kind and class
// first and refuse another family's document with -1.
int32_t CSarnBar::RegisterDoc(CDevCtlDoc* doc)
{
    if (doc == nullptr)
        return -1;
    const std::optional<CameraFamily> family = FamilyOfClass(*doc);
    if (!family)
        return -1;
    int32_t result = -1;
    switch (*family) {
    case kFamilyV6: result = RegisterDocKind13(doc); break;
    case kFamilyV7: result = RegisterDocKind15to17(doc); break;
    case kFamilyV5: result = RegisterDocKind9(doc); break;
    case kFamilyV3: result = RegisterDocKind18(doc); break;
    case kFamilyJCam: result = RegisterDocKind8(doc); break;
    default: break;
    }
    // A registered camera's saves check their space with the bar.
    if (result == 0)
        doc->SetSaveBar(std::make_shared<SarnBarSavePort>(*this));
    return result;
}

int32_t CSarnBar::RegisterDocKind9(CDevCtlDoc* doc)
{
    auto* v5 = FamilyDoc<CSarnV5Doc>(doc, kFamilyV5);
    if (v5 == nullptr)
        return -1;
    SetNodeEntry(kFamilyV5, v5->GetNodeNumber(), v5, v5->GetFrameTarget().get());
    v5->SetControl(V5Control.get());
    v5->SetBlockControl(&v5->BlockControl());
    return 0;
}

int32_t CSarnBar::RegisterDocKind13(CDevCtlDoc* doc)
{
    auto* pz = FamilyDoc<CPZ1Doc>(doc, kFamilyV6);
    if (pz == nullptr)
        return -1;
    SetNodeEntry(kFamilyV6, pz->GetNodeNumber(), pz, pz->GetFrameTarget().get());
    pz->SetControl(V6Control.get());
    pz->SetBlockControl(&pz->BlockControl());
    return 0;
}

int32_t CSarnBar::RegisterDocKind15to17(CDevCtlDoc* doc)
{
    auto* daze = FamilyDoc<CLCamBaseDoc>(doc, kFamilyV7);
    if (daze == nullptr)
        return -1;
    SetNodeEntry(kFamilyV7, daze->GetNodeNumber(), daze, daze->GetFrameTarget().get());
    daze->SetControl(V7Control.get());
    daze->SetBlockControl(&daze->BlockControl());
    return 0;
}

int32_t CSarnBar::RegisterDocKind18(CDevCtlDoc* doc)
{
    auto* v3 = FamilyDoc<CSarnDoc>(doc, kFamilyV3);
    if (v3 == nullptr)
        return -1;
    SetNodeEntry(kFamilyV3, v3->GetNodeNumber(), v3, v3->GetFrameTarget().get());
    v3->SetControl(&V3Control);
    v3->SetBlockControl(&v3->BlockControl());
    v3->BarSettings().hubPathFlags = [v3](int32_t node) { return OwnHubPathFlags(*v3, node); };
    v3->BarSettings().liveOffDelayMs = static_cast<uint32_t>(std::max(host_->Settings().sarn.liveOffDelay, 0));
    v3->BarSettings().freeCameraSelect = host_->Settings().sarn.rCamSelEnb != 0;
    return 0;
}

int32_t CSarnBar::RegisterDocKind8(CDevCtlDoc* doc)
{
    auto* x9 = FamilyDoc<CX9Doc>(doc, kFamilyJCam);
    if (x9 == nullptr)
        return -1;
    SetNodeEntry(kFamilyJCam, x9->GetNodeNumber(), x9, x9->GetFrameTarget().get());
    x9->SetControl(JCamManager.get());
    return 0;
}

// Erases the document's node from its family's map (whoever is filed
// there); the entries left, or -1 for null or a document of no family.
int32_t CSarnBar::UnregisterDoc(CDevCtlDoc* doc)
{
    if (doc == nullptr)
        return -1;
    sceneCameras_.Forget(doc);
    doc->SetSaveBar(std::make_shared<SaveBarPort>());
    const std::optional<CameraFamily> family = FamilyOfClass(*doc);
    if (!family)
        return -1;
    CameraNodeMap& map = MapOf(*family);
    // By node alone: a later document filed under the node goes too.
    map.erase(doc->GetNodeNumber());
    return static_cast<int32_t>(map.size());
}

// Hands the X9 cameras of the map to the X9 control; 1.
int32_t CSarnBar::SetupJCamCameras()
{
    Connection().SetJCamListPending(0);
    if (JCamNodeMap.empty()) {
        Connection().SetJCamConnectResult(0);
        Connection().SetJCamConnectDone(true);
        return 1;
    }
    if (!JCamManager) {
        // Nothing in the program makes the X9 family's control: without it
        // no camera of the map can connect, and the connection is over.
        DebugTrace("CSarnBar::SetupJCamCameras: no X9 control, the cameras stay unconnected\n", 0);
        Connection().SetJCamConnectResult(0);
        Connection().SetJCamConnectDone(true);
        return 1;
    }
    std::vector<camsdk::JCamConnectParam> cameras;
    for (const auto& [node, entry] : JCamNodeMap) {
        auto* doc = dynamic_cast<CX9Doc*>(entry.Document);
        if (doc != nullptr)
            cameras.push_back({doc->TableEntry().DevType, doc->GetCameraHead(), doc->GetIpAddress(), doc, window_});
    }
    Connection().SetJCamConnectResult(-1);
    JCamManager->Connect(cameras);
    return 1;
}

// A camera's message text, sent, so the text is valid during the call: it
// goes to the log of the document registered at the node.
void CSarnBar::LogCameraText(CameraFamily family, uintptr_t wParam, intptr_t lParam)
{
    const auto* text = reinterpret_cast<const std::string*>(lParam);
    if (CDevCtlDoc* doc = DocOf(NodeMap(family), static_cast<int16_t>(wParam & 0xFFFF)))
        doc->LogCameraMessage(text != nullptr ? *text : std::string());
}

// A bar message handled by the block above (camera texts, V3 command
// ends, countdown ticks); false for any other.
bool CSarnBar::OnRegistrationMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    switch (msg) {
    case camsdk::WM_CAMERA_WAIT_MESSAGE: OnV3CameraText(wParam, lParam); return true;
    case camsdk::WM_SARN_V5_WAIT_MESSAGE: OnV5CameraText(wParam, lParam); return true;
    case camsdk::WM_SARN_V6_WAIT_MESSAGE: OnV6CameraText(wParam, lParam); return true;
    case camsdk::WM_JCAM_WAIT_MESSAGE: OnJCamCameraText(wParam, lParam); return true;
    case camsdk::WM_SARN_V7_WAIT_MESSAGE: OnV7CameraText(wParam, lParam); return true;
    case kMsgV3CommandEnd:
        OnV3CommandEnd(static_cast<int16_t>(wParam & 0xFFFF), static_cast<int32_t>(lParam));
        return true;
    case kMsgDrivingStopCount: OnDrivingStopCount(static_cast<int32_t>(lParam)); return true;
    case kMsgCountdown: OnCoolingCount(static_cast<int32_t>(lParam)); return true;
    default: return false;
    }
}

// 1 when every connected document has the extended segment list.
int32_t CSarnBar::AreAllDocsAdvanced() const
{
    return docLists_.AreAllConnectedDocsAdvanced() ? 1 : AdvancedFallbackCheck();
}

// MapSettingToParamId; its message is shown when it refuses.
int32_t CSarnBar::ApplySettingToDoc(CDevCtlDoc& doc, int32_t setting)
{
    std::string message;
    const int32_t result = MapSettingToParamId(doc, setting, message);
    if (result == 0)
        ui::MessageBox(message, ui::MB_OK);
    return result;
}
