#include "conversion/FramePipeline.h"

#include "conversion/ConversionRun.h"
#include "conversion/PoolMapping.h"
#include "conversion/SequenceWriters.h"
#include "docview/DibFrameReader.h"
#include "foundation/Dib.h"

#include <algorithm>
#include <cstdlib>

namespace conversion {

FramePipeline::FramePipeline(const ConversionSource& source, ConvExBase& composite, const FrameWriter& writer,
                             unsigned threads, size_t inFlight, const std::atomic<bool>& cancelled,
                             win::Executor& executor)
    : source_(source), composite_(composite), writer_(writer), cancelled_(cancelled), readers_(std::max(1u, threads)),
      keepsFrames_(composite.KeepsFrames()), widened_(inFlight + threads)
{
    // The executor's threads stay a while after the run: what each builds
    // up for itself (the fonts of the superimposed texts) serves the next.
    // A system out of threads leaves the run to those that started, and to
    // the taker, which works on every frame as well.
    for (unsigned i = 1; i < threads; ++i) {
        {
            const std::lock_guard lock(mutex_);
            ++working_;
        }
        if (executor.Run([this] { Work(); })) {
            const std::lock_guard lock(mutex_);
            --working_;
            break;
        }
    }
}

FramePipeline::~FramePipeline()
{
    StopWorkers();
}

void FramePipeline::StopWorkers()
{
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        ++generation_;
    }
    jobReady_.notify_all();
    std::unique_lock lock(mutex_);
    workerEnded_.wait(lock, [&] { return working_ == 0; });
}

void FramePipeline::Submit(const Entry& entry)
{
    {
        const std::lock_guard lock(mutex_);
        Job job;
        job.seq = nextSubmit_++;
        job.generation = generation_;
        job.entry = entry;
        reads_.push_back(std::move(job));
    }
    jobReady_.notify_one();
}

FramePipeline::Result FramePipeline::Take()
{
    std::unique_lock lock(mutex_);
    const uint64_t seq = nextTake_++;
    for (;;) {
        if (const auto found = results_.find(seq); found != results_.end()) {
            Done done = std::move(found->second);
            results_.erase(found);
            if (done.generation != generation_) {
                // Encoded before a Restart: dropped with its staged output.
                lock.unlock();
                done.result.encoded.reset();
                done.result.outcome = Outcome::Dropped;
            }
            return std::move(done.result);
        }
        if (!RunOne(lock, takerReader_)) {
            takerWaiting_ = true;
            resultReady_.wait(lock);
            takerWaiting_ = false;
        }
    }
}

void FramePipeline::Restart(int32_t nextFrameIndex)
{
    const std::lock_guard lock(mutex_);
    ++generation_;
    nextFrameIndex_ = nextFrameIndex;
}

void FramePipeline::Work()
{
    std::unique_ptr<FrameReader> reader;
    std::unique_lock lock(mutex_);
    for (;;) {
        jobReady_.wait(lock, [&] { return quit_ || !reads_.empty() || !encodes_.empty(); });
        if (quit_)
            break;
        RunOne(lock, reader);
    }
    // The reader reads through the source, which goes with the pipeline.
    lock.unlock();
    reader.reset();
    lock.lock();
    --working_;
    workerEnded_.notify_all();
}

void FramePipeline::JobQueued()
{
    jobReady_.notify_one();
    // The taker works too while it waits.
    if (takerWaiting_)
        resultReady_.notify_one();
}

