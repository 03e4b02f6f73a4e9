#pragma once

// The child frame of a PZ camera document: the BZ8 frame whose camera state
// machine also carries the live-resolution setting 1554 and the readout
// window 2107 (through the camera's WAIT phase in VIEW, written at once in
// READY), and the commands that save the camera's luminance encoding table
// to a file and load one into the camera.

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "camera/docs/ui/CBZ8ChildFrame.h"
#include "docview/CameraMenuCommandIds.h"

class CPZ1Doc;

class CPZ1ChildFrame : public CBZ8ChildFrame {
    Q_OBJECT
public:
    static constexpr int32_t kLiveResolutionSetting = 1554;
    static constexpr int32_t kWindowSetting = 2107;

    CPZ1ChildFrame(ui::Document& document, ui::DocTemplate& docTemplate, CameraFrameServices services = {},
                   SarnV5FrameSettings settings = {}, camsdk::WaitContext wait = camsdk::DefaultWaitContext());
    ~CPZ1ChildFrame() override;

    CPZ1Doc* GetPz1Document() const;
    // Through the state machine; its result, 0 when refused or not confirmed.
    int SetParam1554ThroughStates(const std::string& text);

    // ---- luminance encoding table files ----
    void OnLoadLutTable();
    void OnSaveLutTable();
    // Connected, and in VIEW or idle READY with playable images, with an
    // encoding of "NORMAL", "LINEAR", "CUSTOM" or "TABLE" on that side.
    bool CanTransferLutTable();

    // The base's bindings, and the PZ parameters: the segment notice going to
    // the bar as 0x8016 (1538), the live resolution (1121) and ratio (1131)
    // kept by the document, the segment status (1138), the sensor gain shown
    // in VIEW (6201), and 1653 and 1657 taken without further work
    // (CPZ1ChildFrameBindings.cpp).
    void BuildControlUpdateMap() override;

    // ---- the PZ commands (CPZ1ChildFrameCommands.cpp) ----
    // 32888-32890: the live ratio "x1", "1/2" or "1/4".
    void OnLiveRatio(uint32_t id);
    // Enabled only for a FULL live resolution while the application does
    // not force full-resolution live; the kept ratio checked while it does.
    void OnUpdateLiveRatio(ui::CommandUpdate& cmd);
    // Lens control only toggles its check mark: no lens window here.
    void OnLensControl() { lensShown_ = !lensShown_; }
    // "TABLE" as the live images' encoding in VIEW, the recorded images' in READY.
    void OnLuminanceTable();
    void OnUpdateLuminanceTable(ui::CommandUpdate& cmd);
    void OnImageTrigRefLumi(uint32_t id);
    void OnUpdateImageTrigRefLumi(ui::CommandUpdate& cmd);
    // The bar saves the document's RAM images to the storage unit.
    void OnStorageSave();
    // Menu save: every camera of the bar idle in READY without its storage unit.
    void OnUpdateStorageSave(ui::CommandUpdate& cmd);
    // 40095-40097: the bar sets the document's recording device to "RAM",
    // "SB-Kor" or "SB-Kor(High)".
    void OnRecordingDevice(uint32_t id);
    void OnUpdateSegmentCustom(ui::CommandUpdate& cmd);
    // Unchecked and disabled while the main frame is locked; else the
    // document's device checked, enabled in VIEW or idle READY.
    void OnUpdateRecordingDevice(ui::CommandUpdate& cmd);

    // The partition choices less "CUSTOM", then "CUSTOM..." (40069); the
    // item greyed when no other choice is left.
    void RebuildMenus() override;
    // After the BZ8 frame's: in ARM the reference-luminance set-up dialog
    // while the mode is "MANUAL" with the image trigger on; in REC it goes
    // once no camera is left in MANUAL; in READY with the capability flag
    // and the play segment's status bit 2, live notices stop (command 10)
    // while the live hooks answer live.
    intptr_t OnStatusUpdate(uintptr_t wParam, intptr_t lParam) override;
    // The camera panel in the PZ layout (kind 1).
    void ApplyParamPanelLayout() override;

    // ---- the camera known, and the attention inquiry over (CPZ1ChildFrameRefresh.cpp) ----
    // The highest frame rate first, then the BZ8 set-up, then the model
    // table and the first model code (so the model follows the camera's rate).
    void InitCameraSettings() override;
    // The camera's settings, recording, orientation, segments and menus
    // read again, then the frame redrawn while shown.
    void RefreshAfterAttention();
    // The bar's relay calls it when a camera's attention inquiry ends.
    void RefreshRecordedState() override { RefreshAfterAttention(); }

    // ---- what the main window's camera controls ask (CPZ1ChildFrameRefresh.cpp) ----
    // None while the main window is locked or the one-shot control runs.
    // Black balance: idle READY with playable images (any images when the
    // camera does not answer 1673), else VIEW. Sensor gain: VIEW with the
    // capability flag. EST black balance: connected, in VIEW or idle READY
    // with playable images.
    bool CanCalcBlackBalance() override;
    bool CanSetSensorGain() override;
    bool IsDocConnected() override;
    bool CanSetEstBlackBalance() override;

private:
    // The main window's lock or the one-shot control holds the camera.
    bool IsControlHeld(CPZ1Doc& doc);
    void MapPzCommands();
    bool IsPlaySegmentFlagged(CPZ1Doc& doc);
    bool lensShown_ = false;
};
