#include "camera/docs/ui/CPZ1ChildFrame.h"

#include "camera/docs/CPZ1Doc.h"

namespace {

constexpr uint32_t kMsgPzSegmentNotice = 0x8016;

} // namespace

void CPZ1ChildFrame::BuildControlUpdateMap()
{
    CSarnV5ChildFrame::BuildControlUpdateMap();
    ParamChangeTable& map = *ControlMap();
    using Routine = ParamChangeTable::Routine;
    // An operation of the PZ document; the change is handled.
    const auto pz = [](void (*action)(CPZ1Doc&)) -> Routine {
        return [action](CDevCtlDoc& doc) {
            if (auto* d = dynamic_cast<CPZ1Doc*>(&doc))
                action(*d);
            return 1;
        };
    };
    const Routine handled = [](CDevCtlDoc&) { return 1; };
    const Routine none;
    map.Erase(1538);
    map.Insert(1538, [this](CDevCtlDoc& doc) { return PostSegmentNotice(doc, kMsgPzSegmentNotice); }, none);
    map.Insert(6201, none, [this](CDevCtlDoc& doc) { return UpdSensorGainCombo(doc); });
    map.Insert(1121, pz([](CPZ1Doc& d) { d.UpdateFullResolutionFlag(); }), none);
    map.Insert(1131, pz([](CPZ1Doc& d) { d.UpdateLiveRatioText(); }), none);
    map.Insert({1653, 1657}, handled, none);
    map.Insert(1138,
               [](CDevCtlDoc& doc) {
                   doc.RefreshSegmentStatus();
                   return 1;
               },
               none);
}
