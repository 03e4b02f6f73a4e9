// What follows a recording's end on every camera before its download: the
// documents read what they recorded, and the PZ cameras that record DUAL
// look at the partner segment of their live one.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"

using namespace camerabar;

namespace {

// The document kind of the PZ cameras.
constexpr int kPzKind = 13;

} // namespace

// A segment of doc has status bit 4, or the running save holds doc.
bool CSarnBar::HasSegmentStatus(CDevCtlDoc& doc)
{
    if (HasFlaggedSegment(doc))
        return true;
    if (downloads_.SaveList().IsSaving() == 0)
        return false;
    const SceneCamera* camera = sceneCameras_.CameraOf(&doc);
    for (int i = 0; camera != nullptr && i < downloads_.SaveList().GetSceneCount(); ++i) {
        if (downloads_.SaveList().GetScene(i)->m_pDoc == camera)
            return true;
    }
    return false;
}

// Every camera document without segment status reads its recording
// again, then runs its after-recording updates with the argument.
void CSarnBar::UpdateDocsAfterRecording(int32_t argument)
{
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    for (CDevCtlDoc* doc : docs) {
        if (doc == nullptr || HasSegmentStatus(*doc))
            continue;
        doc->RefreshAfterRecording();
        doc->UpdateAfterRecording(argument);
    }
}

// The PZ cameras recording DUAL: the playback goes to the partner
// segment and back to the live one; a partner that cannot be reached
// now (or a camera with segment status) is marked for a later refresh.
void CSarnBar::RefreshDualPartnerSegments()
{
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    for (CDevCtlDoc* doc : docs) {
        if (doc == nullptr || doc->GetDocType() != kPzKind || !doc->IsDualRecMode())
            continue;
        // The record's first two numbers are the pair of segments recorded.
        SaveRangeParam pair;
        if (doc->ReadSaveRangeParam(pair) == 0)
            continue;
        const int32_t live = doc->GetRecSegment();
        const int32_t partner = pair.Value2 == live ? pair.Value1 : pair.Value2;
        if (HasSegmentStatus(*doc) || ChangeDocSegment(static_cast<uint32_t>(partner), doc, 1) == 0) {
            doc->MarkSegmentForRefresh(partner);
            continue;
        }
        ChangeDocSegment(static_cast<uint32_t>(live), doc, 1);
    }
}
