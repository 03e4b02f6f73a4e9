// A wave data set made from blocks an acquisition add-in recorded.

#include "wave/WaveDataSet.h"

#include <algorithm>
#include <cstring>

namespace {

// The record of acquired blocks: a line per channel (its linear conversion
// on when the channel scales), from the application's configuration when it
// has a line for every channel, else default lines on one axis.
WaveChannelInfo AcquiredRecord(const std::vector<WaveChannel>& blocks, const WaveDataSet::AcquiredDefaults& d)
{
    struct Channel {
        uint8_t device, channel, linear;
    };
    std::vector<Channel> channels;
    for (size_t b = 0; b < blocks.size(); ++b) {
        for (uint32_t k = 0; k < blocks[b].GetChannelCount(); ++k) {
            double gradient = 0, intercept = 0;
            blocks[b].Scaling(k, gradient, intercept);
            channels.push_back({static_cast<uint8_t>(b), static_cast<uint8_t>(k), uint8_t{gradient != 0}});
        }
    }
    WaveChannelInfo info;
    if (channels.empty())
        return info;
    const bool usable = !d.current.Lines().empty() && !d.current.Axes().empty();
    if (usable)
        info.frame = d.current.frame;
    if (usable && d.current.Lines().size() == channels.size()) {
        for (size_t i = 0; i < channels.size(); ++i) {
            GraphChannelLine line = d.current.Lines()[i];
            line.device = channels[i].device;
            line.channel = channels[i].channel;
            line.linear = channels[i].linear;
            info.AddLine(line);
        }
        for (const SubGraphAxis& axis : d.current.Axes())
            info.AddAxis(axis);
        return info;
    }
    for (size_t i = 0; i < channels.size(); ++i) {
        GraphChannelLine line;
        line.device = channels[i].device;
        line.channel = channels[i].channel;
        line.lineType = 1;
        line.on = d.lineOn ? 1 : 0;
        line.linear = channels[i].linear;
        line.color = d.lineColours.empty() ? 0 : static_cast<uint32_t>(d.lineColours[i % d.lineColours.size()]);
        info.AddLine(line);
    }
    SubGraphAxis axis;
    axis.scaleMode = d.yMode;
    axis.yMin = d.yMin;
    axis.yMax = d.yMax;
    const std::string unit = blocks.front().GetChannelCount() > 0 ? blocks.front().Unit(0) : std::string();
    const std::string& name = unit.empty() ? d.voltageName : unit;
    std::memcpy(axis.name, name.data(), std::min(name.size(), sizeof axis.name - 1));
    info.AddAxis(axis);
    return info;
}

} // namespace

bool WaveDataSet::AdoptBlocks(std::vector<WaveBuffer> buffers, const AcquiredDefaults& defaults)
{
    if (buffers.empty())
        return false;
    for (const WaveBuffer& buffer : buffers) {
        if (!buffer.bytes || !wave::IsValidBlock(buffer.bytes.get(), buffer.size))
            return false;
    }
    buffers_ = std::move(buffers);
    blocks_.clear();
    for (WaveBuffer& buffer : buffers_)
        blocks_.emplace_back(buffer.bytes.get());
    records_.clear();
    WaveChannelInfo record = AcquiredRecord(blocks_, defaults);
    if (!record.Lines().empty())
        records_.push_back(std::move(record));
    comment_.clear();
    path_.clear();
    converted_ = false;
    dataModified_ = commentModified_ = false;
    return true;
}

bool WaveDataSet::IsLinearEquationOn(int device, int channel) const
{
    for (const WaveChannelInfo& record : records_) {
        for (const GraphChannelLine& line : record.Lines()) {
            if (line.device == device && line.channel == channel)
                return line.linear == 1;
        }
    }
    return false;
}
