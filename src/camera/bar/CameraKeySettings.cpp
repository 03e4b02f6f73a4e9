// Settings sent once to every physical camera, and the trigger mode all
// cameras share. Several documents may show one camera: a key checker made
// for the call lets only the first document of each camera key through.

#include "camera/bar/CameraKeySettings.h"

#include "camera/bar/CameraDocLists.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camparam/CSameDataCheck.h"

#include <set>

using namespace camerabar;

namespace {

// The camera key of the document's camera-table entry.
std::pair<std::string, std::string> TableKey(const CDevCtlDoc& doc)
{
    return {doc.TableEntry().Cid, doc.TableEntry().DevType};
}

bool TakesSettings(const CDevCtlDoc& doc) { return doc.IsConnected() && (doc.IsReady() || doc.IsView()); }

const char* TriggerModeText(int32_t mode)
{
    return mode == 1 ? "EXPOSURE" : mode == 0 ? "TRIGGER" : nullptr;
}

} // namespace

int32_t CameraKeySettings::SetDloadRangeAll(CameraDocList& docs, int32_t setting)
{
    const CameraDocList list = std::move(docs);
    docs.clear();
    const std::string text = setting != 0 ? "SETTING" : "PLAY";
    CSameDataCheckStr cameras;
    for (CDevCtlDoc* doc : list) {
        if (doc == nullptr || !TakesSettings(*doc))
            continue;
        const auto [head, type] = TableKey(*doc);
        if (cameras.Add(head, type))
            doc->SetCamParam1553Text(text);
    }
    return 1;
}

bool CameraKeySettings::SetExpTimingAll(CameraDocList& docs, int32_t code)
{
    const CameraDocList list = std::move(docs);
    docs.clear();
    static const char* const kTexts[] = {"LEGACY1", "LEGACY2", "STANDARD"};
    if (code < 1 || code > 3)
        return false;
    CSameDataCheckStr cameras;
    std::set<std::pair<std::string, std::string>> served;
    for (CDevCtlDoc* doc : list) {
        if (doc == nullptr || !(doc->IsView() || doc->IsReady()))
            continue;
        const auto key = TableKey(*doc);
        // The key is used up only by a camera that takes the setting.
        if (served.count(key) != 0 || !doc->IsConnected())
            continue;
        served.insert(key);
        doc->SetExposureTiming(kTexts[code - 1]);
    }
    return true;
}

namespace {

int32_t SetTriggerModeOnMap(const CameraNodeMap& map, int32_t mode)
{
    const char* wanted = TriggerModeText(mode);
    if (wanted == nullptr)
        return 0;
    CSameDataCheckStr cameras;
    for (const auto& [node, entry] : map) {
        CDevCtlDoc* doc = entry.Document;
        if (doc == nullptr || !TakesSettings(*doc))
            continue;
        const auto [head, type] = TableKey(*doc);
        if (!cameras.Add(head, type))
            continue;
        if (doc->GetTriggerModeText() != wanted)
            doc->SetTriggerMode(wanted);
    }
    return 1;
}

} // namespace

int32_t CameraKeySettings::SetTriggerModeKind9(int32_t mode)
{
    return SetTriggerModeOnMap(docs_.NodeMap(kFamilyV5), mode);
}
int32_t CameraKeySettings::SetTriggerModeKind13(int32_t mode)
{
    return SetTriggerModeOnMap(docs_.NodeMap(kFamilyV6), mode);
}
int32_t CameraKeySettings::SetTriggerModeKind15to17(int32_t mode)
{
    return SetTriggerModeOnMap(docs_.NodeMap(kFamilyV7), mode);
}

int32_t CameraKeySettings::GetCommonTriggerMode()
{
    std::string common;
    int32_t code = -1;
    for (const CameraNodeMap* map :
         {&docs_.NodeMap(kFamilyV5), &docs_.NodeMap(kFamilyV6), &docs_.NodeMap(kFamilyV7)}) {
        CSameDataCheckStr cameras;
        for (const auto& [node, entry] : *map) {
            CDevCtlDoc* doc = entry.Document;
            if (doc == nullptr || !doc->IsConnected())
                continue;
            const std::string text = doc->GetTriggerModeText();
            if (text.empty())
                continue;
            if (common.empty()) {
                common = text;
                continue;
            }
            if (text != common) {
                common = "---";
                break;
            }
            // A further camera that agrees follows the common mode.
            const auto [head, type] = TableKey(*doc);
            if (cameras.Add(head, type) && doc->GetTriggerModeText() != common)
                doc->SetTriggerMode(common);
        }
        if (common == "EXPOSURE")
            code = 1;
        else if (common == "TRIGGER")
            code = 0;
        else if (!common.empty())
            return -1;
    }
    for (const auto& [node, entry] : docs_.NodeMap(kFamilyV3)) {
        CDevCtlDoc* doc = entry.Document;
        if (doc == nullptr || !doc->IsConnected())
            continue;
        const int16_t value = doc->GetParamShort(1086);
        if (value < 0)
            continue;
        const int32_t mode = value;
        if (code == -1)
            code = mode;
        else if (code != mode)
            return -1;
    }
    return code;
}
