// The storage unit of the PZ cameras (their RAM or the SB-Kor unit) and the
// status bit of one recorded segment.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CPZ1Doc.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The bar's storage confirmation: it takes the list and has nothing to ask.
int32_t ReleaseDocListZero(CSarnBar::CameraDocList& docs)
{
    docs.clear();
    return 0;
}

} // namespace

// Selects the storage unit ("RAM", "SB-Kor" or its high-speed variant)
// of the PZ documents of the list; others are skipped.
int32_t CSarnBar::SelectPzStorageUnit(const CameraDocList& docs, const std::string& unit)
{
    std::vector<CPZ1Doc*> pzDocs;
    for (CDevCtlDoc* doc : docs) {
        if (auto* pz = dynamic_cast<CPZ1Doc*>(doc))
            pzDocs.push_back(pz);
    }
    int32_t result = 0;
    for (CPZ1Doc* pz : pzDocs) {
        pz->SetSavedRecDeviceSwitch(pz->GetRecDeviceText());
        result = pz->SetRecDeviceText(unit);
    }
    const bool toUnit = unit == "SB-Kor" || unit == win::LoadStringText(camera::IDS_SB_KOR_HIGH);
    CameraDocList toConfirm;
    for (CPZ1Doc* pz : pzDocs) {
        if (!toUnit || pz->GetCamParam1653Text() != "ON")
            toConfirm.push_back(pz);
    }
    if (!toConfirm.empty())
        result = ReleaseDocListZero(toConfirm);
    if (result != 0 && unit != "RAM") {
        for (CPZ1Doc* pz : pzDocs) {
            if (!pz->GetCamParam1679Text().empty())
                result = pz->SetRecDeviceSpeedText(unit);
        }
    }
    return result;
}

// Bit 2 of the status of doc's segment 1 to 64; any other segment throws
// std::out_of_range ("out of range GetSegStatus").
int32_t CSarnBar::GetSegStatus(CDevCtlDoc& doc, int32_t segment)
{
    // The document's record throws for a segment outside 1 to 64.
    return (doc.GetSegStatusRecord(segment) & 0x04) != 0 ? 1 : 0;
}

// Segments 1 to the document's count, at most the 64 it keeps: whether
// one has status bit 2.
bool CSarnBar::HasFlaggedSegment(CDevCtlDoc& doc)
{
    const int32_t count = std::min(doc.GetCamParam1069Value(), 64);
    for (int32_t segment = 1; segment <= count; ++segment) {
        if (GetSegStatus(doc, segment) != 0)
            return true;
    }
    return false;
}
