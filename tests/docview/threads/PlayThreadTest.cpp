// The player thread against a document whose loading and a view whose
// painting take the time a fake clock says: pacing, frame skipping, stops,
// quits and seeks, with the player's real thread and queue.

#include "docview/BNLightPlayThread.h"
#include "docview/DocMessages.h"
#include "docview/DocTestKinds.h"
#include "docview/DocTestPorts.h"
#include "platform/app/MessageQueue.h"
#include "platform/app/ModalWait.h"
#include "platform/win/StopToken.h"
#include "platform/win/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kWaitMs = 60000; // only ever reached when the player is broken

// Time moves only when the document loads, the view paints or the player's
// frame clock runs out; a wait that finds an event set takes no time.
class FakeClock : public PlayerClock {
public:
    uint32_t Now() override { return now_; }
    win::DWORD Wait(CWaitObjects& objects, win::DWORD timeoutMs) override
    {
        const win::DWORD polled = objects.Wait(false, 0);
        if (polled != win::WAIT_TIMEOUT || timeoutMs == 0)
            return polled;
        if (timeoutMs == win::INFINITE)
            return objects.Wait(false, win::INFINITE);
        now_ += timeoutMs;
        std::lock_guard lock(mutex_);
        waits_.push_back(timeoutMs);
        return win::WAIT_TIMEOUT;
    }
    void Advance(uint32_t ms) { now_ += ms; }
    std::vector<uint32_t> Waits() const
    {
        std::lock_guard lock(mutex_);
        return waits_;
    }

private:
    std::atomic<uint32_t> now_{5000};
    mutable std::mutex mutex_;
    std::vector<uint32_t> waits_;
};

// A document whose frame takes loadMs to load.
class PacedDoc : public TestDoc {
public:
    PacedDoc(FakeClock& clock, uint32_t loadMs) : clock_(clock), loadMs_(loadMs) {}
    void LockForFrame(const BlockFrame& position, double milliseconds) override
    {
        CBNLightDoc::LockForFrame(position, milliseconds);
        clock_.Advance(loadMs_);
    }
    void ShowFrame(const BlockFrame& position) override
    {
        if (beforeShow)
            beforeShow();
        if (throwOnShow)
            throw std::runtime_error("decoder failed");
        SetCurFrame(position);
        std::lock_guard lock(mutex_);
        shown_.push_back(position.frame);
        shownAt_.push_back(clock_.Now());
        if (stopAsked)
            ++shownAfterStop;
    }
    std::vector<int32_t> Shown() const
    {
        std::lock_guard lock(mutex_);
        return shown_;
    }
    size_t ShownCount() const { return Shown().size(); }
    // The frames the player told ahead at each step: the next, then those
    // after it.
    void ExpectNextSteps(const std::vector<int>& stepsAfter) override
    {
        std::vector<int32_t> frames{GetPlayPosition().frame + PlaybackSnapshot()->step};
        for (const int step : stepsAfter)
            frames.push_back(frames.back() + step);
        std::lock_guard lock(mutex_);
        told_.push_back(std::move(frames));
    }
    std::vector<std::vector<int32_t>> Told() const
    {
        std::lock_guard lock(mutex_);
        return told_;
    }
    // What a read-ahead has made when the player asks: of a step of the
    // given frames, the frames of the step to a frame on hand; unset, the
    // step's own frame is always on hand.
    int ShowableStep() override
    {
        ++showableAsked;
        const int asked = CBNLightDoc::ShowableStep();
        return showable ? showable(asked) : asked;
    }
    std::function<int(int)> showable;
    std::atomic<int> showableAsked{0};
    // The frames told that a read-ahead of this document would make at once.
    size_t FramesMadeSideBySide() const override { return sideBySide; }
    size_t sideBySide = 1;
    // The clock when each frame was shown (its load done).
    std::vector<uint32_t> ShownAt() const
    {
        std::lock_guard lock(mutex_);
        return shownAt_;
    }

    // Run on the player's thread before each frame is shown; set while no
    // player runs.
    std::function<void()> beforeShow;
    std::atomic<bool> stopAsked{false};
    std::atomic<int> shownAfterStop{0};
    std::atomic<bool> throwOnShow{false};

private:
    FakeClock& clock_;
    const uint32_t loadMs_;
    mutable std::mutex mutex_;
    std::vector<int32_t> shown_;
    std::vector<uint32_t> shownAt_;
    std::vector<std::vector<int32_t>> told_;
};

