#pragma once

// One scene of a multi-camera download: one recording (one memory segment)
// of one camera, with the range to save, the output type, name and folder,
// and its progress. A plain value: lists, dialogs and the driver copy it
// freely; the camera pointer is the only reference it holds, never owned.
//
// The implementation is split by concern: SceneParam.cpp (construction,
// identity, states and texts), SceneRange.cpp (recording and save ranges),
// ScenePaths.cpp (folder, base and prefix), SceneNaming.cpp (output names).

#include "camera/download/SceneCamera.h"
#include "conversion/JobRecords.h"
#include "recfile/SbiList.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Range markers: from the start and to the end of a recording.
inline constexpr double kSceneFromStart = -1073.741824;
inline constexpr double kSceneToEnd = 1073.7418235;

using TimeRangePairs = std::vector<std::pair<double, double>>;

// The download states; their texts come from DownloadStateTexts.
enum SceneDlState : int32_t {
    kDlUnsaved = 0,
    kDlSaving = 1,
    kDlSaved = 2,
    kDlFailed = 3,
    kDlSaveCancel = 4,
};

class SceneParam {
public:
    SceneParam() = default;
    // A scene of the camera: identity, rate and frame size from its
    // recording set-up (recording) or its recorded data; the output folder
    // and type given; recording and save spanning start to end.
    SceneParam(SceneCamera* camera, bool recording, const std::string& outFolder,
               const conversion::FCTypeParam& convType);
    SceneParam(const SceneParam&) = default;
    SceneParam& operator=(const SceneParam&) = default;
    virtual ~SceneParam() = default;

    // ---- identity and states ----
    void SetFromDocument(SceneCamera* camera, bool recording);
    // The type, or 5 when the camera saves in fewer than two formats.
    void SetConvType(const conversion::FCTypeParam& type);
    void SetOutputType(int32_t type);
    void SetDlState(int32_t state);
    void SetAuxState(int32_t value);
    // Empty for a state without a text.
    std::string GetDlStateText() const;
    std::string GetSaveProgressText() const;
    // Seconds of the frame-number text at the scene's rate, "%f".
    std::string GetFrameTimeText() const;
    // Returns the old check flag.
    int32_t SetCheck(int32_t check);
    void SetSaveStarted(int32_t started);
    bool IsSaveStarted() const;
    void SetGroup(int32_t group) { m_iGroup = group; }
    int32_t GetGroup() const { return m_iGroup; }
    void SetDL(int32_t begun = 0) { m_bDL = begun; }
    int32_t GetSegCount() const { return m_iSegCount; }
    const std::string& GetCameraName() const { return m_strCamName; }
    const SBILIST& GetBlockList() const { return m_BlockList; }
    SBILIST& GetBlockList() { return m_BlockList; }

    // ---- ranges (SceneRange.cpp) ----
    void SetStartTime(double seconds, int32_t clipped);
    void SetEndTime(double seconds, int32_t clipped);
    // Sets each flag only while it is clear; never clears one.
    void MarkOpenEnds(int32_t fromStart, int32_t toEnd);
    void GetOpenEnds(int32_t& fromStart, int32_t& toEnd) const;
    // Cuts the requested range (times, or frame numbers when timeMode is
    // false) to the recording and stores it as times and frames.
    void ApplySaveRange(bool timeMode, double start, double end);
    void ReapplySaveRange(bool timeMode) { ApplySaveRange(timeMode, m_dSaveStart, m_dSaveEnd); }
    // Frame pairs: a not-set pair takes the range; a valid one widens to the
    // union. False when both the member pair and the range are invalid.
    bool CombineRecordingRange(int32_t start, int32_t end);
    bool CombineRange(int32_t start, int32_t end);
    // Time pairs, also kept in the pair vectors.
    bool AddRange(double start, double end);
    bool CombineTimeRange(double start, double end);
    bool GetRecTimeRange(int index, std::pair<double, double>& pair) const;
    // The recorded range in seconds and in frames, and the frames to save.
    void GetRecRange(double& top, double& bottom) const
    {
        top = m_dRecTop;
        bottom = m_dRecBottom;
    }
    void GetRecRange(int32_t& start, int32_t& end) const
    {
        start = m_iRecStartFrame;
        end = m_iRecEndFrame;
    }
    void GetSaveFrameRange(int32_t& start, int32_t& end) const
    {
        start = m_iSaveStartFrame;
        end = m_iSaveEndFrame;
    }
    int64_t GetSaveFrameCount(int32_t recRate, int32_t outRate) const;
    int64_t GetSaveFrameCount() const { return GetSaveFrameCount(m_iRecRate, m_iRecRate); }
    int64_t GetSaveByteSize() const;

