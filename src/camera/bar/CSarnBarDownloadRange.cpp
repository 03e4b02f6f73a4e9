// The save range chosen for the single scene of a download list goes to the
// scene's camera document, the playback toolbar and the application's
// range texts.

#include "camera/bar/CSarnBar.h"

#include "app/CameraAppServices.h"
#include "camera/docs/CDevCtlDoc.h"
#include "foundation/PathHelpers.h"

namespace {

constexpr int kV3DocType = 18;

} // namespace

// The range chosen for the first scene of list goes to its document
// (times from the scene, blocks from start and end) and the
// application's range texts; mode 1 the automatic download's range
// only, else the save range shown on the playback toolbar. Always 1.
int32_t CSarnBar::ApplyDownloadRange(const BlockFrame& start, const BlockFrame& end, ContDownloadParam& list,
                                     int32_t mode)
{
    SceneParam* scene = list.GetScene(0);
    CDevCtlDoc* doc = scene != nullptr ? sceneCameras_.DocOf(scene->m_pDoc) : nullptr;
    if (doc == nullptr)
        return 1;
    std::string folder;
    std::string name;
    doc->GetSaveFolderAndName(folder, name);
    doc->SetSaveFilePath(CombinePath(folder, scene->GetOutputName()));

    const double startTime = scene->m_dSaveStart;
    const double endTime = scene->m_dSaveEnd;
    if (mode == 1) {
        doc->SetAutoDloadStart(startTime, start.block);
        doc->SetAutoDloadEnd(endTime, end.block);
        host_->SetSceneTimeTexts(true, DloadRangeStartText(startTime, true), DloadRangeEndText(endTime, true));
        return 1;
    }

    doc->SetRangeUpdate(1);
    if (host_->Settings().option.tvrsDownloadRange != 0) {
        host_->ToolbarSetRange(doc->GetStartFrame(), doc->GetEndFrame());
        doc->SetRangeStart(startTime, start.block);
        doc->SetRangeEnd(endTime, end.block);
        host_->SetSceneTimeTexts(false, DloadRangeStartText(startTime, false), DloadRangeEndText(endTime, false));
        host_->ClearInvalidDloadRangeBeg();
    } else {
        host_->ToolbarSetRange(start, end);
        doc->SetRangeStart(startTime, start.block);
        doc->SetRangeEnd(endTime, end.block);
        if (doc->GetDocType() == kV3DocType)
            doc->SetV3SaveRange(start, end);
    }
    doc->SetRangeUpdate(0);
    return 1;
}
