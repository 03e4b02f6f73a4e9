#pragma once

// The child frame of a fifth-generation camera document: it follows the
// camera's connection and status (busy cursor, playback bar, its buttons'
// icons), takes the positions the camera reports, puts the memory-segment
// choices into the main menu, starts VIEW and recordings through the
// multi-camera bar, and answers the family's commands (recording-parameter
// files, the setting combos, custom shutter, AE and image trigger). The BZ
// and DAze frames derive from it.

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "camera/docs/ui/CDevCtrlChildFrame.h"

#include <array>
#include <memory>
#include <string>

class CSarnV5Doc;

// The settings the frame reads once.
struct SarnV5FrameSettings {
    int menuType = 2; // PROGRAM/MENUTYPE; 1 the alternative menu layout
    std::string convertType;     // OPTION/CONVERT_TYPE, the documents' display property
    bool initLiveRedraw = false; // DEBUG/INIT_LIVE_REDRAW: live on and off once at set-up

    // ---- the live output and the live display options ----
    bool videoSelect = true;         // SARN/VIDEOSEL: the bar's trigger ranges follow the live output
    bool videoOut = false;           // SARN/VIDEO_OUT: every camera's video output is on
    uint32_t liveThrowTimeMs = 1500; // SARN/BZ5_LIVE_THROW_TIME: the wait for each live image thrown away
    int32_t liveThrowFrames = 0;     // SARN/BZ5_LIVE_THROW_FRAME: live images thrown away after a chip change
    // The application's live display options; one for every frame.
    struct LiveDisplay {
        int liveTimeDisplay = 0;    // SARN/LIVE_TIME_DISP
        int liveZoom = 1;           // SARN/SPI_LIVE_ZOOM_ENABLE
        int lowLightMarkColour = 2; // OPTION/LOWLIGHT_DISP_MARK_CLR: 0 white, 1 black, 2 red, 3 green, 4 blue
    };
    std::shared_ptr<LiveDisplay> display = std::make_shared<LiveDisplay>();
};

class CSarnV5ChildFrame : public CDevCtrlChildFrame {
    Q_OBJECT
public:
    CSarnV5ChildFrame(ui::Document& document, ui::DocTemplate& docTemplate, CameraFrameServices services = {},
                      SarnV5FrameSettings settings = {});

    CSarnV5Doc* GetV5Document() const;
    // The frame is of the named family class or of one derived from it.
    bool IsFrameOfClass(const char* className) const { return inherits(className); }

    // The positions of the camera items in the main menu's third popup:
    // the memory segments first.
    enum CameraMenuItem { kSegmentItem = 0, kMenuItemCount = 5 };
    virtual int CameraMenuPosition(int item) const;

    // ---- the camera's connection, as the multi-camera bar relays it ----
    virtual void OnConnected();
    virtual void OnDisconnected();
    // The "Memory Segment" popup in place of the item at the segment
    // position; the item greyed without choices.
    virtual void RebuildMenus();

    void OnMdiActivate(bool active) override;
    intptr_t OnStatusUpdate(uintptr_t wParam, intptr_t lParam) override;
    // VIEW 32, READY 64; an armed SDK-v5 camera is left alone.
    void RequestStatusByState() override;
    // The bar's icon for the camera instead of the base's fixed one.
    CDevCtlDoc* SetDocumentStateIcon() override;
    int StartView() override;
    bool ConfirmRecordStart() override;

    // ---- commands ----
    void OnLoadRecSetting();
    void OnSaveRecSetting();
    void OnParamControlChanged(int controlId) override;
    void OnCustomShutter(int checkBoxId) override;
    void OnUpdateAeMenu(ui::CommandUpdate& cmd);

    // ---- set-up, detach, bars and close (CSarnV5ChildFrameLifecycle.cpp) ----
    // Once the camera is connected: the toolbar's ranges cleared, the
    // document reads the camera's settings in order (with a message meanwhile),
    // the segments and play data taken, the document marked ready.
    void InitCameraSettings() override;
    // The camera went: no play data, the toolbar's ranges cleared, the
    // bars, "Detached", and the busy level and message of a set-up closed.
    void ResetOnDetach() override;
    // The base's bars only while the camera is connected; then the play
    // range and the document's IRIG check; the segment popup in any case.
    void UpdateMainFrameBars(bool active) override;
    // The camera's wait is interrupted first.
    bool OnClose() override;
    // WM_APP+15: the main frame's "PC is locked" notice once, and the busy
    // level of the refused command closed.
    void OnPcLockedNotice();

