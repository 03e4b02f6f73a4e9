#include "overlay/AutoTracker.h"

#include "foundation/TextFormat.h"
#include "overlay/BitmapHelpers.h"
#include "overlay/MeasureDocument.h"
#include "overlay/TrackLanes.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <optional>
#include <thread>

struct AutoTracker::Job {
    struct Point {
        int listIndex = -1;
        std::unique_ptr<IMTrackData> record;
        track::Template templ;
        // Frames since this point's template was last cut.
        int32_t sinceUpdate = 1;
        // A retried point not found in the start frame: it has no position
        // there to start from, so this run leaves its results as they are.
        bool left = false;
    };
    std::vector<Point> points;
    TrackRange range;
    std::shared_ptr<TrackFrameSource> frames;
    int32_t frameCount = 0;
    // Milliseconds of the frames of the range, from range.first.
    std::vector<double> timesMs;
    // The trimming origin and size; (0, 0, 0, 0) without trimming.
    int32_t tl = 0, tt = 0, trimW = 0, trimH = 0;
    int32_t total = 0;
    int32_t processed = 0;
    int32_t current = 0;

    std::string TimeText(int32_t index) const
    {
        const size_t k = static_cast<size_t>(index - range.first);
        return win::FormatString("%.6f", (k < timesMs.size() ? timesMs[k] : 0.0) / 1000.0);
    }
};

namespace {

// The template rectangle (inclusive edges) in frame-bitmap pixels.
GdiRect FrameRectOf(const GdiRect& inclusive, int32_t tl, int32_t tt)
{
    GdiRect r(inclusive.left, inclusive.top, inclusive.right + 1, inclusive.bottom + 1);
    r.Offset(-tl, -tt);
    return r;
}

// A new template from the frame at the point's template rectangle.
void CutTemplate(IMTrackData& record, track::Template& templ, const QImage& frame, int32_t tl, int32_t tt)
{
    record.templateBitmap = CopyBitmapArea(frame, FrameRectOf(record.templateRect, tl, tt));
    templ = record.TakeTemplate();
}

// Moves r (not its size) into [0, w) x [0, h) where it reaches past an edge.
void MoveInside(QRect& r, int32_t w, int32_t h)
{
    if (r.left() < 0)
        r.moveLeft(0);
    else if (r.right() >= w)
        r.moveRight(w - 1);
    if (r.top() < 0)
        r.moveTop(0);
    else if (r.bottom() >= h)
        r.moveBottom(h - 1);
}

// Lanes of a run at most: beyond them the matching, which runs one frame
// after the other, sets the pace however fast the frames come, and a lane
// waits for its turn longer than it spins.
constexpr size_t kMostLanes = 3;

} // namespace

AutoTracker::AutoTracker(IMTrackList& list, const MeasureDocument& document, Poster post, win::Executor& executor)
    : list_(list), document_(document), post_(std::move(post)), executor_(executor)
{
}

AutoTracker::~AutoTracker()
{
    RequestStop();
    worker_.Wait();
}

std::vector<int> AutoTracker::Considered(int p) const
{
    std::vector<int> indexes;
    for (int k = 0; k < list_.GetCount(); ++k) {
        const IMPointData* record = list_.GetAt(k);
        if (record && record->type == IMPointTrack && (p < 0 || k == p))
            indexes.push_back(k);
    }
    return indexes;
}

bool AutoTracker::CanStart(int p, const std::function<void(const std::string&)>& inform,
                           const std::function<bool(const std::string&)>& ask)
{
    if (!list_.HasTracks()) {
        if (inform)
            inform(LoadResString(measure::IDS_NO_TRACK_POINTS));
        return false;
    }
    if (IsRunning())
        return false;
    bool any = false;
    for (int k : Considered(p)) {
        auto& track = static_cast<IMTrackData&>(*list_.GetAt(k));
        if (track.tracked && ask &&
            ask(win::FormatString(LoadResString(measure::IDS_TRACK_RETRY).c_str(), track.name.c_str())))
            track.tracked = 0;
        any = any || !track.tracked;
    }
    return any;
}