bool FramePipeline::RunOne(std::unique_lock<std::mutex>& lock, std::unique_ptr<FrameReader>& reader)
{
    // Encodes first: they free their frames and bring the next commit.
    if (!encodes_.empty()) {
        Job job = std::move(encodes_.front());
        encodes_.pop_front();
        Done done;
        done.generation = job.generation;
        done.result.blockPos = job.entry.blockPos;
        done.result.frameIndex = job.frameIndex;
        const bool stale = Stale(job);
        lock.unlock();
        if (!stale)
            Encode(job, done.result);
        job.frame.reset();
        // The packed frame's buffer goes back to its document for the next
        // reads, of this run and of runs to come: no fresh memory per frame.
        // Every reader of the source gives its buffers to the same document;
        // a thread that encodes before it ever read has none, and frees it.
        if (auto* dibs = dynamic_cast<DibFrameReader*>(reader.get()); dibs && job.dib.capacity() > 0)
            dibs->KeepDib(std::move(job.dib));
        lock.lock();
        results_.emplace(job.seq, std::move(done));
        resultReady_.notify_one();
        return true;
    }
    if (!reads_.empty()) {
        Job job = std::move(reads_.front());
        reads_.pop_front();
        if (!Stale(job)) {
            lock.unlock();
            Read(job, reader);
            lock.lock();
        }
        const uint64_t seq = job.seq;
        readDone_.emplace(seq, std::move(job));
        NumberInOrder();
        return true;
    }
    return false;
}

void FramePipeline::Read(Job& job, std::unique_ptr<FrameReader>& reader)
{
    try {
        if (!reader)
            reader = source_.OpenReader(readers_);
        if (auto* dibs = dynamic_cast<DibFrameReader*>(reader.get()); keepsFrames_ && dibs && dibs->ReadsDibs()) {
            job.readable = dibs->ReadDib(job.entry.position, job.dib);
            DibHeader header;
            if (job.readable && DibHeader::Read(job.dib.data(), job.dib.size(), header) && header.biBitCount != 24)
                std::call_once(widenedMapped_, [&] {
                    MapPoolFrames(widened_, header.biWidth, std::abs(header.biHeight), 24, kInFlightBytes);
                });
            return;
        }
        const std::shared_ptr<const Bitmap> read = reader->Read(job.entry.position);
        if (read && !read->isNull() && read->bitCount() != 24)
            std::call_once(widenedMapped_, [&] {
                MapPoolFrames(widened_, read->width(), read->height(), 24, kInFlightBytes);
            });
        const auto frame = To24Bit(read, &widened_);
        job.readable = frame != nullptr;
        if (frame)
            job.frame = composite_.Compose(frame, job.entry.frameNumber);
    } catch (const std::exception& error) {
        job.broken = true;
        job.error = error.what();
    } catch (...) {
        job.broken = true;
        job.error = kCannotCreateFrame;
    }
}

void FramePipeline::Encode(const Job& job, Result& result)
{
    try {
        result.encoded = job.frame ? writer_.Encode(*job.frame, job.frameIndex, job.entry.frameNumber, result.error)
                                   : writer_.WriteDib(job.frameIndex, job.dib.data(), job.dib.size(),
                                                      job.entry.frameNumber, result.error, &widened_);
    } catch (const std::bad_alloc&) {
        result.encoded.reset();
        result.error = kMemoryAllocationFailed;
    } catch (...) {
        result.encoded.reset();
        result.error = kCannotCreateFrame;
    }
    result.outcome = result.encoded ? Outcome::Encoded : Outcome::Failed;
}

void FramePipeline::NumberInOrder()
{
    for (auto next = readDone_.find(nextNumber_); next != readDone_.end(); next = readDone_.find(nextNumber_)) {
        Job job = std::move(next->second);
        readDone_.erase(next);
        ++nextNumber_;
        Done done;
        done.generation = job.generation;
        done.result.blockPos = job.entry.blockPos;
        if (Stale(job)) {
            done.result.outcome = Outcome::Dropped;
        } else if (job.broken) {
            done.result.outcome = Outcome::Broken;
            done.result.error = std::move(job.error);
        } else if (!job.readable) {
            done.result.outcome = Outcome::Unreadable;
        } else {
            job.frameIndex = nextFrameIndex_++;
            done.result.frameIndex = job.frameIndex;
            if (job.frame || !job.dib.empty()) {
                encodes_.push_back(std::move(job));
                JobQueued();
                continue;
            }
            // Composing gave nothing to encode.
            done.result.outcome = Outcome::Failed;
            done.result.error = kCannotCreateFrame;
        }
        results_.emplace(job.seq, std::move(done));
        resultReady_.notify_one();
    }
}

} // namespace conversion
