#include "camera/docs/CSarnV5Doc.h"

#include "formats/Bitmap.h"
#include "formats/Dib.h"

#include <cstring>

// The full-resolution transfer: the program asks the camera for single
// frames, of the live image or of a recorded position, and reads each into
// a buffer of its own. A camera either has it or not; the connection
// probes it. Which transfer runs decides the document's live mode.

namespace {

constexpr int32_t kLiveState = 1901;
constexpr int32_t kLiveFrameEvent = 1900;
constexpr size_t kFrameHeaderBytes = 40;
constexpr size_t kLengthOffset = 20;

} // namespace

//      CSarnV5DocPositions.cpp) ----
// The camera's full-resolution transfer: started, its frame size read
// into the outputs (0 without it), stopped; capable when the start was
// taken. The stop's answer.
int32_t CSarnV5Doc::ProbeFullResLive(int32_t& width, int32_t& height)
{
    width = 0;
    height = 0;
    if (!control_)
        return 0;
    const auto node = static_cast<int16_t>(node_);
    const bool capable = control_->CallMethod88(node) == 0;
    if (capable)
        control_->CallMethod85(node, &width, &height);
    fullResCapability_ = capable ? 1 : 0;
    return control_->CallMethod89(node);
}

// After a connection: the probe, the standard hooks, the frame buffer
// and, when the application asks for it, the transfer started.
void CSarnV5Doc::SetupFullResOnConnect()
{
    int32_t width = 0;
    int32_t height = 0;
    ProbeFullResLive(width, height);
    SelectLiveMode(false);
    if (fullResCapability_ == 0)
        return;
    if (fullResBuf_.empty() && width > 0 && height > 0)
        fullResBuf_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 9 + 3 * kFrameHeaderBytes, 0);
    if (Host().FullResolutionLiveWanted() && Host().FullResolutionLiveOnConnect())
        FullResLiveSwitch(true);
}

void CSarnV5Doc::SetFullResLive(bool on)
{
    if (fullResCapability_ == 0)
        return;
    SelectLiveMode(on);
    OnFullResToggle(on);
}

void CSarnV5Doc::ApplyFullResSetting()
{
    SetFullResLive(Host().FullResolutionLiveWanted());
}

// The full-resolution hooks when the camera is capable and fullRes is
// set, else the standard ones.
void CSarnV5Doc::SelectLiveMode(bool fullRes)
{
    liveModes_.Select(fullResCapability_ != 0 && fullRes);
}

// Live switch requests start or stop the transfer (set), or are only
// recorded (clear).
void CSarnV5Doc::SetFullResSwitchMode(bool switching)
{
    liveModes_.SetFullResSwitching(switching);
}

int CSarnV5Doc::FullResLiveSwitch(bool on)
{
    if (fullResCapability_ == 0)
        return 1;
    liveRequested_ = on && viewActive_ ? 1 : 0;
    if (!control_)
        return 0;
    const auto node = static_cast<int16_t>(node_);
    int32_t result = 0;
    if (on) {
        result = control_->CallMethod88(node);
        fullResStarted_ = true;
    } else {
        result = control_->CallMethod89(node);
    }
    return result == 0 ? 1 : 0;
}

int CSarnV5Doc::RecordFullResRequest(bool on)
{
    if (fullResCapability_ != 0)
        liveRequested_ = on ? 1 : 0;
    return 1;
}

int CSarnV5Doc::OnFullResToggle(bool on)
{
    const bool liveWasOn = GetParamBool(kLiveState);
    if (on) {
        positions_.StartFrom(GetCurFrame());
        if (liveWasOn)
            SetParamBool(kLiveState, false);
        FullResLiveSwitch(true);
        SetFullResSwitchMode(false);
        return 1;
    }
    FullResLiveSwitch(false);
    if (!liveWasOn && viewActive_ && !IsSameCameraBusy())
        SetParamBool(kLiveState, true);
    return 1;
}

int32_t CSarnV5Doc::SelectFullResSource(int32_t value)
{
    return control_ ? control_->CallMethod87(static_cast<int16_t>(node_), value + 1) : -2;
}

int32_t CSarnV5Doc::StopFullResTransfer()
{
    return control_ ? control_->CallMethod89(static_cast<int16_t>(node_)) : -2;
}

// Live images while VIEW, recorded ones while READY; -2 otherwise or
// on a camera without the transfer. The SDK's answer (0 taken).
int CSarnV5Doc::SendFullResSource()
{
    if (fullResCapability_ == 0)
        return -2;
    if (IsView())
        return SelectFullResSource(0);
    if (IsReady())
        return SelectFullResSource(1);
    return -2;
}

void CSarnV5Doc::GetLiveRequestParams(int32_t& block, int32_t& frame, int32_t& count, int32_t& index,
                                      int32_t lastBlock, int32_t lastFrame) const
{
    count = 1;
    index = 1;
    if (IsView()) {
        block = 0;
        frame = 1;
        return;
    }
    // The camera counts blocks from 1.
    block = lastBlock + 1;
    frame = lastFrame;
}

// The newest full-resolution frame, read from the camera; null when the
// camera has none or hands over records that do not read.
std::unique_ptr<Bitmap> CSarnV5Doc::FetchFullResFrame()
{
    if (!control_ || fullResBuf_.empty())
        return nullptr;
    int32_t block = 0;
    int32_t frame = 0;
    int32_t count = 0;
    int32_t index = 0;
    GetLiveRequestParams(block, frame, count, index, positions_.LastSync().block, positions_.LastSync().frame);
    if (fullResStarted_) {
        // The next image notice tries again.
        if (SendFullResSource() != 0)
            return nullptr;
        fullResStarted_ = false;
    }
    const auto node = static_cast<int16_t>(node_);
    int32_t written = 0;
    const int32_t result = control_->CallMethod83(node, block, frame, count, fullResBuf_.data(),
                                                  static_cast<int32_t>(fullResBuf_.size()), &written);
    if (result == -7) {
        // The camera lost the source: select it again.
        if (SendFullResSource() == 0)
            fullResStarted_ = false;
        return nullptr;
    }
    if (result != 0)
        return nullptr;
    // Step over the frames before the one asked for; every record must lie
    // inside what the camera wrote into the buffer.
    const size_t size = fullResBuf_.size();
    size_t start = 0;
    uint32_t length = 0;
    for (int32_t i = 0;; ++i) {
        if (i >= written || size - start < kFrameHeaderBytes)
            return nullptr;
        std::memcpy(&length, fullResBuf_.data() + start + kLengthOffset, sizeof length);
        if (length > size - start - kFrameHeaderBytes)
            return nullptr;
        if (i == index - 1)
            break;
        start += kFrameHeaderBytes + length;
    }
    Bitmap image = CreatePackedDibBitmap(fullResBuf_.data() + start + kFrameHeaderBytes, length);
    if (image.isNull())
        return nullptr;
    // Releases the waits for this frame.
    control_->SignalEvent(node, kLiveFrameEvent, 0);
    control_->SignalLiveRedraw(node, static_cast<int16_t>(block - 1), frame);
    if (!IsView())
        positions_.SetLastLive(
            BlockFrame(IsBurstOrLinearMode() ? int16_t(0) : static_cast<int16_t>(block - 1), frame));
    return std::make_unique<Bitmap>(std::move(image));
}