    // ---- live resolution and luminance encoding (CSarnV5ChildFrameDisplay.cpp) ----
    // 32888-32890: both scales of the video output (1079) at 1/1, 1/2 or
    // 1/4; a refused write is shown with the text.
    void OnLiveResolution(uint32_t id);
    // Checked for the output's scale in READY, VIEW, PLAY and LOOP,
    // enabled unless the host plays; otherwise unchecked and disabled.
    void OnUpdateLiveResolution(ui::CommandUpdate& cmd);
    // 33083 NORMAL, 33084 LINEAR, 33115 CUSTOM: the live images' encoding
    // (2064) in VIEW, the recorded images' (3064) in READY.
    void OnLuminanceEncoding(uint32_t id);
    // That side's encoding checks its item; NORMAL and LINEAR are enabled
    // while it is one the camera switches, CUSTOM while its custom table is
    // valid; the recorded side only idle with play data.
    void OnUpdateLuminanceEncoding(ui::CommandUpdate& cmd);

    // ---- the image-trigger items (CSarnV5ChildFrameImageTrigger.cpp) ----
    // 40050 switches the remembered setting off; 40051-40053 (once the user
    // lets AE go) set its level LOW, MID or HIGH and switch it on; the
    // setting is written. 40054 (CUSTOM...) writes nothing. The
    // image-trigger controls refresh in every case but a cancelled one.
    void OnImageTrigger(uint32_t id);
    // Enabled when connected in VIEW or idle READY; OFF checked while off,
    // a level while on at it. Unchecked and disabled without an image
    // trigger or while the bar is locked.
    void OnUpdateImageTrigger(ui::CommandUpdate& cmd);

    // ---- the memory-segment items (CSarnV5ChildFrameSegments.cpp) ----
    // Once the user confirms the loss of the recorded images (and, for one
    // segment in DUAL recording, the switch to "NORMAL"), the camera takes
    // the chosen count; the documents on the same camera lose their play
    // data; a refused count is reported.
    void OnSegmentChoice(uint32_t id);
    // The current choice checked (none for a custom partition); enabled
    // while the camera is idle in READY.
    void OnUpdateSegmentChoice(ui::CommandUpdate& cmd);

    // ---- parameter-change bindings (CSarnV5ChildFrameBindings.cpp) ----
    // The base's table, then the family's parameters.
    void BuildControlUpdateMap() override;
    // With a busy cursor: a multi-chip camera's cell in the multi-camera
    // bar again (its image too unless live images run); any other
    // document's live bitmap takes its size unless live images run.
    void RefreshCameraEntry();

