#pragma once

// The child frame of a third-generation camera document: it takes the
// positions the camera reports, follows the camera's connection and
// detachment, draws each live image into the document, and answers the
// family's memory-segment partition, live-resolution and rotation commands.

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "camera/docs/ui/CDevCtrlChildFrame.h"

class Bitmap;
class CSarnDoc;

// The settings the frame reads once.
struct SarnFrameSettings {
    int menuLayout = 2;               // the application's menu layout; 1 the full camera menu
    bool liveSwitch = true;           // the application's live switch
    bool fullResolutionLive = false;  // SARN/FULL_RESOLUTION_LIVE
    bool eventMarkDisplay = false;    // PROGRAM/DSP_EVTMK
    bool videoSelect = true;          // SARN/VIDEOSEL: the bar's video output follows the live output
    bool videoOut = false;            // SARN/VIDEO_OUT: every camera's video output is on
    bool initLiveRedraw = false;      // DEBUG/INIT_LIVE_REDRAW: the live output on, with a wait, at connection
};

class CSarnChildFrame : public CDevCtrlChildFrame {
    Q_OBJECT
public:
    CSarnChildFrame(ui::Document& document, ui::DocTemplate& docTemplate, CameraFrameServices services = {},
                    SarnFrameSettings settings = {});

    CSarnDoc* GetSarnDocument() const;

    // Positions in the main menu's Control popup.
    int GetSegmentMenuPos() const { return settings_.menuLayout == 1 ? 24 : 9; }
    int GetAeMenuPos() const { return settings_.menuLayout == 1 ? 29 : 14; }
    int GetAoiMenuPos() const { return settings_.menuLayout == 1 ? 28 : 13; }
    int GetCameraMenuPos() const { return settings_.menuLayout == 1 ? 33 : 18; }

    // ---- the camera's connection, as the multi-camera bar relays it ----
    // The connection sequence: state, the application's live polling
    // interval, live on (a failure is shown and the connection goes on),
    // saved-state text, segment count.
    virtual void RefreshCameraIdentity();
    virtual void Detach();
    // A camera message as "[name]text\n".
    std::optional<std::string> FormatCameraMessage(CDevCtlDoc& doc, const std::string& text) override;
    // The camera's link is lost: no playback, positions and range shown as
    // 0, a waiting command given up, the camera shown as not connected.
    virtual void ResetView();

    // A live or playback image from the camera (a packed DIB; none when
    // empty or unreadable): drawn into the document, then the live notice
    // (WM_APP+1) is posted with the node and the sample.
    void ShowLiveImage(int32_t node, std::span<const uint8_t> image, int32_t sample) override;

    // A camera message the bar relays: the text is queued and the kind
    // posted; kind 6 shows the image intensifier's warnings ("1" to "4").
    void QueueMessage(int32_t kind, const std::string& text);
    void ShowQueuedMessages(int32_t kind);

    // ---- commands ----
    void OnSegmentPartition(uint32_t id);
    void OnUpdateSegmentPartition(ui::CommandUpdate& cmd);
    void OnLiveResolution(uint32_t id);
    void OnUpdateLiveResolution(ui::CommandUpdate& cmd);

    // ---- the camera's status and parameter changes (CSarnChildFrameStatus.cpp) ----
    // The camera's new state: the live setting follows it (READY, VIEW),
    // a recording marks the images unsaved, the busy cursor's level ends,
    // a notified segment change is taken, the bars follow READY.
    intptr_t OnStatusUpdate(uintptr_t wParam, intptr_t lParam) override;
    // The family's own table of parameter ids: it replaces the base's,
    // whose ids name other settings on these cameras.
    void BuildControlUpdateMap() override;
    bool IsSegmentCheckPending() const { return segmentCheckPending_; }
    // A camera-reported block (3044, 3045): the current frame in that block.
    void TakeReportedBlock(int16_t block);

