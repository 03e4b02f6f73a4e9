// Wave files come from disk: check any bytes as a ".zwf" file, then read
// what the reader library hands out (counts, texts, every sample, the user
// information) and what the program shows of the block (its information
// text). A file the checks pass must never lead to a read outside it.

#include "ZwfFile.h"
#include "wave/WaveDataSet.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's size, so a read past it is caught.
    std::vector<uint8_t> bytes(data, data + size);
    const auto file = zwf::ZwfFile::FromBytes(bytes.data(), bytes.size());
    if (!file)
        return 0;
    const uint64_t values = uint64_t{file->Channels()} * file->Samples();
    std::vector<double> samples(values);
    std::memcpy(samples.data(), file->SampleBytes(), values * 8);
    file->UserInfo("USER_INFO", "COMMENT");
    std::vector<uint8_t> block(file->Block(), file->Block() + file->BlockSize());
    std::vector<WaveChannel> blocks{WaveChannel(block.data())};
    const std::string text = WaveHeaderText(blocks);
    double gradient = 0, intercept = 0;
    for (uint32_t c = 0; c < blocks[0].GetChannelCount(); ++c)
        blocks[0].Scaling(c, gradient, intercept);
    return text.empty() ? 1 : 0;
}