    // ---- folder, base and prefix (ScenePaths.cpp) ----
    // Stores the folder without one trailing "/" and its last component.
    void SetOutputPath(const std::string& folder);
    void SetOutputBase(const char* base) { m_strOutBase = base ? base : ""; }
    const std::string& GetOutputBase() const { return m_strOutBase; }
    // The name's prefix (before its first "_") becomes the given one.
    int SetNamePrefix(const std::string& prefix);
    int RemoveNamePrefix(const std::string& prefix);
    std::string GetPrefixedStem(const std::string& prefix) const;

    // ---- output names (SceneNaming.cpp) ----
    // Camera texts are cleaned of separators and control characters before
    // they become part of a name.
    std::string MakeDefaultName(const std::string& prefix) const;
    std::string GetNameStem(const std::string& prefix, bool force) const;
    std::string MakeNumberedName(int32_t type, const std::string& prefix, int32_t number, bool force) const;
    int32_t NextFreeNumber(int32_t type, const std::string& prefix, bool force) const;
    // False, the scene untouched and error set, when the name leaves
    // nothing usable as a file name.
    bool ApplyOutputName(int32_t type, const std::string& prefix, int32_t number, bool force, bool regenerate,
                         std::string& error);
    bool ApplyNumberedName(const std::string& prefix, std::string& error);
    void SetOutputName(const std::string& name);
    const std::string& GetOutputName() const { return m_strOutName; }
    std::string GetFirstOutputFile() const;
    void SetFolderAndResolveName(const std::string& folder, const std::string& prefix, bool keepStem);

    // The members, in the record's order.
    SceneCamera* m_pDoc = nullptr;
    std::string m_strTblLine;
    SBILIST m_BlockList;
    int32_t m_bCheck = 1;
    std::string m_strCamName;
    std::string m_strModel;
    int32_t m_iCamNo = 0;
    int32_t m_iSegNo = 1;
    int32_t m_iSegCount = 1;
    int32_t m_iBlockCount = 1;
    std::string m_strOutName;
    std::string m_strOutBase;
    int32_t m_iDlState = kDlUnsaved;
    std::string m_strFolderName;
    std::string m_strOutFolder;
    int32_t m_iRecRate = 0;
    std::string m_strFrameSize;
    uint32_t m_nFrameBytes = 0;
    bool m_bRangeSet = false;
    int32_t m_bFromStart = 0;
    int32_t m_bToEnd = 0;
    int32_t m_bDL = 0;
    int32_t m_bSaveStarted = 0;
    int32_t m_bRecording = 0;
    int32_t m_iProgress = 0;
    int32_t m_iGroup = -1;
    TimeRangePairs m_vecRecRange;
    TimeRangePairs m_vecSaveRange;
    double m_dRecTop = 0;
    double m_dRecBottom = 0;
    double m_dSaveStart = 0;
    double m_dSaveEnd = 0;
    int32_t m_iRecStartFrame = 0;
    int32_t m_iRecEndFrame = -1;
    int32_t m_iSaveStartFrame = 0;
    int32_t m_iSaveEndFrame = -1;
    int32_t m_bStartClipped = 0;
    int32_t m_bEndClipped = 0;
    int32_t m_iAuxState = 1;
    std::string m_strFrameNo = "---";
    int32_t m_bOverwrite = 0;
    conversion::FCTypeParam m_ConvType;
};

// Decimal value of a camera-number text; a text without leading digits is 0.
int32_t CameraNumberOf(const std::string& text);
// Seconds of frame n on a scene's block list: plain frames at the source
// rate, or for a burst list the frame at the scene's rate inside its block
// (0 in a gap between blocks).
double FrameToSceneTime(const SBILIST& blocks, int32_t sourceRate, int32_t sceneRate, int32_t frame);
// Frames in the selected ranges of a block list; 0 when the span is undefined.
int64_t GetSelectedFrameCount(const SBILIST& blocks);
// The pair at index, false outside the vector.
bool GetTimeRangePair(const TimeRangePairs& pairs, int index, std::pair<double, double>& pair);
