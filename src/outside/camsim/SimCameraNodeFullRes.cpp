#include "outside/camsim/SimCameraNode.h"

#include <cstring>

// The simulated camera's full-resolution transfer (single frames asked for
// by the program) and its live images (streamed by the camera).

namespace camsim {

namespace {

constexpr size_t kFrameHeaderBytes = 40;
constexpr size_t kLengthOffset = 20;

} // namespace

void SimCameraNode::SetFullResCapable(bool capable, int32_t width, int32_t height)
{
    std::lock_guard<std::mutex> hold(lock_);
    fullResCapable_ = capable;
    fullResWidth_ = width;
    fullResHeight_ = height;
}

bool SimCameraNode::FullResRunning() const
{
    std::lock_guard<std::mutex> hold(lock_);
    return fullResRunning_;
}

int32_t SimCameraNode::StartFullRes()
{
    std::lock_guard<std::mutex> hold(lock_);
    log_.push_back("method 87");
    if (!connected_ || !fullResCapable_)
        return -2;
    fullResRunning_ = true;
    return 0;
}

int32_t SimCameraNode::StopFullRes()
{
    std::lock_guard<std::mutex> hold(lock_);
    log_.push_back("method 88");
    if (!fullResRunning_)
        return -4;
    fullResRunning_ = false;
    fullResSource_ = 0;
    return 0;
}

int32_t SimCameraNode::GetFullResSize(int32_t& width, int32_t& height)
{
    std::lock_guard<std::mutex> hold(lock_);
    log_.push_back("method 83");
    if (!fullResCapable_)
        return -2;
    width = fullResWidth_;
    height = fullResHeight_;
    return 0;
}

int32_t SimCameraNode::SelectFullResSource(int32_t source)
{
    std::lock_guard<std::mutex> hold(lock_);
    log_.push_back("method 86 " + std::to_string(source));
    if (!fullResRunning_ || (source != 1 && source != 2))
        return -2;
    fullResSource_ = source;
    return 0;
}

int32_t SimCameraNode::ReadFullResFrames(int32_t block, int64_t frame, int32_t count, uint8_t* buffer, int32_t size,
                                         int32_t* written)
{
    std::lock_guard<std::mutex> hold(lock_);
    log_.push_back("read frames " + std::to_string(block) + " " + std::to_string(frame) + " " +
                   std::to_string(count));
    if (written != nullptr)
        *written = 0;
    if (!fullResRunning_ || fullResSource_ == 0 || fullResFrames_.empty())
        return -7;
    size_t used = 0;
    int32_t frames = 0;
    while (frames < count && !fullResFrames_.empty() && buffer != nullptr && size >= 0 &&
           fullResFrames_.front().size() <= static_cast<size_t>(size) - used) {
        std::memcpy(buffer + used, fullResFrames_.front().data(), fullResFrames_.front().size());
        used += fullResFrames_.front().size();
        fullResFrames_.pop_front();
        ++frames;
    }
    if (written != nullptr)
        *written = frames;
    return frames > 0 ? 0 : -7;
}

void SimCameraNode::QueueFullResFrame(const std::vector<uint8_t>& dib)
{
    std::vector<uint8_t> record(kFrameHeaderBytes, 0);
    const auto length = static_cast<uint32_t>(dib.size());
    std::memcpy(record.data() + kLengthOffset, &length, sizeof length);
    record.insert(record.end(), dib.begin(), dib.end());
    QueueFullResRecord(std::move(record));
}

void SimCameraNode::QueueFullResRecord(std::vector<uint8_t> record)
{
    ImageSink sink;
    {
        std::lock_guard<std::mutex> hold(lock_);
        fullResFrames_.push_back(std::move(record));
        sink = imageSink_;
    }
    if (sink)
        eventThread_.Queue([sink] { sink({}, nullptr, 0); });
}

void SimCameraNode::SetImageSink(ImageSink sink)
{
    std::lock_guard<std::mutex> hold(lock_);
    imageSink_ = std::move(sink);
}

void SimCameraNode::RaiseLiveFrame(std::string status, std::vector<uint8_t> dib)
{
    ImageSink sink;
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (!connected_)
            return;
        sink = imageSink_;
    }
    if (!sink)
        return;
    eventThread_.Queue([sink, status = std::move(status), dib = std::move(dib)] {
        sink(status, dib.data(), static_cast<int>(dib.size()));
    });
}

} // namespace camsim
