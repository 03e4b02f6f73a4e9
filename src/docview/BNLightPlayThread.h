#pragma once

// A document's player thread. Its loop waits on its command queue and its
// quit event with the wait until the next frame falls due as time-out; a
// time-out steps to that frame.
// Commands go to a two-state machine (Ready, Play). The player touches only
// the document, through its locks and published state; everything meant for
// windows is posted to the document's frame target. After telling the view
// that the frame changed it waits for the view to present it, for its queue
// and for quit together, bounded: slow painting makes the steps larger, and
// a stop or quit always gets through.

#include "docview/DocPorts.h"
#include "docview/PlayerClock.h"
#include "docview/PlayerQueue.h"
#include "docview/PlayGrid.h"
#include "foundation/MyThread.h"
#include "foundation/StateMachine.h"
#include "platform/app/FrameChangedSignal.h"
#include "obrLib/utility/obrException.h"
#include "platform/win/Event.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>

class CBNLightDoc;
class CBNLightPlayThread;

// Command ids of the player's queue beyond the documents' requests.
inline constexpr int kPlayerFrameShown = 1006;

class CBNLightPlayHandler : public MyThreadHandler {
public:
    CBNLightPlayHandler(CBNLightPlayThread& owner, const char* playerName);
    unsigned Run() override;
    virtual int GetEventId(const CMsgObject& message) const { return message.id; }

    // Serves every queued command in order.
    void ServeQueue();
    // Reports commands up to the ticket served (all of them once the loop
    // ends).
    void MarkServed(uint64_t ticket);

    CMessageQueue queue;
    CWaitObjects waitObjects;
    bool stopRequested = false;
    CBNLightPlayThread& thread;
    // The frame clock; written by the player thread only.
    uint32_t waitTimeout = 0xFFFFFFFF;
    const char* name;
    win::Event quitEvent{false};
    win::Event startedEvent{false};
    // Set when Run has ended; the owner's join is bounded by it.
    win::Event endedEvent{true};
    // A wait for "presented" took the queue's event: serve the queue first.
    bool queueWoken = false;
};

class CImagePlayStateBase : public CxState {
public:
    CImagePlayStateBase(const char* stateName, CBNLightPlayThread& owner);

protected:
    // Runs a step or state operation; an exception ends in OnError, and the
    // loop goes on.
    template <class Op>
    void Guarded(Op&& op);

    CBNLightPlayThread& thread;
};

class CImgPlayerReady : public CImagePlayStateBase {
public:
    explicit CImgPlayerReady(CBNLightPlayThread& owner) : CImagePlayStateBase("Ready", owner) {}

protected:
    void OnEnter(void* param) override;
    void OnUnhandled(int event, void* param) override;
};

class CImgPlayerPlay : public CImagePlayStateBase {
public:
    explicit CImgPlayerPlay(CBNLightPlayThread& owner) : CImagePlayStateBase("Play", owner) {}

protected:
    void OnEnter(void* param) override;
    void OnUnhandled(int event, void* param) override;
};

class CBNLightPlayThread : public MyThread {
public:
    // Made suspended: the owner resumes it and then calls WaitStarted.
    // presentLimitMs bounds each wait for the view (0: a few frame
    // intervals, PresentWaitLimitMs).
    CBNLightPlayThread(const char* name, CBNLightDoc& doc, PlayerClock& clock, uint32_t presentLimitMs = 0);
    ~CBNLightPlayThread() override;

    // Posts a command (priority 5, in posting order); returns its ticket.
    uint64_t Post(int id, std::shared_ptr<SeekRequest> request = nullptr, const char* sender = "BNLightDoc");
    // Waits, bounded, until the command of the ticket and all before it are
    // served, or the loop has ended; false when neither happened in time.
    bool WaitServed(uint64_t ticket, uint32_t timeoutMs);

    // Cancels the frame read the loop waits in, and every later one (the
    // thread's stop token, win/StopToken.h).
    void CancelReads() { readStop_.request_stop(); }
    // The loop ends after its current wait; reads are cancelled.
    virtual void Quit();
    virtual void WaitStarted();
    // Waits at most timeoutMs for the loop to end; false when it has not.
    bool WaitEnded(uint32_t timeoutMs);
    // Logs the error and stops playing: a failed step must not leave the
    // document playing silently.
    virtual void OnError(const obrException& error);
    virtual void OnPlayStart();
    virtual void OnPlayStop();
    virtual void UpdateInterval();
    virtual void StepFrame();
    virtual void ShowRequestedFrame(const CMsgObject& message);
    virtual void OnFrameShown(const CMsgObject&) {}
    void SegmentStep();
    // Waits, bounded, for the stop posted as `stopTicket`: until the player
    // has served it, and every request before it (a play queued just before
    // starts and is then stopped), and has stopped playing. The end of the
    // loop alone is no stop: false when the player ended while it played, or
    // when the stop was not carried out in time.
    bool WaitPlayStopped(uint64_t stopTicket, uint32_t timeoutMs);

    // True while not playing; any thread.
    bool IsStopped() const { return stopped_; }

private:
    friend class CBNLightPlayHandler;
    friend class CImgPlayerReady;
    friend class CImgPlayerPlay;

    enum class Presented { Yes, No, Quit };
    // Waits, bounded, for the pending notice to be presented, the queue or
    // quit.
    Presented WaitPresented();
    // The frame is on screen: the step's times go to the document; the grid
    // sizes the next step and the wait until it, and the document is told
    // the frames of the next steps.
    void FinishStep();
    void PostToFrame(uint32_t msg) const;

    // The stop token of the player's frame reads.
    std::stop_source readStop_;
    CBNLightPlayHandler handler_;
    CImgPlayerReady ready_;
    CImgPlayerPlay play_;
    CxState* state_;
    int interval_ = 0;
    std::atomic<bool> stopped_{true};
    // Set while the player does not play: reset when a play starts, set
    // when it stops.
    win::Event stoppedEvent_{true, true};
    CBNLightDoc& doc_;
    PlayerClock& clock_;
    const uint32_t presentLimitMs_;
    // Tickets of the commands posted and served.
    std::mutex postMutex_;
    uint64_t posted_ = 0;
    std::mutex servedMutex_;
    std::condition_variable servedChanged_;
    uint64_t served_ = 0;
    // The newest frame notice and its signal; pending_ while it is not
    // presented. Player thread only.
    std::shared_ptr<ui::FrameChangedSignal> noticeSignal_;
    uint64_t notice_ = 0;
    bool pending_ = false;
    // Where the frames of a play at the rate lie. Player thread only.
    PlayGrid grid_;
    uint32_t stepStart_ = 0;
    uint32_t showStart_ = 0;
    uint32_t loadTime_ = 0;
};

// The documents' player: a CBNLightPlayThread per document, joined within a
// bound when the document lets go of it.
class BNLightPlayerFactory : public DocPlayerFactory {
public:
    // The clock must outlive every player; presentLimitMs as for the thread;
    // joinLimitMs: after it a player that has not ended is reported, and
    // the join goes on.
    explicit BNLightPlayerFactory(PlayerClock& clock, uint32_t presentLimitMs = 0, uint32_t joinLimitMs = 10000);
    std::unique_ptr<DocPlayer> Start(CBNLightDoc& doc) override;

private:
    PlayerClock& clock_;
    const uint32_t presentLimitMs_;
    const uint32_t joinLimitMs_;
};
