#include "platform/com/MarshalledSink.h"

#include "platform/app/RunnablePayload.h"

#include <vector>

namespace com {

MarshalledSink::MarshalledSink(std::shared_ptr<ui::MessageTarget> owner, std::weak_ptr<IDispatch> sink)
    : owner_(std::move(owner)), sink_(std::move(sink))
{
}

HRESULT MarshalledSink::Invoke(DISPID dispid, DispatchFlags flags, std::span<Variant> args, Variant*, ExcepInfo*)
{
    if (!owner_)
        return E_FAIL;
    // The arguments are copied, by-reference ones as their values: what the
    // firing thread points at ends with its call.
    std::vector<Variant> copied;
    copied.reserve(args.size());
    for (const Variant& a : args)
        copied.push_back(a.IsByRef() ? a.Deref() : a);
    const bool posted = ui::PostWork(*owner_, [sink = sink_, dispid, flags, copied = std::move(copied)]() mutable {
        if (std::shared_ptr<IDispatch> target = sink.lock())
            target->Invoke(dispid, flags, copied, nullptr, nullptr);
    });
    return posted ? S_OK : E_FAIL;
}

} // namespace com