    // ---- the camera menu's commands (CSarnV5ChildFrameCameraMenu.cpp) ----
    // A position the commands make current goes to the camera at once.
    void SetPendingPosition(const BlockFrame& position, CDevCtlDoc& doc) override;
    // 33002 "Lock RUza", 33003 "Unlock RUza", 33004 "Unlock PC": every
    // fifth-generation camera of the bar is sent the lock command.
    void OnRemoteLock(uint32_t id);
    // Enabled while one of those cameras has a lock the item changes.
    void OnUpdateRemoteLock(ui::CommandUpdate& cmd);
    // 33093 this camera, 33094 every fifth-generation camera of the bar:
    // the bar's camera-configuration setting; enabled while one of them is
    // connected, READY and has heads.
    void OnCameraConfiguration(uint32_t id);
    void OnUpdateCameraConfiguration(ui::CommandUpdate& cmd);
    // 33139-33142: the live images show one chip (OFF), the first four,
    // the fifth to eighth, or all chips of a camera with heads.
    void OnSplitDisplay(uint32_t id);
    // 1045 Hand Tool, 1046 Zoom Tool, 32973 Full screen: refused with a
    // warning while the camera image is measured, else the base's.
    void OnImageTool(uint32_t id);
    // 1233-1235 (CSarnV5ChildFrameBlocks.cpp): the playback bar's block
    // box moves its position into the chosen block, the bar's controls
    // disabled meanwhile.
    void OnBlockChange(uint32_t id);
    // The block boxes (those with a choice), the frame edits, the slider
    // and the detail button.
    void EnablePlaybackBar(bool enable);
    // 33073: the event marks shown or hidden; a camera holding play data is
    // sent its current position, so that its marks follow.
    void OnEventMarkDisplay();
    // 1799 (CSarnV5ChildFrameCustomAoi.cpp): the panel's custom AE-area box,
    // once checked, ends the image's current tool and starts the custom
    // area; enabled in live view of a connected camera with an AE area
    // while live images are on, checked while the image is measured.
    void OnCustomAoi();
    void OnUpdateCustomAoi(ui::CommandUpdate& cmd);

protected:
    // The handlers and update routines of the family's table; the derived
    // frames bind some of them again.
    int OnRemoteSourceChanged(CDevCtlDoc& doc);
    // The bar's state icon of the document; a changed one is stored and
    // the main window's title shows the camera's lock again.
    void RefreshStateIcon(CDevCtlDoc& doc);
    // The camera's current segment and node to the bar's window as msg.
    int PostSegmentNotice(CDevCtlDoc& doc, uint32_t msg);
    int UpdBitDepthCombo(CDevCtlDoc& doc);
    int UpdCombo1569(CDevCtlDoc& doc);
    int UpdColorTypeCombo(CDevCtlDoc& doc);
    int UpdAeCombo(CDevCtlDoc& doc);
    int UpdImageTriggerCombos(CDevCtlDoc& doc);
    int UpdRecordRateDisplay(CDevCtlDoc& doc);
    int UpdPlayPosition(CDevCtlDoc& doc);
    int UpdAfterRateRule(CDevCtlDoc& doc);
    // In VIEW the sensor-gain combo (2089) selects the entry the gain's
    // number gives.
    int UpdSensorGainCombo(CDevCtlDoc& doc);

    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
    // The playback bar's button shows the icon.
    virtual void SetToolbarIcon(int iconId, int controlId);

public:
    // ---- live output, display options and destruction (CSarnV5ChildFrameLiveOutput.cpp) ----
    // With apply: the camera becomes the live output (the bar's ranges, a
    // camera with heads on the chip its title names, live on) under a
    // message; with redraw the views. False without a set-up document.
    bool SwitchLiveOutput(bool apply, bool redraw);
    // 32978: the reticule on or off; checked by it, enabled when connected.
    void OnReticule();
    void OnUpdateReticule(ui::CommandUpdate& cmd);
    // 33066 and 33074: the live time and the zoom magnification on or off.
    virtual void OnLiveTimeDisplay();
    virtual void OnUpdateLiveTimeDisplay(ui::CommandUpdate& cmd);
    virtual void OnZoomMagnificationDisplay();
    virtual void OnUpdateZoomMagnificationDisplay(ui::CommandUpdate& cmd);
    // 33075-33079: the colour of the low-light view-angle mark.
    void OnLowLightMarkColour(uint32_t id);
    void OnUpdateLowLightMarkColour(ui::CommandUpdate& cmd);
    // The frame goes (its close accepted): no play data, the camera's wait
    // interrupted, the controls refreshed.
    virtual void OnDestroyFrame();
    // "node,first,second": "[name]first,second\n" when the node is this
    // frame's document's and the bar takes the node and camera number.
    std::optional<std::string> FormatCameraMessage(CDevCtlDoc& doc, const std::string& text) override;

private:
    void MapV5LiveOutputCommands();
    void MapV5Commands();
    void MapV5DisplayCommands();
    void MapV5ImageTriggerCommands();
    void MapV5SegmentCommands();
    void TakeReportedPosition(const BlockFrame& position);
    // The busy cursor's level the camera's new status closes.
    void EndBusyLevel();
    std::string CameraNumberText() const;
    // The combos and boxes of the family talk to this frame while it is active.
    void ConnectV5Controls(bool active);

    // ---- jumps (CSarnV5ChildFrameJumps.cpp) ----
    void MapV5JumpCommands();
    void MapV5CameraMenuCommands();
    // 1033/1969 and 1039/1970: over several chips the start or end of the
    // camera's range for them (else the document's) on the playback bar;
    // otherwise the base's jump.
    void OnJumpToRangeEnd(uint32_t id, bool toEnd);
    // 33181/33180: the recording read again, then the base's jump.
    void OnJumpToRecordingEnd(uint32_t id);
    // Enabled in READY with play data and the shortcut keys on.
    void OnUpdateJumpToRecordingEnd(ui::CommandUpdate& cmd);

    // ---- the answer to a new status (CSarnV5ChildFrameStatus.cpp) ----
    // The document's side: recorded information, the busy level, the
    // bar's main-frame refresh, the command-end watch.
    void TakeStatusOnDocument(CDevCtlDoc& doc);
    // The playback bar's side while the document is shown: block list,
    // marks, ranges, position, buttons and the full-resolution source.
    void ShowStatusOnBars(CDevCtlDoc& doc);
    // The colour type shown: the recorded images' while the camera holds
    // or plays them, else the camera's.
    void TakeShownColorType(CDevCtlDoc& doc);

    SarnV5FrameSettings settings_;
    std::vector<QMetaObject::Connection> v5Connections_;
};
