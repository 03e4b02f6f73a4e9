#pragma once

// The child frame of a DAze camera document: the fifth-generation frame
// with the DAze synchronisation and output commands, the fifth-generation
// functions the DAze cameras lack greyed, and display items whose state
// depends on which cameras the multi-camera bar holds.

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "camera/docs/ui/CSarnV5ChildFrame.h"

#include <memory>

class CLCamBaseDoc;

// The application settings the frame's items show and toggle; shared, as
// the application keeps one of each for every frame.
struct DazeFrameSettings {
    int irigLockEvent2 = 0;    // SARN/IRIG_LOCK_EVENT2
    int liveZoom = 0;          // SARN/SPI_LIVE_ZOOM_ENABLE
    int liveTimeDisplay = 0;   // SARN/LIVE_TIME_DISP
    int eventMarkDisplay = 0;  // PROGRAM/DSP_EVTMK
    int videoOut = 0;          // SARN/VIDEO_OUT
};

class CLCamChildFrame : public CSarnV5ChildFrame {
    Q_OBJECT
public:
    CLCamChildFrame(ui::Document& document, ui::DocTemplate& docTemplate, CameraFrameServices services = {},
                    SarnV5FrameSettings settings = {},
                    std::shared_ptr<DazeFrameSettings> dazeSettings = std::make_shared<DazeFrameSettings>());
    ~CLCamChildFrame() override;

    CLCamBaseDoc* GetDazeDocument() const;
    // The object is a DAze camera's frame.
    static bool IsSameFrameClass(const QObject* object)
    {
        return qobject_cast<const CLCamChildFrame*>(object) != nullptr;
    }
    // The "Memory Segment" popup sits at 24 with the menu layout 1, else at 9.
    int CameraMenuPosition(int item) const override;

    // ---- update rules ----
    // Checked from IRIG_LOCK_EVENT2 and enabled (unless the active camera
    // is busy) while the bar holds a camera that is neither DAze nor JCam.
    void UpdateIrigLockItem(ui::CommandUpdate& cmd);
    // Enabled while the bar holds a V3, SDK-v5 family or PZ camera and no
    // scene collection runs; checked from VIDEO_OUT.
    void UpdateAllVideoOn(ui::CommandUpdate& cmd);
    // Enabled and checked from DSP_EVTMK while the bar holds a camera that
    // is not DAze; else disabled and unchecked.
    void UpdateEventMarkItem(ui::CommandUpdate& cmd);
    // With the camera's own partition table the family decides; otherwise
    // the items are greyed, the current one checked.
    void UpdateSegmentItems(ui::CommandUpdate& cmd);
    // "File/USB Save...": some SDK-v5 family or PZ camera, all idle in
    // READY, and one of them refuses the operation 64.
    void UpdateUsbSaveFile(ui::CommandUpdate& cmd);
    void UpdateZoomMagnificationItem(ui::CommandUpdate& cmd);
    void UpdateLiveTimeDisplayItem(ui::CommandUpdate& cmd);
    // The sensor-gain combo: with PROGRAM/DAZE_SENSOR_GAIN_ENABLE, on a DAze
    // camera in VIEW, while neither the main window holds nor one-shot
    // control runs.
    bool IsSensorGainEnabled();
    bool CanSetSensorGain() override { return IsSensorGainEnabled(); }
    // Every camera message, as "[name]message\n": the seventh-generation
    // control sends no node fields to check.
    std::optional<std::string> FormatCameraMessage(CDevCtlDoc& doc, const std::string& text) override;

    // ---- commands ----
    // The synchronisation sources 40121, 40123 to 40127; the hub and IRIG
    // sources lock the frame and show "Please Wait..." while they write.
    void OnSyncModeCommand(uint32_t id);
    // The outputs 40128 to 40131 and 40135.
    void OnOutputCommand(uint32_t id);
    int ToggleZoomMagnification();
    int ToggleLiveTimeDisplay();
    void ToggleIrigLockEvent2();

private:
    void MapDazeCommands();
    std::vector<CDevCtlDoc*> Groups(std::initializer_list<int32_t> groups) const;
    SarnV5FrameSettings frameSettings_;
    std::shared_ptr<DazeFrameSettings> daze_;
};
