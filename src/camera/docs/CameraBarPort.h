#pragma once

// What a camera's child frame asks of the multi-camera bar: its download
// list and the download messages it relays, the choice lists common to all
// connected cameras and the settings it applies to them, its lock state and
// its live timer. Each answer is the one a bar without cameras gives.

#include "conversion/JobRecords.h"
#include "foundation/BlockFrame.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CDevCtlDoc;

// The scene of the bar's download list that a camera's download writes.
struct FrameDownloadScene {
    int32_t conversionType = 5; // 1 and 11 AVI, 5 recorded data, others images
    std::string outputFolder;
    std::string firstOutputFile;
    bool overwrite = false; // the save writes over an earlier one ("Overwrite save")
};

class CameraBarPort {
public:
    virtual ~CameraBarPort() = default;

    // ---- downloads ----
    // Queues {doc, kind, wParam, lParam} and posts it to the bar, which
    // relays kinds 1 to 4 back to the document's frame in order.
    virtual void PostMultiDloadMsg(CDevCtlDoc* /*doc*/, int /*kind*/, uintptr_t /*wParam*/, intptr_t /*lParam*/) {}
    // The scene of the document and its current segment; none without one.
    virtual std::optional<FrameDownloadScene> FindSceneOfDoc(const CDevCtlDoc& /*doc*/) const
    {
        return std::nullopt;
    }
    // The conversion job of the document's scene (FillFromScene, with the
    // scene's own output type and folder); false, the job untouched, when
    // the document has no scene.
    virtual bool FillSceneJob(const CDevCtlDoc& /*doc*/, conversion::FCParam& /*job*/) const { return false; }
    // The download range the bar gives the document's scene; false when the
    // document has no scene in the bar's list.
    virtual bool GetDocDownloadRange(CDevCtlDoc& /*doc*/, BlockFrame& /*start*/, BlockFrame& /*end*/) const
    {
        return false;
    }
    // The document's index in the bar's saving list; -1 without one.
    virtual int32_t SavingIndexOf(const CDevCtlDoc& /*doc*/) const { return -1; }
    // Sets the bar's download-cancel flag: the download stops at its next step.
    virtual void CancelDownload() {}
    // Told right after a save's cancel set the bar's cancel flag.
    virtual void OnDownloadCancelRequested() {}
    virtual bool IsOneShotControl() const { return false; }
    // While the bar holds its frames, a third-generation frame leaves the
    // live output as it is on activation and keeps camera errors queued.
    virtual bool IsHoldFlagSet() const { return false; }
    // The prepared save has a single scene.
    virtual bool IsSingleDownload() const { return false; }
    // A multi-camera save runs.
    virtual bool IsContSaving() const { return false; }
    // Keeps a conversion status text (the string's text in front).
    virtual void NoteConversionStatus(const std::string& /*text*/, uint32_t /*stringId*/) {}
    // The end of one camera's download: its scene is no longer checked; the
    // group and all downloads may have ended; the rest of a group starts;
    // the whole save ends.
    virtual void ClearSceneCheck(CDevCtlDoc& /*doc*/) {}
    virtual bool IsGroupDloadEnd(CDevCtlDoc& /*doc*/) const { return true; }
    virtual bool IsAllDloadEnd(CDevCtlDoc& /*doc*/) const { return true; }
    virtual void UnDloadGroupStart() {}
    virtual void AllDloadEnd(CDevCtlDoc& /*doc*/) {}

    // ---- the X9 cameras' downloads ----
    // The download of the document's scene ended with the scene's download
    // state (2 saved, 3 failed) and, when it failed, the text the user reads.
    virtual void NoteDownloadResult(CDevCtlDoc& /*doc*/, int32_t /*state*/, const std::string& /*message*/) {}

    // ---- settings ----
    // The union of the connected cameras' choices of a kind, in the kind's order.
    virtual std::vector<std::string> GetCommonChoiceList(int32_t /*kind*/) const { return {}; }
    virtual void ApplySettingToAllCameras(int32_t /*kind*/, const std::string& /*text*/, CDevCtlDoc& /*doc*/) {}
    // The bar's copy of the document's setting follows the camera.
    virtual void ApplySettingToDoc(CDevCtlDoc& /*doc*/, int32_t /*kind*/) {}
    // Every connected camera has the extended segment list.
    virtual bool AreAllConnectedDocsAdvanced() const { return false; }
    // While set, the frames disable the parameter controls.
    virtual bool IsLocked() const { return false; }

