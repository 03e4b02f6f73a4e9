#include "overlay/AutoTracker.h"

#include "FakeMeasureDocument.h"
#include "support/LimitedThreads.h"
#include "SyntheticRecording.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr int32_t kFrames = 100;

// What the UI thread would do with the events, done at once on the worker:
// show each frame, answer each question, stop where told.
struct Harness {
    explicit Harness(win::Executor& executor = win::Executor::Shared())
    {
        document.frameCount = kFrames;
        document.imageSize = {160, 120};
        tracker = std::make_unique<AutoTracker>(list, document, [this](TrackEvent e) { OnEvent(std::move(e)); },
                                                executor);
    }

    void OnEvent(TrackEvent e)
    {
        std::lock_guard lock(mutex);
        switch (e.kind) {
        case TrackEvent::Progress:
            progress.push_back(e.frame);
            if (stopAfter > 0 && e.processed == stopAfter)
                tracker->RequestStop();
            break;
        case TrackEvent::ShowFrame:
            shown.push_back(e.frame);
            tracker->FrameShown();
            break;
        case TrackEvent::LowCorrelation:
            questions.push_back(e);
            tracker->Answer(cancelOnQuestion);
            break;
        case TrackEvent::Finished:
            finished.set_value(e);
            break;
        }
    }

    IMTrackData* AddTrackAt(int32_t frame, double threshold = 0.8)
    {
        document.currentFrame = frame;
        const QPoint c = SyntheticRecording::BlobAt(frame);
        IMTrackData* t = list.AddTrack("0", c.x(), c.y(), 0xFF, {11, 11}, {22, 22}, threshold, QImage());
        return t;
    }

    TrackEvent Run(int p, TrackRange range)
    {
        EXPECT_TRUE(tracker->Start(p, range, recording));
        // A worker that never ends keeps the test here until its timeout
        // fails it.
        const TrackEvent end = finished.get_future().get();
        tracker->Finish();
        return end;
    }

    FakeMeasureDocument document;
    IMTrackList list;
    std::shared_ptr<SyntheticRecording> recording = std::make_shared<SyntheticRecording>(kFrames);
    std::unique_ptr<AutoTracker> tracker;
    std::mutex mutex;
    std::vector<int32_t> progress;
    std::vector<int32_t> shown;
    std::vector<TrackEvent> questions;
    std::promise<TrackEvent> finished;
    int stopAfter = 0;
    bool cancelOnQuestion = false;
};

TEST(AutoTracker, FollowsTheBlobForwardAndBackwardWithinAPixel)
{
    Harness h;
    IMTrackData* track = h.AddTrackAt(50);
    const TrackEvent end = h.Run(-1, {0, kFrames - 1, 50});

    EXPECT_EQ(end.frame, 50) << "the start frame is shown again after complete passes";
    EXPECT_EQ(end.processed, kFrames);
    ASSERT_EQ(h.progress.size(), size_t{kFrames});
    // The start frame, forward to the end, then backward from the start.
    EXPECT_EQ(h.progress[0], 50);
    EXPECT_EQ(h.progress[1], 51);
    EXPECT_EQ(h.progress[49], 99);
    EXPECT_EQ(h.progress[50], 49);
    EXPECT_EQ(h.progress[99], 0);
    EXPECT_EQ(h.shown.size(), size_t{kFrames - 1}) << "the last frame counted is not shown";
    EXPECT_TRUE(track->tracked);
    ASSERT_EQ(track->frames.size(), size_t{kFrames});
    for (int32_t i = 0; i < kFrames; ++i) {
        const auto& slot = track->frames[static_cast<size_t>(i)];
        ASSERT_TRUE(slot && slot->status == IMTrackFound) << "frame " << i;
        const QPoint c = SyntheticRecording::BlobAt(i);
        EXPECT_LE(std::abs(slot->x - c.x()), 1.0) << "frame " << i;
        EXPECT_LE(std::abs(slot->y - c.y()), 1.0) << "frame " << i;
    }
    EXPECT_EQ(track->frames[0]->timeText, "0.000000");
    EXPECT_EQ(track->frames[99]->timeText, "0.990000");
}

