// The FFmpeg module: movies FFmpeg reads, frame by frame, as packed 24-bit
// DIBs (MovieDecoder.h tells how frames are numbered and reached). Built as
// libvarir_movie.so, loaded by the program when a movie first needs it.

#include "outside/MovieEngine.h"

#include "foundation/Dib.h"

#include <cmath>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace outside {

namespace {

// A frame this far ahead of the last one decoded is reached by decoding
// forward; farther ones by a seek. Decoding a few frames is cheaper than a
// seek back to a key frame and the decoding from there.
constexpr int64_t kForwardWindow = 48;

struct FormatCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

struct Movie final : MovieEngine {
    std::unique_ptr<AVFormatContext, FormatCloser> format;
    std::unique_ptr<AVCodecContext, CodecCloser> codec;
    std::unique_ptr<AVFrame, FrameFreer> frame{av_frame_alloc()};
    std::unique_ptr<AVFrame, FrameFreer> last{av_frame_alloc()};
    std::unique_ptr<AVPacket, PacketFreer> packet{av_packet_alloc()};
    std::unique_ptr<SwsContext, ScaleFreer> scale;
    int stream = -1;
    double rate = 0.0;
    double duration = 0.0;
    int64_t frameCount = 0;
    int64_t startPts = 0;
    AVRational timeBase{1, 1};
    int32_t width = 0;
    int32_t height = 0;
    bool draining = false;
    bool ended = false;
    bool haveLast = false;
    int64_t lastIndex = -1;
    int64_t counted = 0; // frames decoded since the last seek, for streams without times

    int64_t IndexOf(const AVFrame& f) const
    {
        const int64_t ts = f.best_effort_timestamp;
        if (ts == AV_NOPTS_VALUE)
            return -1;
        return std::llround(static_cast<double>(ts - startPts) * av_q2d(timeBase) * rate);
    }

    // The next frame in presentation order into `frame`; false at the end or
    // on a read error.
    bool DecodeNext()
    {
        while (true) {
            const int got = avcodec_receive_frame(codec.get(), frame.get());
            if (got == 0)
                return true;
            if (got != AVERROR(EAGAIN) || ended)
                return false;
            if (draining) {
                ended = true;
                return false;
            }
            const int read = av_read_frame(format.get(), packet.get());
            if (read < 0) {
                // The decoder may still hold frames: drain it.
                draining = true;
                avcodec_send_packet(codec.get(), nullptr);
                continue;
            }
            if (packet->stream_index == stream) {
                // A damaged packet is skipped; the decoder goes on with the next.
                avcodec_send_packet(codec.get(), packet.get());
            }
            av_packet_unref(packet.get());
        }
    }

