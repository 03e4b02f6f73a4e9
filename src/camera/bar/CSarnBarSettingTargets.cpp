// A setting made for all cameras at once: the choice list the cameras have
// in common, the documents a setting reaches, the setting itself and the
// video-output selection of the trigger ranges.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/ChoiceOrders.h"
#include "camera/docs/CDevCtlDoc.h"
#include "foundation/TextLists.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <exception>

namespace {

constexpr int kSdkV5DocType = 9;

// "OFF" first, the other texts as they came, "CUSTOM" last.
void OrderOffFirstCustomLast(std::vector<std::string>& list)
{
    std::stable_partition(list.begin(), list.end(), [](const std::string& t) { return t == "OFF"; });
    std::stable_partition(list.begin(), list.end(), [](const std::string& t) { return t != "CUSTOM"; });
}

void OrderChoices(uint32_t type, std::vector<std::string>& list)
{
    switch (type) {
    case 2:
    case 3:
        std::stable_sort(list.begin(), list.end(), LessByFrameRate);
        break;
    case 4:
        std::stable_sort(list.begin(), list.end(), LessByFrameSize);
        break;
    case 6:
    case 7:
        std::stable_sort(list.begin(), list.end(), LessByShutterSpeed);
        break;
    case 24:
    case 25:
        OrderOffFirstCustomLast(list);
        break;
    case 30:
        std::stable_sort(list.begin(), list.end(), LessByPartitionFactor);
        break;
    default:
        break;
    }
}

} // namespace

bool CSarnBar::GetCommonChoiceList(uint32_t type, std::vector<std::string>& out)
{
    out.clear();
    CameraDocList docs;
    GetAllCameraDocs(docs);
    if (docs.empty())
        return false;
    // Where one head carries both chip models, the frame sizes of the model
    // the active SDK-v5 camera is not of stay out.
    bool useKind4 = true;
    if (auto* active = dynamic_cast<CDevCtlDoc*>(GetActiveDocument());
        active != nullptr && active->GetDocType() == kSdkV5DocType)
        useKind4 = !active->IsKind2Model();
    std::vector<std::string> merged;
    for (CDevCtlDoc* doc : docs) {
        if (!doc->IsConnected())
            continue;
        std::vector<std::string> own;
        if (type == 4) {
            if (doc->IsBzSeries() && doc->HasChipSelection() && HasKind4AndKind2Head(docs, doc->GetCameraHead())
                && !(useKind4 ? doc->IsKind4Model() : doc->IsKind2Model()))
                continue;
            doc->GetOptionList(4, own);
        } else if (type == 30) {
            doc->GetOptionListIfKind30(30, own);
        } else {
            doc->GetOptionList(static_cast<int32_t>(type), own);
        }
        merged.insert(merged.end(), own.begin(), own.end());
    }
    MergeUniqueTexts(merged, out);
    OrderChoices(type, out);
    return !out.empty();
}

int32_t CSarnBar::GetSettingTargetDocs(uint32_t kind, CDevCtlDoc& /*doc*/, CameraDocList& out,
                                       const std::string& /*value*/) const
{
    GetAllCameraDocs(out);
    if (out.size() < 2)
        return 0;
    switch (kind) {
    case 6:
    case 24:
    case 25:
        CollectCommonSetting(out);
        break;
    case 29:
    case 159:
        DropTwinChipDocs(out);
        break;
    default:
        break;
    }
    return 0;
}

int32_t CSarnBar::ApplySettingToAllCameras(uint32_t kind, const std::string& value, CDevCtlDoc* doc)
{
    CameraDocList all;
    GetAllCameraDocs(all);
    if (all.empty() || doc == nullptr)
        return 0;
    // A camera that throws ends the call: 0, or in the switching pass the
    // answer of the last switch made.
    int32_t result = 0;
    try {
        CameraDocList targets;
        GetSettingTargetDocs(kind, *doc, targets, value);
        // The low-light lists switch their camera on or off as well.
        CameraDocList switched;
        for (CDevCtlDoc* target : targets) {
            if (!target->IsConnected())
                continue;
            if (target->ApplySetting(static_cast<int32_t>(kind), value) != 0 && (kind == 24 || kind == 25))
                switched.push_back(target);
        }
        for (CDevCtlDoc* target : switched)
            result = target->SetSwitchSetting(value == "OFF" ? "OFF" : "ON");
        result = 1;
        WaitAllControlEvents();
    } catch (const std::exception&) {
    }
    return result;
}

void CSarnBar::SetTriggerRanges(uint32_t value, int32_t node, int32_t kind, uint32_t ask, int32_t showMessage)
{
    if (showMessage == 1)
        host_->ShowMessageDlg(win::LoadStringText(camera::IDS_VIDEO_SELECTION_CHANGING));
    const auto v = static_cast<int32_t>(value);
    const auto a = static_cast<int32_t>(ask);
    switch (kind) {
    case 0:
        SetVideoSelectKind18(v, node, 0);
        SetVideoSelectKind9(0, 0, 0);
        SetVideoSelectKind13(0, 0, a, 0);
        break;
    case 1:
        SetVideoSelectKind18(0, 0, 0);
        SetVideoSelectKind9(v, node, 0);
        SetVideoSelectKind13(0, 0, a, 0);
        break;
    case 2:
        SetVideoSelectKind18(0, 0, 0);
        SetVideoSelectKind9(0, 0, 0);
        SetVideoSelectKind13(v, node, a, 0);
        break;
    case 5:
        SetVideoSelectKind18(v, node, 0);
        SetVideoSelectKind9(v, node, 0);
        SetVideoSelectKind13(v, node, a, 0);
        break;
    default:
        break;
    }
}