// Points on the blob and on the still background, tracked in one run: the
// frame's matches run side by side, and each point must still end with what
// it gets when it is tracked alone.
TEST(AutoTracker, PointsTrackedTogetherEndAsEachTrackedAlone)
{
    const std::vector<QPoint> starts = {SyntheticRecording::BlobAt(20), {20, 90}, {100, 30}, {130, 100}};
    const auto add = [](Harness& h, QPoint at) {
        h.document.currentFrame = 20;
        return h.list.AddTrack("0", at.x(), at.y(), 0xFF, {11, 11}, {22, 22}, 0.5, QImage());
    };
    Harness together;
    std::vector<IMTrackData*> tracks;
    for (QPoint at : starts)
        tracks.push_back(add(together, at));
    together.Run(-1, {0, 39, 20});
    for (size_t k = 0; k < starts.size(); ++k) {
        Harness alone;
        IMTrackData* single = add(alone, starts[k]);
        alone.Run(-1, {0, 39, 20});
        for (size_t i = 0; i < 40; ++i) {
            const auto& a = tracks[k]->frames[i];
            const auto& b = single->frames[i];
            ASSERT_EQ(bool(a), bool(b)) << "point " << k << " frame " << i;
            if (!a)
                continue;
            EXPECT_EQ(a->status, b->status) << "point " << k << " frame " << i;
            EXPECT_EQ(a->x, b->x) << "point " << k << " frame " << i;
            EXPECT_EQ(a->y, b->y) << "point " << k << " frame " << i;
            EXPECT_EQ(a->correlation, b->correlation) << "point " << k << " frame " << i;
        }
    }
}

TEST(AutoTracker, QuestionsOfOneFrameComeInTheOrderOfThePoints)
{
    Harness h;
    IMTrackData* first = h.AddTrackAt(3, 1.01);
    IMTrackData* second = h.list.AddTrack("0", 100, 30, 0xFF, {11, 11}, {22, 22}, 1.01, QImage());
    first->cancelOnLowCorrelation = 1;
    second->cancelOnLowCorrelation = 1;
    h.Run(-1, {0, 7, 3});
    // The start frame holds the points where they were placed: no match there.
    ASSERT_EQ(h.questions.size(), 14u) << "both points ask at every other frame";
    for (size_t q = 0; q < h.questions.size(); q += 2) {
        EXPECT_EQ(h.questions[q].pointName, first->name) << "question " << q;
        EXPECT_EQ(h.questions[q + 1].pointName, second->name) << "question " << q + 1;
        EXPECT_EQ(h.questions[q].frame, h.questions[q + 1].frame) << "question " << q;
    }
}

TEST(AutoTracker, InterruptionKeepsTheFramesTrackedSoFar)
{
    Harness h;
    IMTrackData* track = h.AddTrackAt(50);
    h.stopAfter = 4;
    const TrackEvent end = h.Run(-1, {0, kFrames - 1, 50});

    EXPECT_EQ(end.processed, 4);
    EXPECT_EQ(end.frame, 53) << "the document stays on the last tracked frame";
    EXPECT_TRUE(track->tracked) << "an interrupted point is marked tracked";
    for (int32_t i = 50; i <= 53; ++i)
        EXPECT_TRUE(track->frames[static_cast<size_t>(i)] && track->frames[static_cast<size_t>(i)]->status == IMTrackFound)
            << "frame " << i;
    EXPECT_FALSE(track->frames[54]) << "nothing is tracked after the stop";
    EXPECT_FALSE(track->frames[49]);
}

struct QuestionCase {
    const char* name;
    bool cancel;          // the answer to the question
    int32_t processed;    // frames counted by the end
};

class LowCorrelation : public testing::TestWithParam<QuestionCase> {};

TEST_P(LowCorrelation, AsksAndStopsOnlyOnYes)
{
    const QuestionCase& c = GetParam();
    Harness h;
    // No match reaches a threshold above 1: every matched frame asks.
    IMTrackData* track = h.AddTrackAt(10, 1.01);
    track->cancelOnLowCorrelation = 1;
    h.cancelOnQuestion = c.cancel;
    const TrackEvent end = h.Run(-1, {0, 19, 10});

    EXPECT_EQ(end.processed, c.processed);
    ASSERT_FALSE(h.questions.empty());
    EXPECT_EQ(h.questions[0].pointName, track->name);
    EXPECT_EQ(h.questions[0].thresholdPercent, 101);
    // The frame that asked keeps its found position either way.
    const auto& asked = track->frames[static_cast<size_t>(h.questions[0].frame)];
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->status, IMTrackFound);
}

