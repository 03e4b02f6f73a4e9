// Uncompressed AVI frames through the AVI document against what the bytes
// alone cost, each pair in the same run:
// - stepping a 1024x1024 uncompressed movie frame by frame through CAviDoc
//   (the filter, the read-ahead, the pooled bitmap the view gets), and
//   through the filter alone, against a bare pread of the same frames at
//   their offsets into one buffer; the filter's reader alone shows what one
//   frame's read costs a worker of the read-ahead. The document's and the
//   reader's reads of a large frame run in bands on a few threads; the
//   anchor is one pread on one thread;
// - the first frame of a 1 GB uncompressed movie (open, then the frame in a
//   bitmap) through CAviDoc, and through the AVI filter alone, against
//   libav's (open, then the first decoded frame). The page cache is warm:
//   the files were just written. Each open starts with fresh frame memory,
//   so the figures include the page faults of that memory wherever the
//   allocator hands it back to the system between opens.
// The files are written under the temporary folder and deleted at the end.

#include "filedocs/AviDoc.h"
#include "formats/Bitmap.h"
#include "formats/RiffAviFile.h"
#include "outside/AviFilter.h"
#include "outside/AviFrameReader.h"
#include "outside/OutsideClasses.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"

#include "SampleRecordings.h"

#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSide = 1024;
constexpr int kStepFrames = 64;
// 342 frames of 3 MB: a little over 1 GB.
constexpr int kLargeFrames = 342;

// A 1024x1024 uncompressed movie of `frames` frames, deleted at the end.
struct Movie {
    std::filesystem::path dir;
    std::string path;

    explicit Movie(int frames)
    {
        dir = std::filesystem::temp_directory_path() /
              ("varir-bench-avi-doc-" + std::to_string(::getpid()) + "-" + std::to_string(frames));
        std::filesystem::create_directories(dir);
        sample::AviOptions options;
        options.width = kSide;
        options.height = kSide;
        options.rate = 1000;
        options.frames = frames;
        path = (dir / "movie.avi").string();
        sample::WriteAvi(path, options);
    }
    ~Movie() { std::filesystem::remove_all(dir); }
};

const std::string& SteppingMovie()
{
    static const Movie movie(kStepFrames);
    return movie.path;
}

const std::string& LargeMovie()
{
    static const Movie movie(kLargeFrames);
    return movie.path;
}

// Argument 1: a view paints the document, so each frame is also put in the
// views' 32-bit format where it loads; 0: nothing shows it (a layout's pane);
// 2: a view paints, and each frame is also asked for in the 24-bit format
// (GetBitmap) twice, as a pane's layout and a pixel readout do.
void BM_DocStepUncompressed(benchmark::State& state)
{
    outside::RegisterOutsideClasses();
    CAviDoc doc;
    if (!doc.OnOpenDocument(SteppingMovie())) {
        state.SkipWithError("the movie did not open");
        return;
    }
    if (state.range(0) != 0)
        doc.AddFrameReceiver(std::make_shared<ui::FrameChangedSignal>(std::make_shared<ui::MessageQueue>(), 0x8064),
                             /*pacesPlayer=*/true, /*paints=*/true);
    int32_t frame = 0;
    for (auto _ : state) {
        doc.LoadFrame(BlockFrame(0, frame));
        // What a view takes: the shown picture, drawn from its paint format.
        benchmark::DoNotOptimize(doc.GetShownPicture());
        if (state.range(0) == 2) {
            benchmark::DoNotOptimize(doc.GetBitmap());
            benchmark::DoNotOptimize(doc.GetBitmap());
        }
        frame = (frame + 1) % kStepFrames;
    }
    state.SetItemsProcessed(state.iterations());
    doc.OnCloseDocument();
}

// The filter alone stepping the same frames, each handed over in its pooled
// bitmap as the document takes it: what the document adds lies between
// this and BM_DocStepUncompressed.
void BM_FilterStepUncompressed(benchmark::State& state)
{
    outside::AviFilter filter;
    if (filter.Open(SteppingMovie()) != AVIERR_OK) {
        state.SkipWithError("the movie did not open");
        return;
    }
    int32_t frame = 0;
    for (auto _ : state) {
        const std::shared_ptr<const Bitmap> bitmap = filter.ReadFrameBitmap(frame);
        if (!bitmap)
            state.SkipWithError("no frame");
        benchmark::DoNotOptimize(bitmap.get());
        frame = (frame + 1) % kStepFrames;
    }
    state.SetItemsProcessed(state.iterations());
}