bool AutoTracker::Start(int p, const TrackRange& range, std::shared_ptr<TrackFrameSource> frames)
{
    if (IsRunning() || !frames || range.first > range.last || range.start < range.first || range.start > range.last)
        return false;
    worker_.Wait();
    auto job = std::make_unique<Job>();
    job->range = range;
    job->frames = std::move(frames);
    job->frameCount = std::max(document_.GetFrameCount(), range.last + 1);
    for (int32_t i = range.first; i <= range.last; ++i)
        job->timesMs.push_back(document_.GetFrameTimeMs(i));
    if (document_.IsTrimmingEnabled()) {
        const GdiRect trim = document_.GetTrimmingRect();
        job->tl = trim.left;
        job->tt = trim.top;
        job->trimW = trim.Width();
        job->trimH = trim.Height();
    }
    job->total = range.last - range.first + 1;
    job->current = range.start;
    for (int k : Considered(p)) {
        Job::Point point;
        point.listIndex = k;
        point.record = std::make_unique<IMTrackData>(static_cast<const IMTrackData&>(*list_.GetAt(k)));
        point.templ = point.record->TakeTemplate();
        job->points.push_back(std::move(point));
    }
    stop_.store(false);
    frameShown_.store(true);
    answered_.store(true);
    running_.store(true);
    job_ = std::move(job);
    if (worker_.Start([this, job = job_.get()] { Worker(*job); }, executor_)) {
        // Told as a run stopped before its first frame; the records stay as
        // they are, none marked tracked.
        running_.store(false);
        TrackEvent end;
        end.kind = TrackEvent::Finished;
        end.frame = job_->current;
        end.total = job_->total;
        job_.reset();
        post_(std::move(end));
    }
    return true;
}

void AutoTracker::RequestStop()
{
    {
        std::lock_guard lock(waitLock_);
        stop_.store(true);
    }
    wake_.notify_all();
}

void AutoTracker::FrameShown()
{
    {
        std::lock_guard lock(waitLock_);
        frameShown_.store(true);
    }
    wake_.notify_all();
}

void AutoTracker::Answer(bool cancel)
{
    {
        std::lock_guard lock(waitLock_);
        cancelAnswer_.store(cancel);
        answered_.store(true);
    }
    wake_.notify_all();
}

bool AutoTracker::WaitFor(std::atomic<bool>& flag, std::chrono::milliseconds limit)
{
    std::unique_lock lock(waitLock_);
    return wake_.wait_for(lock, limit, [&] { return flag.load() || stop_.load(); }) && flag.load();
}

void AutoTracker::Finish()
{
    worker_.Wait();
    if (!job_)
        return;
    for (Job::Point& point : job_->points) {
        auto* target = dynamic_cast<IMTrackData*>(list_.GetAt(point.listIndex));
        if (target && target->id == point.record->id)
            *target = std::move(*point.record);
    }
    job_.reset();
}

void AutoTracker::ClearResults(int p, const QImage& currentFrame)
{
    if (IsRunning())
        return;
    int32_t tl = 0, tt = 0;
    if (document_.IsTrimmingEnabled()) {
        tl = document_.GetTrimmingRect().left;
        tt = document_.GetTrimmingRect().top;
    }
    const int32_t i = document_.GetCurrentFrameIndex();
    const std::string t = win::FormatString("%.6f", document_.GetFrameTimeMs(i) / 1000.0);
    for (int k : Considered(p)) {
        auto& track = static_cast<IMTrackData&>(*list_.GetAt(k));
        track.tracked = 0;
        track.ResetFrames(static_cast<size_t>(std::max(document_.GetFrameCount(), 0)));
        track.SetFrameResult(i, t, IMTrackFound, track.x, track.y, 1.0);
        track.SelectFrame(i);
        track::Template unused;
        CutTemplate(track, unused, currentFrame, tl, tt);
    }
}

void AutoTracker::ApplyCurrentFrame() { list_.SelectFrameAll(&document_); }