INSTANTIATE_TEST_SUITE_P(Tracking, LowCorrelation,
                         testing::Values(QuestionCase{"YesStopsAfterThatFrame", true, 2},
                                         QuestionCase{"NoGoesOn", false, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// A system out of threads. Without a thread for the worker the run ends at
// once, told through its end as a run stopped before its first frame, so
// its owner waits for nothing; without threads for further lanes the worker
// reads every frame itself, and the results are those of a run with lanes.
struct RefusedCase {
    const char* name;
    int threads;       // the executor can start
    int32_t processed; // frames counted by the end
};

class ThreadsRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(ThreadsRefused, EndAsARunStoppedAtOnceOrAsARunWithLanes)
{
    const RefusedCase& c = GetParam();
    Harness ran;
    const IMTrackData* expected = ran.AddTrackAt(5);
    ran.Run(-1, {0, 19, 5});

    testing_support::LimitedExecutor limited(c.threads);
    Harness h(limited);
    const IMTrackData* track = h.AddTrackAt(5);
    const TrackEvent end = h.Run(-1, {0, 19, 5});
    EXPECT_EQ(end.processed, c.processed);
    EXPECT_EQ(end.total, 20);
    EXPECT_EQ(end.frame, 5) << "the start frame is shown again";
    EXPECT_FALSE(h.tracker->IsRunning());
    if (c.processed == 0) {
        EXPECT_TRUE(h.progress.empty());
        EXPECT_EQ(h.recording->reads.load(), 0);
        EXPECT_FALSE(track->tracked) << "a run that never began tracks nothing";
        return;
    }
    EXPECT_TRUE(track->tracked);
    ASSERT_EQ(track->frames.size(), expected->frames.size());
    for (size_t i = 0; i < track->frames.size(); ++i) {
        const auto& a = track->frames[i];
        const auto& b = expected->frames[i];
        ASSERT_EQ(bool(a), bool(b)) << "frame " << i;
        if (!a)
            continue;
        EXPECT_EQ(a->status, b->status) << "frame " << i;
        EXPECT_EQ(a->x, b->x) << "frame " << i;
        EXPECT_EQ(a->y, b->y) << "frame " << i;
        EXPECT_EQ(a->correlation, b->correlation) << "frame " << i;
        EXPECT_EQ(a->timeText, b->timeText) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Tracking, ThreadsRefused,
                         testing::Values(RefusedCase{"NoThreadForTheWorker", 0, 0},
                                         RefusedCase{"NoThreadsForFurtherLanes", 1, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AutoTracker, UnreadableFrameEndsThePassNotTheRun)
{
    Harness h;
    IMTrackData* track = h.AddTrackAt(10);
    h.recording->failAt = 15;
    const TrackEvent end = h.Run(-1, {0, 19, 10});
    // 10..14 forward, then 9..0 backward.
    EXPECT_EQ(end.processed, 15);
    EXPECT_EQ(end.frame, 10);
    EXPECT_FALSE(track->frames[15]);
    EXPECT_TRUE(track->frames[0] && track->frames[0]->status == IMTrackFound);
}

TEST(AutoTracker, WithoutImageUpdatesNoFrameIsShown)
{
    Harness h;
    h.AddTrackAt(5);
    h.tracker->SetShowFrames(false);
    const TrackEvent end = h.Run(-1, {0, 9, 5});
    EXPECT_EQ(end.processed, 10);
    EXPECT_TRUE(h.shown.empty());
}

TEST(AutoTracker, UnshownFrameDelaysTheWorkerOnlyUpToTheLimit)
{
    Harness h;
    h.AddTrackAt(2);
    h.tracker->showTimeout = std::chrono::milliseconds(1);
    // A UI that never shows: the worker must still finish.
    h.tracker = std::make_unique<AutoTracker>(h.list, h.document, [&h](TrackEvent e) {
        if (e.kind == TrackEvent::Finished)
            h.finished.set_value(e);
    });
    h.tracker->showTimeout = std::chrono::milliseconds(1);
    EXPECT_EQ(h.Run(-1, {0, 4, 2}).processed, 5);
}

TEST(AutoTracker, RetryAsksForTrackedPointsAndNoStartsNothing)
{
    Harness h;
    IMTrackData* track = h.AddTrackAt(3);
    std::vector<std::string> asked, told;
    const auto inform = [&](const std::string& t) { told.push_back(t); };
    EXPECT_TRUE(h.tracker->CanStart(-1, inform, [&](const std::string& q) { asked.push_back(q); return false; }));
    EXPECT_TRUE(asked.empty()) << "an untracked point asks nothing";
    track->tracked = 1;
    EXPECT_FALSE(h.tracker->CanStart(-1, inform, [&](const std::string& q) { asked.push_back(q); return false; }));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find(track->name), std::string::npos);
    EXPECT_TRUE(h.tracker->CanStart(-1, inform, [](const std::string&) { return true; }));
    EXPECT_FALSE(track->tracked);
    EXPECT_TRUE(told.empty());

    IMTrackList empty;
    AutoTracker none(empty, h.document, [](TrackEvent) {});
    EXPECT_FALSE(none.CanStart(-1, inform, nullptr));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "There is no track points.");
}

TEST(AutoTracker, SecondRunTracksOnlyFramesWithoutAFoundResult)
{
    Harness h;
    IMTrackData* track = h.AddTrackAt(5);
    h.Run(-1, {0, 9, 5});
    track->frames[7]->status = IMTrackFailed;
    track->frames[7]->x = -50;
    track->tracked = 0;
    h.finished = {};
    h.Run(-1, {0, 9, 5});
    ASSERT_TRUE(track->frames[7]);
    EXPECT_EQ(track->frames[7]->status, IMTrackFound);
    EXPECT_LE(std::abs(track->frames[7]->x - SyntheticRecording::BlobAt(7).x()), 1.0);
}

TEST(AutoTracker, TrackingThroughATrimmingAreaReportsImagePositions)
{
    Harness h;
    h.document.trimming = true;
    // The blob's frames seen through a trimming area at (20, 30).
    h.document.trimRect = GdiRect(20, 30, 120, 90);
    struct Trimmed : TrackFrameSource {
        SyntheticRecording full{10};
        QImage ReadFrame(int32_t i) override { return full.ReadFrame(i).copy(20, 30, 100, 60); }
    };
    auto trimmed = std::make_shared<Trimmed>();
    h.document.currentFrame = 0;
    const QPoint c = SyntheticRecording::BlobAt(0); // (30, 40): 10 px from the trimmed left edge
    IMTrackData* track = h.list.AddTrack("0", c.x(), c.y(), 0xFF, {11, 11}, {40, 40}, 0.8, QImage());
    ASSERT_TRUE(h.tracker->Start(-1, {0, 9, 0}, trimmed));
    h.finished.get_future().wait();
    h.tracker->Finish();
    for (int32_t i = 0; i < 10; ++i) {
        const auto& slot = track->frames[static_cast<size_t>(i)];
        ASSERT_TRUE(slot && slot->status == IMTrackFound) << "frame " << i;
        EXPECT_LE(std::abs(slot->x - SyntheticRecording::BlobAt(i).x()), 1.0) << "frame " << i;
        EXPECT_LE(std::abs(slot->y - SyntheticRecording::BlobAt(i).y()), 1.0) << "frame " << i;
    }
}

TEST(AutoTracker, DestroyingTheTrackerMidRunStopsItsWorker)
{
    Harness h;
    h.AddTrackAt(50);
    std::atomic<int> events{0};
    h.tracker = std::make_unique<AutoTracker>(h.list, h.document, [&events](TrackEvent) { ++events; });
    // Longer than any test runs: a destructor that waited it out keeps the
    // test here until its timeout fails it.
    h.tracker->showTimeout = std::chrono::hours(24);
    ASSERT_TRUE(h.tracker->Start(-1, {0, kFrames - 1, 50}, h.recording));
    // The worker waits for a frame to be shown that nobody shows; the layout
    // closes: the destructor must end the run without that wait.
    h.tracker.reset();
    EXPECT_LT(h.recording->reads.load(), kFrames);
}

} // namespace
