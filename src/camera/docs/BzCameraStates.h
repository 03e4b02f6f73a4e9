#pragma once

// The camera state machine of the BZ frames: it follows the camera's status
// (READY, VIEW, WAIT, ARM/REC, PLAY) and decides whether a setting that
// changes the recording mode is written now, written and then waited out
// through the camera's WAIT phase, or refused. Its input is one message the
// frame posts to itself; a setting request posts and then waits, letting
// messages through, until the machine has handled or refused it.
//
// Each request has its own completion record: a request that timed out and
// a late message of it can no longer write the camera or answer for a newer
// one, and a request made while another waits is refused.

#include "camera/sdk/WaitContext.h"
#include "foundation/StateMachine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class BzCameraStates {
public:
    enum Event : int { EvReady = 2, EvView = 3, EvWait = 4, EvArmRec = 5, EvPlay = 6 };
    static constexpr int kLastStateEvent = 6;
    static constexpr uint32_t kSettingWaitMs = 20000;
    static constexpr int32_t kVariableRateParam = 2079;
    static constexpr int32_t kPlayVariableRateParam = 3078;

    struct Port {
        // Posts the machine's message (id, argument) to the frame's own
        // window; false when it could not.
        std::function<bool(int id, intptr_t argument)> post;
        // Writes a setting to the camera; nonzero when the camera took it.
        std::function<int(int32_t id, const std::string& text)> writeSetting;
        // The camera's status text (parameter 1502), read afresh.
        std::function<std::string()> readStatus;
    };
    using Handler = std::function<int(int32_t id, const std::string& text)>;

    BzCameraStates(Port port, camsdk::WaitContext wait);
    ~BzCameraStates();
    BzCameraStates(const BzCameraStates&) = delete;
    BzCameraStates& operator=(const BzCameraStates&) = delete;

    // Adds a setting a state accepts (derived frames accept more in READY
    // and VIEW); an id already there keeps its entry.
    void Accept(const char* state, int32_t id, bool viaWait, Handler handler = {});
    // The camera's status notification: posts the event of its status text.
    void OnStatusText(const std::string& status);
    // The frame's handler of the posted message.
    void OnStateEvent(int id, intptr_t argument);
    // Posts a state event (ids 0 to 6) without waiting; false when not posted.
    bool PostStateEvent(int id);
    // Posts a setting and waits for it; the handler's result, or 0 when it
    // was refused, could not be posted, another request was waiting or the
    // camera did not come back within the wait.
    int RequestSetting(int32_t id, const std::string& text, uint32_t timeoutMs = kSettingWaitMs);
    int SetParam2079ThroughStates(const std::string& text) { return RequestSetting(kVariableRateParam, text); }
    const char* StateName() const;

private:
    class CamState;
    struct Request {
        int32_t id = 0;
        std::string text;
        bool done = false;
        int result = 0;
        bool viaWait = false;
    };

    // The six states, DISCONNECT to PLAY.
    void BuildStates();
    CamState& State(const char* name);
    // The handler of an accepted setting that names none of its own.
    int ApplySettingText(int32_t id, const std::string& text);
    int RouteSetting(CamState& state, int id, intptr_t argument);
    // Leaving WAIT completes the request whose write sent the machine there.
    void SignalSettingDone();
    // True once the request is done; false when the wait ran out.
    bool WaitSettingDone(const Request& request, uint32_t timeoutMs);
    static void LeaveWait(CxState* left, void* param);
    // After a setting wait ran out: back to VIEW, then on to where the
    // camera's status says.
    void Resynchronise();

    Port port_;
    camsdk::WaitContext wait_;
    std::map<std::string, std::unique_ptr<CamState>> states_;
    CxState* current_ = nullptr;
    std::map<intptr_t, std::shared_ptr<Request>> pending_;
    intptr_t nextRequest_ = 1;
    // The request whose write sent the machine into WAIT.
    std::shared_ptr<Request> waiting_;
};
