#include "conversion/ConversionRun.h"

#include "conversion/ConversionInfo.h"
#include "conversion/ConversionStringIds.h"
#include "conversion/OutputNaming.h"
#include "conversion/RemainingTime.h"
#include "conversion/SequenceWriters.h"
#include "platform/win/Format.h"
#include "platform/win/StagedFile.h"
#include "platform/win/StringTable.h"
#include "platform/win/Tick.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace conversion {

// Workers that encode frames handed over in order. Every job carries the
// generation it was submitted in; when the run drops what is in flight (a
// failed block, a stop) it moves to a new generation and workers skip the
// stale jobs without encoding them, so a cancel reaches every worker within
// the frame it is encoding.
class ConversionRun::Pipeline {
public:
    struct Job {
        uint64_t seq = 0;
        uint64_t generation = 0;
        size_t blockPos = 0;
        int32_t frameIndex = 0;
        int32_t frameNumber = 0;
        std::shared_ptr<const Bitmap> frame;
    };
    struct Result {
        uint64_t generation = 0;
        size_t blockPos = 0;
        int32_t frameIndex = 0;
        std::unique_ptr<EncodedFrame> encoded;
        std::string error;
    };

    Pipeline(const FrameWriter& writer, unsigned workers, const std::atomic<bool>& cancelled)
        : writer_(writer), cancelled_(cancelled)
    {
        for (unsigned i = 0; i < workers; ++i)
            threads_.emplace_back([this] { Work(); });
    }

    ~Pipeline()
    {
        {
            const std::lock_guard lock(mutex_);
            quit_ = true;
        }
        jobReady_.notify_all();
        for (auto& thread : threads_)
            thread.join();
    }

    void Submit(Job job)
    {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        jobReady_.notify_one();
    }

    // Waits for the result of job `seq`.
    Result Take(uint64_t seq)
    {
        std::unique_lock lock(mutex_);
        resultReady_.wait(lock, [&] { return results_.count(seq) != 0; });
        auto node = results_.extract(seq);
        return std::move(node.mapped());
    }

    // Jobs submitted before this call are dropped unencoded.
    uint64_t NewGeneration()
    {
        const std::lock_guard lock(mutex_);
        return ++generation_;
    }

private:
    void Work()
    {
        for (;;) {
            Job job;
            uint64_t current = 0;
            {
                std::unique_lock lock(mutex_);
                jobReady_.wait(lock, [&] { return quit_ || !jobs_.empty(); });
                if (jobs_.empty())
                    return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
                current = generation_;
            }
            Result result;
            result.generation = job.generation;
            result.blockPos = job.blockPos;
            result.frameIndex = job.frameIndex;
            if (job.generation == current && !cancelled_.load()) {
                try {
                    if (job.frame)
                        result.encoded = writer_.Encode(*job.frame, job.frameIndex, job.frameNumber, result.error);
                    else
                        result.error = kCannotCreateFrame;
                } catch (const std::bad_alloc&) {
                    result.encoded.reset();
                    result.error = kMemoryAllocationFailed;
                } catch (const std::exception&) {
                    result.encoded.reset();
                    result.error = kCannotCreateFrame;
                }
            }
            {
                const std::lock_guard lock(mutex_);
                results_.emplace(job.seq, std::move(result));
            }
            resultReady_.notify_all();
        }
    }

