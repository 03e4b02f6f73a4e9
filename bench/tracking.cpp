// Automatic tracking against its anchor, in one program: a whole run of
// 1000 frames with 5 track points at the default sizes (11 x 11 templates,
// 200 % search areas), image-view updates off, timed against reading the
// same 1000 frames alone on one thread (counter ratio, at most 1.5 wanted),
// the run reading on as many lanes as it takes on this machine; and one match
// of a 64 x 64 template in a 640 x 640 area against a plain zero-mean
// correlation written out here (counter speedup, at least 20 wanted).

#include "overlay/AutoTracker.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasureDocument.h"
#include "outside/track/TemplateMatcher.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <future>

namespace {

constexpr int kFrames = 1000;
constexpr int kPoints = 5;

// 640 x 480 frames: a textured background with five bright blobs, each on a
// path of its own; made as they are read, as a decoder would.
class Frames : public TrackFrameSource {
public:
    Frames() : background_(640, 480, QImage::Format_BGR888)
    {
        uint32_t s = 99;
        for (int y = 0; y < 480; ++y) {
            uchar* line = background_.scanLine(y);
            for (int x = 0; x < 640 * 3; ++x) {
                s = s * 1664525u + 1013904223u;
                line[x] = static_cast<uchar>(40 + (s >> 24) % 60);
            }
        }
    }
    static QPoint BlobAt(int k, int i)
    {
        return QPoint(60 + 110 * k + static_cast<int>(20 * std::sin(i * 0.05 + k)),
                      120 + 10 * k + (i % 400 < 200 ? i % 200 : 200 - i % 200));
    }
    QImage ReadFrame(int32_t index) override
    {
        if (index < 0 || index >= kFrames)
            return QImage();
        QImage frame = background_.copy();
        for (int k = 0; k < kPoints; ++k) {
            const QPoint c = BlobAt(k, index);
            for (int dy = -3; dy <= 3; ++dy) {
                uchar* line = frame.scanLine(c.y() + dy);
                for (int dx = -3; dx <= 3; ++dx)
                    for (int b = 0; b < 3; ++b)
                        line[3 * (c.x() + dx) + b] = (std::abs(dx) <= 1 && std::abs(dy) <= 1) ? 255 : 200;
            }
        }
        return frame;
    }
    // Each lane of a run reads through a copy of its own, as each reader of
    // a document keeps its own state.
    std::shared_ptr<TrackFrameSource> OpenAnother() override { return std::make_shared<Frames>(*this); }

private:
    QImage background_;
};

class Document : public MeasureDocument {
public:
    win::SIZE GetImageSizePacked() const override { return {640, 480}; }
    bool IsTrimmingEnabled() const override { return false; }
    GdiRect GetTrimmingRect() const override { return {}; }
    int32_t GetFrameCount() const override { return kFrames; }
    int32_t GetCurrentFrameIndex() const override { return 0; }
    double GetFrameTimeMs(int32_t index) const override { return index * 1.0; }
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_TrackingRunAgainstReading(benchmark::State& state)
{
    auto frames = std::make_shared<Frames>();
    const Document document;
    double read = 0, tracked = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i)
            benchmark::DoNotOptimize(frames->ReadFrame(i));
        auto t1 = std::chrono::steady_clock::now();

