#include "ZwfFixtures.h"

#include "ZwfFile.h"
#include "wave/WaveBlock.h"
#include "wave/WaveChannelInfo.h"

#include <cmath>
#include <algorithm>
#include <cstring>
#include <fstream>

namespace zwffix {

namespace {

template <class T>
void Append(std::string& out, T value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void AppendText(std::string& out, const std::string& text)
{
    Append<uint32_t>(out, static_cast<uint32_t>(text.size()));
    out += text;
}

double DefaultValue(uint32_t channel, uint32_t sample)
{
    return std::sin(0.01 * sample + channel) * (channel + 1);
}

// The file up to the first sample: file header, the block's length, and
// its header, parameter and channel blocks.
std::string Head(const Options& o, uint64_t blockSize)
{
    std::string out(zwf::kMagic, sizeof zwf::kMagic);
    Append<uint32_t>(out, zwf::kVersion);
    Append<uint32_t>(out, 1); // data blocks
    Append<uint32_t>(out, 1); // channel records
    Append<uint32_t>(out, static_cast<uint32_t>(o.userInfo.size()));
    Append<uint64_t>(out, 0);
    Append<uint64_t>(out, blockSize);
    std::string block(wave::kBlockFixedSize + size_t{wave::kChannelBlockSize} * o.channels, '\0');
    auto* b = reinterpret_cast<uint8_t*>(block.data());
    wave::InitBlock(b, o.channels, static_cast<uint32_t>(blockSize));
    for (int i = 0; i < 8; ++i)
        wave::Put<uint16_t>(b + wave::kHdrTrigger + 2 * i, o.trigger[i]);
    const auto duration = static_cast<float>(o.samples / static_cast<double>(o.rate ? o.rate : 1));
    wave::Put<uint32_t>(b + wave::kPrmRate, o.rate);
    for (size_t at : {wave::kPrmRecCount, wave::kPrmHeldCount})
        wave::Put<uint32_t>(b + at, o.samples);
    for (size_t at : {wave::kPrmRecDuration, wave::kPrmHeldDuration})
        wave::Put<float>(b + at, duration);
    for (size_t at : {wave::kPrmRecFirst, wave::kPrmHeldFirst})
        wave::Put<int32_t>(b + at, o.first);
    for (size_t at : {wave::kPrmRecLast, wave::kPrmHeldLast})
        wave::Put<int32_t>(b + at, static_cast<int32_t>(o.first + int64_t{o.samples} - 1));
    wave::PutText(b + wave::kPrmDevice, wave::kDeviceNameWidth, o.device);
    if (o.cameraRate) {
        b[wave::kPrmCameraSync] = 1;
        wave::Put<uint32_t>(b + wave::kPrmCameraRate, o.cameraRate);
    }
    for (uint32_t k = 0; k < o.channels; ++k) {
        uint8_t* ch = b + wave::kBlockFixedSize + size_t{wave::kChannelBlockSize} * k;
        wave::Put<uint32_t>(ch + wave::kChSize, wave::kChannelBlockSize);
        wave::Put<uint32_t>(ch + wave::kChNumber, k);
        wave::PutText(ch + wave::kChName, wave::kChannelNameWidth,
                      k < o.names.size() ? o.names[k] : "CH" + std::to_string(k + 1));
        wave::PutText(ch + wave::kChUnit, wave::kUnitWidth, k < o.units.size() ? o.units[k] : "V");
    }
    return out + block;
}

// The channel record and the user information after the samples.
std::string Tail(const Options& o)
{
    // The channel record: header, frame block, one line per channel, one axis.
    const uint16_t lines = static_cast<uint16_t>(std::min<uint32_t>(o.channels, 256));
    std::string record;
    Append<uint16_t>(record, 16);
    Append<uint16_t>(record, lines);
    Append<uint16_t>(record, 1);
    record.append(10, '\0');
    Append(record, GraphFrameSettings());
    for (uint16_t k = 0; k < lines; ++k) {
        GraphChannelLine line;
        line.channel = static_cast<uint8_t>(k);
        line.on = 1;
        Append(record, line);
    }
    Append(record, SubGraphAxis());
    std::string out;
    Append<uint64_t>(out, record.size());
    out += record;
    for (const auto& [where, value] : o.userInfo) {
        AppendText(out, where.first);
        AppendText(out, where.second);
        AppendText(out, value);
    }
    return out;
}

} // namespace

std::string ZwfBytes(const Options& o)
{
    const uint64_t blockSize = wave::DataBlockSize(o.channels, o.samples);
    std::string out = Head(o, blockSize);
    const auto value = o.value ? o.value : DefaultValue;
    for (uint32_t j = 0; j < o.samples; ++j) {
        for (uint32_t c = 0; c < o.channels; ++c)
            Append<double>(out, value(c, j));
    }
    return out + Tail(o);
}

bool WriteZwf(const std::string& path, const Options& o)
{
    const uint64_t blockSize = wave::DataBlockSize(o.channels, o.samples);
    if (blockSize == 0)
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::string head = Head(o, blockSize);
    file.write(head.data(), static_cast<std::streamsize>(head.size()));
    const auto value = o.value ? o.value : DefaultValue;
    std::vector<double> chunk;
    constexpr uint32_t kChunkSamples = 65536;
    for (uint32_t j0 = 0; j0 < o.samples && file; j0 += kChunkSamples) {
        const uint32_t count = std::min(kChunkSamples, o.samples - j0);
        chunk.resize(size_t{count} * o.channels);
        for (uint32_t j = 0; j < count; ++j) {
            for (uint32_t c = 0; c < o.channels; ++c)
                chunk[size_t{j} * o.channels + c] = value(c, j0 + j);
        }
        file.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(chunk.size() * 8));
    }
    const std::string tail = Tail(o);
    file.write(tail.data(), static_cast<std::streamsize>(tail.size()));
    file.close();
    return !file.fail();
}

} // namespace zwffix
