// The simulated camera's save of its recording into a file on this
// computer, frame by frame on the node's thread, through the recorded-data
// container: the file appears under its name only once complete.

#include "outside/camsim/SimCameraNode.h"

#include "outside/tvrs/Container.h"

#include <cstdlib>
#include <sstream>

namespace camsim {

namespace {

constexpr int16_t kRecordedRanges = 3515;
constexpr int16_t kSaveRanges = 3516;
constexpr int32_t kSaveStartedEvent = 11;
constexpr int32_t kSavingEvent = 12;
constexpr int32_t kSaveEndedEvent = 13;

struct FrameRange {
    int16_t block = 0;
    int32_t first = 0;
    int32_t last = -1;
};

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream in(text);
    std::string piece;
    while (std::getline(in, piece, separator)) {
        if (!piece.empty())
            pieces.push_back(piece);
    }
    return pieces;
}

// The ranges of a range text: "b first last" entries joined by ",", or the
// camera's list "count/b date f f first.last/...". Empty entries (last
// before first) select nothing.
std::vector<FrameRange> RangesOf(const std::string& text)
{
    std::vector<FrameRange> ranges;
    const bool list = text.find('/') != std::string::npos;
    std::vector<std::string> items = Split(text, list ? '/' : ',');
    if (list && !items.empty())
        items.erase(items.begin());
    for (const std::string& item : items) {
        std::istringstream words(item);
        std::vector<std::string> fields;
        for (std::string word; words >> word;)
            fields.push_back(word);
        if (fields.empty())
            continue;
        FrameRange range;
        range.block = static_cast<int16_t>(std::strtol(fields[0].c_str(), nullptr, 10));
        if (list) {
            const std::string& frames = fields.back();
            const size_t dot = frames.find('.');
            if (fields.size() < 2 || dot == std::string::npos)
                continue;
            range.first = static_cast<int32_t>(std::strtol(frames.substr(0, dot).c_str(), nullptr, 10));
            range.last = static_cast<int32_t>(std::strtol(frames.substr(dot + 1).c_str(), nullptr, 10));
        } else {
            if (fields.size() < 3)
                continue;
            range.first = static_cast<int32_t>(std::strtol(fields[1].c_str(), nullptr, 10));
            range.last = static_cast<int32_t>(std::strtol(fields[2].c_str(), nullptr, 10));
        }
        if (range.last >= range.first)
            ranges.push_back(range);
    }
    return ranges;
}

} // namespace

struct SimCameraNode::SaveJob {
    std::unique_ptr<tvrs::ContainerWriter> writer;
    std::vector<FrameRange> ranges;
    size_t range = 0;
    int32_t next = 0;
    int written = 0;
    uint64_t frameBytes = 0;
};

void SimCameraNode::SetSaveSink(SaveSink sink)
{
    std::lock_guard<std::mutex> hold(lock_);
    saveSink_ = std::move(sink);
}

void SimCameraNode::SetSaveFrameSize(uint16_t width, uint16_t height)
{
    std::lock_guard<std::mutex> hold(lock_);
    saveWidth_ = width;
    saveHeight_ = height;
}

void SimCameraNode::DisconnectAfterSavedFrames(int frames)
{
    std::lock_guard<std::mutex> hold(lock_);
    disconnectAfterFrames_ = frames;
}

void SimCameraNode::HoldSave(bool hold)
{
    std::lock_guard<std::mutex> guard(lock_);
    saveHeld_ = hold;
}

void SimCameraNode::ContinueSave(int steps)
{
    for (int i = 0; i < steps; ++i)
        eventThread_.Queue([this] { SaveStep(); });
}

bool SimCameraNode::IsSaving() const
{
    std::lock_guard<std::mutex> hold(lock_);
    return save_ != nullptr;
}

int32_t SimCameraNode::SaveFrameTotal() const
{
    std::lock_guard<std::mutex> hold(lock_);
    return saveFrameTotal_;
}

void SimCameraNode::NotifySave(int32_t event, const std::string& text)
{
    SaveSink sink;
    {
        std::lock_guard<std::mutex> hold(lock_);
        sink = saveSink_;
    }
    if (sink)
        sink(event, text);
}

