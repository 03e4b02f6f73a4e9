// A wave data set made from blocks an acquisition add-in recorded.

#include "wave/WaveDataSet.h"

bool WaveDataSet::AdoptBlocks(std::vector<WaveBuffer> buffers)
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
    comment_.clear();
    path_.clear();
    converted_ = false;
    dataModified_ = commentModified_ = false;
    return true;
}
