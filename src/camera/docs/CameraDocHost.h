#pragma once

// What a camera document reaches outside itself: the program's main window
// and the multi-camera bar. Each operation answers as a program without
// them would (no main window, nothing running, closing allowed), so a
// document made in a test or before the window behaves sensibly.

#include "camera/docs/LiveComposition.h"
#include "camparam/SarnParamFile.h"
#include "foundation/BlockFrame.h"
#include "platform/win/Types.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CDevCtlDoc;

// What a camera document reads of a scene in the bar's download list.
struct DownloadScene {
    int32_t state = 0;
    int32_t outputType = 5;
    std::string outputFolder;
    friend bool operator==(const DownloadScene&, const DownloadScene&) = default;
};

class CameraDocHost {
public:
    virtual ~CameraDocHost() = default;

    // Whether the program's main window exists.
    virtual bool HasMainFrame() const { return false; }
    // The program's ini file, which keeps the composite-display entries.
    virtual std::string IniPath() const { return {}; }
    // The bar forgets a closing document.
    virtual void UnregisterDoc(CDevCtlDoc& /*doc*/) {}
    // The main window or the bar runs a camera operation.
    virtual bool IsOperationRunning() const { return false; }
    // The main window's playback slider follows the document's playback.
    virtual void EnableSlider(bool /*enable*/) {}
    // The bar's download scene for the camera's segment (the last selected
    // one when there are several); none without one.
    virtual std::optional<DownloadScene> FindDownloadScene(const CDevCtlDoc& /*doc*/, int32_t /*segment*/) const
    {
        return std::nullopt;
    }
    // The main window watches the free space of a save's folder.
    virtual void WatchDiskOf(const std::string& /*folder*/) {}
    // The application's download conversion type (FCSAVE_DEFCONVTYPE) and
    // one-shot image type (CONVTYPE), at their defaults without one.
    virtual int32_t DefaultConvType() const { return 5; }
    virtual int32_t OneShotImageType() const { return 3; }
    // The bar takes the segment's recording into its download list; false
    // when it did not.
    virtual bool AddSegmentToDownloads(CDevCtlDoc& /*doc*/, int32_t /*segment*/) { return false; }
    // The main window's modeless message window: shown (or refilled) with a
    // text, and closed.
    virtual void ShowMessageWindow(const std::string& /*text*/) {}
    virtual void CloseMessageWindow() {}
    // The bar's camera warning log.
    virtual void AddWarningLine(const std::string& /*line*/) {}
    // A new warning is shown at once when WARNING_TIMELY_DISP is on and the
    // bar asks for it; then the program's warning display is switched on.
    virtual bool WarningsShownAtOnce() const { return false; }
    virtual int ShouldShowWarnings(int /*kind*/) const { return 0; }
    virtual void EnableWarningDisplay() {}
    // The bar's state of a memory segment: downloading or saving it, and the
    // status code it draws for a state key (71 for a key it does not know).
    virtual bool IsSegmentDownloading(const CDevCtlDoc& /*doc*/, int32_t /*segment*/) const { return false; }
    virtual bool IsSegmentSaving(const CDevCtlDoc& /*doc*/, int32_t /*segment*/) const { return false; }
    virtual int32_t GetSegmentStatus(int32_t /*key*/) const { return 71; }
    // The bar writes the system switch 1026 ("ON" or "OFF") to the
    // document's camera; false when it did not.
    virtual bool SetParam1026(CDevCtlDoc& /*doc*/, bool /*on*/) { return false; }
    // The bar's synchronisation setter of a node (the system switch of an
    // SDK-v6 camera); its write's answer, 0 when nothing was written.
    virtual int32_t SetNodeSyncMode(int32_t /*mode*/, int16_t /*node*/) { return 0; }
    // [SARN] SAVE_LIVESTOP_DELAY and IRIG_LOCK_EVENT2 of the application.
    virtual uint32_t SaveLiveStopDelay() const { return 10; }
    virtual int IrigLockEvent2() const { return 0; }
    // The bar's message output for a camera.
    virtual void ShowCameraMessage(const std::string& /*text*/) {}
    // How live images are shown: the colouring of the document's colour
    // mode (1 over-exposure, 2 exposure colours; none without a converter),
    // the marker settings and the painter of the markers (none draws none),
    // whether live positions are shown, and the toolbar that shows one.
    virtual std::function<void(Bitmap&)> LiveColouring(int /*mode*/) const { return {}; }
    virtual LiveMarkerSettings LiveMarkers() const { return {}; }
    virtual std::function<void(Bitmap&, const SpiEventInfo&)> LiveMarkerPainter() const { return {}; }
    virtual bool LivePositionShown() const { return true; }
    virtual void ShowLivePosition(CDevCtlDoc& /*doc*/, const BlockFrame& /*position*/) {}
    // [SARN] LIVEPOLINGRATE_BZ of the application.
    virtual int32_t AppLivePollingRate() const { return 10; }
    // The main window's segment lock flag.
    virtual bool IsSegmentLocked() const { return false; }
    // The application's camera-table file; none without one.
    virtual std::string CameraTablePath() const { return {}; }
    // How live frames pace the live polling (section PROGRAM), at the
    // application's defaults without one.
    struct LiveRateSettings {
        int32_t sampleCount = 10;   // AUTO_LIVE_PRATE_COUNT
        int32_t coefficient = 50;   // AUTO_LIVE_PRATE_COEFF, percent
        bool adjust = false;        // AUTO_LIVE_PRATE
        uint32_t appRate = 0;       // the application's live polling rate
    };
    virtual LiveRateSettings LiveRate() const { return {}; }
    virtual void SetLivePollingRate(uint32_t /*ms*/) {}
    // The application's records of the last loaded camera parameter file;
    // false when the file could not be read.
    virtual bool LoadParamFile(const std::string& path) { return paramFile_.Load(path); }
    virtual const CSarnParamFile& ParamFileRecords() const { return paramFile_; }
    // The document's frame follows a new segment count.
    virtual void ApplySegmentCount(CDevCtlDoc& /*doc*/, int32_t /*count*/) {}
    // The application's default low-light rate (SARN, LOWLIGHT_KT), which a
    // camera's accepted rate replaces.
    virtual std::string LowLightRateSetting() const { return "100pps"; }
    virtual void StoreLowLightRateSetting(const std::string& /*rate*/) {}
    // How the cameras are connected (OPTION, CONNECT_KT_TYPE).
    virtual int32_t ConnectionType() const { return 0; }
    // The download keeps the camera's range (OPTION, TVRS_DOWNLOAD_RANGE).
    virtual void SetDownloadRangeMode(bool /*keepRange*/) {}
    // The recording rate decides the sizes offered, not the other way
    // round (OPTION, FRATE_PRIORITY; on after start-up).
    virtual bool FrameRatePriority() const { return true; }
    // The pause between the tries of a wait for READY (SARN, READY_STOP_DELAY).
    virtual uint32_t ReadyStopDelayMs() const { return 0; }
    // The document's first view works its scroll sizes out again.
    virtual void ResetViewScrollSizes(CDevCtlDoc& /*doc*/) {}
    // The two application settings that together allow host playback.
    virtual bool HostPlaybackSettings() const { return false; }

