// The movie classes read recordings the way the documents do: the maker's
// layout (its NOTE and CSTS streams and JPEG frames), any AVI through its
// streams and frame readers, and the data chunks of MJPEG recordings. Any
// file must end in a result or a CMovieException, in bounded time and memory.

#include "FuzzFile.h"

#include "formats/AviInput.h"
#include "formats/CAvi.h"
#include "formats/CAviStream.h"
#include "formats/CMjpegAvi.h"
#include "formats/CMovieException.h"
#include "formats/CPeldAvi.h"
#include "formats/CstNoteNote.h"
#include "formats/RiffAviFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int MaxStreams = 4;
constexpr int MaxFrames = 3;

void ReadMakersLayout(const std::string& path)
{
    try {
        CPeldAvi avi(path.c_str(), OF_READ);
        avi.Load();
        for (int index = 0; index < MaxStreams && static_cast<size_t>(index) < avi.VideoStreams().size(); ++index) {
            int32_t size = 0;
            avi.GetFrameImageSize(0, size, index);
        }
    } catch (const CMovieException&) {
    }
}

void ReadStreams(const uint8_t* data, size_t size)
{
    std::shared_ptr<RiffAviFile> file;
    if (RiffAviFile::Read(std::make_unique<AviMemoryInput>(data, size), file) != AVIERR_OK)
        return;
    try {
        CAvi avi(file);
        AviFileInfo info;
        avi.GetInfo(info);
        std::vector<std::unique_ptr<CAviStream>> streams;
        avi.GetStreams(info, streams, 0);
        for (size_t n = 0; n < streams.size() && n < MaxStreams; ++n) {
            CAviStream& stream = *streams[n];
            std::vector<uint8_t> format(static_cast<size_t>(std::max(stream.GetFormatSize(), 0)));
            int32_t formatSize = static_cast<int32_t>(format.size());
            stream.ReadFormat(format.data(), &formatSize);
            for (int32_t i = 0; i < MaxFrames; ++i)
                stream.GetSampleSize(i);
            try {
                CAviStream::CGetFrameSoftMJPEG reader(stream.Handle(), nullptr);
                for (int32_t i = 0; i < MaxFrames; ++i)
                    reader.GetFrame(i);
            } catch (const CMovieException&) {
            }
        }
    } catch (const CMovieException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzzing::InputFile file(".avi");
    const std::string& path = file.Hold(data, size);
    ReadMakersLayout(path);
    ReadStreams(data, size);
    std::vector<std::vector<uint8_t>> csts;
    std::vector<CstNote::Note> notes;
    CMjpegAvi().ReadDataChunks(path.c_str(), csts, notes);
    return 0;
}
