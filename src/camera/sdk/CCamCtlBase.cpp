#include "camera/sdk/CCamCtlBase.h"

#include <algorithm>
#include <exception>

#include "camera/sdk/CompletionWait.h"

namespace camsdk {

namespace {

constexpr int32_t kStatusParameter = 1502;
constexpr int32_t kCommand9Code = 5002;
constexpr int32_t kCommand10Code = 5003;
constexpr int32_t kSaveStartCode = 5004;
constexpr int32_t kLiveRedrawCode = 1900;

} // namespace

CCamCtlBase::CCamCtlBase(WaitContext context) : context_(std::move(context)) {}

CCamCtlBase::~CCamCtlBase()
{
    alive_.reset();
    ClearNodeEvents(true);
}

void CCamCtlBase::AbandonWait(int32_t)
{
    ClearNodeEvents(true);
}

bool CCamCtlBase::SetExpectedEvent(int16_t)
{
    return true;
}

bool CCamCtlBase::ReportWaitMessage(int16_t, std::string&)
{
    return false;
}

win::BOOL CCamCtlBase::NeedsWait(int32_t)
{
    return win::TRUE;
}

win::BOOL CCamCtlBase::IsConnected(int16_t)
{
    return win::FALSE;
}

win::BOOL CCamCtlBase::IsAnyConnected(int16_t)
{
    return win::FALSE;
}

win::BOOL CCamCtlBase::SetWaitEvent(int32_t code)
{
    return slots_->Arm(code) ? win::TRUE : win::FALSE;
}

void CCamCtlBase::PrepareNodeEvents(int16_t node)
{
    ClearNodeEvents(false);
    NodeMap map;
    const int n = MapNodes(node, map);
    PrepareSlots(static_cast<size_t>(std::max(n, 0)), map);
}

void CCamCtlBase::PrepareSlots(size_t n, const NodeMap& map)
{
    std::map<int16_t, size_t> slots;
    for (const auto& [node, index] : map) {
        if (index >= 0)
            slots.emplace(node, static_cast<size_t>(index));
    }
    slots_->Prepare(n, 0, -1, std::move(slots));
}

void CCamCtlBase::ClearNodeEvents(bool resetCode)
{
    slots_->Release(resetCode);
}

void CCamCtlBase::InterruptWait()
{
    slots_->Interrupt();
}

bool CCamCtlBase::PumpWaitMessages()
{
    // Messages are handled inside the modal wait itself; what is left to do
    // is to hand their outcome to the waiting loop.
    return slots_->TakePassOutcome();
}

void CCamCtlBase::OnCommandEnd(int16_t node, int32_t code, int32_t value)
{
    slots_->Report(node, code, value);
}

bool CCamCtlBase::CheckNodeValues(int32_t code)
{
    return CheckValues(code, *slots_);
}

bool CCamCtlBase::CheckValues(int32_t code, const CompletionSlots& slots)
{
    const auto values = slots.Values();
    if (!values)
        return false;
    if (!NeedsWait(code))
        return true;
    return std::all_of(values->begin(), values->end(),
                       [this](int32_t v) { return SetExpectedEvent(static_cast<int16_t>(v)); });
}

win::BOOL CCamCtlBase::WaitNodes(int16_t node)
{
    return WaitOnSlots(node, slots_);
}

win::BOOL CCamCtlBase::WaitOnSlots(int16_t node, std::shared_ptr<CompletionSlots> slots)
{
    const std::weak_ptr<const void> owner = alive_;
    const WaitContext context = context_;
    const int32_t code = slots->ArmedCode();
    const uint32_t limit = nodeTimeLimitMs_;
    const size_t n = slots->Exists() ? slots->Count() : 0;
    const uint32_t block = BlockTime(limit, n);
    const uint32_t start = context.now();
    std::vector<bool> done(n, false);
    std::string text;
    win::BOOL result = win::FALSE;
    try {
        for (;;) {
            const Wake wake = WaitForReport(context, *slots, block, 0, owner);
            if (owner.expired())
                return win::FALSE;
            if (wake.kind == WakeKind::Gone)
                break;
            if (!IsAnyConnected(node))
                break;
            if (wake.kind == WakeKind::TimedOut) {
                text = CommandEndTimeoutText(block, code);
                break;
            }
            const size_t k = wake.slot;
            done[k] = true;
            if (AllNodesDone(done)) {
                if (k == 0)
                    break;
                const auto values = slots->Values();
                bool accepted = true;
                if (n == 2) {
                    if (NeedsWait(code) && values)
                        accepted = SetExpectedEvent(static_cast<int16_t>((*values)[1]));
                } else if (values) {
                    for (size_t j = 1; j < n && accepted; ++j)
                        accepted = SetExpectedEvent(static_cast<int16_t>((*values)[j]));
                }
                if (accepted)
                    result = CheckValues(code, *slots) ? win::TRUE : win::FALSE;
                break;
            }
            if (static_cast<uint32_t>(context.now() - start) > limit) {
                text = CommandEndTimeoutText(limit, code);
                break;
            }
            // An interruption noticed while messages were handled still
            // succeeds when every node has already passed.
            if (!slots->TakePassOutcome() && CheckValues(code, *slots)) {
                result = win::TRUE;
                break;
            }
        }
    } catch (const std::exception&) {
        result = win::FALSE;
    }
    AbandonWait(code);
    slots->Disarm();
    if (!text.empty())
        ReportWaitMessage(node, text);
    return result;
}

win::BOOL CCamCtlBase::RunArmed(int16_t node, int32_t code, const std::function<win::BOOL(int16_t)>& request)
{
    if (node != 0 && !IsConnected(node))
        return win::FALSE;
    return ArmedRequest(node, code, "", request);
}

win::BOOL CCamCtlBase::ArmedRequest(int16_t node, int32_t code, const char* value,
                                    const std::function<win::BOOL(int16_t)>& request)
{
    const std::weak_ptr<const void> owner = alive_;
    bool attention = false;
    win::BOOL result = win::FALSE;
    try {
        // Refused while another wait is armed; that wait is left alone.
        const win::BOOL armed = SetParamArmed(node, code, value, &attention);
        if (armed) {
            result = request(node);
            if (result)
                result = WaitArmed(node, attention);
        }
        if (owner.expired())
            return win::FALSE;
        if (armed && !result)
            ClearNodeEvents(true);
    } catch (const std::exception&) {
        if (owner.expired())
            return win::FALSE;
        ClearNodeEvents(true);
        result = win::FALSE;
    }
    return result;
}

win::BOOL CCamCtlBase::RunCommand1(int16_t node)
{
    return RunArmed(node, kStatusParameter, [this](int16_t n) { return SendCommand1(n); });
}

win::BOOL CCamCtlBase::RunCommand2(int16_t node)
{
    return RunArmed(node, kStatusParameter, [this](int16_t n) { return SendCommand2(n); });
}

win::BOOL CCamCtlBase::RunCommand3(int16_t node)
{
    return RunArmed(node, kStatusParameter, [this](int16_t n) { return SendCommand3(n); });
}

win::BOOL CCamCtlBase::RunCommand5(int16_t node)
{
    return RunArmed(node, kStatusParameter, [this](int16_t n) { return SendCommand5(n); });
}

win::BOOL CCamCtlBase::RunCommand6(int16_t node)
{
    return RunArmed(node, kStatusParameter, [this](int16_t n) { return SendCommand6(n); });
}

win::BOOL CCamCtlBase::RunCommand9(int16_t node)
{
    return RunArmed(node, kCommand9Code, [this](int16_t n) { return SendCommand9(n); });
}

win::BOOL CCamCtlBase::RunCommand10(int16_t node)
{
    return RunArmed(node, kCommand10Code, [this](int16_t n) { return SendCommand10(n); });
}

win::BOOL CCamCtlBase::SendParam5004(int16_t node, const char* text)
{
    return RunArmed(node, kSaveStartCode, [this, text](int16_t n) { return SendText(n, text); });
}

win::BOOL CCamCtlBase::SetParamAndWait(int16_t node, int16_t id, const char* text)
{
    if (!IsConnected(node))
        return win::FALSE;
    const std::string value = text != nullptr ? text : "";
    return ArmedRequest(node, id, value.c_str(), [&](int16_t n) { return SendParam(n, id, value); });
}

std::string CCamCtlBase::GetParam(int16_t node, int16_t id)
{
    std::string text;
    try {
        if (!GetParamFromManager(node, id, text))
            return {};
    } catch (const std::exception&) {
        return {};
    }
    return text;
}

win::BOOL CCamCtlBase::AddEventWait(int16_t node, int32_t code, int32_t value, int32_t limitMs)
{
    return waitEntries_.Arm({node, code, value, -1, 0}, limitMs, context_.now()) ? win::TRUE : win::FALSE;
}

win::BOOL CCamCtlBase::RenewEventWait(int16_t node, int32_t code, int32_t value, int32_t limitMs)
{
    waitEntries_.Restart({node, code, value, -1, 0}, limitMs, context_.now());
    return win::TRUE;
}

win::BOOL CCamCtlBase::AddLiveRedrawWait(int16_t node, int16_t key1, int32_t key2, int32_t limitMs)
{
    return waitEntries_.Arm({node, kLiveRedrawCode, 0, key1, key2}, limitMs, context_.now()) ? win::TRUE
                                                                                             : win::FALSE;
}

win::BOOL CCamCtlBase::SignalEvent(int16_t node, int32_t code, int32_t value)
{
    return waitEntries_.Signal({node, code, value, -1, 0}) ? win::TRUE : win::FALSE;
}

win::BOOL CCamCtlBase::SignalLiveRedraw(int16_t node, int16_t key1, int32_t key2)
{
    return waitEntries_.Signal({node, kLiveRedrawCode, 0, key1, key2}) ? win::TRUE : win::FALSE;
}

win::BOOL CCamCtlBase::WaitEventCount(int16_t node, int32_t code, int32_t value, int32_t count)
{
    return waitEntries_.WaitCount({node, code, value, -1, 0}, count, context_, alive_) ? win::TRUE : win::FALSE;
}

win::BOOL CCamCtlBase::WaitLiveRedraw(int16_t node, int16_t key1, int32_t key2, int32_t count)
{
    return waitEntries_.WaitCount({node, kLiveRedrawCode, 0, key1, key2}, count, context_, alive_) ? win::TRUE
                                                                                                   : win::FALSE;
}

} // namespace camsdk
