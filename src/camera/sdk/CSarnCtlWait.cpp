#include "camera/sdk/CSarnCtl.h"

#include <algorithm>
#include <exception>

#include "camera/sdk/CompletionWait.h"

namespace camsdk {

namespace {

// The longest a wait goes without looking at its clock.
constexpr uint32_t kWakeEveryMs = 500;

} // namespace

win::BOOL CSarnCtl::SetWaitEvent(int32_t code)
{
    return slots_->Arm(code) ? 1 : 0;
}

void CSarnCtl::PrepareNodeEvents(int16_t node)
{
    ClearNodeEvents(false);
    size_t n = 2;
    if (node == 0)
        n = static_cast<size_t>(std::max(GetNodeCount(), 0)) + 1;
    slots_->Prepare(n, 0, 0);
}

void CSarnCtl::ClearNodeEvents(bool resetCode)
{
    slots_->Release(resetCode);
}

void CSarnCtl::SignalCommandEnd(int16_t node, int32_t code, int32_t value)
{
    slots_->Report(node, code, value);
}

void CSarnCtl::InterruptWait()
{
    slots_->Interrupt();
}

bool CSarnCtl::PumpWaitMessages()
{
    // Messages are handled inside the modal wait itself; what is left to do
    // is to hand their outcome to the waiting loop.
    return slots_->TakePassOutcome();
}

bool CSarnCtl::SetExpectedEvent(int32_t value)
{
    const auto low = static_cast<int16_t>(value);
    if (low == 0 || low == 3 || low == 19)
        return true;
    lastUnacceptedValue_ = low;
    return false;
}

bool CSarnCtl::CheckNodeValues()
{
    const auto values = slots_->Values();
    if (!values)
        return false;
    return std::all_of(values->begin(), values->end(), [this](int32_t v) { return SetExpectedEvent(v); });
}

void CSarnCtl::SetNotifyWindow(std::shared_ptr<ui::MessageTarget> window)
{
    notifyWindow_ = std::move(window);
}

void CSarnCtl::ReportWaitMessage(int16_t node, std::string& text)
{
    if (notifyWindow_)
        notifyWindow_->SendMessage(WM_CAMERA_WAIT_MESSAGE, static_cast<uintptr_t>(static_cast<intptr_t>(node)),
                                   reinterpret_cast<intptr_t>(&text));
}

win::BOOL CSarnCtl::WaitNodes(int16_t node)
{
    // The control may be destroyed by a message handled during the wait;
    // from then on only these locals are touched.
    const std::weak_ptr<const void> owner = alive_;
    const std::shared_ptr<CompletionSlots> slots = slots_;
    const WaitContext context = context_;
    const int32_t code = slots->ArmedCode();
    const uint32_t limit = waitLimitMs_;
    const size_t n = slots->Exists() ? slots->Count() : 0;
    const uint32_t total = BlockTime(limit, n);
    const uint32_t start = context.now();
    std::vector<bool> done(n, false);
    std::string text;
    win::BOOL result = 0;
    try {
        for (;;) {
            const Wake wake = WaitForReport(context, *slots, total, kWakeEveryMs, owner);
            if (owner.expired())
                return 0;
            bool ok = false;
            size_t slot = 0;
            if (wake.kind == WakeKind::Signalled) {
                slot = wake.slot;
                done[slot] = true;
                ok = AllNodesDone(done);
            } else if (wake.kind == WakeKind::TimedOut) {
                text = CommandEndTimeoutText(total, code);
                break;
            }
            // The limit counts from the start of the wait, whatever woke it,
            // so a late completion still fails the command.
            if (static_cast<uint32_t>(context.now() - start) > limit) {
                text = CommandEndTimeoutText(limit, code);
                break;
            }
            if (!slots->Exists())
                break;
            if (!ok) {
                PumpWaitMessages();
                continue;
            }
            if (slot == 0)
                break;
            const auto values = slots->Values();
            if (!values)
                break;
            bool accepted = true;
            if (n == 2) {
                accepted = SetExpectedEvent((*values)[1]);
            } else {
                for (size_t j = 1; j < n && accepted; ++j)
                    accepted = SetExpectedEvent((*values)[j]);
            }
            if (accepted)
                result = CheckNodeValues() ? 1 : 0;
            break;
        }
    } catch (const std::exception&) {
        // The slots stay until the next command prepares its own.
        slots->Disarm();
        if (!text.empty())
            ReportWaitMessage(node, text);
        return 0;
    }
    slots->Disarm();
    ClearNodeEvents(true);
    if (!text.empty())
        ReportWaitMessage(node, text);
    return result;
}

} // namespace camsdk
