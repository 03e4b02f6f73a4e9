#include "docview/BNLightPlayThread.h"

#include "common/SdbgLog.h"
#include "docview/BNLightDoc.h"
#include "docview/DocMessages.h"
#include "docview/PlaybackMath.h"
#include "foundation/DebugTrace.h"
#include "platform/win/Format.h"
#include "platform/win/StopToken.h"
#include "platform/win/Tick.h"
#include "platform/win/Wait.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kPriority = 5;
// The timer resolution a player asks for while it exists.
constexpr unsigned kTimerPeriodMs = 1;
// The steps after the next one a document is told: what a read-ahead holds.
constexpr size_t kStepsTold = 3;

} // namespace

// ---- handler -----------------------------------------------------------------

CBNLightPlayHandler::CBNLightPlayHandler(CBNLightPlayThread& owner, const char* playerName)
    : queue(playerName), thread(owner), name(playerName)
{
    waitObjects.Add(&queue);
    waitObjects.Add(&quitEvent);
}

unsigned CBNLightPlayHandler::Run()
{
    DebugTraceFormat(0, "%s start !\n", name);
    const win::StopTokenScope reads(thread.readStop_.get_token());
    startedEvent.Set();
    while (!stopRequested) {
        if (queueWoken) {
            queueWoken = false;
            ServeQueue();
            continue;
        }
        const win::DWORD woken = thread.clock_.Wait(waitObjects, waitTimeout);
        if (woken == win::WAIT_OBJECT_0) {
            ServeQueue();
        } else if (woken == win::WAIT_OBJECT_0 + 1) {
            stopRequested = true;
        } else if (woken == win::WAIT_TIMEOUT) {
            CMsgObject step("Handler", kPlayerSeek);
            thread.state_ = thread.state_->Dispatch(step.id, &step);
        } else {
            DebugTrace("Invalid Event occured.\n", 0);
        }
    }
    DebugTraceFormat(0, "%s Done !\n", name);
    MarkServed(UINT64_MAX);
    endedEvent.Set();
    return 0;
}

void CBNLightPlayHandler::ServeQueue()
{
    CMsgObject message;
    while (!stopRequested && queue.Get(message)) {
        const int id = GetEventId(message);
        DebugTraceFormat(0, "    event:: from %s => %s:[%d]\n", message.sender ? message.sender : "(NULL)", name, id);
        thread.state_ = thread.state_->Dispatch(id, &message);
        MarkServed(message.ticket);
    }
}

void CBNLightPlayHandler::MarkServed(uint64_t ticket)
{
    {
        std::lock_guard lock(thread.servedMutex_);
        thread.served_ = std::max(thread.served_, ticket);
    }
    thread.servedChanged_.notify_all();
}

// ---- states --------------------------------------------------------------------

CImagePlayStateBase::CImagePlayStateBase(const char* stateName, CBNLightPlayThread& owner)
    : CxState(stateName), thread(owner)
{
}

template <class Op>
void CImagePlayStateBase::Guarded(Op&& op)
{
    try {
        op();
    } catch (const obrException& error) {
        thread.OnError(error);
    } catch (...) {
        thread.OnError(obrException("PlayThread", 47, 0, errno, "OS Error occured."));
    }
}

void CImgPlayerReady::OnEnter(void*)
{
    Guarded([&] { thread.OnPlayStop(); });
}

void CImgPlayerReady::OnUnhandled(int event, void* param)
{
    const CMsgObject& message = *static_cast<const CMsgObject*>(param);
    switch (event) {
    case kPlayerRateChanged:
        Guarded([&] { thread.UpdateInterval(); });
        break;
    case kPlayerSeek:
        Guarded([&] { thread.ShowRequestedFrame(message); });
        break;
    case kPlayerFrameShown:
        Guarded([&] { thread.OnFrameShown(message); });
        break;
    default:
        break;
    }
}

void CImgPlayerPlay::OnEnter(void*)
{
    Guarded([&] { thread.OnPlayStart(); });
}