void AutoTracker::Worker(Job& job)
{
    const int32_t c = job.range.start;
    // The frames in the run's order: forward from the start frame to the
    // range's end, then backward from the frame before the start.
    std::vector<int32_t> order;
    for (int32_t i = c; i <= job.range.last; ++i)
        order.push_back(i);
    const size_t backward = order.size();
    for (int32_t i = c - 1; i >= job.range.first; --i)
        order.push_back(i);
    bool done = false;
    const track_lanes::Step step = [&](size_t p, const QImage& frame) -> size_t {
        if (p == 0) {
            if (frame.isNull()) {
                done = true;
                return track_lanes::kEnd;
            }
            // Every untracked point starts from where it is in the start frame.
            for (Job::Point& point : job.points) {
                IMTrackData& r = *point.record;
                if (r.tracked)
                    continue;
                if (r.frames.size() != static_cast<size_t>(job.frameCount)) {
                    r.ResetFrames(static_cast<size_t>(job.frameCount));
                } else if (const auto& slot = r.frames[static_cast<size_t>(c)];
                           slot && slot->status != IMTrackFound && slot->status != IMTrackNotTracked) {
                    // Its position there is where the failed match left it,
                    // not where the point is: taken as found it would give
                    // every frame matched from it a position it never had.
                    point.left = true;
                    continue;
                }
                r.SetFrameResult(c, job.TimeText(c), IMTrackFound, r.x, r.y, 1.0);
                r.SelectFrame(c);
                CutTemplate(r, point.templ, frame, job.tl, job.tt);
                point.sinceUpdate = 1;
            }
        } else {
            if (job.processed >= job.total)
                return track_lanes::kEnd;
            if (p == backward) {
                job.current = c;
                for (Job::Point& point : job.points) {
                    point.record->SelectFrame(c);
                    point.sinceUpdate = 1;
                }
            }
            // An unreadable frame ends its direction.
            if (frame.isNull())
                return p < backward ? backward : track_lanes::kEnd;
            job.current = order[p];
        }
        done = TrackFrame(job, order[p], frame) == 0;
        return done || stop_.load() ? track_lanes::kEnd : p + 1;
    };
    // Frames are read on up to as many lanes, each matched by the lane that
    // read it while the others read on.
    const size_t lanes = std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, kMostLanes);
    track_lanes::Run(track_lanes::OpenLanes(job.frames, lanes), order, step, stop_, executor_);
    // The reads are over: the source (a pin of the document) goes now, so a
    // close asked during the run goes through without waiting for the next.
    job.frames.reset();
    if (!done && !stop_.load()) {
        job.current = c;
        for (Job::Point& point : job.points)
            point.record->SelectFrame(c);
    }
    // No read or match goes on after the end is posted.
    for (Job::Point& point : job.points)
        point.record->tracked = 1;
    running_.store(false);
    TrackEvent end;
    end.kind = TrackEvent::Finished;
    end.frame = job.current;
    end.processed = job.processed;
    end.total = job.total;
    post_(std::move(end));
}

int AutoTracker::TrackFrame(Job& job, int32_t index, const QImage& frame)
{
    int result = 1;
    const std::string t = job.TimeText(index);
    if (stop_.load())
        return result;
    const size_t i = static_cast<size_t>(index);
    for (Job::Point& point : job.points) {
        if (stop_.load())
            return result;
        IMTrackData& r = *point.record;
        if (point.left)
            continue;
        if (i < r.frames.size() && r.frames[i] && r.frames[i]->status == IMTrackFound) {
            r.SelectFrame(index);
        } else if (!r.tracked) {
            QRect search = FrameRectOf(r.searchRect, job.tl, job.tt).ToQRect();
            if (job.trimW > 0 && job.trimH > 0)
                MoveInside(search, job.trimW, job.trimH);
            const track::MatchResult m = track::MoTrk_MatchTemplate2(point.templ, frame, search);
            if ((m.status != track::kMatchFound || m.corr < r.threshold) && r.cancelOnLowCorrelation) {
                TrackEvent question;
                question.kind = TrackEvent::LowCorrelation;
                question.frame = index;
                question.pointName = r.name;
                question.correlationPercent = static_cast<int32_t>(m.corr * 100);
                question.thresholdPercent = static_cast<int32_t>(r.threshold * 100);
                answered_.store(false);
                post_(std::move(question));
                // No limit but a stop: the user takes the time he needs.
                while (!WaitFor(answered_, std::chrono::milliseconds(100)) && !stop_.load()) {
                }
                if (answered_.load() && cancelAnswer_.load())
                    result = 0;
            }
            // The centre of the template where it fits, as the template
            // rectangle is placed around a point.
            double x = r.x, y = r.y;
            if (m.status == track::kMatchFound) {
                x = m.x + (point.templ.width - 1) / 2 + job.tl;
                y = m.y + (point.templ.height - 1) / 2 + job.tt;
            }
            r.SetFrameResult(index, t, m.status, x, y, m.corr);
            r.SelectFrame(index);
        } else {
            continue;
        }
        if (r.templateUpdate && point.sinceUpdate >= r.templateUpdateFrames) {
            CutTemplate(r, point.templ, frame, job.tl, job.tt);
            point.sinceUpdate = 0;
        }
    }
    if (stop_.load())
        return result;
    for (Job::Point& point : job.points)
        ++point.sinceUpdate;
    ++job.processed;
    TrackEvent progress;
    progress.kind = TrackEvent::Progress;
    progress.frame = index;
    progress.processed = job.processed;
    progress.total = job.total;
    post_(progress);
    if (showFrames_.load() && job.processed < job.total) {
        progress.kind = TrackEvent::ShowFrame;
        for (const Job::Point& point : job.points)
            progress.positions.push_back(
                {point.record->id, point.record->x, point.record->y, point.record->validInFrame != 0});
        frameShown_.store(false);
        post_(std::move(progress));
        WaitFor(frameShown_, showTimeout);
    }
    return result;
}
