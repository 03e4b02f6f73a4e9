#pragma once

// What the connection of all cameras and the one-shot sequence ask of the
// camera controls, the main window and the checks kept elsewhere in the bar.
// The bar calls these and nothing else for them, so a test replaces one
// object to script every camera's answer (a node that never connects, stays
// in INIT, refuses READY or the frame-time check; clock, sync and
// master/slave writes that fail). The defaults reach the bar's controls and
// its own operations.

#include "camera/bar/SarnBarTables.h"

#include <cstdint>
#include <string>

class CSarnBar;
struct OneShotConversion;

class CameraConnectSteps {
public:
    using CameraFamily = camerabar::CameraFamily;
    virtual ~CameraConnectSteps() = default;

    // ---- the families' controls ----
    // The family's control starts connecting the cameras registered in its
    // map; each node reports through the family's node events. A family
    // without cameras is left to the bar (it is ready at once).
    virtual void StartFamily(CSarnBar& bar, CameraFamily family, int32_t noSearch);
    // Whether the family's control exists (the V3 control always does).
    virtual bool HasControl(CSarnBar& bar, CameraFamily family);
    // The control's count of connected nodes, and of the nodes it was given
    // to connect (the V3 control's property 26; the others: connected).
    virtual int32_t ConnectedNodes(CSarnBar& bar, CameraFamily family);
    virtual int32_t GivenNodes(CSarnBar& bar, CameraFamily family);
    // Every document of the family has left INIT.
    virtual bool FamilyInitialised(CSarnBar& bar, CameraFamily family);

    // ---- the V3 family's checks after its cameras connected ----
    virtual bool V3CamerasReady(CSarnBar& bar);
    virtual bool InquireV3Cameras(CSarnBar& bar);
    // False with the question for the user in message when the cameras'
    // frame time does not fit the setting.
    virtual bool CheckFrameTime(CSarnBar& bar, int32_t useParamSet, int32_t frameTime, std::string& message);
    // The text command to every V3 camera, each confirming within the
    // command wait; false when one did not.
    virtual bool SendV3TextCommand(CSarnBar& bar, const std::string& text, bool keepConfirmations);

    // ---- the completion chain ----
    // 1 when the master/slave roles were set.
    virtual int32_t DecideSyncRoles(CSarnBar& bar, int32_t useParamSet);
    virtual bool SetCameraClocks(CSarnBar& bar);
    // Whether a kt-series camera needs its synchronisation set; the setting
    // itself, and the BZ-series one.
    virtual bool KtSyncNeeded(CSarnBar& bar);
    virtual bool SetKtSync(CSarnBar& bar);
    virtual bool SetBzSync(CSarnBar& bar);
    // The cameras' check at the completion: false with its report in text.
    virtual bool CheckCameras(CSarnBar& bar, std::string& text);

    // ---- the windows the connection shows ----
    // The connecting dialog (its Cancel posts 0x8415 to the bar).
    virtual void ShowConnectingDialog(CSarnBar& /*bar*/, const std::string& /*text*/) {}
    virtual void CloseConnectingDialog(CSarnBar& /*bar*/) {}
    // ---- the connecting dialog's cancelled flag ----
    // Whether its Cancel was pressed; the dialog sets the flag before it
    // posts 0x8415, so the message alone stands for it by default.
    virtual bool ConnectingDialogCancelled(CSarnBar& /*bar*/) { return true; }
    // The main window, disabled from the master/slave setup to the end.
    virtual void EnableMainWindow(CSarnBar& /*bar*/, bool /*enable*/) {}

    // ---- the one-shot sequence ----
    // Starts the download of every camera's new recording; false when none
    // could start.
    virtual bool StartAllDownload(CSarnBar& bar);
    // Converts one downloaded recording; false when its file could not be
    // opened (the job is skipped).
    virtual bool ConvertJob(CSarnBar& bar, const OneShotConversion& job);
};
