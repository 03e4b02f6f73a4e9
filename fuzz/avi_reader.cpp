// libFuzzer target: the AVI readers on arbitrary bytes. The structure
// reader, the stream interface with its frame reader and recording text, and
// the OpenDML reader must return failures or frames, never crash or read
// outside what the file holds.

#include "formats/AVI2.h"
#include "formats/AviInput.h"
#include "formats/AviRecordingText.h"
#include "formats/RiffAviFile.h"
#include "formats/RiffGetFrame.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Decoded frames up to this size are asked for; larger ones only cost time.
constexpr uint32_t MaxDecoded = 16u << 20;
constexpr int MaxStreams = 4;
constexpr int MaxFrames = 3;

void readStreams(const uint8_t* data, size_t size)
{
    std::shared_ptr<RiffAviFile> file;
    if (RiffAviFile::Read(std::make_unique<AviMemoryInput>(data, size), file) != AVIERR_OK)
        return;
    AviFileInfo info;
    file->Info(info);
    std::string text;
    ReadAviRecordingText(*file->Input(), file->Model(), text);
    for (int n = 0; n < MaxStreams; ++n) {
        std::shared_ptr<RiffStream> stream;
        if (file->GetStream(0, n, stream) != AVIERR_OK)
            break;
        AviStreamInfo streamInfo;
        stream->Info(streamInfo);
        int32_t length = 0;
        stream->ReadData(streamtypeTEXT, nullptr, &length);
        std::vector<uint8_t> sample;
        for (int i = 0; i < MaxFrames; ++i) {
            int32_t bytes = 0;
            if (stream->Read(i, 1, nullptr, 0, &bytes, nullptr) != AVIERR_OK || bytes < 0)
                break;
            sample.resize(static_cast<size_t>(bytes));
            stream->Read(i, 1, sample.data(), bytes, &bytes, nullptr);
            stream->IsKeyFrame(i);
        }
        int32_t formatSize = 0;
        if (stream->ReadFormat(0, nullptr, &formatSize) != AVIERR_OK || formatSize < 40)
            continue;
        std::vector<uint8_t> format(static_cast<size_t>(formatSize));
        stream->ReadFormat(0, format.data(), &formatSize);
        DibHeader header;
        if (!DibHeader::Read(format.data(), format.size(), header) ||
            DecodedFrameFormat(header).biSizeImage > MaxDecoded)
            continue;
        if (std::unique_ptr<RiffGetFrame> reader = RiffGetFrame::Open(stream, nullptr))
            for (int i = 0; i < MaxFrames; ++i)
                reader->GetFrame(i);
    }
}

void readOpenDml(const uint8_t* data, size_t size)
{
    AVI2 avi(std::make_unique<AviMemoryInput>(data, size));
    if (avi.ReadStructure() == 0)
        return;
    int32_t width = 0, height = 0;
    avi.GetVideoSize(&width, &height);
    uint8_t wave[18];
    uint64_t waveSize = 0;
    avi.GetAudioFormat(wave, &waveSize, 0);
    std::vector<uint8_t> chunk(4096);
    avi.ReadAudioChunk(0, 0, chunk.data(), static_cast<uint32_t>(chunk.size()));
    for (uint64_t s = 0; s < avi.VideoStreamCount(); ++s) {
        avi.GetFrameRate(s);
        std::vector<uint8_t> format;
        uint64_t formatSize = 0;
        if (avi.GetDecompressedFormat(&format, &formatSize, s) == 0)
            continue;
        DibHeader header;
        DibHeader::Read(format.data(), format.size(), header);
        int32_t textSize = 0;
        avi.ReadStreamChunk(s, streamtypeTEXT, chunk.data(), static_cast<int32_t>(chunk.size()), &textSize);
        avi.BeginDecompress(s);
        const uint32_t decoded = std::max(header.biSizeImage, DecodedFrameFormat(header).biSizeImage);
        if (decoded == 0 || decoded > MaxDecoded)
            continue;
        std::vector<uint8_t> out(decoded);
        const int32_t frames = static_cast<int32_t>(std::min<uint32_t>(avi.FrameCount(s), MaxFrames));
        for (int32_t f = frames - 1; f >= 0; --f) {
            avi.FindKeyFrame(s, f);
            avi.GetFrame(s, f, nullptr, out.data(), out.size());
        }
        uint32_t entry = 0;
        int32_t flags = 0;
        avi.ReadChunk(1, s, 0, chunk.data(), static_cast<uint32_t>(chunk.size()), &entry, &flags);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    readStreams(data, size);
    readOpenDml(data, size);
    return 0;
}
