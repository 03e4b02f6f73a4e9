#pragma once

// The enabling and check rules of the camera frames' commands, as functions
// of what the frame, its document and the multi-camera bar report. The
// frame gathers a CameraCommandState and asks; nothing here touches a
// widget or a camera. Also the small decisions of the camera commands that
// follow from the same state (which play command, which trigger action, the
// next play rate, the rotation passed on).

#include "platform/app/CommandUpdate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the rules look at. Without a document every document part is false.
struct CameraCommandState {
    // ---- the frame and its document ----
    bool hasDoc = false;
    bool connected = false;
    bool initialized = false;
    bool ready = false;     // the status text is READY
    bool readyIdle = false; // READY and nothing runs on it
    bool play = false;
    bool loop = false;
    bool playRunning = false;
    bool loopRunning = false;
    bool wait = false;
    bool view = false;
    bool arm = false;
    bool rec = false;
    bool noPlayData = true;      // the frame's no-play-data flag
    bool loopPlayFlag = false;   // the document's loop-play flag
    bool localPlaying = false;   // the document plays on the host
    bool playbackBusy = false;   // the document's playback-busy test
    bool burstRecording = false; // BURST, BURST(A) or BURST(L)
    int32_t rotation = 0;
    bool reverseTopBottom = false;
    bool reverseLeftRight = false;
    bool bz5Model = false;
    bool l5Model = false;
    bool splitDisplay = false;
    bool bzSeries = false;
    bool pzSeries = false;
    int32_t fontSize = 0;
    bool detailLock = false;
    uint32_t segmentCount = 1;   // the frame's segment count
    bool allSegmentDisplay = false; // the frame's all-segment display member

    // ---- the application and the main frame ----
    bool hasMainFrame = true;
    bool shortcutKeys = true;     // [OPTION] SHORTCUTKEY_VARIR
    bool warnCommentEdit = false; // [OPTION] WARN_COMMENTEDIT
    bool oneShotEnabled = false;  // [ZEVEDUDUV] ZEVEDUDUV_ENABLE
    bool sequenceRunning = false; // the application's sequence-run flag
    int32_t segmentDisplayMode = 0;
    bool segmentDisplayLock1 = false;
    bool segmentDisplayLock2 = false;
    bool superimposeReady = false;  // a superimpose image is loaded
    bool superimposeOn = false;     // [CONVERSION] SPI_IMG_SET
    int32_t superimposeSize = 0;    // [CONVERSION] SPI_IMG_SIZE
    int32_t superimposePosition = 0; // [CONVERSION] SPI_IMG_POSITION

    // ---- the multi-camera bar ----
    bool barLocked = false;
    bool allReady = false; // every connected camera READY (and one is connected)
    bool allView = false;
    bool allError = false;
    bool allArm = false;
    bool anyPause = false;
    bool anyConnected = false;
    bool anyLinear = false;      // some camera records in LINEAR
    bool anyRecLinear = false;   // some camera in REC records in LINEAR
    bool allListReadyIdle = false;    // every camera of the bar's list (none: true)
    bool anyMultiSegment = false;     // some camera has more than one segment
    bool allSecondListReadyIdle = true; // the bar's second list, for USB saves
    bool anyDocRejects64 = false;
    // The series of the bar's camera documents, for the synchronisation items.
    struct BarCamera {
        bool bz = false, pz = false, kt = false, l = false;
    };
    std::vector<BarCamera> barCameras;
};

// Applies the rule of a camera frame command to the request; false when the
// id has no rule here (the request is left alone). Rules that defer to the
// root frame's rule after their own check ask the request to go on routing.
bool UpdateCameraCommand(const CameraCommandState& state, ui::CommandUpdate& cmd);

// One camera of the bar's list, for the previous/next camera buttons.
struct CameraListEntry {
    bool active = false; // the frame's document
    bool armOrRec = false;
    bool pause = false;
};
// 1339 (next false) or 1340 (next true): the active document is in the list
// and not at its first (last) entry. Without free camera selection
// ([SARN] R_CAMSEL_ENB 0) a camera in ARM or REC met first, or an active
// document in PAUSE, disables it.
bool CanSelectNeighbourCamera(const std::vector<CameraListEntry>& list, bool next, bool freeSelection);

// ---- decisions of the commands ----

// The camera command a playback request sends: 4 (playback) from READY
// without loop, 5 (loop playback) with loop or while playing, none else.
std::optional<int> PlayCommandFor(bool ready, bool playing, bool loop);

// What the trigger command does for the bar's state.
enum class TriggerAction {
    JumpToTrigger,   // all READY: the trigger frame becomes current
    TriggerOut,      // all ARM, no LINEAR camera: trigger every camera
    NoTrigger,       // all ARM with a LINEAR camera: nothing is sent
    EndLinearRecording, // a camera in REC: the LINEAR recordings end
    None,
};
TriggerAction TriggerActionFor(bool allReady, bool allArm, bool anyLinear, bool anyRec);

// The index of the next play rate: the current text's index (the last when
// absent), one down or up; none past either end.
std::optional<size_t> StepPlayRateIndex(const std::vector<std::string>& rates, const std::string& current,
                                        bool down);

// The rotation of a rotate command (32963-32966): 0, 90, 180 or 270.
int32_t RotationOfCommand(uint32_t id);
// The rotation handed to the rotation setter: with exactly one reverse flag
// 90 and 270 change places.
int32_t DisplayRotation(int32_t angle, bool topBottom, bool leftRight);

// The parameter whose controls an AE or AOI command refreshes: 2063 for
// documents of kind 18, 2052 for the others.
int32_t AeRefreshParamId(int32_t docKind);