    // File Close: the application's closing flag, the main window's close
    // check (false refuses), closing every document and the system menu's
    // Close item.
    virtual void SetClosing(bool /*closing*/) {}
    virtual bool CloseCheck() { return true; }
    virtual void CloseAllDocuments() {}
    virtual void EnableSysMenuClose() {}

    // ---- full-resolution live and position moves ----
    // [SARN] FULL_RESOLUTION_LIVE (the transfer is wanted), FULL_LIVE_TYPE
    // (started once the camera connects) and LIVEONDELAY (the limit of a
    // position wait), and the application's live switch.
    virtual bool FullResolutionLiveWanted() const { return false; }
    virtual bool FullResolutionLiveOnConnect() const { return false; }
    virtual uint32_t LiveOnDelayMs() const { return 4000; }
    virtual bool LiveSwitchOn() const { return true; }
    // The main window's playback buttons, off while a position move runs;
    // its playback toolbar asked for a position again (message 0x604), as
    // when a newer request came in during a move or seek.
    virtual void EnablePlaybackButtons(bool /*enable*/) {}
    // The text of an item of the playback bar's rate list; empty without one.
    virtual std::string PlayRateListItemText(int32_t /*item*/) const { return {}; }
    virtual void RequestPositionAgain(CDevCtlDoc& /*doc*/, const BlockFrame& /*position*/) {}
    // The main window's list of documents waiting for a live redraw.
    virtual void AddPendingLiveDoc(CDevCtlDoc& /*doc*/, const BlockFrame& /*position*/) {}
    // [PROGRAM] KT_GUI_COMPATI: the program runs in the KT-GUI compatibility mode.
    virtual bool KtGuiCompatible() const { return false; }
    // [SARN] SPI_LIVE_ZOOM_BK_COLOR and SPI_LIVE_ZOOM_TXT_COLOR (0x00BBGGRR).
    virtual uint32_t LiveZoomBackColour() const { return 0x80FFFF; }
    virtual uint32_t LiveZoomTextColour() const { return 0; }
    // ---- the SDK-v5 size lists ----
    // Another document of the bar names the same camera (its head text).
    virtual bool IsNameUsedByOtherCamera(const CDevCtlDoc& /*doc*/, const std::string& /*name*/) const
    {
        return false;
    }
    // ---- the X9 cameras' live view and play position ----
    // [SARN] LIVE_ENABLE of the application (LIVEONDELAY is above).
    virtual bool LiveEnabled() const { return true; }
    // The bar's flag while a document switches its camera's live view.
    virtual void SetLiveSwitching(bool /*switching*/) {}
    // A seek reached its position: the main window's playback toolbar and
    // its note of the current frame follow.
    virtual void ShowPlayPosition(const BlockFrame& /*position*/) {}
    // ---- the SDK-v5 live switch ----
    // The document's live images go to a thumbnail layout that is open, and
    // no document waits for a live redraw: switching live on need not wait.
    virtual bool LiveThumbnailWithoutWaits(const CDevCtlDoc& /*doc*/) const { return false; }

