#pragma once

// One conversion of a recording into an output: builds the frame plan,
// reads, composes and compresses the planned frames on a pool of workers
// (the calling thread among them), numbers them in plan order and commits
// them in that order through the format's writer. It never touches a
// widget: progress, texts to show and bar notes leave through the
// callbacks, which run on the thread that called Write.
//
// Stops: Cancel (from any thread) ends the run after the frame in hand and
// keeps the frames so far in a closed file. A writer at its size limit ends
// the whole run with the output kept as a result. A full output drive (the
// disk watch, polled before every frame, or a write the drive refuses), a
// frame that cannot be read and an output that cannot be finished fail the
// run: nothing is left under the output's names. A failed frame ends its
// block; the run goes on with the next one. Sources are deleted only after a
// complete output: every planned frame written.

#include "conversion/ConversionInfo.h"
#include "conversion/DiskWatch.h"
#include "conversion/FrameComposite.h"
#include "conversion/FrameWriter.h"
#include "conversion/ConversionSource.h"
#include "conversion/PlanBuilder.h"
#include "platform/win/Types.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace conversion {

struct ConversionCallbacks {
    // The step count (selected frames at first, then the planned frames).
    std::function<void(int64_t total)> started;
    // A frame was written; `remaining` counts it still.
    std::function<void(int64_t remaining)> stepped;
    std::function<void(const std::string& text)> timeText;
    // A text the user is to see (a frame's failure, the plan missing the
    // selection, an information file that cannot be written).
    std::function<void(const std::string& text)> message;
    // A note for the main frame's bar: the cause text and the string id
    // that heads it.
    std::function<void(const std::string& text, win::UINT id)> status;
};

struct ConversionSettings {
    std::string outPath;
    int32_t outputPps = 0;
    bool hiddenMode = false;      // batch runs write no information file
    bool deleteSources = false;   // only after a complete output
    unsigned workers = 0;         // threads on frames, the calling one counted; 0: one per core
    size_t queueDepth = 0;        // frames in flight; 0: FramesInFlight of the output
    std::string paramText;        // the conversion settings for the information file
    std::function<int64_t()> clockMs; // monotonic milliseconds; the system tick when empty
};

struct ConversionOutcome {
    bool result = false;
    bool outputLimitHit = false; // a full drive or the output's size limit
    bool diskFull = false;
    bool cancelled = false;
    bool outputRemoved = false; // what the run had written is gone again
    int64_t framesWritten = 0;
    int64_t framesPlanned = 0;
    // One "%s : %s\n" line per source file that could not be deleted.
    std::string deleteFailures;
};

// The frame plan of a run over the source's selection, told to the
// callbacks as a run tells it: the selected frame count, then the planned
// one, or the message of a plan that misses the selection. Answers the
// planned count; 0 when there is nothing to write, with `selectedAny` false
// when the selection holds no frame at all.
int64_t StartFramePlan(const ConversionSource& source, int32_t outputPps, const ConversionCallbacks& callbacks,
                       PlanOutputs& plan, bool& selectedAny);
// The frames a run keeps in flight by default: four per worker, so that a
// worker the system holds back (another program on its core) does not stall
// the others behind the frame the run commits next; fewer where their
// pictures of width x height would pass kInFlightBytes, never fewer than two
// per worker.
inline constexpr size_t kInFlightBytes = size_t{512} << 20;
size_t FramesInFlight(unsigned workers, int32_t width, int32_t height);
// The workers of a run of ConversionSettings::workers `asked` (0: one per core).
unsigned RunWorkers(unsigned asked);
// The information text beside the output (info.outPath); false with the
// text to show when it cannot be written.
bool WriteConversionInfoFile(const ConversionInfoInputs& info, const PlanOutputs& plan, bool hiddenMode,
                             std::string& error);

class ConversionRun {
public:
    ConversionRun(ConversionSource& source, ConvExBase& composite, FrameWriter& writer, DiskWatch* diskWatch,
                  ConversionSettings settings, ConversionCallbacks callbacks);
    ~ConversionRun();
    ConversionRun(const ConversionRun&) = delete;
    ConversionRun& operator=(const ConversionRun&) = delete;

    // Runs the whole conversion on the calling thread (and the pool).
    ConversionOutcome Write();
    // Safe from any thread, also before Write starts.
    void Cancel() { cancelled_.store(true); }
    bool IsCancelled() const { return cancelled_.load(); }

    const PlanOutputs& Plan() const { return plan_; }

private:
    ConversionInfoInputs InfoInputs(bool withSettings) const;
    bool WriteInfoFile();
    // After a failed write: whether the failure means the drive is full.
    bool DriveFullNow(int errorNumber) const;
    void DeleteSources(ConversionOutcome& outcome);

    ConversionSource& source_;
    ConvExBase& composite_;
    FrameWriter& writer_;
    DiskWatch* diskWatch_;
    ConversionSettings settings_;
    ConversionCallbacks callbacks_;
    std::atomic<bool> cancelled_ {false};
    PlanOutputs plan_;
};

} // namespace conversion