    // ---- the setting combos, menus and closing (CSarnChildFrameCommands.cpp) ----
    // A choice in one of the parameter bars' combos (1352-1369) or the AE
    // combo (1567): applied to this camera or, from the collective bar,
    // to every connected camera; the partner combo shows the result.
    void OnParamControlChanged(int controlId) override;
    void GetLowLightKinds(int& liveKind, int& recordedKind) override;
    void OnReticle();
    void OnUpdateReticle(ui::CommandUpdate& cmd);
    void OnUpdateAeMenu(ui::CommandUpdate& cmd);
    void OnUpdateReversePlay(ui::CommandUpdate& cmd);
    void OnUpdateCounterMode(ui::CommandUpdate& cmd);
    // A wait on the camera ends so that the frame can close.
    bool OnClose() override;
    // Recording-parameter files ("*.rec"): a chosen file of this camera is
    // applied in READY or VIEW; the camera's settings are saved to one.
    void OnLoadRecSetting();
    void OnSaveRecSetting();

    // ---- activation, the main bars and recording (CSarnChildFrameActivation.cpp) ----
    // Active and connected: the state is shown at once and the camera's
    // menu items rebuilt; otherwise the play buttons go idle.
    void OnMdiActivate(bool active) override;
    // Active and connected, the camera's live images go to this frame;
    // inactive, its live output stops. The Memory Segment popup follows,
    // and the AE and area popups are offered while the camera has AE.
    void UpdateMainFrameBars(bool active) override;
    // The live output of the set-up camera comes here (with select: the
    // controls locked meanwhile and the change announced; the bar's video
    // output follows unless every camera shows its own, the camera
    // synchronises and the trigger ranges start again); 0 while the camera
    // is not set up.
    int SelectLiveOutput(bool select, bool redraw);
    // The base's checks; the bar's own check and its hidden segments are
    // told (the segments then hidden) without stopping; then every camera
    // arms (ARM); the shown camera's live goes on again whatever the
    // result. True only when they armed.
    bool ConfirmRecordStart() override;
    // The Memory Segment popup from the partition choices.
    void RebuildSegmentMenu();

    // ---- the custom shutter (CSarnChildFrameShutter.cpp) ----
    // The box of this camera (1374) or of every connected camera (1375):
    // a camera without a custom shutter is told so; otherwise the bar's
    // custom-shutter dialog runs over the cameras' shutter texts. The box
    // never stays checked; the shutter combo is usable again afterwards.
    void OnCustomShutter(int boxId) override;

    // ---- the block boxes and the start of VIEW ----
    // A block chosen in the main bar's current, start or end block box
    // (1233-1235): that frame number is clamped into the block and shown,
    // the frame-number edits disabled meanwhile (CSarnChildFrameBlocks.cpp).
    void OnBlockSelector(uint32_t id);
    // Every camera goes to VIEW when the bar allows it: the camera
    // controls locked, the live setting of VIEW written, a new series of
    // tick samples; the bar's answer, 0 when it refuses
    // (CSarnChildFrameActivation.cpp).
    int StartView() override;
    // The event marks shown or hidden (33073): the application's flag
    // flips and a camera holding a recording is sent its position again,
    // so that the marks follow (CSarnChildFrameBlocks.cpp).
    void OnEventMarkDisplay();

    // ---- positions the commands make current (CSarnChildFramePositions.cpp) ----
    // The position is the document's and is written to the camera; without
    // live images the frame redraws the still picture (WM_APP+1, 0, -1).
    void SetPendingPosition(const BlockFrame& position, CDevCtlDoc& doc) override;

protected:
    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

private:
    void MapSarnCommands();
    void MapSarnMenuCommands();
    // What the camera's new state asks, for a connected, set-up camera.
    void ApplyStateActions(CSarnDoc& doc);
    void TakeNotifiedSegment(CSarnDoc& doc);
    void ShowStateOnBars(CSarnDoc& doc);
    int UpdBlockPosition(CDevCtlDoc& doc, int32_t param);
    bool segmentCheckPending_ = false;
    bool recordEndPending_ = false;
    void TakeReportedPosition(const BlockFrame& position);

    SarnFrameSettings settings_;
    std::vector<std::string> messages_;
    // The live divisor kept while full-resolution live holds the menu items.
    int32_t keptLiveDivisor_ = 1;
};
