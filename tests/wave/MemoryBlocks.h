#pragma once

// Data blocks built in memory for tests that only read their names, units
// and rates: no samples are held.

#include "wave/WaveBlock.h"
#include "wave/WaveChannelInfo.h"

#include <memory>
#include <string>
#include <vector>

struct MemoryBlock {
    std::vector<uint8_t> bytes;
    wave::WaveChannel block;

    // Channel c is named "ch<c>" with unit "U<c>" and number c + 1.
    MemoryBlock(uint32_t channels, const std::string& device = "DEV", int32_t rate = 1000)
    {
        const uint64_t size = wave::kBlockFixedSize + uint64_t{wave::kChannelBlockSize} * channels;
        bytes.resize(size);
        wave::InitBlock(bytes.data(), channels, static_cast<uint32_t>(size));
        wave::Put<uint32_t>(bytes.data() + wave::kPrmRate, static_cast<uint32_t>(rate));
        wave::PutText(bytes.data() + wave::kPrmDevice, wave::kDeviceNameWidth, device);
        block.Attach(bytes.data());
        for (uint32_t c = 0; c < channels; ++c) {
            wave::Put<uint32_t>(block.ChannelBlock(c) + wave::kChNumber, c + 1);
            block.SetChannelName(c, "ch" + std::to_string(c));
            wave::PutText(block.ChannelBlock(c) + wave::kChUnit, wave::kUnitWidth, "U" + std::to_string(c));
        }
    }
};

// A line entry of channel c of device d on an axis.
inline GraphChannelLine LineOf(uint8_t device, uint8_t channel, uint8_t axis, bool on = true, uint8_t lineType = 1)
{
    GraphChannelLine line;
    line.device = device;
    line.channel = channel;
    line.axis = axis;
    line.on = on ? 1 : 0;
    line.lineType = lineType;
    line.color = 0x0000FF + channel;
    return line;
}

inline SubGraphAxis AxisNamed(const std::string& name, uint8_t mode = 0, double lo = 0, double hi = 0)
{
    SubGraphAxis axis;
    axis.scaleMode = mode;
    axis.yMin = lo;
    axis.yMax = hi;
    wave::PutText(reinterpret_cast<uint8_t*>(axis.name), sizeof axis.name, name);
    return axis;
}
