#pragma once

// A conversion job: its output type with the movie codec settings
// (FCTypeParam) and the job itself (FCParam): source, range, output folder
// and name, state. Plain values, copied freely.

#include "recfile/SbiList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CBNLightDoc;

namespace conversion {

class JobSource;
struct SceneRangeSts;
struct TimePair;

// Range ends that say "from the start" and "to the end"; compared exactly.
inline constexpr double kNoBeginTime = -1073.741824;
inline constexpr double kNoEndTime = 1073.7418235;

struct FCTypeParam {
    int32_t type = 1;
    std::string compStr;
    uint32_t fourcc = 0;
    int32_t quality = 75;
    int32_t keyFrame = 1;
    int32_t bitRate = 0;
    std::string compState;
    int32_t fpsScale = 1;
    int32_t fpsRate = 30;
    int32_t softMjpeg = 0;
    int32_t convPps = 0;
    int32_t avi2 = 0;
    int32_t waveComposite = 0;
    int32_t recRateAvi = 0;

    std::string GetFileExt() const;
    std::string GetCompStr() const { return compStr; }
    std::string GetCompState() const { return compState; }
};

enum JobStatus : int32_t {
    kJobNotConverting = 0,
    kJobConverting = 1,
    kJobFinished = 2,
    kJobFailed = 3,
    kJobStopped = 4,
    kJobBadRange = 5,
};

// Rebuilds the status texts in the current string language.
void BuildStatusTexts();

// ms x rate / 1000 rounded half away from zero; 0 for rate 0.
int32_t MsecToFrames(double ms, int32_t rate);

struct FCParam {
    int32_t enabled = 1;
    std::string srcPath;
    std::string srcName;
    int32_t recRate = 0;
    int32_t firstFrame = 0;
    int32_t lastFrame = 0;
    double firstTime = 0;
    double lastTime = 0;
    int32_t beginFrame = 0;
    int32_t endFrame = 0;
    double beginTime = 0;
    double endTime = 0;
    int32_t beginState = 0;
    int32_t endState = 0;
    FCTypeParam typeParam;
    std::string dstName;
    std::string dstFolder;
    std::string dstFolderName;
    int32_t status = kJobNotConverting;
    SBILIST blocks;
    int32_t rangeSet = 0;
    double rangeBegin = kNoBeginTime;
    double rangeEnd = kNoEndTime;
    std::string recModeText;
    // The document the job was made from; none for a job without one.
    std::shared_ptr<const JobSource> source;
    // The camera download a job after a download belongs to: the camera
    // head and head number texts and the memory segment; empty and 0 for
    // every other job.
    std::string cameraHead;
    std::string cameraNumber;
    int32_t segment = 0;

    void SetSrcFile(const std::string& path);
    // Keeps the folder without one trailing separator; its last component
    // becomes dstFolderName.
    void SetDstFolder(const std::string& folder);
    void SetDstName(const std::string& name) { dstName = name; }

    std::string GetFileExt() const { return typeParam.GetFileExt(); }
    bool IsImageSequence() const;
    // The status text; empty for a status outside the table.
    std::string GetStatusText() const;
    // Folder + separator + name.
    std::string GetDstPath() const;
    // Frame n of an image sequence lies in a folder named after the output:
    // <folder>/<name>/<name>_%08ld.<ext>; a container has one path.
    std::string GetFramePath(int32_t n) const;
    // The frames the job writes over its range at its conversion rate.
    int64_t GetFrameCount() const;

    // The job's time base: its block list when that is a valid burst list,
    // else the recording rate. Recorded-data sources whose file carries a
    // second block text are timed by the caller through that list.
    double FrameToTime(int32_t frame) const;
    int32_t TimeToFrame(double time) const;
    void SetFirstFrame(int32_t frame);
    void SetLastFrame(int32_t frame);
    void SetBeginFrame(int32_t frame);
    void SetEndFrame(int32_t frame);
    void SetBeginTime(double time, int32_t state);
    void SetEndTime(double time, int32_t state);
    // The document's block list and its recorded range (over every valid
    // block of a list of several segments); with withRange not 0 also its
    // selected range.
    void RangeFromDoc(CBNLightDoc& doc, int withRange);

    // A name for the output that names nothing existing in the folder yet.
    std::string MakeDstName() const;

    // The source document is still open.
    bool HasOpenRecording() const;
    // Recorded-data output and the deep TIFF forms come from the
    // converter, which only a recorded-data source has.
    bool CanWrite(int32_t type) const;
    // Whether (begin, end) in seconds fits the job's blocks; the blocks it
    // does not fit are appended to sts. A job without valid blocks or
    // without a source always fits. timeCounter: the application counts in
    // seconds.
    bool CheckRange(double begin, double end, SceneRangeSts& sts, bool timeCounter) const;
    // Moves range ends that fall outside the selectable part of a burst
    // block onto one; which: 1 begin, 2 end, 0 both; inTimes: the pair holds
    // seconds, else frame numbers. True when nothing moved.
    bool FitRangeToBlocks(TimePair& pair, bool inTimes, int which) const;
};

// The default output name of a source in a folder: the source name, then
// "-N" and a three-digit number when the plain name is taken (the lowest
// number above every one in use), then ".avi" or ".tvr" for the container
// types; image sequences, whose frames go into a folder of that name, get no
// extension.
std::string MakeDefaultOutputName(const std::string& srcName, const std::string& folder, const std::string& ext);

} // namespace conversion
