#include "conversion/ConversionRun.h"

#include "conversion/ConversionInfo.h"
#include "conversion/FramePipeline.h"
#include "conversion/OutputNaming.h"
#include "conversion/RemainingTime.h"
#include "conversion/SequenceWriters.h"
#include "platform/win/Format.h"
#include "platform/win/StagedFile.h"
#include "platform/win/StringTable.h"
#include "platform/win/Tick.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

namespace conversion {

namespace {

PlanInputs SourcePlanInputs(const ConversionSource& source, int32_t outputPps)
{
    PlanInputs in;
    in.blocks = source.GetBlockList();
    in.selected = source.GetSelectedRanges();
    in.recordRate = source.GetRecordRate();
    in.outputPps = outputPps;
    in.eventFrames = source.GetEventFrames();
    for (int b = 0; b < in.blocks.GetBlockCount(); ++b)
        in.triggerFrames.push_back(source.GetTrigFrame(static_cast<int16_t>(b)));
    in.whiteBalanceFrame = source.GetWhiteBalanceFrame();
    in.modeBlocks = source.GetModeZeroBlockList();
    return in;
}

int64_t SelectedFrameCount(const PlanInputs& in)
{
    int64_t selected = 0;
    for (const auto& range : in.selected)
        if (range.block != -1 && range.end >= range.start)
            selected += static_cast<int64_t>(range.end) - range.start + 1;
    return selected;
}

} // namespace

int64_t StartFramePlan(const ConversionSource& source, int32_t outputPps, const ConversionCallbacks& callbacks,
                       PlanOutputs& plan, bool& selectedAny)
{
    const PlanInputs in = SourcePlanInputs(source, outputPps);
    const int64_t selected = SelectedFrameCount(in);
    selectedAny = selected > 0;
    if (!selectedAny)
        return 0;
    if (callbacks.started)
        callbacks.started(selected);
    const int64_t total = BuildFramePlan(in, plan);
    if (total == 0) {
        if (!plan.rateMissMessage.empty() && callbacks.message)
            callbacks.message(plan.rateMissMessage);
        return 0;
    }
    if (callbacks.started)
        callbacks.started(total);
    return total;
}

size_t FramesInFlight(unsigned workers, int32_t width, int32_t height)
{
    const size_t threads = std::max(1u, workers);
    // A frame as the workers hold it: 24-bit rows.
    const size_t frameBytes = 3 * static_cast<size_t>(std::max(width, 1)) * static_cast<size_t>(std::max(height, 1));
    const size_t fitting = kInFlightBytes / frameBytes;
    return std::clamp(fitting, 2 * threads, 4 * threads);
}

unsigned RunWorkers(unsigned asked) { return asked != 0 ? asked : std::max(1u, std::thread::hardware_concurrency()); }

bool WriteConversionInfoFile(const ConversionInfoInputs& info, const PlanOutputs& plan, bool hiddenMode,
                             std::string& error)
{
    const std::string path = OutputNaming(info.outPath, hiddenMode).InfoFilePath();
    if (win::WriteFileReplacing(path, MakeConversionInfo(info, plan)))
        return true;
    error = path + " : " + std::strerror(errno) + "\n";
    return false;
}

ConversionRun::ConversionRun(ConversionSource& source, ConvExBase& composite, FrameWriter& writer,
                             DiskWatch* diskWatch, ConversionSettings settings, ConversionCallbacks callbacks)
    : source_(source), composite_(composite), writer_(writer), diskWatch_(diskWatch), settings_(std::move(settings)),
      callbacks_(std::move(callbacks))
{
    if (!settings_.clockMs)
        settings_.clockMs = [] { return static_cast<int64_t>(win::GetTickCount64()); };
}

ConversionRun::~ConversionRun() = default;

ConversionOutcome ConversionRun::Write()
{
    ConversionOutcome outcome;
    bool selectedAny = false;
    const int64_t total = StartFramePlan(source_, settings_.outputPps, callbacks_, plan_, selectedAny);
    if (total == 0) {
        if (selectedAny)
            writer_.CloseOutput();
        return outcome;
    }

    outcome.framesPlanned = total;
    writer_.Prepare(total, MakeConversionInfo(InfoInputs(false), plan_));
    std::string error;
    if (!writer_.OpenOutput(error)) {
        if (!error.empty() && callbacks_.message)
            callbacks_.message(error);
        writer_.Discard();
        return outcome;
    }
    composite_.BeginCompose();

    const unsigned workers = RunWorkers(settings_.workers);
    int32_t outWidth = 0, outHeight = 0;
    composite_.GetOutputSize(outWidth, outHeight);
    const size_t depth =
        settings_.queueDepth != 0 ? settings_.queueDepth : FramesInFlight(workers, outWidth, outHeight);
    int64_t remaining = total;
    bool result = false;
    bool stopped = false;
    RemainingTime estimate;
    int64_t lastTick = settings_.clockMs();
    try {
        FramePipeline pipeline(source_, composite_, writer_, workers, depth, cancelled_);
        size_t inFlight = 0;
        size_t blockPos = 0;
        uint64_t index = 0;

        for (;;) {
            // Hand out the planned frames in order, as far as the queue allows.
            while (!stopped && inFlight < depth && blockPos < plan_.plan.size()) {
                const ConvFnoBlock& block = plan_.plan[blockPos];
                const ConvFno entry = block.GetFno(index);
                pipeline.Submit({BlockFrame(block.blockNo, entry.srcFrame), entry.outFrame, blockPos});
                ++inFlight;
                if (++index >= block.count) {
                    ++blockPos;
                    index = 0;
                }
            }
            if (inFlight == 0 || stopped)
                break; // what is still in work is dropped with the pipeline
            FramePipeline::Result done = pipeline.Take();
            --inFlight;
            if (cancelled_.load()) {
                outcome.cancelled = true;
                result = false;
                stopped = true;
                continue;
            }
            if (done.outcome == FramePipeline::Outcome::Dropped)
                continue; // read beyond a failed frame
            if (done.outcome == FramePipeline::Outcome::Unreadable) {
                // Skipped: it takes no file number and is not written.
                --remaining;
                continue;
            }
            if (done.outcome == FramePipeline::Outcome::Broken) {
                // A frame that cannot be read or composed ends the run; the
                // output so far is closed and kept, as after a cancel.
                result = false;
                if (callbacks_.message)
                    callbacks_.message(done.error);
                stopped = true;
                continue;
            }
            std::string frameError = done.error;
            CommitResult committed = CommitResult::Failed;
            if (diskWatch_ && diskWatch_->IsFull()) {
                committed = CommitResult::DiskFull;
                frameError = win::LoadStringText(IDS_CAUSE_DISK_FULL);
            } else if (done.encoded) {
                errno = 0;
                committed = writer_.Commit(*done.encoded, frameError);
                // A writer that cannot tell why its write failed: the drive
                // filling up ends the run as a full drive, not frame by frame.
                if (committed == CommitResult::Failed && DriveFullNow(errno)) {
                    committed = CommitResult::DiskFull;
                    frameError = win::LoadStringText(IDS_CAUSE_DISK_FULL);
                }
            }
            if (committed == CommitResult::DiskFull) {
                if (callbacks_.status)
                    callbacks_.status(settings_.outPath + " " + frameError, IDS_CONVERSION_ABORTED);
                outcome.outputLimitHit = true;
                outcome.diskFull = true;
                result = false;
                stopped = true;
                continue;
            }
            if (committed == CommitResult::OutputLimit || committed == CommitResult::DoneAtLimit) {
                if (committed == CommitResult::DoneAtLimit) {
                    ++outcome.framesWritten;
                    if (callbacks_.stepped)
                        callbacks_.stepped(remaining);
                    --remaining;
                }
                if (callbacks_.status)
                    callbacks_.status(settings_.outPath + " " + frameError, IDS_CONVERSION_ABORTED);
                outcome.outputLimitHit = true;
                result = false;
                stopped = true;
                continue;
            }
            if (committed == CommitResult::Failed) {
                // A failed frame ends its block: what was read beyond it is
                // dropped and the next block follows with the next file number.
                result = false;
                if (!frameError.empty() && callbacks_.message)
                    callbacks_.message(frameError);
                pipeline.Restart(done.frameIndex + 1);
                blockPos = done.blockPos + 1;
                index = 0;
                continue;
            }
            result = true;
            ++outcome.framesWritten;
            if (callbacks_.stepped)
                callbacks_.stepped(remaining);
            --remaining;
            const int64_t now = settings_.clockMs();
            const int64_t seconds = estimate.Step(now - lastTick, remaining);
            lastTick = now;
            if (callbacks_.timeText)
                callbacks_.timeText(RemainingTime::Text(seconds));
            if (cancelled_.load()) {
                outcome.cancelled = true;
                result = false;
                stopped = true;
            }
        }
    } catch (const std::exception& error) {
        // A frame that cannot be read or composed ends the run; the output
        // so far is closed and kept, as after a cancel.
        result = false;
        if (callbacks_.message)
            callbacks_.message(error.what());
    }

    composite_.EndCompose();
    errno = 0;
    bool finished = writer_.CloseOutput();
    if (!finished && !outcome.diskFull && DriveFullNow(errno)) {
        // What the writer held back did not fit the drive.
        if (callbacks_.status)
            callbacks_.status(settings_.outPath + " " + win::LoadStringText(IDS_CAUSE_DISK_FULL),
                              IDS_CONVERSION_ABORTED);
        outcome.outputLimitHit = true;
        outcome.diskFull = true;
    } else if (!finished && !outcome.diskFull && (result || outcome.outputLimitHit || outcome.cancelled)) {
        // The frames are written but the output could not be finished (a
        // full drive has said why already).
        if (callbacks_.message)
            callbacks_.message(kCannotCreateFrame);
    }
    // A size limit ends a run whose frames are its result; a full drive, a
    // frame that cannot be read or a failed last block leave no result.
    const bool atSizeLimit = outcome.outputLimitHit && !outcome.diskFull;
    const bool kept = finished && outcome.framesWritten > 0 && (result || atSizeLimit || outcome.cancelled);
    if (!kept) {
        writer_.Discard();
        outcome.outputRemoved = outcome.framesWritten > 0;
        result = false;
    } else if ((result || atSizeLimit) && !settings_.hiddenMode) {
        result = WriteInfoFile();
    }
    outcome.result = result;
    const bool complete = result && !outcome.outputLimitHit && outcome.framesWritten == total;
    if (complete && settings_.deleteSources && !settings_.hiddenMode)
        DeleteSources(outcome);
    return outcome;
}

bool ConversionRun::DriveFullNow(int errorNumber) const
{
    return IsDiskFullError(errorNumber) || (diskWatch_ && diskWatch_->IsFull());
}

ConversionInfoInputs ConversionRun::InfoInputs(bool withSettings) const
{
    ConversionInfoInputs info;
    info.propertyText = source_.GetInfoText();
    info.recModeText = source_.GetRecModeText();
    info.outPath = settings_.outPath;
    info.outputRate = EffectiveOutputRate(source_.GetRecordRate(), settings_.outputPps);
    info.codecHandler = writer_.GetCodecHandler();
    info.quality = writer_.GetQuality();
    if (withSettings)
        info.paramText = settings_.paramText;
    info.fileInformation =
        source_.GetFileInformation(plan_, settings_.outPath, info.codecHandler, info.quality, withSettings ? 1 : 0);
    return info;
}

bool ConversionRun::WriteInfoFile()
{
    std::string error;
    if (WriteConversionInfoFile(InfoInputs(true), plan_, settings_.hiddenMode, error))
        return true;
    if (callbacks_.message)
        callbacks_.message(error);
    return false;
}

void ConversionRun::DeleteSources(ConversionOutcome& outcome)
{
    const auto paths = source_.GetSourceFilePaths();
    source_.CloseFiles();
    for (const auto& path : paths) {
        if (path.empty())
            continue;
        std::error_code ec;
        if (!std::filesystem::remove(path, ec) || ec)
            outcome.deleteFailures += win::FormatString(win::LoadStringText(IDS_DELETE_FAILED_LINE).c_str(),
                                                        path.c_str(), (ec ? ec.message() : "not found").c_str());
    }
}

} // namespace conversion
