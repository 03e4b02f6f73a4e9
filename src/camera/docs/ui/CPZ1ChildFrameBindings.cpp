// What the PZ frame does when the camera reports a changed PZ parameter.

#include "camera/docs/ui/CPZ1ChildFrame.h"

#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/ParamChangeTable.h"

namespace {

constexpr int32_t kPlaySegment = 1538;
constexpr int32_t kLiveResolution = 1121;
constexpr int32_t kLiveRatio = 1131;
constexpr int32_t kSegmentStatus = 1138;
constexpr int32_t kSensorGain = 6201;
constexpr uint32_t kMsgPzSegmentNotice = 0x8016;

// The PZ document's operation as a handler; other documents are left alone.
ParamChangeTable::Routine OnPz(void (*operation)(CPZ1Doc&))
{
    return [operation](CDevCtlDoc& doc) {
        if (auto* pz = dynamic_cast<CPZ1Doc*>(&doc))
            operation(*pz);
        return 1;
    };
}

} // namespace

void CPZ1ChildFrame::BuildControlUpdateMap()
{
    CBZ8ChildFrame::BuildControlUpdateMap();
    ParamChangeTable& map = *ControlMap();
    for (int32_t id : {kPlaySegment, kLiveResolution, kLiveRatio, kSegmentStatus, kSensorGain, 1653, 1657})
        map.Erase(id);
    const ParamChangeTable::Routine none;
    const ParamChangeTable::Routine taken = [](CDevCtlDoc&) { return 1; };
    // The segment notice goes to the bar as the PZ cameras' own message.
    map.Insert(kPlaySegment, [this](CDevCtlDoc& doc) { return PostSegmentNotice(doc, kMsgPzSegmentNotice); }, none);
    map.Insert(kLiveResolution, OnPz([](CPZ1Doc& doc) { doc.UpdateFullResolutionFlag(); }), none);
    map.Insert(kLiveRatio, OnPz([](CPZ1Doc& doc) { doc.UpdateLiveRatioText(); }), none);
    map.Insert(
        kSegmentStatus,
        [](CDevCtlDoc& doc) {
            doc.RefreshSegmentStatus({});
            return 1;
        },
        none);
    map.Insert({1653, 1657}, taken, none);
    map.Insert(kSensorGain, none, [this](CDevCtlDoc& doc) { return UpdSensorGainCombo(doc); });
}