void CImgPlayerPlay::OnUnhandled(int event, void* param)
{
    const CMsgObject& message = *static_cast<const CMsgObject*>(param);
    switch (event) {
    case kPlayerRateChanged:
        Guarded([&] { thread.UpdateInterval(); });
        break;
    case kPlayerSeek:
        Guarded([&] { thread.StepFrame(); });
        break;
    case kPlayerFrameShown:
        Guarded([&] { thread.OnFrameShown(message); });
        break;
    case kPlayerSegmentStep:
        Guarded([&] { thread.SegmentStep(); });
        break;
    default:
        break;
    }
}

// ---- thread ----------------------------------------------------------------------

CBNLightPlayThread::CBNLightPlayThread(const char* name, CBNLightDoc& doc, PlayerClock& clock,
                                       uint32_t presentLimitMs)
    : MyThread(&handler_, name, CREATE_SUSPENDED), handler_(*this, name), ready_(*this), play_(*this),
      state_(&ready_), doc_(doc), clock_(clock), presentLimitMs_(presentLimitMs)
{
    win::timeBeginPeriod(kTimerPeriodMs);
    ready_.AddTransition(kPlayerPlay, &play_);
    play_.AddTransition(kPlayerStop, &ready_);
}

CBNLightPlayThread::~CBNLightPlayThread() { win::timeEndPeriod(kTimerPeriodMs); }

uint64_t CBNLightPlayThread::Post(int id, std::shared_ptr<SeekRequest> request, const char* sender)
{
    CMsgObject message(sender, id, 0, std::move(request));
    // Numbered and queued in one step, so tickets are served in their order.
    std::lock_guard lock(postMutex_);
    message.ticket = ++posted_;
    handler_.queue.Post(message, kPriority, true);
    return message.ticket;
}

bool CBNLightPlayThread::WaitServed(uint64_t ticket, uint32_t timeoutMs)
{
    std::unique_lock lock(servedMutex_);
    return servedChanged_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return served_ >= ticket; });
}

bool CBNLightPlayThread::WaitPlayStopped(uint64_t stopTicket, uint32_t timeoutMs)
{
    // Served covers the loop's end too, which leaves a play unstopped: the
    // stopped event tells the two apart.
    return WaitServed(stopTicket, timeoutMs) && stoppedEvent_.IsSet();
}

void CBNLightPlayThread::Quit()
{
    CancelReads();
    handler_.quitEvent.Set();
}

void CBNLightPlayThread::WaitStarted() { handler_.startedEvent.Wait(win::INFINITE); }

bool CBNLightPlayThread::WaitEnded(uint32_t timeoutMs) { return handler_.endedEvent.Wait(timeoutMs); }

void CBNLightPlayThread::OnError(const obrException& error)
{
    const std::string text = win::FormatString("%s: %s (%s line %d, code %d)", Name(), error.msg_.c_str(),
                                               error.pFname_ ? error.pFname_ : "", error.nLine_, error.osErr_);
    DebugTraceFormat(0, "%s\n", text.c_str());
    DebugLog().Write(text);
    if (!stopped_)
        Post(kPlayerStop, nullptr, "CBNLightPlayThread");
}

void CBNLightPlayThread::OnPlayStart()
{
    // Not stopped before the document reads as playing: a stop asked for as
    // soon as it does waits for this player.
    stopped_ = false;
    stoppedEvent_.Reset();
    // A frame still on its way from before counts from now, not from then.
    stepStart_ = showStart_ = clock_.Now();
    UpdateInterval();
    // The first step is one frame, one interval on.
    doc_.SetPlayStepFrames(1);
    handler_.waitTimeout = static_cast<uint32_t>(interval_);
    doc_.SetPlaying(1);
    doc_.OnPlayStarted();
    PostToFrame(kMsgPlayStateChanged);
}

