// Values read from every camera once and folded into the value they share,
// or a mark that they differ. Each fold has its own mark and its own rule
// on whether the walk stops at the first difference.

#include "camera/bar/CameraCommonValues.h"

#include "camera/bar/CameraDocLists.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CSarnV5Doc.h"
#include "camparam/CSameDataCheck.h"

#include <algorithm>

namespace {

// A text a camera gave: neither empty nor "---".
bool IsGiven(const std::string& text) { return !text.empty() && text != "---"; }

// Connected and the first document of its camera in this walk.
bool IsNewCamera(CDevCtlDoc& doc, CSameDataCheckStr& cameras)
{
    return doc.IsConnected() && cameras.Add(doc.GetCameraHead(), doc.GetDevType());
}

// A given value is taken by an empty field and turns a differing one to "---".
void FoldGiven(std::string& field, const std::string& value)
{
    if (!IsGiven(value))
        return;
    if (field.empty())
        field = value;
    else if (field != value)
        field = "---";
}

} // namespace

int32_t CameraCommonValues::GetCommonExpTiming(std::vector<std::string>& choices) const
{
    choices.clear();
    CameraDocList docs;
    docs_.GetAllCameraDocs(docs);
    CSameDataCheckStr cameras;
    std::vector<std::string> offered;
    std::string common;
    int32_t code = -2;
    for (CDevCtlDoc* doc : docs) {
        // BZ and PZ documents are read connected or not: an unconnected one
        // answers "---", which counts as a value of its own.
        const bool taken = doc->IsBzSeries() || doc->IsPzModel() || (doc->IsLModel() && IsNewCamera(*doc, cameras));
        if (!taken)
            continue;
        const std::string timing = doc->GetExposureTimingText();
        if (timing.empty())
            continue;
        doc->GetExpTimingChoices(offered);
        if (common.empty()) {
            common = timing;
        } else if (common != timing) {
            common.clear();
            code = -1;
            break;
        }
    }
    for (const std::string& choice : offered)
        if (std::find(choices.begin(), choices.end(), choice) == choices.end())
            choices.push_back(choice);
    if (common == "STANDARD")
        return 3;
    if (common == "LEGACY2")
        return 2;
    if (common == "LEGACY1")
        return 1;
    return code;
}

void CameraCommonValues::GetCommonOsdSetting(OsdParam& out, const CameraDocList& list) const
{
    OsdParam record;
    record.Clear();
    const bool anyV5 = std::any_of(list.begin(), list.end(),
                                   [](CDevCtlDoc* doc) { return dynamic_cast<CSarnV5Doc*>(doc) != nullptr; });
    if (anyV5) {
        CSameDataCheckStr cameras;
        for (CDevCtlDoc* doc : list) {
            if (!IsNewCamera(*doc, cameras))
                continue;
            FoldGiven(record.Cafm, doc->GetOsdCafm());
            FoldGiven(record.DispMode, doc->GetOsdDispMode());
            FoldGiven(record.Disp, doc->GetOsdDisp());
            FoldGiven(record.FrameCount, doc->GetOsdFrameCount());
            FoldGiven(record.IboxDateTime, doc->GetRecDateTimeDisp());
            const std::string base = doc->GetRelTimeBase();
            if (!IsGiven(base))
                continue;
            if (record.GetRelTimeText().empty())
                record.SetRelTimeFromText(base);
            else if (record.GetRelTimeText() != base)
                record.RelTime = -1;
        }
    }
    out = record;
}

void CameraCommonValues::GetCommonWarningFlags(std::vector<int>& out) const
{
    out.clear();
    CameraDocList docs;
    docs_.GetDocsOfKind9(docs);
    docs_.GetDocsOfKind13(docs);
    CSameDataCheckStr cameras;
    for (CDevCtlDoc* doc : docs) {
        if (!IsNewCamera(*doc, cameras))
            continue;
        const std::vector<int> flags = doc->GetWarningFlags();
        if (flags.empty())
            continue;
        if (out.empty()) {
            out = flags;
            continue;
        }
        for (size_t j = 0; j < flags.size() && j < out.size(); ++j)
            if (flags[j] != out[j])
                out[j] = 2;
    }
}

void CameraCommonValues::GetCommonTimeStamp(std::string& out, const CameraDocList& list) const
{
    out.clear();
    CSameDataCheckStr cameras;
    for (CDevCtlDoc* doc : list) {
        if (!IsNewCamera(*doc, cameras))
            continue;
        const std::string stamp = doc->GetTimeStampText();
        if (stamp.empty())
            continue;
        if (out.empty()) {
            out = stamp;
        } else if (out != stamp) {
            out = "----";
            return;
        }
    }
}

int32_t CameraCommonValues::GetCommonSensitivity(int32_t& out) const
{
    CameraDocList docs;
    docs_.GetDocsOfKind15to17(docs);
    docs_.GetDocsOfKind13(docs);
    CSameDataCheckStr cameras;
    std::string common;
    int32_t code = -2;
    for (CDevCtlDoc* doc : docs) {
        if (!IsNewCamera(*doc, cameras))
            continue;
        const std::string value = doc->GetSensitivity();
        if (!IsGiven(value))
            continue;
        if (common.empty()) {
            common = value;
            code = value == "SENSITIVE" ? 1 : 0;
        } else if (common != value) {
            code = -1;
            break;
        }
    }
    out = code;
    return 1;
}

bool CameraCommonValues::CollectExtSyncCameras()
{
    SyncSetDoc = nullptr;
    SyncSetDocs.clear();
    CameraDocList docs;
    docs_.GetDocsOfKind9(docs);
    docs_.GetDocsOfKind13(docs);
    docs_.GetDocsOfKind15to17(docs);
    if (docs.empty())
        return true;
    CSameDataCheckStr cameras;
    size_t matching = 0;
    for (CDevCtlDoc* doc : docs) {
        if (!doc->IsConnected()) {
            ++matching;
            continue;
        }
        if (!cameras.Add(doc->GetCameraHead(), doc->GetDevType()))
            continue;
        if (doc->GetSyncSource() != "EXT" || doc->GetIrigMode() != "OFF")
            continue;
        ++matching;
        if (SyncSetDoc == nullptr)
            SyncSetDoc = doc;
        else
            SyncSetDocs.push_back(doc);
    }
    return matching == docs.size();
}
