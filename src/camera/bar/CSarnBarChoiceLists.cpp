// The choices all connected cameras offer for one control, merged into one
// ordered list, and the documents a setting for all cameras goes to: one
// per camera made of several chip documents.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/ChoiceOrders.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camparam/CSameDataCheck.h"
#include "foundation/TextLists.h"

#include <algorithm>
#include <cstdlib>

namespace {

long LeadingNumber(const std::string& text)
{
    return std::strtol(text.c_str(), nullptr, 10);
}

bool IsChipCamera(CDevCtlDoc& doc)
{
    return (doc.IsBzSeries() || doc.IsLModel()) && doc.HasChipSelection();
}

// Whether a chip document of a head with both model kinds is of the kind
// the setting goes to.
bool PassesKindTest(CDevCtlDoc& doc, bool useKind4)
{
    return useKind4 ? doc.IsKind4Model() : doc.IsKind2Model();
}

// "OFF" first, the others in their order, "CUSTOM" last.
void OrderOffFirstCustomLast(std::vector<std::string>& list)
{
    std::stable_partition(list.begin(), list.end(), [](const std::string& t) { return t == "OFF"; });
    std::stable_partition(list.begin(), list.end(), [](const std::string& t) { return t != "CUSTOM"; });
}

void OrderByType(uint32_t type, std::vector<std::string>& list)
{
    switch (type) {
    case 2: std::stable_sort(list.begin(), list.end(), LessByFrameRate); break;
    case 3:
        std::stable_sort(list.begin(), list.end(),
                         [](const std::string& a, const std::string& b) { return LeadingNumber(a) < LeadingNumber(b); });
        break;
    case 4: std::stable_sort(list.begin(), list.end(), LessByFrameSize); break;
    case 6:
    case 7: std::stable_sort(list.begin(), list.end(), LessByShutterSpeed); break;
    case 24:
    case 25: OrderOffFirstCustomLast(list); break;
    case 30: std::stable_sort(list.begin(), list.end(), LessByPartitionFactor); break;
    default: break;
    }
}

} // namespace

// The choices of every connected camera for the option-list type,
// without repeats, in the type's order; false when out stays empty.
bool CSarnBar::GetCommonChoiceList(uint32_t type, std::vector<std::string>& out)
{
    out.clear();
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    if (docs.empty())
        return false;

    bool useKind4 = true;
    if (auto* active = dynamic_cast<CDevCtlDoc*>(GetActiveDocument()); active && active->GetDocType() == 9)
        useKind4 = !active->IsKind2Model();

    std::vector<std::string> all;
    for (CDevCtlDoc* doc : docs) {
        if (!doc->IsConnected())
            continue;
        std::vector<std::string> own;
        if (type == 4) {
            const bool twoChipSizes = doc->TestCapability() && doc->GetRecordRate() == 1000;
            if (!twoChipSizes && doc->IsBzSeries() && doc->HasChipSelection()
                && chipCameras_.HasKind4AndKind2Head(docs, doc->GetCameraHead()) != 0 && !PassesKindTest(*doc, useKind4))
                continue;
            doc->GetFrameSizeChoices(own);
        } else if (type == 30) {
            doc->GetOptionListByType(30, own);
        } else {
            doc->GetOptionList(static_cast<int32_t>(type), own);
        }
        all.insert(all.end(), own.begin(), own.end());
    }
    MergeUniqueTexts(all, out);
    OrderByType(type, out);
    return !out.empty();
}

// Keeps one document per chip-selection camera (both documents of a
// BZ5 at 1000 pps in its two-chip sizes); useKind4 picks the head's
// model kind where a head joins kind-4 and kind-2 models.
void CSarnBar::FilterSettingTargets(CameraDocList& docs, bool useKind4, const std::string& sizeText) const
{
    CSameDataCheckStr cameras;
    CameraDocList kept;
    for (CDevCtlDoc* doc : docs) {
        if (!IsChipCamera(*doc)) {
            kept.push_back(doc);
            continue;
        }
        if (doc->TestCapability() && doc->GetRecFrameRateStr() == "1000"
            && (sizeText == "640x210" || sizeText == "640x416")) {
            kept.push_back(doc);
            continue;
        }
        if (chipCameras_.HasKind4AndKind2Head(docs, doc->GetCameraHead()) != 0 && !PassesKindTest(*doc, useKind4))
            continue;
        if (cameras.Add(doc->GetCameraHead(), doc->GetDevType()))
            kept.push_back(doc);
    }
    docs = std::move(kept);
}
