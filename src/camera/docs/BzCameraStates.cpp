#include "camera/docs/BzCameraStates.h"

#include <utility>

class BzCameraStates::CamState : public CxState {
public:
    struct Entry {
        Handler handler;
        bool viaWait = false;
    };

    CamState(BzCameraStates& owner, const char* name) : CxState(name), owner_(owner) {}
    BzCameraStates& Owner() { return owner_; }
    std::map<int32_t, Entry>& Accepted() { return accepted_; }

protected:
    int MapEvent(int event, void* param) override
    {
        return owner_.RouteSetting(*this, event, reinterpret_cast<intptr_t>(param));
    }

private:
    BzCameraStates& owner_;
    std::map<int32_t, Entry> accepted_;
};

namespace {

constexpr const char* kDisconnect = "DISCONNECT";
constexpr const char* kReady = "READY";
constexpr const char* kView = "VIEW";
constexpr const char* kWait = "WAIT";
constexpr const char* kArmRec = "ARM_REC";
constexpr const char* kPlay = "PLAY";

// The event a status text stands for; 0 for one that moves nothing.
int StatusEvent(const std::string& status)
{
    if (status == "READY")
        return BzCameraStates::EvReady;
    if (status == "VIEW")
        return BzCameraStates::EvView;
    if (status == "ARM" || status == "REC")
        return BzCameraStates::EvArmRec;
    if (status == "PLAY" || status == "LOOP")
        return BzCameraStates::EvPlay;
    return 0;
}

} // namespace

BzCameraStates::BzCameraStates(Port port, camsdk::WaitContext wait) : port_(std::move(port)), wait_(std::move(wait))
{
    BuildStates();
    Accept(kReady, kVariableRateParam, false);
    Accept(kReady, kPlayVariableRateParam, false);
    Accept(kView, kVariableRateParam, true);
    Accept(kView, kPlayVariableRateParam, false);

    CamState& disconnect = State(kDisconnect);
    CamState& ready = State(kReady);
    CamState& view = State(kView);
    CamState& waitState = State(kWait);
    CamState& armRec = State(kArmRec);
    CamState& play = State(kPlay);
    disconnect.AddTransition(EvReady, &ready);
    disconnect.AddTransition(EvView, &view);
    disconnect.AddTransition(EvArmRec, &armRec);
    disconnect.AddTransition(EvPlay, &play);
    ready.AddTransition(EvView, &view);
    ready.AddTransition(EvPlay, &play);
    view.AddTransition(EvWait, &waitState);
    view.AddTransition(EvView, &view);
    view.AddTransition(EvArmRec, &armRec);
    view.AddTransition(EvReady, &ready);
    waitState.AddTransition(EvView, &view, &BzCameraStates::LeaveWait);
    armRec.AddTransition(EvReady, &ready);
    armRec.AddTransition(EvView, &view);
    play.AddTransition(EvReady, &ready);
    current_ = &disconnect;
}

BzCameraStates::~BzCameraStates() = default;

void BzCameraStates::BuildStates()
{
    for (const char* name : {kDisconnect, kReady, kView, kWait, kArmRec, kPlay})
        states_.emplace(name, std::make_unique<CamState>(*this, name));
}

BzCameraStates::CamState& BzCameraStates::State(const char* name)
{
    return *states_.at(name);
}

void BzCameraStates::Accept(const char* state, int32_t id, bool viaWait, Handler handler)
{
    if (!handler)
        handler = [this](int32_t setting, const std::string& text) { return ApplySettingText(setting, text); };
    State(state).Accepted().emplace(id, CamState::Entry{std::move(handler), viaWait});
}

int BzCameraStates::ApplySettingText(int32_t id, const std::string& text)
{
    return port_.writeSetting(id, text);
}

const char* BzCameraStates::StateName() const
{
    return current_->Name();
}

void BzCameraStates::OnStatusText(const std::string& status)
{
    if (const int event = StatusEvent(status))
        PostStateEvent(event);
}

bool BzCameraStates::PostStateEvent(int id)
{
    return port_.post(id, 0);
}

void BzCameraStates::OnStateEvent(int id, intptr_t argument)
{
    current_ = current_->Dispatch(id, reinterpret_cast<void*>(argument));
}

int BzCameraStates::RouteSetting(CamState& state, int id, intptr_t argument)
{
    if (id >= 0 && id <= kLastStateEvent)
        return id;
    // A setting's argument names its request; a request that gave up is
    // gone, and its late message writes nothing.
    const auto found = pending_.find(argument);
    if (found == pending_.end())
        return id;
    const std::shared_ptr<Request> request = found->second;
    const auto entry = state.Accepted().find(id);
    if (entry == state.Accepted().end() || !entry->second.handler) {
        request->done = true;
        return id;
    }
    request->result = entry->second.handler(id, request->text);
    if (entry->second.viaWait) {
        waiting_ = request;
        return EvWait;
    }
    request->done = true;
    return id;
}

void BzCameraStates::LeaveWait(CxState* left, void*)
{
    static_cast<CamState*>(left)->Owner().SignalSettingDone();
}

void BzCameraStates::SignalSettingDone()
{
    if (waiting_)
        waiting_->done = true;
    waiting_.reset();
}

int BzCameraStates::RequestSetting(int32_t id, const std::string& text, uint32_t timeoutMs)
{
    // One completion at a time: a request the pump runs while another waits
    // would otherwise take over its answer.
    if (!pending_.empty())
        return 0;
    const intptr_t key = nextRequest_++;
    auto request = std::make_shared<Request>();
    request->id = id;
    request->text = text;
    pending_.emplace(key, request);
    const bool done = port_.post(id, key) && WaitSettingDone(*request, timeoutMs);
    pending_.erase(key);
    if (done)
        return request->result;
    if (waiting_ == request) {
        waiting_.reset();
        Resynchronise();
    }
    return 0;
}

bool BzCameraStates::WaitSettingDone(const Request& request, uint32_t timeoutMs)
{
    return wait_.wait([&request] { return request.done; }, timeoutMs);
}

void BzCameraStates::Resynchronise()
{
    // WAIT is left only towards VIEW; from there the camera's own status
    // takes the machine on.
    PostStateEvent(EvView);
    const int event = StatusEvent(port_.readStatus ? port_.readStatus() : std::string());
    if (event != 0 && event != EvView)
        PostStateEvent(event);
}
