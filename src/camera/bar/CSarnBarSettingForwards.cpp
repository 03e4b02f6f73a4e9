// Settings the bar forwards to every camera of the SDK families after a
// change of the common settings: the DAze acceleration trigger and output
// signal, the EST mode the SDK cameras keep and the recording priority of
// the DAze and PZ cameras.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CPZ1Doc.h"
#include "camparam/IoParam.h"

#include <optional>

namespace {

constexpr int32_t kPzKind = 13;

// A priority text that says the camera has the setting.
bool HasPriority(const std::string& text) { return !text.empty() && text != "---"; }

} // namespace

// The acceleration trigger of the record on every DAze camera.
void CSarnBar::ApplyGTriggerToDAzeDocs(const CIoParamVer3& io)
{
    CameraDocList docs;
    docLists_.GetDocsOfKind15to17(docs);
    for (CDevCtlDoc* doc : docs)
        doc->SetGTrigger(io.GetGTrigger(), io.GetGTriggerFilter(), io.GetGTriggerLevel());
}

// The check before VIEW of the SDK-v5 and DAze cameras; 0.
int32_t CSarnBar::PreViewCheckV5V7()
{
    // The cameras of these families need nothing before VIEW: the check
    // only holds the busy cursor while the list is made.
    std::optional<BusyCursorLevel> busy;
    if (CameraMainFramePort* mainFrame = MainFrame())
        busy.emplace(*mainFrame);
    CameraDocList docs;
    docLists_.GetDocsOfKind9(docs);
    docLists_.GetDocsOfKind15to17(docs);
    return 0;
}

// The EST mode text kept by every SDK camera (v5, v6, DAze).
void CSarnBar::ForwardEstTextToSdkDocs(const std::string& text)
{
    CameraDocList docs;
    docLists_.GetDocsOfKind9(docs);
    docLists_.GetDocsOfKind13(docs);
    docLists_.GetDocsOfKind15to17(docs);
    for (CDevCtlDoc* doc : docs)
        doc->RememberEstMode(text);
}

// The output signal of every DAze camera; 1.
int32_t CSarnBar::ForwardTextToDAzeDocs(const std::string& text)
{
    CameraDocList docs;
    docLists_.GetDocsOfKind15to17(docs);
    for (CDevCtlDoc* doc : docs)
        doc->SetEpoSel(text);
    return 1;
}

// The recording priority ("QUALITY" or "SENSITIVE" by the application's
// flag) on the DAze, then the PZ cameras that have one; 1.
int32_t CSarnBar::SetRecPriorityOnSdkDocs()
{
    const std::string mode = host_->RecPriorityFlag() == 0 ? "QUALITY" : "SENSITIVE";
    for (const auto& [node, entry] : V7NodeMap) {
        CDevCtlDoc* doc = entry.Document;
        if (doc != nullptr && HasPriority(doc->GetRecParam2403Text()))
            doc->SetRecParam2403(mode);
    }
    for (const auto& [node, entry] : V6NodeMap) {
        // The PZ cameras keep the setting as a camera parameter of their own.
        CDevCtlDoc* doc = entry.Document;
        auto* pz = doc != nullptr && doc->GetDocType() == kPzKind ? dynamic_cast<CPZ1Doc*>(doc) : nullptr;
        if (pz != nullptr && HasPriority(pz->GetRecParam2403Default()))
            pz->SetCamParam2403(mode);
    }
    return 1;
}
