// The chip-selection cameras in the bar: their cells and cell images, the
// redraw of one camera's views and the check of their port assignments.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CSarnV5Doc.h"
#include "camera/docs/CameraFramePorts.h"
#include "camparam/KtTblNames.h"
#include "camparam/CSameDataCheck.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <optional>

namespace {

bool IsChipCamera(CDevCtlDoc* doc) { return doc != nullptr && doc->IsConnected() && doc->HasChipSelection(); }

// The number at the start of the camera-number text, as the cells count.
int16_t CameraNumberOf(CDevCtlDoc& doc)
{
    return static_cast<int16_t>(win::ParseLeadingInt(doc.GetCameraNumberText()));
}

} // namespace

// The SDK-v5 chip-selection cameras' cells: information texts and chip
// selection read again, the cell made once per camera.
void CSarnBar::RefreshCameraCells()
{
    CameraDocList docs;
    docLists_.GetDocsOfKind9(docs);
    CSameDataCheckStr cameras;
    for (CDevCtlDoc* doc : docs) {
        if (!IsChipCamera(doc))
            continue;
        auto* v5 = dynamic_cast<CSarnV5Doc*>(doc);
        if (v5 != nullptr) {
            v5->RefreshPoInfo();
            v5->RefreshCamInfo();
            v5->RefreshChipSelection();
        }
        const std::string type = doc->GetDevType();
        const std::string head = doc->GetCameraHead();
        const std::string version = doc->GetDeviceVersionText();
        if (!cameras.Add(head, type))
            continue;
        CVeltranoKtTbl table = v5 != nullptr ? v5->BuildHeadTableRows() : CVeltranoKtTbl();
        CopyNamesFrom(table, Connection().Table());
        AddCameraCell(type, head, version, v5 != nullptr ? v5->ChipSelection() : CChpSelParam(), table);
    }
}

// Multi-chip documents of the SDK-v5 and SDK-v7 families put their
// bitmap into their camera's cell (chip images refreshed once per
// camera) and redraw their views.
void CSarnBar::RefreshCameraImages()
{
    CameraDocList docs;
    docLists_.GetDocsOfKind9(docs);
    docLists_.GetDocsOfKind15to17(docs);
    CSameDataCheckStr cameras;
    for (CDevCtlDoc* doc : docs) {
        if (!IsChipCamera(doc) || !doc->HasMultiChipSelection())
            continue;
        doc->RebuildImageBitmap();
        const std::shared_ptr<const Bitmap> image = doc->GetBitmap();
        const int16_t number = CameraNumberOf(*doc);
        const std::string type = doc->GetDevType();
        const std::string head = doc->GetCameraHead();
        if (cameras.Add(head, type))
            UpdateCameraCellImage(type, head);
        // Every document of the camera, twins too, shows its own picture.
        UpdateCameraCell(type, head, number, image.get(), std::string(), 0);
        doc->Views().UpdateAllViews();
    }
}

// Every connected SDK-v5 chip-selection document of the camera redraws
// its views (type and head compared trimmed).
void CSarnBar::UpdateViewsOfCamera(const std::string& type, const std::string& head)
{
    CameraDocList docs;
    docLists_.GetDocsOfKind9(docs);
    const std::string wantedType = TrimText(type);
    const std::string wantedHead = TrimText(head);
    for (CDevCtlDoc* doc : docs)
        if (IsChipCamera(doc) && TrimText(doc->GetDevType()) == wantedType
            && TrimText(doc->GetCameraHead()) == wantedHead)
            doc->Views().UpdateAllViews();
}

// Ports registered empty ("NONE") that hold a head get camera command 8
// when the camera is READY and its 1538 value is at most 0; 1.
int32_t CSarnBar::CheckPoPortAssignments()
{
    CameraMainFramePort* mainFrame = MainFrame();
    std::optional<BusyCursorLevel> busy;
    if (mainFrame != nullptr)
        busy.emplace(*mainFrame);
    CameraDocList docs;
    docLists_.GetDocsOfKind9(docs);
    CSameDataCheckStr cameras;
    for (CDevCtlDoc* doc : docs) {
        if (!IsChipCamera(doc) || !cameras.Add(doc->GetCameraHead(), doc->GetDevType()))
            continue;
        auto* v5 = dynamic_cast<CSarnV5Doc*>(doc);
        if (v5 == nullptr)
            continue;
        const CPoInfoParam& po = v5->PoInfo();
        const CBZ5CamParamList& heads = v5->CamInfo().GetItems();
        // Registered ports that agree with the heads found need nothing.
        if (po.CoversItems(heads))
            continue;
        int32_t n = po.GetCount();
        if (!heads.empty())
            n = std::min(n, heads.back().PortNo);
        for (int32_t j = 0; j < n; ++j) {
            const CBZ5CamParam& entry = po.GetItem(j);
            if (entry.TypeName != "NONE")
                continue;
            const bool headOnPort = std::any_of(heads.begin(), heads.end(),
                                                [&](const CBZ5CamParam& h) { return h.PortNo == entry.PortNo; });
            if (headOnPort && doc->GetCamParam1538() <= 0 && doc->IsReady())
                doc->CameraCommand8();
        }
    }
    return 1;
}