        IMTrackList list;
        for (int k = 0; k < kPoints; ++k) {
            const QPoint c = Frames::BlobAt(k, 0);
            list.AddTrack("0", c.x(), c.y(), 0xFF, {11, 11}, {22, 22}, 0.8, QImage());
        }
        std::promise<void> done;
        AutoTracker tracker(list, document, [&done](TrackEvent e) {
            if (e.kind == TrackEvent::Finished)
                done.set_value();
        });
        tracker.SetShowFrames(false);
        auto t2 = std::chrono::steady_clock::now();
        tracker.Start(-1, {0, kFrames - 1, 0}, frames);
        done.get_future().wait();
        tracker.Finish();
        auto t3 = std::chrono::steady_clock::now();
        read += Seconds(t1 - t0);
        tracked += Seconds(t3 - t2);
        // Every point must have been followed, or the figure means nothing.
        for (int k = 0; k < kPoints; ++k) {
            const auto& last = static_cast<IMTrackData*>(list.GetAt(k))->frames[kFrames - 1];
            if (!last || std::abs(last->x - Frames::BlobAt(k, kFrames - 1).x()) > 1.0)
                state.SkipWithError("a point was lost");
        }
    }
    state.counters["read_ms"] = benchmark::Counter(1000 * read / state.iterations());
    state.counters["track_ms"] = benchmark::Counter(1000 * tracked / state.iterations());
    state.counters["ratio"] = benchmark::Counter(tracked / read);
}
BENCHMARK(BM_TrackingRunAgainstReading)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// One frame's matching of the five points against reading that frame, the
// frame just read, as the tracking run matches it: match_ms per frame over
// read_ms per frame (counter share).
void BM_FivePointsAgainstReading(benchmark::State& state)
{
    Frames frames;
    std::vector<track::Template> templates;
    {
        const QImage first = frames.ReadFrame(0);
        for (int k = 0; k < kPoints; ++k) {
            const QPoint c = Frames::BlobAt(k, 0);
            templates.push_back(track::MoTrk_GetTemplateBrightness(first, QRect(c.x() - 5, c.y() - 5, 11, 11)));
        }
    }
    double read = 0, matched = 0;
    int i = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const QImage frame = frames.ReadFrame(i % kFrames);
        const auto t1 = std::chrono::steady_clock::now();
        for (int k = 0; k < kPoints; ++k) {
            const QPoint c = Frames::BlobAt(k, i % kFrames);
            benchmark::DoNotOptimize(track::MoTrk_MatchTemplate2(templates[k], frame, QRect(c.x() - 11, c.y() - 11, 23, 23)));
        }
        const auto t2 = std::chrono::steady_clock::now();
        read += Seconds(t1 - t0);
        matched += Seconds(t2 - t1);
        ++i;
    }
    state.counters["read_us"] = benchmark::Counter(1e6 * read / state.iterations());
    state.counters["match_us"] = benchmark::Counter(1e6 * matched / state.iterations());
    state.counters["share"] = benchmark::Counter(matched / read);
}
BENCHMARK(BM_FivePointsAgainstReading);

// The anchor of the matcher: zero-mean normalised cross-correlation at every
// position, as plainly as it can be written.
double NaiveBest(const std::vector<float>& t, int tw, int th, const std::vector<float>& f, int fw, int fh)
{
    double tMean = 0;
    for (float v : t)
        tMean += v;
    tMean /= t.size();
    double tt = 0;
    for (float v : t)
        tt += (v - tMean) * (v - tMean);
    double best = -2;
    for (int y = 0; y + th <= fh; ++y)
        for (int x = 0; x + tw <= fw; ++x) {
            double mean = 0;
            for (int j = 0; j < th; ++j)
                for (int i = 0; i < tw; ++i)
                    mean += f[(y + j) * fw + x + i];
            mean /= tw * th;
            double num = 0, ff = 0;
            for (int j = 0; j < th; ++j)
                for (int i = 0; i < tw; ++i) {
                    const double a = f[(y + j) * fw + x + i] - mean;
                    num += a * (t[j * tw + i] - tMean);
                    ff += a * a;
                }
            if (ff > 0 && num / std::sqrt(ff * tt) > best)
                best = num / std::sqrt(ff * tt);
        }
    return best;
}

void BM_Match64In640AgainstNaive(benchmark::State& state)
{
    QImage frame(640, 640, QImage::Format_BGR888);
    uint32_t s = 5;
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 640 * 3; ++x) {
            s = s * 1664525u + 1013904223u;
            frame.scanLine(y)[x] = static_cast<uchar>(s >> 24);
        }
    const track::Template templ = track::MoTrk_GetTemplateBrightness(frame, QRect(300, 200, 64, 64));
    const track::Template whole = track::MoTrk_GetTemplateBrightness(frame, frame.rect());
    // The first large match loads the matching module: not timed.
    track::MoTrk_MatchTemplate2(templ, frame, QRect(0, 0, 160, 160));
    double fast = 0, naive = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        const track::MatchResult m = track::MoTrk_MatchTemplate2(templ, frame, frame.rect());
        auto t1 = std::chrono::steady_clock::now();
        const double reference = NaiveBest(templ.grey, 64, 64, whole.grey, 640, 640);
        auto t2 = std::chrono::steady_clock::now();
        if (m.x != 300 || m.y != 200 || std::abs(m.corr - reference) > 1e-3)
            state.SkipWithError("the matcher and the reference disagree");
        fast += Seconds(t1 - t0);
        naive += Seconds(t2 - t1);
    }
    state.counters["match_ms"] = benchmark::Counter(1000 * fast / state.iterations());
    state.counters["naive_ms"] = benchmark::Counter(1000 * naive / state.iterations());
    state.counters["speedup"] = benchmark::Counter(naive / fast);
}
BENCHMARK(BM_Match64In640AgainstNaive)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
