#pragma once

// Settings sent to every camera of a family: the sync setting, parameter
// 1554, the on-screen display, the warning display and flags, the time
// stamp, the window-move re-application and the SDK-v7 link value.

#include "camera/bar/CameraNodeMap.h"
#include "camera/bar/SarnBarTables.h"
#include "camera/sdk/CSarnV7Ctl.h"
#include "camparam/OsdParam.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CameraDocLists;

// What the appliers need of the bar: the current I/O record's EST mode, the
// families' node maps and the SDK-v7 control's device records.
class CameraSettingAppliersPort {
public:
    virtual ~CameraSettingAppliersPort() = default;
    virtual std::string CurrentEstModeText() const = 0;
    virtual const CameraNodeMap& NodeMap(camerabar::CameraFamily family) const = 0;
    // False without an SDK-v7 control or a device of the node.
    virtual bool V7Device(int32_t node, camsdk::CSarnV7Device& record) const = 0;
};

class CameraSettingAppliers {
public:
    CameraSettingAppliers(const CameraDocLists& docs, std::unique_ptr<CameraSettingAppliersPort> port);

    // Each applier serves the first document of every camera key (device
    // type and camera head, or the device record for the SDK-v7 range) that
    // passes its state gate, in collection order.
    // Time source 1 internal, 2 hub, 3 IRIG, 4 trigger reset; EST 1 "INT",
    // 2 "EST1", 3 "EST2", 4 the current I/O record's mode, 6 "SYNC1K",
    // 7 "PERIOD"; sync input 1 "INT", 4 "EST". Other codes send nothing of
    // their kind. Connected VIEW or READY cameras of kinds 9, 13, 15-17; 0.
    int32_t SetSyncSettingAll(int32_t timeSource, int32_t estMode, int32_t syncInput);
    // Parameter 1554 "ON" or "OFF" to the connected cameras; 0 for any
    // other text, nothing sent.
    int32_t SetParam1554Kind9(const std::string& text);
    int32_t SetParam1554Kind13(const std::string& text);
    // The on-screen display settings to connected VIEW, READY or ARM
    // cameras; with warn, a refused date-time or relative-time setting is
    // told in a warning box. 1.
    int32_t SetOsdSettingKind9(const OsdParam& osd, int32_t warn);
    int32_t SetOsdSettingKind9And13(const OsdParam& osd, int32_t warn);
    int32_t SetOsdSettingKind13(const OsdParam& osd, int32_t warn);
    // The warning display number (bits 0 to 4) to the connected cameras; 1.
    int32_t SetWarningDispKind9(uint32_t number);
    int32_t SetWarningDispKind13(uint32_t number);
    // One 0/1 entry per warning bit (other values keep the bit) to the
    // connected VIEW or READY cameras; 0 for no entry.
    int32_t SetWarningFlagsKind9(const std::vector<int>& flags);
    int32_t SetWarningFlagsKind13(const std::vector<int>& flags);
    // The time-stamp text to the connected VIEW or READY cameras: 1 when
    // every camera served took it (and when none was served).
    int32_t SetTimeStampKind9(const std::string& text);
    int32_t SetTimeStampKind13(const std::string& text);
    // The same over the family's node map, to every connected camera.
    void SetTimeStampMapKind9(const std::string& text);
    void SetTimeStampMapKind13(const std::string& text);
    // The window-move PZ cameras bring their selection into the
    // window-move form again.
    void ReapplyWindowMoveKind13();
    // The link value on every other L camera (the node's own device
    // excluded) that holds a value of its own; value 0 also restarts the
    // live-frame timing of every SDK-v7 document.
    void SetFamilyRangeKind15to17(int32_t value, int32_t node);

private:
    const CameraDocLists& docs_;
    std::unique_ptr<CameraSettingAppliersPort> port_;
};
