#include "wave/WaveBlock.h"

#include <algorithm>

namespace wave {

uint64_t DataBlockSize(uint64_t channels, uint64_t samples)
{
    constexpr uint64_t kLimit = 0xFFFFFFFFull;
    if (channels == 0 || samples == 0 || channels > kLimit / kChannelBlockSize)
        return 0;
    const uint64_t perSample = 8 * channels;
    if (samples > (kLimit - kBlockFixedSize - kChannelBlockSize * channels) / perSample)
        return 0;
    return kBlockFixedSize + kChannelBlockSize * channels + perSample * samples;
}

std::string GetText(const uint8_t* at, size_t width)
{
    const auto* begin = reinterpret_cast<const char*>(at);
    return std::string(begin, std::find(begin, begin + width, '\0'));
}

void PutText(uint8_t* at, size_t width, const std::string& text)
{
    std::memset(at, 0, width);
    std::memcpy(at, text.data(), std::min(text.size(), width - 1));
}

void InitBlock(uint8_t* block, uint32_t channels, uint32_t totalSize)
{
    std::memset(block, 0, kBlockFixedSize);
    Put<uint16_t>(block + kHdrSize, kHeaderSize);
    Put<uint32_t>(block + kHdrTotalSize, totalSize);
    Put<uint16_t>(block + kHdrMajor, 1);
    Put<uint16_t>(block + kHdrMinor, 12);
    Put<uint32_t>(block + kPrmSize, kParamSize);
    Put<uint32_t>(block + kPrmChannels, channels);
    Put<uint16_t>(block + kPrmTriggerSelect, 5);
    Put<uint16_t>(block + kPrmTriggerEdge, 1);
    Put<uint32_t>(block + kPrmCustomTrigger, 5);
    Put<uint32_t>(block + kPrmAcq16, 100);
    Put<uint16_t>(block + kPrmAcq22, 2);
    Put<uint32_t>(block + kPrmRate, 1000);
}

void WaveChannel::SetOffset(int32_t offset)
{
    const int64_t shift = int64_t{offset} - Offset();
    Put<int32_t>(block_ + kPrmHeldFirst, static_cast<int32_t>(HeldFirst() + shift));
    Put<int32_t>(block_ + kPrmHeldLast, static_cast<int32_t>(HeldLast() + shift));
    Put<int32_t>(block_ + kPrmOffset, offset);
    block_[kPrmOffsetChanged] = 1;
}

void WaveChannel::ResetOffset()
{
    SetOffset(0);
    block_[kPrmOffsetChanged] = 0;
}

void WaveChannel::Scaling(uint32_t channel, double& gradient, double& intercept) const
{
    const uint8_t* ch = ChannelBlock(channel);
    gradient = intercept = 0;
    const int16_t kind = ScalingKind(channel);
    if (kind == 1) {
        const double out1 = Get<float>(ch + kChOut1), out2 = Get<float>(ch + kChOut2);
        const double in1 = Get<float>(ch + kChIn1), in2 = Get<float>(ch + kChIn2);
        if (in1 != in2) {
            gradient = (out1 - out2) / (in1 - in2);
            intercept = (in1 * out2 - in2 * out1) / (in1 - in2);
        }
    } else if (kind == 2) {
        gradient = Get<float>(ch + kChGradient);
        intercept = Get<float>(ch + kChIntercept);
    }
}

bool IsValidBlock(const uint8_t* block, uint64_t size)
{
    if (size < kBlockFixedSize || Get<uint16_t>(block + kHdrSize) != kHeaderSize ||
        Get<uint32_t>(block + kPrmSize) != kParamSize || Get<uint32_t>(block + kHdrTotalSize) != size)
        return false;
    const uint32_t channels = Get<uint32_t>(block + kPrmChannels);
    const uint32_t held = Get<uint32_t>(block + kPrmHeldCount);
    const int64_t first = Get<int32_t>(block + kPrmHeldFirst);
    const int64_t last = Get<int32_t>(block + kPrmHeldLast);
    if (held != 0 && last - first + 1 != int64_t{held})
        return false;
    return held == 0 ? size == kBlockFixedSize + uint64_t{kChannelBlockSize} * channels
                     : DataBlockSize(channels, held) == size;
}

} // namespace wave