    // A camera finished its recording sequence: the bar closes the sequence
    // once every camera has (CloseRecordingSequence over its documents).
    virtual void RecordingSequenceEnded(CDevCtlDoc& doc);

    // ---- the SDK-v5 live view's overlay ----
    // [SARN] SPI_LIVE_ZOOM_ENABLE: the zoom label over live images.
    virtual bool LiveZoomLabelEnabled() const { return false; }

    // ---- documents of one camera sharing settings ----
    // Tells a document's frame of a changed parameter (WM_APP+4 with its
    // node number).
    virtual void NotifyParamChanged(CDevCtlDoc& /*doc*/) {}

    // ---- the third-generation cameras ----
    // [SARN] LIVEPOLINGRATE_KT of the application.
    virtual int32_t KtLivePollingRate() const { return 133; }
    // [SARN] MCAM_LIVE_EVENT_COUNT: the live images a position shown through
    // the live output waits for.
    virtual int32_t LiveEventCount() const { return 2; }
    // [CONVERSION] RGB_MATRIX: converted saves use the RGB matrix.
    virtual bool RgbMatrixSetting() const { return false; }

    // ---- the composite picture of a multi-chip camera ----
    // The size of the composite picture the bar keeps for the camera of
    // that device type and head; none without one.
    virtual std::optional<win::SIZE> CompositeImageSize(const std::string& /*devType*/,
                                                        const std::string& /*head*/) const
    {
        return std::nullopt;
    }

    // ---- the DAze cameras ----
    // [SARN] LIVEPOLINGRATE_DAZE of the application.
    virtual int32_t DazeLivePollingRate() const { return 67; }

    // ---- the cameras of the bar as a whole ----
    // Every connected camera is above capability level 7 (so with none).
    virtual bool AreAllConnectedDocsAdvanced() const { return true; }

    // ---- the X9 cameras' mode changes and live output ----
    // The application's window placement kept for a camera status text;
    // none without one.
    virtual std::optional<std::array<int32_t, 5>> FindWindowPlacement(const std::string& /*status*/) const
    {
        return std::nullopt;
    }
    // The main frame's playback toolbar shows the icon on the button.
    virtual void SetPlaybarButtonIcon(int /*button*/, int /*icon*/) {}
    // The document's frame refreshes its panels; it is sent WM_APP+5 (status
    // changed) with the camera number.
    virtual void RefreshDocFrame(CDevCtlDoc& /*doc*/) {}
    virtual void SendStatusChanged(CDevCtlDoc& /*doc*/, int32_t /*cameraNumber*/) {}
    // The main frame's busy cursor loses one level.
    virtual void EndBusyCursor() {}

    // ---- the BZ and PZ cameras ----
    // The application's camera timing option (on by default): the PZ
    // documents show their exposure limits.
    virtual bool PzTimingShown() const { return true; }

    // ---- the main window held during a camera write ----
    // Locked, the main window takes no input and shows the wait cursor (one
    // level of its busy cursor); unlocked, both end. Calls come in pairs.
    virtual void LockMainWindow(bool /*lock*/) {}

    // ---- the chip display of split-display cameras ----
    // A thumbnail-layout document is open.
    virtual bool HasThumbnailDoc() const { return false; }

    // ---- the download scene of a family's camera ----
    // The last scene of the bar's download list for the node and segment
    // whose camera passes the family's model test (BZ "bz", PZ "pz", DAze
    // the L models); none without one.
    enum class SceneFamily { Bz, Pz, DAze };
    virtual std::optional<DownloadScene> FindFamilyScene(SceneFamily /*family*/, int32_t /*node*/,
                                                         int32_t /*segment*/) const
    {
        return std::nullopt;
    }
    // The bar's scene text for the camera's segment; empty without one.
    virtual std::string SegmentSceneText(int32_t /*node*/, int32_t /*segment*/) const { return {}; }

    // ---- the composite bitmap of a multi-chip camera ----
    // The picture of the chips the bar composes for the camera of that
    // device type and head; null without one.
    virtual std::shared_ptr<const Bitmap> CompositeBitmap(const std::string& /*devType*/,
                                                          const std::string& /*head*/) const
    {
        return nullptr;
    }

private:
    CSarnParamFile paramFile_;
};
