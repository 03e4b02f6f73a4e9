// Cameras whose recording unit joins several heads or chips: the filters
// that keep one document per camera, the saved chip selections, and the
// reset of BZ5 cameras left on a custom frame size.

#include "camera/bar/ChipSelectionCameras.h"

#include "camera/bar/CameraDocLists.h"

#include "camera/docs/CBZ5Doc.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CSarnV5Doc.h"
#include "camparam/CSameDataCheck.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>

namespace {

// Keeps the first document of each camera among those twinned() names.
template <class Pred>
void KeepFirstOfEachCamera(CameraDocList& list, Pred&& twinned)
{
    CSameDataCheckStr cameras;
    CameraDocList kept;
    for (CDevCtlDoc* doc : list)
        if (!twinned(*doc) || cameras.Add(doc->GetCameraHead(), doc->GetDevType()))
            kept.push_back(doc);
    list = std::move(kept);
}

} // namespace

void ChipSelectionCameras::CollectCommonSetting(CameraDocList& list) const
{
    KeepFirstOfEachCamera(list, [](CDevCtlDoc& doc) {
        return doc.IsBzSeries() && doc.GetExposureTimingText() == "STANDARD" && doc.HasChipSelection();
    });
}

void ChipSelectionCameras::DropTwinChipDocs(CameraDocList& list) const
{
    KeepFirstOfEachCamera(list,
                          [](CDevCtlDoc& doc) { return (doc.IsBzSeries() || doc.IsLModel()) && doc.HasChipSelection(); });
}

int32_t ChipSelectionCameras::HasKind4AndKind2Head(const CameraDocList& list, const std::string& head) const
{
    if (list.size() < 2)
        return 0;
    bool kind4 = false;
    bool kind2 = false;
    for (CDevCtlDoc* doc : list) {
        if (!doc->IsConnected() || !doc->HasChipSelection() || !doc->IsBzSeries() || doc->GetCameraHead() != head)
            continue;
        if (doc->IsKind4Model())
            kind4 = true;
        else if (doc->IsKind2Model())
            kind2 = true;
        if (kind4 && kind2)
            return 1;
    }
    return 0;
}

void ChipSelectionCameras::KeepChipSelection(CDevCtlDoc* doc, const CChpSelParam& selection)
{
    ChipSaveDocs.push_back(doc);
    ChipSaveSels.push_back(selection);
}

void ChipSelectionCameras::RestoreChipSelections()
{
    CSameDataCheckStr cameras;
    for (size_t i = 0; i < ChipSaveDocs.size() && i < ChipSaveSels.size(); ++i) {
        CDevCtlDoc* doc = ChipSaveDocs[i];
        if (doc == nullptr || !doc->IsConnected() || !doc->HasChipSelection()
            || !cameras.Add(doc->GetCameraHead(), doc->GetDevType()))
            continue;
        if (auto* v5 = dynamic_cast<CSarnV5Doc*>(doc)) {
            // Written only when the camera holds another selection.
            v5->SetChipSelection(ChipSaveSels[i]);
            v5->RefreshChipSelection();
        }
    }
    ChipSaveDocs.clear();
    ChipSaveSels.clear();
}

void ChipSelectionCameras::ResetBz5CustomSizes()
{
    CameraDocList docs;
    docs_.GetDocsOfKind9(docs);
    CameraDocList selected;
    for (CDevCtlDoc* doc : docs)
        if (dynamic_cast<CBZ5Doc*>(doc) != nullptr && doc->IsConnected() && doc->IsCustomFrameSize()
            && !doc->HasCustomFrameSize())
            selected.push_back(doc);
    if (selected.empty())
        return;

    std::vector<std::string> titles;
    size_t width = 0;
    for (CDevCtlDoc* doc : selected) {
        titles.push_back(doc->GetCameraDisplayName());
        width = std::max(width, titles.back().size());
    }
    std::string row = win::LoadStringText(camera::IDS_BZ5_CUSTOM_ROW);
    if (width + 8 > 10) {
        const size_t at = row.find("%-10s");
        if (at != std::string::npos)
            row.replace(at, 5, win::FormatString("%%-%ds", static_cast<int>(width + 8)));
    }
    std::string body;
    for (size_t j = 0; j < selected.size(); ++j) {
        CDevCtlDoc* doc = selected[j];
        // The camera's custom rate and size, each marked with "*".
        std::string rate;
        std::string size;
        static_cast<CSarnV5Doc*>(doc)->GetCustomRateAndSizeText(rate, size);
        body += win::FormatString(row.c_str(), static_cast<int>(j + 1), titles[j].c_str(),
                                  doc->GetCameraModelText().c_str(), rate.c_str(), size.c_str());
    }
    BarCustomMessage message;
    message.caption = "VARIR";
    message.text = win::LoadStringText(camera::IDS_BZ5_CUSTOM_HEADER) + body + "\n\n"
                   + win::LoadStringText(camera::IDS_BZ5_CUSTOM_FOOTER);
    message.buttons[0] = "OK";
    if (showMessage_)
        showMessage_(message);

    // A camera whose setting failed stays out, so its twin is tried.
    std::vector<std::pair<std::string, std::string>> done;
    for (CDevCtlDoc* doc : selected) {
        if (!doc->IsConnected() || doc->IsKind4Model())
            continue;
        const std::pair<std::string, std::string> key {doc->GetCameraHead(), doc->GetDevType()};
        if (std::find(done.begin(), done.end(), key) != done.end())
            continue;
        if (doc->SetRecRateAndSizePair("1000", "640x480") == 1)
            done.push_back(key);
    }
}