void CBNLightPlayThread::OnPlayStop()
{
    handler_.waitTimeout = win::INFINITE;
    doc_.SetPlaying(0);
    doc_.OnPlayStopped();
    PostToFrame(kMsgPlayStateChanged);
    SetToolbarPlayState(&doc_, 0, 1);
    stopped_ = true;
    stoppedEvent_.Set();
}

void CBNLightPlayThread::UpdateInterval()
{
    int16_t numerator = 0;
    int16_t denominator = 0;
    doc_.GetPlayRateParts(numerator, denominator);
    interval_ = PlayerIntervalMs(numerator, denominator);
    // The grid counts from the frame on screen at the new rate.
    grid_.Start(clock_.Now(), numerator != 0 ? std::abs(1000.0 * denominator / numerator) : 0.0, kStepsTold,
                doc_.FramesMadeSideBySide());
}

void CBNLightPlayThread::StepFrame()
{
    if (pending_) {
        // The last frame is not on screen yet: no second notice, no step.
        // The time keeps counting into that step, so a slow view makes the
        // next step larger.
        const Presented presented = WaitPresented();
        if (presented == Presented::Yes)
            FinishStep();
        else if (presented == Presented::No)
            handler_.waitTimeout = 0;
        return;
    }

    stepStart_ = clock_.Now();
    if (grid_.KeepsTime()) {
        // A frame the clock asks for that is still being made, while a
        // nearer one is made: that one is shown rather than waiting.
        const int asked = std::abs(doc_.GetPlayStep());
        const int showable = doc_.ShowableStep();
        if (showable != asked) {
            doc_.SetPlayStepFrames(showable);
            grid_.Moved(showable - asked);
        }
    }
    double milliseconds = 0.0;
    const BlockFrame cur = doc_.GetPlayPosition();
    BlockFrame next(0, 0);
    if (!doc_.NextFrame(cur, next, milliseconds)) {
        Post(kPlayerStop, nullptr, "CBNLightPlayThread");
        PostToFrame(kMsgPlayEnded);
        return;
    }

    const uint32_t t1 = clock_.Now();
    const CBNLightDoc::FrameNotice notice = doc_.LoadFrame(next, milliseconds);
    loadTime_ = clock_.Now() - t1;

    showStart_ = clock_.Now();
    noticeSignal_ = notice.pacer;
    notice_ = notice.number;
    pending_ = notice_ != 0;
    if (pending_) {
        const Presented presented = WaitPresented();
        if (presented == Presented::Quit)
            return;
        if (presented == Presented::No) {
            handler_.waitTimeout = 0;
            return;
        }
    }
    FinishStep();
}

void CBNLightPlayThread::FinishStep()
{
    pending_ = false;
    const uint32_t now = clock_.Now();
    const uint32_t stepTime = now - stepStart_;
    doc_.SetFrameTimes(stepTime, loadTime_, now - showStart_);
    const PlayGrid::Step next = grid_.Next(now, stepTime);
    doc_.SetPlayStepFrames(next.frames);
    handler_.waitTimeout = next.waitMs;
    // The next frames are known now: their reading overlaps the wait.
    doc_.ExpectNextSteps(grid_.StepsAhead());
}

CBNLightPlayThread::Presented CBNLightPlayThread::WaitPresented()
{
    if (!noticeSignal_)
        return Presented::Yes;
    const uint32_t limit = presentLimitMs_ ? presentLimitMs_ : PresentWaitLimitMs(interval_);
    switch (noticeSignal_->WaitPresented(notice_, handler_.quitEvent, &handler_.queue, limit)) {
    case ui::FrameChangedSignal::Wake::Presented:
    case ui::FrameChangedSignal::Wake::ViewGone:
        return Presented::Yes;
    case ui::FrameChangedSignal::Wake::Quit:
        handler_.stopRequested = true;
        return Presented::Quit;
    case ui::FrameChangedSignal::Wake::Other:
        handler_.queueWoken = true;
        return Presented::No;
    case ui::FrameChangedSignal::Wake::TimedOut:
        DebugTraceFormat(0, "%s: frame %llu not presented yet\n", Name(), static_cast<unsigned long long>(notice_));
        return Presented::No;
    }
    return Presented::No;
}