// The filter's reader alone on the caller's thread, each frame into one
// buffer kept for the run: argument 24, the rows as the program's 24-bit
// bitmaps hold them; 32, in the views' paint format. What a worker of the
// read-ahead pays a frame, without its hand-over.
void BM_ReaderStepUncompressed(benchmark::State& state)
{
    const std::unique_ptr<outside::AviFrameReader> reader = outside::AviFrameReader::OpenFile(SteppingMovie());
    if (reader == nullptr) {
        state.SkipWithError("the movie did not open");
        return;
    }
    const bool paint = state.range(0) == 32;
    std::vector<uint8_t> rows(paint ? reader->PaintBytes() : reader->ImageBytes());
    int32_t frame = 0;
    for (auto _ : state) {
        const bool read = paint ? reader->DecodePaintRows(frame, rows.data(), rows.size())
                                : reader->DecodeRows(frame, rows.data(), rows.size());
        if (!read)
            state.SkipWithError("no frame");
        benchmark::DoNotOptimize(rows.data());
        frame = (frame + 1) % kStepFrames;
    }
    state.SetItemsProcessed(state.iterations());
}

// The anchor: the same frames' bytes by pread, in the same order.
void BM_BarePreadUncompressed(benchmark::State& state)
{
    const std::string& path = SteppingMovie();
    std::shared_ptr<RiffAviFile> file;
    if (RiffAviFile::Open(path, OF_READ, file) != AVIERR_OK) {
        state.SkipWithError("the movie did not open");
        return;
    }
    const std::vector<AviIndexEntry> index = file->Model().streams.at(0).index;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<uint8_t> buffer(static_cast<size_t>(kSide) * kSide * 3);
    size_t frame = 0;
    for (auto _ : state) {
        const AviIndexEntry& e = index[frame];
        if (::pread(fd, buffer.data(), e.size, e.offset) != static_cast<ssize_t>(e.size))
            state.SkipWithError("pread failed");
        benchmark::DoNotOptimize(buffer.data());
        frame = (frame + 1) % index.size();
    }
    ::close(fd);
    state.SetItemsProcessed(state.iterations());
}

void BM_FirstFrameDoc1GB(benchmark::State& state)
{
    outside::RegisterOutsideClasses();
    const std::string& path = LargeMovie();
    for (auto _ : state) {
        CAviDoc doc;
        if (!doc.OnOpenDocument(path)) {
            state.SkipWithError("the movie did not open");
            return;
        }
        // The open shows the first frame.
        if (!doc.GetBitmap())
            state.SkipWithError("no frame");
        doc.OnCloseDocument();
    }
}

// The filter alone, as the document drives it: open, then the first frame
// into a bitmap of its own.
void BM_FirstFrameFilter1GB(benchmark::State& state)
{
    const std::string& path = LargeMovie();
    for (auto _ : state) {
        outside::AviFilter filter;
        if (filter.Open(path) != AVIERR_OK) {
            state.SkipWithError("the movie did not open");
            return;
        }
        const DibHeader format = filter.FrameFormat();
        Bitmap frame(format.biWidth, format.biHeight, 24);
        if (!filter.ReadFrameRows(0, std::span<std::byte>(reinterpret_cast<std::byte*>(frame.bits()),
                                                          frame.byteSize())))
            state.SkipWithError("no frame");
        benchmark::DoNotOptimize(frame.bits());
    }
}

// The anchor: libav opens the same file and decodes its first frame.
void BM_FirstFrameLibav1GB(benchmark::State& state)
{
    const std::string& path = LargeMovie();
    for (auto _ : state) {
        AVFormatContext* format = nullptr;
        if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) != 0 ||
            avformat_find_stream_info(format, nullptr) < 0) {
            state.SkipWithError("libav cannot open the movie");
            return;
        }
        const AVCodec* codec = nullptr;
        const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        AVCodecContext* context = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(context, format->streams[stream]->codecpar);
        avcodec_open2(context, codec, nullptr);
        AVPacket* packet = av_packet_alloc();
        AVFrame* picture = av_frame_alloc();
        bool decoded = false;
        while (!decoded && av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == stream && avcodec_send_packet(context, packet) == 0)
                decoded = avcodec_receive_frame(context, picture) == 0;
            av_packet_unref(packet);
        }
        if (!decoded)
            state.SkipWithError("libav decoded no frame");
        benchmark::DoNotOptimize(picture->data[0]);
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&context);
        avformat_close_input(&format);
    }
}

BENCHMARK(BM_DocStepUncompressed)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_FilterStepUncompressed)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_ReaderStepUncompressed)->Arg(24)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_BarePreadUncompressed)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_FirstFrameDoc1GB)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_FirstFrameFilter1GB)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_FirstFrameLibav1GB)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

} // namespace
