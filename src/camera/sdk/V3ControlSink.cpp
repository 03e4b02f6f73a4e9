#include "camera/sdk/V3ControlSink.h"

#include "camera/sdk/V3ControlEvents.h"
#include "platform/com/Guid.h"

namespace camsdk {

namespace {

constexpr int32_t kLongCommandCode = 8000;
constexpr int32_t kLiveEvent = 1021;
constexpr int32_t kUnreachableState = 3;

int32_t IntAt(std::span<com::Variant> args, size_t index)
{
    if (index >= args.size())
        return 0;
    const com::Variant& value = args[index].Deref();
    return value.Type() == com::VT_I2 ? value.I2() : value.I4();
}

} // namespace

const com::IID& V3EventsIid()
{
    static const com::IID iid = *com::Guid::Parse("{9A9434C0-3D30-4417-ABE0-7A024806F73F}");
    return iid;
}

V3ControlSink::V3ControlSink(CSarnCtl* control, std::shared_ptr<ui::MessageTarget> target)
    : control_(control), target_(std::move(target))
{
    for (const V3Event& event : kV3Events) {
        const com::DISPID dispid = event.dispid;
        AddMember(dispid, com::DISPATCH_METHOD, {event.Params().begin(), event.Params().end()},
                  [this, dispid](std::span<com::Variant> args, com::Variant&) { OnEvent(dispid, args); });
    }
}

void V3ControlSink::Detach()
{
    std::lock_guard guard(lock_);
    control_ = nullptr;
    target_.reset();
}

void V3ControlSink::OnEvent(com::DISPID dispid, std::span<com::Variant> args)
{
    std::lock_guard guard(lock_);
    const auto node = static_cast<int16_t>(IntAt(args, 0));
    if (control_) {
        switch (dispid) {
        case V3_EVENT_COMMAND_END: control_->SignalCommandEnd(node, IntAt(args, 1), IntAt(args, 2)); break;
        case V3_EVENT_NODE_STATE: control_->SetNodeState(node, IntAt(args, 1)); break;
        case V3_EVENT_INTERRUPT:
            control_->SetNodeState(node, kUnreachableState);
            control_->InterruptWait();
            break;
        case V3_EVENT_LIVE_REDRAW:
            if (!holdLive_)
                control_->SignalEvent(node, kLiveEvent, 0);
            break;
        case V3_EVENT_LONG_COMMAND_END:
            // The second value is the command's answer; a camera node that
            // is not idle any more answers as unreachable (node 0 stands
            // for all of them).
            control_->SignalCommandEnd(node, kLongCommandCode,
                                       node < 1 || control_->IsNodeIdle(node) ? IntAt(args, 2) : kUnreachableState);
            break;
        default: break;
        }
    }
    if (target_) {
        V3EventArgs values;
        for (const com::Variant& arg : args)
            values.push_back(arg.Deref());
        target_->PostMessage(WM_V3_CONTROL_EVENT, static_cast<uintptr_t>(dispid), node,
                             ui::MakePayload(std::move(values)));
    }
}

} // namespace camsdk