// The view: paints each frame it is told of in paintMs, or never.
class FakeView : public ui::MessageTarget {
public:
    FakeView(FakeClock& clock, uint32_t paintMs, bool presents) : clock_(clock), paintMs_(paintMs), presents_(presents)
    {
    }
    bool PostMessage(uint32_t, uintptr_t, intptr_t) override
    {
        ++posts;
        if (presents_) {
            clock_.Advance(paintMs_);
            signal->MarkPresented(signal->Take());
        }
        return true;
    }
    bool PostMessage(uint32_t msg, uintptr_t w, intptr_t l, std::unique_ptr<ui::MessagePayload>) override
    {
        return PostMessage(msg, w, l);
    }
    bool SendMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool IsAlive() const override { return true; }

    ui::FrameChangedSignal* signal = nullptr;
    std::atomic<int> posts{0};

private:
    FakeClock& clock_;
    const uint32_t paintMs_;
    const bool presents_;
};

struct Bench {
    Bench(uint32_t loadMs, uint32_t paintMs, bool presents, int32_t lastFrame, uint32_t presentLimitMs = 0)
        : doc(clock, loadMs), view(std::make_shared<FakeView>(clock, paintMs, presents)),
          signal(std::make_shared<ui::FrameChangedSignal>(view, 0x8064)), players(clock, presentLimitMs)
    {
        view->signal = signal.get();
        SBILIST list;
        list.SetSingleBlock(0, lastFrame, "", 0);
        doc.Load(list);
        doc.AddFrameReceiver(signal, true);
        doc.SetFrameTarget(frameWindow);
        CBNLightDoc::SetPlayerFactory(&players);
    }
    ~Bench()
    {
        doc.StopPlayer();
        CBNLightDoc::SetPlayerFactory(nullptr);
    }

    void Start(const char* rate)
    {
        doc.StartPlayer();
        doc.SetPlayRateLabel(rate);
    }
    // Plays from the start until the player stops itself at the end.
    void PlayToEnd()
    {
        doc.Play();
        ASSERT_TRUE(WaitPlayStates(2)); // started, stopped
    }
    // Waits until the frame window was told of n play-state changes.
    bool WaitPlayStates(int n)
    {
        return ui::ModalWait(
            [&] {
                for (const ui::MessageQueue::Message& m : frameWindow->Take()) {
                    ends += m.msg == kMsgPlayEnded;
                    playStates += m.msg == kMsgPlayStateChanged;
                }
                return playStates >= n;
            },
            kWaitMs);
    }

    FakeSettings settings;
    FakeClock clock;
    PacedDoc doc;
    std::shared_ptr<FakeView> view;
    std::shared_ptr<ui::FrameChangedSignal> signal;
    std::shared_ptr<ui::MessageQueue> frameWindow = std::make_shared<ui::MessageQueue>();
    BNLightPlayerFactory players;
    int playStates = 0;
    int ends = 0;
};

// Counts the players it starts, and marks the document once a stop request
// is in the player's queue.
class CountingFactory : public DocPlayerFactory {
public:
    CountingFactory(DocPlayerFactory& inner, PacedDoc& doc) : inner_(inner), doc_(doc) {}
    std::unique_ptr<DocPlayer> Start(CBNLightDoc& doc) override
    {
        ++starts;
        return std::make_unique<Marking>(inner_.Start(doc), doc_);
    }
    int starts = 0;

private:
    struct Marking : DocPlayer {
        Marking(std::unique_ptr<DocPlayer> p, PacedDoc& d) : inner(std::move(p)), doc(d) {}
        void PostRequest(int id, std::shared_ptr<SeekRequest> request) override
        {
            inner->PostRequest(id, std::move(request));
            if (id == kPlayerStop)
                doc.stopAsked = true;
        }
        bool IsStopped() const override { return inner->IsStopped(); }
        bool Stop(uint32_t timeoutMs) override
        {
            // Marked once a stop is queued; the second stop, carried out
            // in the ready state, is only the acknowledgement.
            inner->PostRequest(kPlayerStop, nullptr);
            doc.stopAsked = true;
            return inner->Stop(timeoutMs);
        }
        void Quit() override { inner->Quit(); }
        std::unique_ptr<DocPlayer> inner;
        PacedDoc& doc;
    };

    DocPlayerFactory& inner_;
    PacedDoc& doc_;
};

