#pragma once

// The child frame of an X9 camera document. The multi-camera bar calls it
// (through the document) when the camera's events arrive: the save's
// start, progress and end, which it counts and turns into the download
// dialog's texts and the save's result; the end of a recording; the
// connection. It greys the commands the X9 camera does not support, and
// runs the playback command for "Loop Playback".

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "camera/docs/ui/CDevCtrlChildFrame.h"

#include "camera/docs/X9FrameEvents.h"
#include "camera/docs/X9SaveTracker.h"

#include <memory>
#include <vector>

class CX9Doc;

class CX9ChildFrame : public CDevCtrlChildFrame, public X9FrameEvents {
    Q_OBJECT
public:
    CX9ChildFrame(ui::Document& document, ui::DocTemplate& docTemplate, CameraFrameServices services = {});
    ~CX9ChildFrame() override;

    CX9Doc* GetX9Document() const;
    const X9SaveTracker* Save() const { return save_.get(); }

    // ---- the camera's events ----
    void OnSaveStarted(intptr_t size) override;
    void OnSaving(uintptr_t wParam, intptr_t amount) override;
    void OnSaveEnd() override;
    void OnRecordEnded() override;
    void PostLiveUpdate() override;
    // The no-data flag follows the camera's recorded data.
    void RefreshNoDataFlag();
    void OnCameraConnected(int16_t camera, int32_t value) override;
    void OnCameraDisconnected(int16_t camera, int32_t value) override;

    // The bar hears of the camera's new status first, then the base reacts.
    intptr_t OnStatusUpdate(uintptr_t wParam, intptr_t lParam) override;

    // The live-rate combos (1357, 1366) show the low light (kind 24) live
    // and recorded; the check box switches the low-light switch (103).
    void GetLowLightKinds(int& liveKind, int& recordedKind) override { GetPanelMetrics(liveKind, recordedKind); }
    void GetPanelMetrics(int& liveKind, int& recordedKind);
    int GetLowLightKind() override { return 103; }
    // No custom-trigger dialog: the copy of the list is given back and the
    // caller sets the trigger document by document (0).
    int ApplyToDocList(const std::vector<CDevCtlDoc*>& docs) override { return ClearParamList(docs); }
    static int ClearParamList(std::vector<CDevCtlDoc*> list);
    // The camera's low light is a switch: a ticked box sends "15pps", a
    // cleared one "OFF", to this camera or (the bar's box) every camera.
    void SwitchOffSetting(bool checked, int comboId, bool collective, QComboBox* combo) override;
    // The parameter panel's X9 layout (kind 2).
    void ApplyParamBarLayout();
    void ApplyParamPanelLayout() override { ApplyParamBarLayout(); }
    // The bar's download notice: the save starts over from nothing and the
    // progress dialog of the camera's scene opens.
    void OpenDownloadDialog(int16_t camera, int64_t value) override;
    // The save-start message: a download notice's save counts from nothing
    // from here on; then the base opens the dialog.
    intptr_t OnSaveStartMsg(uintptr_t wParam, intptr_t lParam) override;
    // The base's bindings; the sensor gain (6201) moves the sensor-gain
    // combo box in VIEW, and 6202 needs nothing.
    void BuildControlUpdateMap() override;
    // VIEW from READY: the camera's live view on, then VIEW on every
    // camera; the bar's answer.
    int StartFromReady();
    int StartView() override { return StartFromReady(); }
    // Once the base allows it, every camera arms; true when the bar ran it.
    bool ConfirmRecordStart() override;
    // Never while a sequence runs: the sensor gain in VIEW, the black
    // balance in READY or VIEW.
    bool IsSensorGainEnabled();
    bool CanSetSensorGain() override { return IsSensorGainEnabled(); }
    bool IsBbUpdateEnabled() override;
    // The end of a fast wind stops the camera (camera command 6).
    void OnWindEnd(CDevCtlDoc& doc) override { StopForFrame(doc); }
    static int StopForFrame(CDevCtlDoc& doc);
    // The X9 plays from the start of its recording: block 0, frame 0.
    static BlockFrame GetInitialPosition() { return {0, 0}; }

    // ---- activation, the set-up after a connection and the detach
    //      (CX9ChildFrameLifecycle.cpp) ----
    // Activating a connected camera brings its live output in, under the
    // main frame's message; otherwise the playback buttons get their idle
    // icons. The frame refreshes and the main frame's title follows.
    void OnMdiActivate(bool active) override;
    // A freshly connected camera: its shutter, settings and live output,
    // its state icon and, with recorded images, its ranges.
    void InitCameraSettings() override;
    // The JCam cameras were disconnected: waits end, the bars go and the
    // main window comes back.
    void OnCameraDetached() override;

private:
    void MapX9Commands();
    std::unique_ptr<X9SaveTracker> save_;
    // The bar's download notice posted the save-start message.
    bool downloadNoticePending_ = false;
};
