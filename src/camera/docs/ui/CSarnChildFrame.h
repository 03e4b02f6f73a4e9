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
    // The connection sequence: state, live on (a failure is shown and the
    // connection goes on), saved-state text, segment count.
    virtual void RefreshCameraIdentity();
    virtual void Detach();

    // A live or playback image from the camera: drawn into the document,
    // then the live notice is posted.
    void OnLiveImage(const Bitmap& frame, intptr_t sampleIndex);

    // A camera message the bar relays: the text is queued and the kind
    // posted; kind 6 shows the image intensifier's warnings ("1" to "4").
    void QueueMessage(int32_t kind, const std::string& text);
    void ShowQueuedMessages(int32_t kind);

    // ---- commands ----
    void OnSegmentPartition(uint32_t id);
    void OnUpdateSegmentPartition(ui::CommandUpdate& cmd);
    void OnLiveResolution(uint32_t id);
    void OnUpdateLiveResolution(ui::CommandUpdate& cmd);

protected:
    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

private:
    void MapSarnCommands();
    void TakeReportedPosition(const BlockFrame& position);

    SarnFrameSettings settings_;
    std::vector<std::string> messages_;
    // The live divisor kept while full-resolution live holds the menu items.
    int32_t keptLiveDivisor_ = 1;
};