    // ---- recording ----
    // Something the bar runs forbids a recording now.
    virtual bool IsRecordBlocked() const { return false; }
    // Stops every camera of the bar (camera command 6).
    virtual void RunCommand6OnAllCameras() {}

    // ---- live images and segments ----
    // Re-arms the live timer (114) with the rest of its interval.
    virtual void ResumeTimer114() {}
    // The frame-counter questions about dual and about EST recordings, after
    // a segment change of a READY camera.
    virtual void AskFrameCounterForDualRecording() {}
    virtual void AskFrameCounterForEstRecording() {}

    // ---- the camera commands ----
    // Camera documents exist, one is connected and every connected one has
    // the status text.
    virtual bool AreAllCamerasInStatus(const std::string& /*status*/) const { return false; }
    virtual bool IsAnyCameraInStatus(const std::string& /*status*/) const { return false; }
    // Some connected camera records in the mode (with a status: some camera
    // in that status does).
    virtual bool IsAnyCameraInRecMode(const std::string& /*mode*/, const std::string& /*status*/ = {}) const
    {
        return false;
    }
    // Some connected camera records in another mode.
    virtual bool IsAnyCameraNotInRecMode(const std::string& /*mode*/) const { return false; }
    virtual bool IsAnyCameraConnected() const { return false; }
    // Every camera of the bar's list is READY and idle (an empty list is).
    virtual bool AreAllCamerasReadyIdle() const { return true; }
    virtual bool HasMultiSegmentCamera() const { return false; }
    virtual void TriggerOutAllCameras() {}
    // The recording cameras in the mode LINEAR end their recording.
    virtual void EndLinearRecordings() {}
    virtual void ResumePausedCameras() {}
    virtual bool IsSequenceStepRunning() const { return false; }
    // Posts the bar's idle message.
    virtual void PostIdleMessage() {}
    virtual void SetOneShotStopRequest() {}
    // The segment scan of every camera, asked by sender's frame.
    virtual void ShowAllCameraSegments(CDevCtlDoc* /*sender*/) {}
    virtual void HideAllCameraSegments() {}
    // The camera list of the bar (the previous/next camera buttons).
    virtual std::vector<CDevCtlDoc*> GetAllCameraDocs() const { return {}; }
    // Recomputes the state icons of every camera document.
    virtual void UpdateDocStateIcons() {}
    // The cameras may go to VIEW.
    virtual bool CheckCamerasBeforeView() { return true; }
    // Camera command 1 (VIEW) and 2 (ARM) on every camera: 1 the request
    // runs; 0, 3 nothing runs; 2 (ARM only) the command failed.
    virtual int RunCommand1OnAllCameras() { return 0; }
    virtual int RunCommand2OnAllCameras() { return 0; }

    // ---- the cameras the DAze frame's menus depend on ----
    // A family group's documents (1 V3, 2 SDK-v5 family, 3 PZ, 4 X9,
    // 5 DAze) and all of them in the bar's order.
    virtual std::vector<CDevCtlDoc*> CollectDocListGroup(int32_t /*group*/) const { return {}; }
    virtual std::vector<CDevCtlDoc*> GetCameraDocList() const { return {}; }
    // Some listed document refuses the operation of the code.
    virtual bool AnyDocRejects(int32_t /*code*/) const { return false; }
    // The bar's scene-collection word; 0 while no collection runs.
    virtual int32_t SceneCollectionWord() const { return 0; }

    // ---- the live output coming to a third-generation camera ----
    // The node's video output becomes the one the bar shows.
    virtual void SelectVideoOutput(int16_t /*node*/) {}
    // The node's synchronisation mode; the bar's answer (1 written).
    virtual int32_t SetNodeSyncMode(int32_t /*mode*/, int16_t /*node*/) { return 0; }
    // The trigger ranges the bar keeps for the cameras, of a range type.
    virtual void SetTriggerRanges(int32_t /*start*/, int32_t /*end*/, int32_t /*type*/) {}
    // The custom-shutter dialog over the documents, each with its recording
    // shutter text and its custom shutter text.
    struct ShutterTexts {
        std::string shutter;
        std::string custom;
        bool operator==(const ShutterTexts&) const = default;
    };
    virtual void RunCustomShutterDialog(const std::vector<CDevCtlDoc*>& /*docs*/,
                                        const std::vector<ShutterTexts>& /*texts*/)
    {
    }

    // ---- the camera's status ----
    // A frame's report that its document's status text changed.
    virtual void OnCameraStatusChanged(CDevCtlDoc& /*doc*/) {}