    const FrameWriter& writer_;
    const std::atomic<bool>& cancelled_;
    std::mutex mutex_;
    std::condition_variable jobReady_;
    std::condition_variable resultReady_;
    std::deque<Job> jobs_;
    std::map<uint64_t, Result> results_;
    uint64_t generation_ = 0;
    bool quit_ = false;
    std::vector<std::thread> threads_;
};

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
            writer_.Close();
        return outcome;
    }

    writer_.Prepare(total, MakeConversionInfo(InfoInputs(false), plan_));
    std::string error;
    if (!writer_.Open(error)) {
        if (!error.empty() && callbacks_.message)
            callbacks_.message(error);
        writer_.Close();
        return outcome;
    }
    composite_.BeginCompose();

    const unsigned workers = settings_.workers != 0 ? settings_.workers
                                                    : std::max(1u, std::thread::hardware_concurrency());
    const size_t depth = settings_.queueDepth != 0 ? settings_.queueDepth : 2 * static_cast<size_t>(workers);
    int64_t remaining = total;
    bool result = false;
    bool stopped = false;
    RemainingTime estimate;
    int64_t lastTick = settings_.clockMs();
    try {
        Pipeline pipeline(writer_, workers, cancelled_);
        uint64_t generation = pipeline.NewGeneration();
        uint64_t nextSeq = 0, nextCommit = 0;
        size_t inFlight = 0;
        size_t blockPos = 0;
        uint64_t index = 0;
        int32_t frameIndex = 0;
        std::set<std::pair<size_t, uint64_t>> skipped;

        auto stop = [&] {
            stopped = true;
            generation = pipeline.NewGeneration();
        };

        for (;;) {
            // Read and compose ahead, in plan order, as far as the queue allows.
            while (!stopped && inFlight < depth && blockPos < plan_.plan.size()) {
                if (cancelled_.load()) {
                    outcome.cancelled = true;
                    result = false;
                    stop();
                    break;
                }
                const ConvFnoBlock& block = plan_.plan[blockPos];
                const size_t entryBlock = blockPos;
                const ConvFno entry = block.GetFno(index);
                if (++index >= block.count) {
                    ++blockPos;
                    index = 0;
                }
                const auto frame = To24Bit(source_.ReadFrame(BlockFrame(block.blockNo, entry.srcFrame)));
                if (!frame) {
                    // An unreadable frame is skipped: it takes no file number.
                    // A block read again after a failure counts its skips once.
                    if (skipped.emplace(entryBlock, entry.index).second)
                        --remaining;
                    continue;
                }
                Pipeline::Job job;
                job.seq = nextSeq++;
                job.generation = generation;
                job.blockPos = entryBlock;
                job.frameIndex = frameIndex++;
                job.frameNumber = entry.outFrame;
                job.frame = composite_.Compose(frame, entry.outFrame);
                pipeline.Submit(std::move(job));
                ++inFlight;
            }
            if (inFlight == 0)
                break;
            Pipeline::Result done = pipeline.Take(nextCommit++);
            --inFlight;
            if (stopped || done.generation != generation)
                continue;
            if (cancelled_.load()) {
                outcome.cancelled = true;
                result = false;
                stop();
                continue;
            }
            if (diskWatch_ && diskWatch_->IsFull()) {
                if (callbacks_.status)
                    callbacks_.status(settings_.outPath + " " + win::LoadStringText(IDS_CAUSE_DISK_FULL),
                                      IDS_CONVERSION_ABORTED);
                outcome.outputLimitHit = true;
                result = false;
                stop();
                continue;
            }
            std::string frameError = done.error;
            CommitResult committed = CommitResult::Failed;
            if (done.encoded)
                committed = writer_.Commit(*done.encoded, frameError);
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
                stop();
                continue;
            }
            if (committed == CommitResult::Failed) {
                // A failed frame ends its block: what was read beyond it is
                // dropped and the next block follows with the next file number.
                result = false;
                if (!frameError.empty() && callbacks_.message)
                    callbacks_.message(frameError);
                generation = pipeline.NewGeneration();
                blockPos = done.blockPos + 1;
                index = 0;
                frameIndex = done.frameIndex + 1;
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
                stop();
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
    if (!writer_.Close() && (result || outcome.outputLimitHit)) {
        // The frames are written but the output could not be finished.
        result = false;
        outcome.outputLimitHit = false;
        if (callbacks_.message)
            callbacks_.message(kCannotCreateFrame);
    }
    if ((result || outcome.outputLimitHit) && !settings_.hiddenMode)
        result = WriteInfoFile();
    outcome.result = result;
    if (result && !outcome.outputLimitHit && settings_.deleteSources && !settings_.hiddenMode)
        DeleteSources(outcome);
    return outcome;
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
