#pragma once

// The data block: one device's samples of C channels with N samples each, as
// it travels between the add-ins and the host. Little-endian:
//   32-byte header, 96-byte parameter block, C channel blocks of 160 bytes,
//   C * N doubles, sample-major (sample j of channel c at (j - first) * C + c).
// WaveChannel reads and writes the fields of one block in place; it does not
// own the block.

#include <cstdint>
#include <cstring>
#include <string>

namespace wave {

constexpr uint32_t kHeaderSize = 32;
constexpr uint32_t kParamSize = 96;
constexpr uint32_t kChannelBlockSize = 160;
constexpr uint32_t kBlockFixedSize = kHeaderSize + kParamSize;

// Header offsets.
constexpr size_t kHdrSize = 0, kHdrTotalSize = 4, kHdrMajor = 8, kHdrMinor = 10, kHdrFlags = 15, kHdrTrigger = 16;
// Parameter block offsets (from the block's start).
constexpr size_t kParam = kHeaderSize;
constexpr size_t kPrmSize = kParam + 0, kPrmChannels = kParam + 4, kPrmTriggerSelect = kParam + 8,
                 kPrmTriggerEdge = kParam + 10, kPrmCustomTrigger = kParam + 12, kPrmAcq16 = kParam + 16,
                 kPrmExternalClock = kParam + 20, kPrmAcq22 = kParam + 22, kPrmRate = kParam + 24,
                 kPrmRecCount = kParam + 28, kPrmRecDuration = kParam + 32, kPrmRecFirst = kParam + 36,
                 kPrmRecLast = kParam + 40, kPrmOffset = kParam + 44, kPrmHeldCount = kParam + 48,
                 kPrmHeldDuration = kParam + 52, kPrmHeldFirst = kParam + 56, kPrmHeldLast = kParam + 60,
                 kPrmDevice = kParam + 64, kPrmTriggerSignal = kParam + 80, kPrmCameraSync = kParam + 81,
                 kPrmCameraRate = kParam + 84, kPrmOffsetChanged = kParam + 88, kPrmStroke = kParam + 89;
// Channel block offsets (from the channel block's start).
constexpr size_t kChSize = 0, kChNumber = 4, kChOut1 = 8, kChOut2 = 12, kChIn1 = 16, kChIn2 = 20,
                 kChGradient = 24, kChIntercept = 28, kChScaling = 32, kChRange = 34, kChTimeOffset = 36,
                 kChName = 48, kChUnit = 112;
constexpr size_t kDeviceNameWidth = 16, kChannelNameWidth = 32, kUnitWidth = 16;

// 128 + 160 C + 8 C N in 64 bits; 0 when it is not above the fixed part or
// exceeds the 32-bit size field of the header.
uint64_t DataBlockSize(uint64_t channels, uint64_t samples);

template <class T>
T Get(const uint8_t* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class T>
void Put(uint8_t* at, T value)
{
    std::memcpy(at, &value, sizeof value);
}

// A NUL-padded text field of a width, read up to its first NUL or its width.
std::string GetText(const uint8_t* at, size_t width);
// Writes at most width - 1 bytes and pads with NULs.
void PutText(uint8_t* at, size_t width, const std::string& text);

// Writes the header and parameter block defaults of a fresh block.
void InitBlock(uint8_t* block, uint32_t channels, uint32_t totalSize);

class WaveChannel {
public:
    WaveChannel() = default;
    explicit WaveChannel(uint8_t* block) { Attach(block); }
    void Attach(uint8_t* block) { block_ = block; }
    uint8_t* Block() const { return block_; }

    uint32_t TotalSize() const { return Get<uint32_t>(block_ + kHdrTotalSize); }
    uint32_t GetChannelCount() const { return Get<uint32_t>(block_ + kPrmChannels); }
    uint32_t HeldCount() const { return Get<uint32_t>(block_ + kPrmHeldCount); }
    int32_t HeldFirst() const { return Get<int32_t>(block_ + kPrmHeldFirst); }
    int32_t HeldLast() const { return Get<int32_t>(block_ + kPrmHeldLast); }
    float HeldDuration() const { return Get<float>(block_ + kPrmHeldDuration); }
    int32_t GetSampleRate() const { return static_cast<int32_t>(Get<uint32_t>(block_ + kPrmRate)); }
    uint16_t ExternalClock() const { return Get<uint16_t>(block_ + kPrmExternalClock); }
    uint16_t TriggerSelect() const { return Get<uint16_t>(block_ + kPrmTriggerSelect); }
    uint16_t TriggerEdge() const { return Get<uint16_t>(block_ + kPrmTriggerEdge); }
    uint8_t TriggerSignal() const { return block_[kPrmTriggerSignal]; }
    uint8_t CameraSynchronised() const { return block_[kPrmCameraSync]; }
    uint8_t Stroke() const { return block_[kPrmStroke]; }
    uint32_t FormatVersion() const
    {
        return (uint32_t{Get<uint16_t>(block_ + kHdrMajor)} << 16) + Get<uint16_t>(block_ + kHdrMinor);
    }
    uint16_t TriggerTime(int field) const { return Get<uint16_t>(block_ + kHdrTrigger + 2 * field); }
    std::string DeviceName() const { return GetText(block_ + kPrmDevice, kDeviceNameWidth); }

    int32_t Offset() const { return Get<int32_t>(block_ + kPrmOffset); }
    bool IsOffsetChanged() const { return block_[kPrmOffsetChanged] != 0; }
    // Moves the held range with the offset and marks it changed.
    void SetOffset(int32_t offset);
    void ResetOffset();

    uint8_t* ChannelBlock(uint32_t channel) const
    {
        return block_ + kBlockFixedSize + size_t{kChannelBlockSize} * channel;
    }
    uint32_t ChannelNumber(uint32_t channel) const { return Get<uint32_t>(ChannelBlock(channel) + kChNumber); }
    std::string ChannelName(uint32_t channel) const { return GetText(ChannelBlock(channel) + kChName, kChannelNameWidth); }
    void SetChannelName(uint32_t channel, const std::string& name)
    {
        PutText(ChannelBlock(channel) + kChName, kChannelNameWidth, name);
    }
    std::string Unit(uint32_t channel) const { return GetText(ChannelBlock(channel) + kChUnit, kUnitWidth); }
    int16_t ScalingKind(uint32_t channel) const { return Get<int16_t>(ChannelBlock(channel) + kChScaling); }
    int16_t RangeCode(uint32_t channel) const { return Get<int16_t>(ChannelBlock(channel) + kChRange); }
    float TimeOffset(uint32_t channel) const { return Get<float>(ChannelBlock(channel) + kChTimeOffset); }
    float DirectGradient(uint32_t channel) const { return Get<float>(ChannelBlock(channel) + kChGradient); }
    float DirectIntercept(uint32_t channel) const { return Get<float>(ChannelBlock(channel) + kChIntercept); }
    // Gradient and intercept by the channel's scaling kind.
    void Scaling(uint32_t channel, double& gradient, double& intercept) const;

    const double* Samples() const
    {
        return reinterpret_cast<const double*>(block_ + kBlockFixedSize + size_t{kChannelBlockSize} * GetChannelCount());
    }

private:
    uint8_t* block_ = nullptr;
};

// Whether a block of `size` bytes is consistent: its header and parameter
// sizes, and its channel and held sample counts, fit the size exactly.
bool IsValidBlock(const uint8_t* block, uint64_t size);

} // namespace wave