void CBNLightPlayThread::ShowRequestedFrame(const CMsgObject& message)
{
    const std::shared_ptr<SeekRequest> request = message.data;
    if (!request)
        return; // a time-out while ready
    const BlockFrame position = request->position;
    // Not paced: the receivers fetch the newest picture when they paint.
    if (doc_.GetFirstFrame() <= position && position <= doc_.GetLastFrame())
        doc_.LoadFrame(position, doc_.PublishedFrameTime(position));
    // Let go of the reply target first: the reply carries the request, and
    // a request holding its own reply queue would keep both alive for good.
    const std::shared_ptr<ui::MessageTarget> replyTo = std::move(request->replyTo);
    request->done = 1;
    if (replyTo)
        replyTo->PostMessage(kMsgPositionShown, 0, 0, ui::MakePayload(request));
}

void CBNLightPlayThread::SegmentStep()
{
    // Segments belong to camera documents, which carry their own advance;
    // file documents report none.
    if (doc_.UsesSegments())
        DebugTraceFormat(0, "%s: segment step\n", Name());
}

void CBNLightPlayThread::PostToFrame(uint32_t msg) const
{
    if (const auto target = doc_.GetFrameTarget())
        target->PostMessage(msg);
}

// ---- the documents' players ----------------------------------------------------------

namespace {

class ThreadPlayer : public DocPlayer {
public:
    ThreadPlayer(std::unique_ptr<CBNLightPlayThread> thread, uint32_t joinLimitMs)
        : thread_(std::move(thread)), joinLimitMs_(joinLimitMs)
    {
    }
    ~ThreadPlayer() override { Quit(); }
    ThreadPlayer(const ThreadPlayer&) = delete;
    ThreadPlayer& operator=(const ThreadPlayer&) = delete;

    void PostRequest(int messageId, std::shared_ptr<SeekRequest> request) override
    {
        if (thread_)
            thread_->Post(messageId, std::move(request));
    }
    bool IsStopped() const override { return !thread_ || thread_->IsStopped(); }
    void CancelReads() override
    {
        if (thread_)
            thread_->CancelReads();
    }

    bool Stop(uint32_t timeoutMs) override
    {
        if (!thread_)
            return true;
        return thread_->WaitPlayStopped(thread_->Post(kPlayerStop), timeoutMs);
    }

    void Quit() override
    {
        if (!thread_)
            return;
        thread_->Quit();
        if (!thread_->WaitEnded(joinLimitMs_)) {
            // Every wait of the player ends on quit, so only a frame read
            // that takes this long gets here. The document it reads must
            // outlive it: the join goes on.
            const std::string text =
                win::FormatString("%s: did not end within %u ms after quit", thread_->Name(), joinLimitMs_);
            DebugTraceFormat(0, "%s\n", text.c_str());
            DebugLog().Write(text);
            thread_->WaitEnded(win::INFINITE);
        }
        thread_.reset();
    }

private:
    std::unique_ptr<CBNLightPlayThread> thread_;
    const uint32_t joinLimitMs_;
};

} // namespace

BNLightPlayerFactory::BNLightPlayerFactory(PlayerClock& clock, uint32_t presentLimitMs, uint32_t joinLimitMs)
    : clock_(clock), presentLimitMs_(presentLimitMs), joinLimitMs_(joinLimitMs)
{
}

std::unique_ptr<DocPlayer> BNLightPlayerFactory::Start(CBNLightDoc& doc)
{
    try {
        auto thread = std::make_unique<CBNLightPlayThread>("Player", doc, clock_, presentLimitMs_);
        thread->Resume();
        thread->WaitStarted();
        return std::make_unique<ThreadPlayer>(std::move(thread), joinLimitMs_);
    } catch (const obrException& error) {
        DebugLog().Write(win::FormatString("Player: not started: %s", error.msg_.c_str()));
        return nullptr;
    }
}
