// The head make-up of cameras whose recording unit joins several heads on
// numbered ports: head IDs used twice, LT-CAM heads split across the two
// port halves, the chip selections kept while one chip records, and heads
// no other camera names. Each physical camera is looked at once.

#include "camera/bar/ChipSelectionCameras.h"

#include "camera/bar/CameraDocLists.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camparam/CSameDataCheck.h"
#include "camparam/VeltranoKttblParam.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cstdlib>
#include <map>
#include <set>

namespace {

// The connected chip-selection documents of docs, the first of each camera.
CameraDocList FirstChipDocs(const CameraDocList& docs)
{
    CSameDataCheckStr cameras;
    CameraDocList out;
    for (CDevCtlDoc* doc : docs)
        if (doc->IsConnected() && doc->HasChipSelection() && cameras.Add(doc->GetCameraHead(), doc->GetDevType()))
            out.push_back(doc);
    return out;
}

CPoInfoParam PoInfoWithKey(CDevCtlDoc& doc)
{
    CPoInfoParam part = doc.GetPoInfoPart();
    part.SetName(doc.GetNickname());
    return part;
}

void ShowLines(uint32_t headerId, const std::vector<std::string>& lines)
{
    if (lines.empty())
        return;
    std::string text = win::LoadStringText(headerId);
    for (const std::string& line : lines)
        text += "\n" + line;
    ui::MessageBox(text, ui::MB_OK | ui::MB_ICONERROR, "VARIR");
}

} // namespace

void ChipSelectionCameras::CheckDuplicateHeadIds(CameraDocList& docs)
{
    const std::string portText = win::LoadStringText(camera::IDS_PORT_NO);
    std::vector<std::string> lines;
    for (CDevCtlDoc* doc : FirstChipDocs(docs)) {
        const CPoInfoParam part = PoInfoWithKey(*doc);
        CBZ5CamParamList conflicts;
        part.GetDuplicateHeadList(conflicts);
        for (const CBZ5CamParam& entry : conflicts)
            lines.push_back(win::FormatString("%s %d ( %s\t%s%d )", DeviceTypeToModelName(entry.TypeName).c_str(),
                                              entry.HeadId, part.GetName().c_str(), portText.c_str(), entry.PortNo));
    }
    ShowLines(camera::IDS_DUPLICATE_HEAD_ID, lines);
    docs.clear();
}

void ChipSelectionCameras::CheckDuplicateHeadIdsAll()
{
    CameraDocList docs;
    docs_.GetDocsOfKind9(docs);
    CameraDocList lCameras;
    docs_.GetDocsOfKind15to17(lCameras);
    docs.insert(docs.end(), lCameras.begin(), lCameras.end());
    CheckDuplicateHeadIds(docs);
}

int32_t ChipSelectionCameras::CheckLtCamPorts(CameraDocList& docs)
{
    const std::string portText = win::LoadStringText(camera::IDS_PORT_NO);
    std::vector<std::string> lines;
    for (CDevCtlDoc* doc : FirstChipDocs(docs)) {
        const CPoInfoParam part = PoInfoWithKey(*doc);
        // The G1R4 heads in ascending head ID: the first entry and every port.
        std::map<int32_t, std::pair<CBZ5CamParam, std::vector<int32_t>>> heads;
        for (const CBZ5CamParam& entry : part.GetItems()) {
            if (entry.TypeName != "G1R4")
                continue;
            auto [at, added] = heads.try_emplace(entry.HeadId, entry, std::vector<int32_t>{});
            at->second.second.push_back(entry.PortNo);
        }
        for (const auto& [headId, head] : heads) {
            int inside = 0;
            int outside = 0;
            std::string ports;
            for (int32_t port : head.second) {
                ++(port >= 1 && port <= 4 ? inside : outside);
                ports += win::FormatString("%d,", port);
            }
            if ((inside == 0 || inside == 4) && (outside == 0 || outside == 4))
                continue;
            while (!ports.empty() && ports.front() == ',')
                ports.erase(ports.begin());
            while (!ports.empty() && ports.back() == ',')
                ports.pop_back();
            lines.push_back(win::FormatString("%s %4d ( %s %s %s )", DeviceTypeToModelName(head.first.TypeName).c_str(),
                                              headId, part.GetName().c_str(), portText.c_str(), ports.c_str()));
        }
    }
    ShowLines(camera::IDS_LTCAM_PORTS, lines);
    docs.clear();
    return 1;
}

void ChipSelectionCameras::SaveChipSelections(CameraDocList& docs)
{
    ChipSaveDocs.clear();
    ChipSaveSels.clear();
    CameraDocList candidates;
    for (CDevCtlDoc* doc : docs)
        if (doc->GetDocType() == 9 || doc->GetDocType() == 17)
            candidates.push_back(doc);
    for (CDevCtlDoc* doc : FirstChipDocs(candidates)) {
        const CChpSelParam selection = doc->GetChipSelectionRecord();
        if (selection.Kind == 1)
            continue;
        KeepChipSelection(doc, selection);
        const int32_t chip = std::atoi(doc->GetCameraNumberText().c_str());
        doc->ApplyChipSelectionKind(1, {chip});
    }
    docs.clear();
}

bool ChipSelectionCameras::FindUnmatchedHead() const
{
    CameraDocList docs;
    docs_.GetCameraDocList(docs);
    std::map<std::string, CDevCtlDoc*> firstByHead;
    for (CDevCtlDoc* doc : docs)
        firstByHead.try_emplace(doc->GetCameraHead(), doc);
    for (const auto& [head, doc] : firstByHead)
        if ((doc->IsBz5() || doc->IsL5()) && !docs_.IsNameUsedByOtherCamera(head))
            return true;
    return false;
}