    // ---- what the SDK-v5 frames' parameter changes ask of the bar ----
    // Posts the message to the bar's window (0x8012, 0x8016: a camera's
    // segment notice).
    virtual void PostBarMessage(uint32_t /*msg*/, uintptr_t /*wParam*/, intptr_t /*lParam*/) {}
    // Every connected SDK-v5 camera with several heads re-reads its heads,
    // information and chips, and gets its cell again.
    virtual void RefreshMultiHeadCameras() {}
    // The state icon the bar shows for the document (its camera's lock
    // owner); the current index without a bar.
    virtual int32_t GetDocStateImageIndex(int32_t current, CDevCtlDoc& /*doc*/) const { return current; }
    // A multi-chip camera's cell again, with the document's chip selection;
    // its image too unless live images run.
    virtual void RefreshCameraCell(CDevCtlDoc& /*doc*/, bool /*withImage*/) {}

    // ---- the bar's checks before a third-generation recording ----
    // The bar's own check before arming, when it is switched on; false
    // with the reason the user is shown.
    virtual bool IsPreRecordCheckEnabled() const { return false; }
    virtual bool PassesPreRecordCheck(std::string& /*reason*/) { return true; }
    // A camera's items list hides a segment while the automatic segment
    // change is set.
    virtual bool HasHiddenSegments() const { return false; }
    // A camera of the bar began to record.
    virtual void OnRecordingStarted(CDevCtlDoc& /*doc*/) {}
    // The main frame's bars and menus follow the cameras again; 0 while a
    // recording is under way.
    virtual void RefreshMainFrame(int /*mode*/) {}

    // ---- the SDK-v5 frame's live output, automatic conversion and camera messages ----
    // The ranges the bar keeps for a node of a range type, with the node's
    // frame-rate divisor (SetTriggerRanges with the node).
    virtual void SetNodeTriggerRanges(int32_t /*type*/, int16_t /*node*/, int32_t /*divisor*/, int32_t /*start*/,
                                      int32_t /*end*/)
    {
    }
    // The ranges of the node's camera family.
    virtual void SetFamilyRanges(int32_t /*type*/, int16_t /*node*/, int32_t /*divisor*/) {}
    // The bar holds the live output where it is.
    virtual bool IsLiveOutputLocked() const { return false; }
    // The bar has an active camera item, and the extension its saves take.
    virtual bool HasActiveItem() const { return false; }
    virtual std::string GetSaveExtension() const { return {}; }
    // The bar shows camera messages of the node and camera number.
    virtual bool AcceptsCameraMessage(int32_t /*node*/, const std::string& /*cameraNumber*/) const { return true; }

    // ---- the PZ cameras' storage unit and segment status ----
    // The listed PZ documents record to the device ("RAM", "SB-Kor" or its
    // high-speed variant); the bar's answer, 0 when nothing was selected.
    virtual int32_t SetRecordingDevice(const std::vector<CDevCtlDoc*>& /*docs*/, const std::string& /*device*/)
    {
        return 0;
    }
    // The images recorded in the document's RAM go to its storage unit.
    virtual void SaveToStorage(CDevCtlDoc& /*doc*/) {}
    // Status bit 2 of the document's segment 1 to 64 (others throw).
    virtual bool IsSegmentStatusSet(CDevCtlDoc& /*doc*/, int32_t /*segment*/) const { return false; }

    // ---- the SDK-v5 frame's status answers ----
    // The bar's checks before a recording command (wave input, add-ins);
    // the armed camera runs them as it reports ARM.
    virtual bool CheckBeforeRecordCommand() { return true; }
    // The one-shot control starts (when the application enables it).
    virtual void StartOneShotControl() {}

    // ---- the camera menu's save, chip display and camera configuration ----
    // The document the main frame's next Download (32824) or USB Save
    // (33052) is for; null for the bar's own choice.
    virtual void SetSingleDownloadDoc(CDevCtlDoc* /*doc*/) {}
    // Every chip-selection view of the camera (type and head) redraws.
    virtual void UpdateViewsOfCamera(const std::string& /*type*/, const std::string& /*head*/) {}
    // The camera-configuration setting of the listed cameras (flag 1 from
    // the frames); the bar of this program takes the list and does nothing.
    virtual void ConfigureCameras(const std::vector<CDevCtlDoc*>& /*docs*/, int32_t /*flag*/) {}
    // The document's segments are hidden one by one.
    virtual void HideDocSegments(CDevCtlDoc& /*doc*/) {}
};
