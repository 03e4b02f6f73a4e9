#pragma once

// What a camera document's save reaches outside the document: the
// multi-camera bar with the application's save settings, and the modal busy
// dialog that runs one step of a save while the user waits. The defaults
// answer as a program without a bar: no one-shot control, every check
// passes, and the busy dialog runs its step at once.

#include "foundation/BlockFrame.h"

#include <cstdint>
#include <string>

class CDevCtlDoc;

// What a save reads of a download scene: its recording block, the range
// as times and frames, the time range of every range added to the scene,
// the recording mode of its block list, and the names.
struct SaveScene {
    // Times that mean from the start and to the end of a recording.
    static constexpr double kFromStart = -1073.741824;
    static constexpr double kToEnd = 1073.7418235;

    int16_t block = 0;
    double startTime = kFromStart;
    double endTime = kToEnd;
    int32_t startFrame = 0;
    int32_t endFrame = -1;
    double allStartTime = kFromStart;
    double allEndTime = kToEnd;
    int32_t blockListMode = 0;
    std::string cameraName;
    std::string outputBase;
};

class SaveBarPort {
public:
    virtual ~SaveBarPort() = default;

    // The bar runs its one-shot control (File > Start One-shot Control).
    virtual bool IsOneShotControl() const { return false; }
    // The save folder has room for the document's recording; the bar tells
    // the user when it has not.
    virtual bool CheckSaveSpaceForDoc(CDevCtlDoc& /*doc*/) { return true; }
    // Fields 5 and 6 of the camera's entry in the application's camera
    // records, as the save's start and end time; false, the times
    // untouched, without an entry.
    virtual bool LookupCameraTableTimes(CDevCtlDoc& /*doc*/, double& /*start*/, double& /*end*/) { return false; }
    // Every connected camera is of the advanced kind (its own range step).
    virtual bool AreAllConnectedDocsAdvanced() const { return false; }

    // The application's settings: the one-shot flag, SARN/ALLRANGE, the
    // frame-counter mode (on at start-up) and OPTION/TVRS_DOWNLOAD_RANGE.
    virtual bool OneShotFlag() const { return false; }
    virtual bool AllRange() const { return false; }
    virtual bool FrameCounterMode() const { return true; }
    virtual bool DownloadRangeSameFrames() const { return false; }

    // The application's error log.
    virtual void WriteErrorLog(const std::string& /*line*/) {}

    // The time range a save of the scene asks of the camera: the scene's
    // own, or under one-shot control none at all with the one-shot flag,
    // the whole of the scene's ranges with ALLRANGE, else the camera's
    // record times.
    void ChooseSaveTimes(CDevCtlDoc& doc, const SaveScene& scene, double& start, double& end);
};

class BusyDialogPort {
public:
    virtual ~BusyDialogPort() = default;

    // Save mode: the document's save start runs behind the text; the
    // dialog's end code (the save start's answer).
    virtual int RunSave(CDevCtlDoc& doc, const std::string& text);
    // Range mode: the document's range step (its SaveRange) runs behind
    // the text; the end code is its answer.
    virtual int RunSaveRange(CDevCtlDoc& doc, const std::string& text, const BlockFrame& start,
                             const BlockFrame& end);
    // The PZ range mode: the range step first, then a live view that must
    // stop stops; 0 when it does not.
    virtual int RunSavePZ(CDevCtlDoc& doc, const std::string& text, const BlockFrame& start, const BlockFrame& end);
};
