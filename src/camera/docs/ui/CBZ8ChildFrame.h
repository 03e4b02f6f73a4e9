#pragma once

// The child frame of a BZ8 camera document. Besides the fifth-generation
// frame's work it keeps the camera state machine that writes the variable
// recording-rate settings (bound as the document's state router), lets the
// user choose which image of each PIV pair the live image shows ("1st" or
// "2nd"); the document keeps the positions moved to on that pair image.

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "camera/docs/ui/CSarnV5ChildFrame.h"

#include "camera/docs/BzCameraStates.h"
#include "camera/sdk/WaitContext.h"
#include "docview/CameraMenuCommandIds.h"

#include <memory>

class CBZ8Doc;

class CBZ8ChildFrame : public CSarnV5ChildFrame {
    Q_OBJECT
public:
    // The machine's message, which the frame posts to itself.
    static constexpr uint32_t kMsgCamState = 0x8011;
    // The "BZ-8 Live Image" commands.

    // The wait lets the frame's messages through while a setting is written;
    // the default is the program's modal wait on the system clock.
    CBZ8ChildFrame(ui::Document& document, ui::DocTemplate& docTemplate, CameraFrameServices services = {},
                   SarnV5FrameSettings settings = {}, camsdk::WaitContext wait = camsdk::DefaultWaitContext());
    ~CBZ8ChildFrame() override;

    CBZ8Doc* GetBz8Document() const;
    BzCameraStates& States() { return *states_; }

    // ---- pair images ----
    void OnImage1st() { SelectImage("1st"); }
    void OnImage2nd() { SelectImage("2nd"); }
    void OnUpdateImage(ui::CommandUpdate& cmd, const char* word);
    // VIEW: the PIV mode is on; READY: the recording holds PIV data that can
    // be played; both with the application's live and full-resolution live
    // switches on.
    bool CanSelectImage();
    // The step targets land on the chosen pair image, their times those of
    // the frames landed on.
    TimedPosition GetPositionTime(const CBNLightDoc& doc) override;
    TimedPosition GetPositionTime2(const CBNLightDoc& doc) override;

    // The status's state event first, then the fifth-generation update.
    intptr_t OnStatusUpdate(uintptr_t wParam, intptr_t lParam) override;
    // The fifth-generation set-up, then the pair image the camera shows.
    void InitCameraSettings() override;
    // After the wind's end, a camera streaming its full-resolution live
    // images shows the newest live position.
    void OnCommand1395(uint32_t id) override;

protected:
    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

private:
    void SelectImage(const char* word);
    static TimedPosition LandOnPairImage(TimedPosition target, const CBNLightDoc& doc);

    std::unique_ptr<BzCameraStates> states_;
};