std::vector<int32_t> Steps(const std::vector<int32_t>& shown)
{
    std::vector<int32_t> steps;
    for (size_t i = 1; i < shown.size(); ++i)
        steps.push_back(shown[i] - shown[i - 1]);
    return steps;
}

TEST(PlayThread, PlaysThirtyFramesASecondWithAnInstantDocument)
{
    Bench bench(0, 0, true, 29);
    const uint32_t start = bench.clock.Now();
    bench.Start("30");
    bench.PlayToEnd();

    std::vector<int32_t> expected;
    for (int32_t f = 1; f <= 29; ++f)
        expected.push_back(f);
    EXPECT_EQ(bench.doc.Shown(), expected);
    // Each frame comes when it falls due at the rate, to the millisecond:
    // the waits (33 or 34 ms) never add up to drift.
    const std::vector<uint32_t> shownAt = bench.doc.ShownAt();
    ASSERT_EQ(shownAt.size(), 29u);
    for (size_t i = 0; i < shownAt.size(); ++i)
        EXPECT_EQ(shownAt[i] - start, (i + 1) * 1000 / 30) << "frame " << i + 1;
    // One wait before each of the 29 frames and one before the step that
    // met the end.
    EXPECT_EQ(bench.clock.Waits().size(), 30u);
    // The end stopped the player and told the frame.
    EXPECT_TRUE(bench.doc.IsStopped());
    EXPECT_EQ(bench.ends, 1);
}

// A step that costs more than the interval: the player never idles, and each
// frame it shows is the one due when it comes on screen, so the frames
// skipped follow the cost (a step of 100 ms at 30 fps moves 3 frames; one of
// 40 ms moves 1 frame four times and 2 the fifth).
struct SlowCase {
    const char* name;
    uint32_t loadMs;
    uint32_t paintMs;
};

class PlayThreadSlow : public ::testing::TestWithParam<SlowCase> {};