    void Seek(int64_t n)
    {
        const double seconds = rate > 0.0 ? static_cast<double>(n) / rate : 0.0;
        const int64_t target = startPts + static_cast<int64_t>(std::floor(seconds / av_q2d(timeBase)));
        if (av_seek_frame(format.get(), stream, target, AVSEEK_FLAG_BACKWARD) < 0)
            av_seek_frame(format.get(), stream, startPts, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(codec.get());
        draining = false;
        ended = false;
        haveLast = false;
        lastIndex = -1;
        counted = 0;
    }

    // Decodes forward until the frame at or after n; true with it in `last`.
    bool DecodeTo(int64_t n)
    {
        while (DecodeNext()) {
            int64_t index = IndexOf(*frame);
            if (index < 0)
                index = (haveLast ? lastIndex + 1 : counted);
            ++counted;
            av_frame_unref(last.get());
            av_frame_move_ref(last.get(), frame.get());
            haveLast = true;
            lastIndex = index;
            if (index >= n)
                return true;
        }
        return false;
    }

    // The last decoded frame as 24-bit rows with the DIB stride into
    // `pixels`: from the bottom of the picture up (a DIB) or from the top down
    // (the program's bitmaps).
    bool Convert(uint8_t* pixels, bool bottomUp)
    {
        const int32_t stride = static_cast<int32_t>(DibStride(width, 24));
        scale.reset(sws_getCachedContext(scale.release(), last->width, last->height,
                                         static_cast<AVPixelFormat>(last->format), width, height, AV_PIX_FMT_BGR24,
                                         SWS_BICUBIC, nullptr, nullptr, nullptr));
        if (!scale)
            return false;
        // Bottom-up rows: start at the last row and step back.
        uint8_t* planes[4] = {bottomUp ? pixels + static_cast<size_t>(stride) * static_cast<size_t>(height - 1)
                                       : pixels,
                              nullptr, nullptr, nullptr};
        const int strides[4] = {bottomUp ? -stride : stride, 0, 0, 0};
        for (int32_t y = 0; y < height; ++y) // the padding bytes of each row
            std::fill(pixels + static_cast<size_t>(y) * stride + static_cast<size_t>(width) * 3,
                      pixels + static_cast<size_t>(y + 1) * stride, uint8_t{0});
        return sws_scale(scale.get(), last->data, last->linesize, 0, last->height, planes, strides) == height;
    }

    size_t ImageBytes() const { return DibStride(width, 24) * static_cast<size_t>(height); }

    // Decodes up to frame n, which is then the last frame decoded.
    bool Reach(int64_t n)
    {
        if (haveLast && n == lastIndex)
            return true;
        const bool forward = haveLast && n > lastIndex && n - lastIndex <= kForwardWindow;
        if (!forward)
            Seek(n);
        if (!DecodeTo(n))
            return false;
        if (lastIndex > n) {
            // The seek landed after the frame (a key frame index that points
            // too far): start again from the beginning of the stream.
            Seek(0);
            if (!DecodeTo(n) || lastIndex != n)
                return false;
        }
        return true;
    }

    double FrameRate() const override { return rate; }
    double Duration() const override { return duration; }
    int64_t FrameCount() const override { return frameCount; }
    int32_t Width() const override { return width; }
    int32_t Height() const override { return height; }

    size_t FrameBytes() const override
    {
        return DibHeader::Size + DibStride(width, 24) * static_cast<size_t>(height);
    }

    bool ReadFrame(int64_t n, uint8_t* out, size_t size) override
    {
        if (n < 0 || out == nullptr || size < FrameBytes() || !Reach(n))
            return false;
        DibHeader header;
        header.biWidth = width;
        header.biHeight = height;
        header.biBitCount = 24;
        header.biSizeImage = static_cast<uint32_t>(ImageBytes());
        header.Write(out);
        return Convert(out + DibHeader::Size, true);
    }

    bool ReadFrameRows(int64_t n, uint8_t* rows, size_t size) override
    {
        return n >= 0 && rows != nullptr && size >= ImageBytes() && Reach(n) && Convert(rows, false);
    }
};


std::unique_ptr<Movie> Open(const char* path)
{
    // Damaged frames are reported as failed reads, not on standard error.
    av_log_set_level(AV_LOG_FATAL);
    auto impl = std::make_unique<Movie>();
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path, nullptr, nullptr) < 0)
        return nullptr;
    impl->format.reset(format);
    if (avformat_find_stream_info(format, nullptr) < 0)
        return nullptr;
    const AVCodec* decoder = nullptr;
    impl->stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (impl->stream < 0 || decoder == nullptr)
        return nullptr;
    AVStream* stream = format->streams[impl->stream];
    impl->codec.reset(avcodec_alloc_context3(decoder));
    if (!impl->codec || avcodec_parameters_to_context(impl->codec.get(), stream->codecpar) < 0)
        return nullptr;
    // One thread: frames come back in order at once, and a test can compare
    // them with a single-threaded decode.
    impl->codec->thread_count = 1;
    if (avcodec_open2(impl->codec.get(), decoder, nullptr) < 0)
        return nullptr;
    impl->width = stream->codecpar->width;
    impl->height = stream->codecpar->height;
    if (impl->width <= 0 || impl->height <= 0 || impl->width > 32767 || impl->height > 32767)
        return nullptr;
    impl->timeBase = stream->time_base;
    impl->startPts = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    AVRational rate = stream->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = stream->r_frame_rate;
    impl->rate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
    if (stream->duration != AV_NOPTS_VALUE)
        impl->duration = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    else if (format->duration != AV_NOPTS_VALUE)
        impl->duration = static_cast<double>(format->duration) / AV_TIME_BASE;
    impl->frameCount = stream->nb_frames > 0 ? stream->nb_frames
                                             : static_cast<int64_t>(impl->rate * impl->duration + 0.001);
    // Frame 0 is the first frame the decoder gives: its time is where the
    // numbering starts (a container may give the first frame a time past the
    // stream's start, as AVI files with B-frames do).
    if (!impl->DecodeNext())
        return nullptr;
    if (impl->frame->best_effort_timestamp != AV_NOPTS_VALUE)
        impl->startPts = impl->frame->best_effort_timestamp;
    av_frame_move_ref(impl->last.get(), impl->frame.get());
    impl->haveLast = true;
    impl->lastIndex = 0;
    impl->counted = 1;
    return impl;
}

} // namespace

} // namespace outside

extern "C" __attribute__((visibility("default"))) outside::MovieEngine* VarirOpenMovie(const char* path)
{
    try {
        return path != nullptr ? outside::Open(path).release() : nullptr;
    } catch (...) {
        return nullptr;
    }
}