void SimCameraNode::StartFileSave(const std::string& path)
{
    auto job = std::make_shared<SaveJob>();
    tvrs::Header header;
    header.format = tvrs::PixelFormat::Bgr24;
    {
        std::lock_guard<std::mutex> hold(lock_);
        const auto saved = params_.find(kSaveRanges);
        job->ranges = RangesOf(saved == params_.end() ? std::string() : saved->second);
        if (job->ranges.empty()) {
            const auto recorded = params_.find(kRecordedRanges);
            job->ranges = RangesOf(recorded == params_.end() ? std::string() : recorded->second);
        }
        header.width = saveWidth_;
        header.height = saveHeight_;
        saveStopRequested_ = false;
    }
    header.recordingId = static_cast<uint64_t>(std::hash<std::string>{}(path));
    job->frameBytes = header.FrameBytes();
    job->next = job->ranges.empty() ? 0 : job->ranges.front().first;
    int32_t frames = 0;
    for (const FrameRange& range : job->ranges)
        frames += range.last - range.first + 1;
    job->writer = std::make_unique<tvrs::ContainerWriter>(path, header);
    bool held = false;
    {
        std::lock_guard<std::mutex> hold(lock_);
        save_ = job;
        saveFrameTotal_ = frames;
        held = saveHeld_;
    }
    NotifySave(kSaveStartedEvent, std::to_string(static_cast<uint64_t>(frames) * job->frameBytes));
    SaveStep();
    if (!held)
        ContinueSave(1);
}

void SimCameraNode::SaveStep()
{
    std::shared_ptr<SaveJob> job;
    bool stop = false;
    bool connected = false;
    bool held = false;
    int disconnectAfter = -1;
    {
        std::lock_guard<std::mutex> hold(lock_);
        job = save_;
        stop = saveStopRequested_;
        connected = connected_;
        held = saveHeld_;
        disconnectAfter = disconnectAfterFrames_;
    }
    if (!job)
        return;
    if (!connected) {
        EndFileSave(false);
        return;
    }
    if (stop) {
        EndFileSave(false);
        NotifySave(kSaveEndedEvent, {});
        return;
    }
    if (job->written == disconnectAfter) {
        std::function<void()> disconnectSink;
        {
            std::lock_guard<std::mutex> hold(lock_);
            connected_ = false;
            disconnectSink = disconnectSink_;
        }
        EndFileSave(false);
        if (disconnectSink)
            disconnectSink();
        return;
    }
    if (job->range >= job->ranges.size()) {
        EndFileSave(true);
        NotifySave(kSaveEndedEvent, {});
        return;
    }
    const FrameRange& range = job->ranges[job->range];
    // Each frame's bytes carry its number, so a reader can tell frames apart.
    std::vector<std::byte> pixels(job->frameBytes, static_cast<std::byte>(job->next & 0xFF));
    tvrs::IndexEntry entry;
    entry.block = range.block;
    entry.frame = job->next;
    if (!job->writer->AddFrame(entry, pixels)) {
        EndFileSave(false);
        NotifySave(kSaveEndedEvent, {});
        return;
    }
    ++job->written;
    if (++job->next > range.last && ++job->range < job->ranges.size())
        job->next = job->ranges[job->range].first;
    NotifySave(kSavingEvent, std::to_string(static_cast<uint64_t>(job->written) * job->frameBytes));
    if (!held)
        ContinueSave(1);
}

void SimCameraNode::EndFileSave(bool complete)
{
    std::shared_ptr<SaveJob> job;
    {
        std::lock_guard<std::mutex> hold(lock_);
        job.swap(save_);
    }
    if (!job || !complete)
        return; // a writer let go without its end removes what it staged
    std::vector<tvrs::BlockRecord> blocks;
    for (const FrameRange& range : job->ranges) {
        tvrs::BlockRecord block;
        block.number = range.block;
        block.first = range.first;
        block.last = range.last;
        blocks.push_back(block);
    }
    job->writer->Finish({}, blocks);
}

} // namespace camsim