TEST_P(PlayThreadSlow, SkipsFramesToKeepTheRate)
{
    const SlowCase& c = GetParam();
    Bench bench(c.loadMs, c.paintMs, true, 200);
    const uint32_t start = bench.clock.Now();
    bench.Start("30");
    bench.PlayToEnd();

    const std::vector<int32_t> shown = bench.doc.Shown();
    const std::vector<uint32_t> shownAt = bench.doc.ShownAt();
    ASSERT_GT(shown.size(), 10u);
    EXPECT_EQ(shown.front(), 1); // the first step has nothing measured yet
    // Only the first step waits: the player's own frame clock.
    EXPECT_EQ(bench.clock.Waits(), std::vector<uint32_t>{33u});
    const double interval = 1000.0 / 30;
    const double cost = c.loadMs + c.paintMs;
    const std::vector<int32_t> steps = Steps(shown);
    // Past the first steps (the first frame came late by its cost), each
    // step moves the frames that fell due during it (the last may be cut
    // short by the end of the range), and each frame is on screen (read and
    // painted) within the interval after it fell due.
    for (size_t i = 2; i + 1 < steps.size(); ++i) {
        EXPECT_GE(steps[i], static_cast<int32_t>(cost / interval)) << "step " << i;
        EXPECT_LE(steps[i], static_cast<int32_t>(cost / interval) + 1) << "step " << i;
    }
    for (size_t i = 3; i + 1 < shown.size(); ++i) {
        const double late = (shownAt[i] + c.paintMs - start) - shown[i] * interval;
        EXPECT_GE(late, -1.0) << "frame " << shown[i] << " came before it fell due";
        EXPECT_LT(late, interval + 1.0) << "frame " << shown[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayThreadSlow,
                         ::testing::Values(SlowCase{"SlowLoader", 100, 0}, SlowCase{"SlowPainting", 0, 70},
                                           SlowCase{"LoadAndPaintShareTheInterval", 20, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// A read-ahead told the player's next frames has them ready only if the
// player then asks for those very frames: it keeps to what it told, steps
// of uneven size included, as long as it keeps the rate.
TEST_P(PlayThreadSlow, TellsItsNextFramesAheadAndKeepsToThem)
{
    const SlowCase& c = GetParam();
    Bench bench(c.loadMs, c.paintMs, true, 200);
    bench.Start("30");
    bench.PlayToEnd();

    const std::vector<int32_t> shown = bench.doc.Shown();
    const std::vector<std::vector<int32_t>> told = bench.doc.Told();
    // Told after each frame shown but the last; the end of the range cuts
    // the last step short.
    ASSERT_GE(told.size() + 1, shown.size());
    for (size_t i = 0; i + 2 < shown.size(); ++i) {
        ASSERT_EQ(told[i].size(), 4u); // the next frame and three steps on: what a read-ahead holds
        EXPECT_EQ(told[i][0], shown[i + 1]) << "after frame " << shown[i];
        // The frames told beyond the next are the ones asked for after it
        // (but where the end of the range cuts the play short).
        for (size_t k = 1; k < told[i].size() && i + 1 + k < shown.size() - 1; ++k)
            EXPECT_EQ(told[i][k], shown[i + 1 + k]) << "after frame " << shown[i] << ", " << k << " on";
    }
}

// The player asks the document how many frames it makes at once when play
// begins: the frames told after the first step (read alone, 12 ms at 960
// fps) lie that cost apart for a document making them one at a time, and
// its share of four frames apart for one making four side by side.
TEST(PlayThread, TheFirstFramesToldFollowTheFramesTheDocumentMakesAtOnce)
{
    struct Case {
        size_t sideBySide;
        int least; // frames between those told after the first step
        int most;
    };
    for (const Case c : {Case{.sideBySide = 1, .least = 10, .most = 13}, Case{.sideBySide = 4, .least = 2, .most = 4}}) {
        Bench bench(12, 0, true, 1000000);
        bench.doc.sideBySide = c.sideBySide;
        bench.Start("960");
        bench.doc.Play();
        ASSERT_TRUE(ui::ModalWait([&] { return !bench.doc.Told().empty(); }, kWaitMs));
        bench.doc.Stop();
        const std::vector<int32_t> first = bench.doc.Told().front();
        ASSERT_EQ(first.size(), 4u);
        for (size_t k = 1; k < first.size(); ++k) {
            EXPECT_GE(first[k] - first[k - 1], c.least) << c.sideBySide << " at once, step " << k;
            EXPECT_LE(first[k] - first[k - 1], c.most) << c.sideBySide << " at once, step " << k;
        }
    }
}

TEST(PlayThread, ARateChangeCountsFromTheNextStep)
{
    Bench bench(0, 0, true, 1000000);
    bench.Start("30");
    bench.doc.Play();
    ASSERT_TRUE(ui::ModalWait([&] { return bench.doc.ShownCount() > 20; }, kWaitMs));
    bench.doc.SetPlayRateLabel("960");
    const size_t changedAt = bench.doc.ShownCount();
    ASSERT_TRUE(ui::ModalWait([&] { return bench.doc.ShownCount() > changedAt + 20; }, kWaitMs));
    bench.doc.Stop();
    // The frames came at the old rate (waits of 33 or 34 ms) until the
    // change, at the new one (1 or 2 ms) after it, and never went back.
    const std::vector<uint32_t> waits = bench.clock.Waits();
    ASSERT_FALSE(waits.empty());
    EXPECT_EQ(waits.front(), 33u);
    EXPECT_LE(waits.back(), 2u);
    bool changed = false;
    for (size_t i = 1; i < waits.size(); ++i) {
        changed = changed || waits[i] <= 2u;
        if (changed)
            EXPECT_TRUE(waits[i] == 1u || waits[i] == 2u) << "wait " << i << ": " << waits[i];
        else
            EXPECT_TRUE(waits[i] == 33u || waits[i] == 34u) << "wait " << i << ": " << waits[i];
    }
}

TEST(PlayThread, CommandsOutOfTheirStateChangeNothing)
{
    Bench bench(0, 0, true, 29);
    std::unique_ptr<DocPlayer> player = bench.players.Start(bench.doc);
    ASSERT_NE(player, nullptr);
    // Ready: stop and segment step do nothing; a seek is answered.
    player->PostRequest(kPlayerStop, nullptr);
    player->PostRequest(kPlayerSegmentStep, nullptr);
    auto request = std::make_shared<SeekRequest>();
    request->position = BlockFrame(0, 3);
    player->PostRequest(kPlayerSeek, request);
    ASSERT_TRUE(ui::ModalWait([&] { return request->done == 1; }, kWaitMs));
    EXPECT_TRUE(bench.frameWindow->Take().empty());
    EXPECT_TRUE(player->IsStopped());
    // Play twice: one start; the range's end stops it once. The play's
    // first frame waits until the second play is queued, so that one comes
    // while it plays however the threads are scheduled.
    std::promise<void> bothAsked;
    bench.doc.beforeShow = [asked = bothAsked.get_future().share()] { asked.wait(); };
    bench.doc.SetCurFrame(BlockFrame(0, 0));
    player->PostRequest(kPlayerPlay, nullptr);
    player->PostRequest(kPlayerPlay, nullptr);
    bothAsked.set_value();
    ASSERT_TRUE(bench.WaitPlayStates(2));
    ASSERT_TRUE(ui::ModalWait([&] { return player->IsStopped(); }, kWaitMs));
    EXPECT_EQ(bench.playStates, 2);
    EXPECT_EQ(bench.ends, 1);
    player->Quit();
}

TEST(PlayThread, StopsWithinOneStep)
{
    Bench bench(1, 1, true, 1000000);
    CountingFactory counting(bench.players, bench.doc);
    CBNLightDoc::SetPlayerFactory(&counting);
    bench.Start("960");
    bench.doc.Play();
    ASSERT_TRUE(ui::ModalWait([&] { return bench.doc.ShownCount() > 50; }, kWaitMs));
    bench.doc.Stop();
    // At most the step that was running when the stop came.
    EXPECT_LE(bench.doc.shownAfterStop, 1);
    const size_t stoppedAt = bench.doc.ShownCount();
    EXPECT_FALSE(bench.doc.IsPlaying());
    // Nothing steps after the stop: the next request is served at once.
    auto reply = std::make_shared<ui::MessageQueue>();
    auto request = std::make_shared<SeekRequest>();
    request->position = BlockFrame(0, 7);
    request->replyTo = reply;
    bench.doc.Seek(request);
    ASSERT_TRUE(ui::ModalWait([&] { return request->done == 1; }, kWaitMs));
    EXPECT_EQ(bench.doc.ShownCount(), stoppedAt + 1);
}

// The wait for a stop ends with the stop itself: a play queued just before
// it is started and stopped first, and a loop that ended while it played
// has not stopped.
TEST(PlayThread, WaitPlayStoppedWaitsForTheStopNotForTheLoopsEnd)
{
    struct Case {
        const char* name;
        bool playFirst;    // a play posted before the stop
        bool playing;      // the play has started when the stop is posted
        bool endLoopFirst; // the loop has ended before the stop is posted
        bool stopped;
    };
    const Case cases[] = {
        {"never played", false, false, false, true},
        {"stopped while playing", true, true, false, true},
        {"play queued just before", true, false, false, true},
        {"loop ended while playing", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench(1, 1, true, 1000000);
        bench.doc.SetPlayRateLabel("30");
        CBNLightPlayThread thread("Player", bench.doc, bench.clock);
        thread.Resume();
        thread.WaitStarted();
        if (c.playFirst)
            thread.Post(kPlayerPlay);
        if (c.playing)
            ASSERT_TRUE(ui::ModalWait([&] { return bench.doc.IsPlaying() != 0; }, kWaitMs));
        if (c.endLoopFirst) {
            thread.Quit();
            ASSERT_TRUE(thread.WaitEnded(kWaitMs));
        }
        const uint64_t stop = thread.Post(kPlayerStop);
        EXPECT_EQ(thread.WaitPlayStopped(stop, c.endLoopFirst ? 0 : kWaitMs), c.stopped);
        EXPECT_EQ(bench.doc.IsPlaying() == 0, c.stopped);
        thread.Quit();
        ASSERT_TRUE(thread.WaitEnded(kWaitMs));
        bench.doc.SetPlaying(0);
    }
}

TEST(PlayThread, StopGetsThroughWhileTheViewNeverPresents)
{
    // No limit on the wait for the view: only the stop can end it.
    Bench bench(0, 0, false, 100, win::INFINITE);
    bench.Start("30");
    bench.doc.Play();
    ASSERT_TRUE(ui::ModalWait([&] { return bench.view->posts >= 1; }, kWaitMs));
    bench.doc.Stop();
    EXPECT_FALSE(bench.doc.IsPlaying());
    // One notice, never a second while the first is not presented.
    EXPECT_EQ(bench.view->posts, 1);
    EXPECT_EQ(bench.doc.ShownCount(), 1u);
}

TEST(PlayThread, QuitEndsAWaitForTheView)
{
    Bench bench(0, 0, false, 100, win::INFINITE);
    std::unique_ptr<DocPlayer> player = bench.players.Start(bench.doc);
    ASSERT_NE(player, nullptr);
    player->PostRequest(kPlayerPlay, nullptr);
    ASSERT_TRUE(ui::ModalWait([&] { return bench.view->posts >= 1; }, kWaitMs));
    player->Quit(); // joins; a hang here is the failure
    player.reset();
    EXPECT_EQ(bench.view->posts, 1);
    bench.doc.SetPlaying(0);
}

// A document whose frame read waits for an outside component that never
// answers, until its reader's stop token stops it or a stop is asked of its
// player while it waits (the outside component's own limit, which is shorter
// than the limit of a stop's answer): a close that only cancels when it
// quits, after the stop, finds the read ended uncancelled.
class StuckDoc : public TestDoc {
public:
    void LockForFrame(const BlockFrame& position, double milliseconds) override
    {
        CBNLightDoc::LockForFrame(position, milliseconds);
        std::unique_lock lock(mutex_);
        entered = true;
        wake_.wait(lock, win::CurrentStopToken(), [&] { return stopAsked_; });
        cancelled = win::CurrentStopToken().stop_requested();
    }
    void AskStop()
    {
        const std::lock_guard lock(mutex_);
        stopAsked_ = true;
        wake_.notify_all();
    }
    std::atomic<bool> entered{false};
    std::atomic<bool> cancelled{false};

private:
    std::mutex mutex_;
    std::condition_variable_any wake_;
    bool stopAsked_ = false;
};

// Tells the stuck document of each stop asked of its player before the
// player is asked.
class StopTellingFactory : public DocPlayerFactory {
public:
    StopTellingFactory(DocPlayerFactory& inner, StuckDoc& doc) : inner_(inner), doc_(doc) {}
    std::unique_ptr<DocPlayer> Start(CBNLightDoc& doc) override
    {
        return std::make_unique<Telling>(inner_.Start(doc), doc_);
    }

private:
    struct Telling : DocPlayer {
        Telling(std::unique_ptr<DocPlayer> p, StuckDoc& d) : inner(std::move(p)), doc(d) {}
        void PostRequest(int id, std::shared_ptr<SeekRequest> request) override
        {
            if (id == kPlayerStop)
                doc.AskStop();
            inner->PostRequest(id, std::move(request));
        }
        bool IsStopped() const override { return inner->IsStopped(); }
        bool Stop(uint32_t timeoutMs) override
        {
            doc.AskStop();
            return inner->Stop(timeoutMs);
        }
        void CancelReads() override { inner->CancelReads(); }
        void Quit() override { inner->Quit(); }
        std::unique_ptr<DocPlayer> inner;
        StuckDoc& doc;
    };
    DocPlayerFactory& inner_;
    StuckDoc& doc_;
};

TEST(PlayThread, ClosingCancelsAReadThePlayerIsStuckIn)
{
    FakeSettings settings;
    SteadyPlayerClock clock;
    BNLightPlayerFactory players(clock);
    StuckDoc doc;
    StopTellingFactory telling(players, doc);
    CBNLightDoc::SetPlayerFactory(&telling);
    SBILIST list;
    list.SetSingleBlock(0, 100, "", 0);
    doc.Load(list);
    doc.SetFrameTarget(std::make_shared<ui::MessageQueue>());
    doc.StartPlayer();
    doc.SetPlayRateLabel("30");
    doc.Play();
    ASSERT_TRUE(ui::ModalWait([&] { return doc.entered.load(); }, kWaitMs));
    doc.StopPlayer();
    EXPECT_TRUE(doc.cancelled) << "the close waited for the read instead of cancelling it first";
    CBNLightDoc::SetPlayerFactory(nullptr);
}

TEST(PlayThread, StartingTwiceKeepsOnePlayer)
{
    Bench bench(0, 0, true, 29);
    CountingFactory counting(bench.players, bench.doc);
    CBNLightDoc::SetPlayerFactory(&counting);
    bench.doc.StartPlayer();
    bench.doc.StartPlayer();
    EXPECT_EQ(counting.starts, 1);
    bench.doc.SetPlayRateLabel("30");
    bench.PlayToEnd();
    EXPECT_EQ(bench.doc.ShownCount(), 29u); // one player stepped, not two
}

// A player keeping time whose frame is not made yet while a frame near it
// is shows that one instead: it goes on from the frame shown, the plan it
// tells next counts from there, and the end of the recording is still
// shown last. A play without a clock (every frame, as fast as they come)
// never asks.
TEST(PlayThread, AFrameMadeNearTheOneDueIsShownInsteadOfWaiting)
{
    struct Case {
        const char* name;
        const char* rate;
        int offset; // the frame on hand lies this many frames from the one due
    };
    const Case cases[] = {
        {"one past the frame due", "30", 1},
        {"one before the frame due", "30", -1},
        {"without a clock", "->->->", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench(100, 0, true, 200);
        bench.doc.showable = [&](int asked) { return std::max(1, asked + c.offset); };
        bench.Start(c.rate);
        bench.PlayToEnd();
        const std::vector<int32_t> shown = bench.doc.Shown();
        const std::vector<std::vector<int32_t>> told = bench.doc.Told();
        ASSERT_GT(shown.size(), 5u);
        EXPECT_EQ(shown.back(), 200) << "the last frame is shown at the end";
        for (size_t i = 1; i < shown.size(); ++i)
            EXPECT_GT(shown[i], shown[i - 1]) << "step " << i;
        const bool clocked = std::string(c.rate) != "->->->";
        if (!clocked) {
            EXPECT_EQ(bench.doc.showableAsked, 0);
            continue;
        }
        // Each frame told next is asked for and the one on hand beside it
        // shown instead (the first step has no plan; the end cuts the last
        // short).
        ASSERT_GE(told.size() + 1, shown.size());
        for (size_t i = 0; i + 2 < shown.size(); ++i) {
            const int32_t due = told[i][0];
            EXPECT_EQ(shown[i + 1], std::max(shown[i] + 1, due + c.offset)) << "after frame " << shown[i];
        }
    }
}

// A frame asked for while not playing (a step, a seek) is the very frame
// shown, whatever a read-ahead has on hand.
TEST(PlayThread, ASeekShowsTheFrameAskedForWhateverIsOnHand)
{
    Bench bench(0, 0, true, 29);
    bench.doc.showable = [](int asked) { return asked + 3; };
    bench.Start("30");
    auto request = std::make_shared<SeekRequest>();
    request->position = BlockFrame(0, 12);
    bench.doc.Seek(request);
    ASSERT_TRUE(ui::ModalWait([&] { return request->done == 1; }, kWaitMs));
    EXPECT_EQ(bench.doc.Shown(), std::vector<int32_t>{12});
}

TEST(PlayThread, SeekWhileReadyShowsOnlyFramesOfTheRecording)
{
    Bench bench(0, 0, true, 29);
    bench.Start("30");
    auto reply = std::make_shared<ui::MessageQueue>();
    std::vector<std::shared_ptr<SeekRequest>> requests;
    for (int32_t frame : {12, 30, -1}) {
        auto request = std::make_shared<SeekRequest>();
        request->position = BlockFrame(0, frame);
        request->replyTo = reply;
        bench.doc.Seek(request);
        requests.push_back(request);
    }
    ASSERT_TRUE(ui::ModalWait([&] { return requests.back()->done == 1; }, kWaitMs));
    EXPECT_EQ(bench.doc.Shown(), std::vector<int32_t>{12});
    // Every request is answered, in order, shown or not.
    std::vector<ui::MessageQueue::Message> replies = reply->Take();
    ASSERT_EQ(replies.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(replies[i].msg, kMsgPositionShown);
        auto* answered = ui::PayloadValue<std::shared_ptr<SeekRequest>>(replies[i].payload.get());
        ASSERT_NE(answered, nullptr);
        EXPECT_EQ(answered->get(), requests[i].get());
        EXPECT_EQ(requests[i]->done, 1);
    }
}

TEST(PlayThread, AFailingStepReleasesTheFrameLockAndStops)
{
    Bench bench(0, 0, true, 100);
    bench.Start("30");
    bench.doc.throwOnShow = true;
    bench.doc.Play();
    ASSERT_TRUE(bench.WaitPlayStates(2)); // the error stopped the player
    EXPECT_FALSE(bench.doc.IsPlaying());
    // The lock is free again: this thread takes it at once.
    bench.doc.Lock();
    bench.doc.Unlock(BlockFrame());
    EXPECT_EQ(bench.doc.ShownCount(), 0u);
}

} // namespace
