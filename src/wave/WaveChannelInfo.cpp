#include "wave/WaveChannelInfo.h"

#include "wave/WaveBlock.h"

#include <algorithm>
#include <cstring>
#include <set>

size_t WaveChannelInfo::GetLines(std::vector<GraphChannelLine>& out) const
{
    out.insert(out.end(), lines_.begin(), lines_.end());
    return out.size();
}

size_t WaveChannelInfo::GetAxes(std::vector<SubGraphAxis>& out) const
{
    out.insert(out.end(), axes_.begin(), axes_.end());
    return out.size();
}

bool WaveChannelInfo::GetGraphChannelLine(int i, GraphChannelLine& out) const
{
    if (i < 0 || i >= LineCount())
        return false;
    out = lines_[static_cast<size_t>(i)];
    return true;
}

bool WaveChannelInfo::SetGraphChannelLine(int i, const GraphChannelLine& line)
{
    if (i < 0 || i >= LineCount())
        return false;
    lines_[static_cast<size_t>(i)] = line;
    return true;
}

const GraphChannelLine* WaveChannelInfo::FindLine(int device, int channel) const
{
    for (const GraphChannelLine& line : lines_) {
        if (line.device == device && line.channel == channel)
            return &line;
    }
    return nullptr;
}

void WaveChannelInfo::SortLines()
{
    auto key = [](const GraphChannelLine& l) { return l.device * 1000 + l.channel; };
    std::stable_sort(lines_.begin(), lines_.end(),
                     [&](const GraphChannelLine& a, const GraphChannelLine& b) { return key(a) < key(b); });
    lines_.erase(std::unique(lines_.begin(), lines_.end(),
                             [&](const GraphChannelLine& a, const GraphChannelLine& b) { return key(a) == key(b); }),
                 lines_.end());
}

uint64_t WaveChannelInfo::SerializedSize() const
{
    return kFixedSize + sizeof(GraphChannelLine) * lines_.size() + sizeof(SubGraphAxis) * axes_.size();
}

std::vector<uint8_t> WaveChannelInfo::Serialize() const
{
    std::vector<uint8_t> out(SerializedSize(), 0);
    wave::Put<uint16_t>(out.data(), static_cast<uint16_t>(kRecordHeaderSize));
    wave::Put<uint16_t>(out.data() + 2, static_cast<uint16_t>(lines_.size()));
    wave::Put<uint16_t>(out.data() + 4, static_cast<uint16_t>(axes_.size()));
    std::memcpy(out.data() + kRecordHeaderSize, &frame, sizeof frame);
    uint8_t* at = out.data() + kFixedSize;
    if (!lines_.empty())
        std::memcpy(at, lines_.data(), sizeof(GraphChannelLine) * lines_.size());
    at += sizeof(GraphChannelLine) * lines_.size();
    if (!axes_.empty())
        std::memcpy(at, axes_.data(), sizeof(SubGraphAxis) * axes_.size());
    return out;
}

bool WaveChannelInfo::FromAddinRecord(const uint8_t* record, uint64_t size)
{
    Clear();
    if (!record || size < kFixedSize)
        return false;
    const uint16_t lineCount = wave::Get<uint16_t>(record + 2);
    const uint16_t axisCount = wave::Get<uint16_t>(record + 4);
    if (kFixedSize + sizeof(GraphChannelLine) * lineCount + sizeof(SubGraphAxis) * axisCount > size)
        return false;
    std::memcpy(&frame, record + kRecordHeaderSize, sizeof frame);
    lines_.resize(lineCount);
    axes_.resize(axisCount);
    const uint8_t* at = record + kFixedSize;
    if (lineCount)
        std::memcpy(lines_.data(), at, sizeof(GraphChannelLine) * lineCount);
    at += sizeof(GraphChannelLine) * lineCount;
    if (axisCount)
        std::memcpy(axes_.data(), at, sizeof(SubGraphAxis) * axisCount);
    return true;
}
