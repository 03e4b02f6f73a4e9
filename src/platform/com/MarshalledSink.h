#pragma once

// An event sink that belongs to a window: objects may fire their events on
// any thread (a camera's worker, a conversion thread), but the window's sink
// must run on the window's thread. Advise the marshalled sink in the real
// sink's place; each event is copied and posted to the owner's message
// target, and the real sink's Invoke runs when the owner's thread takes the
// message. Events arrive in the order they were fired; those fired after the
// owner is gone are dropped. The firing thread never waits for the sink, so
// by-reference arguments are not written back and results are not returned.

#include "platform/app/MessageTarget.h"
#include "platform/com/Dispatch.h"

#include <memory>

namespace com {

class MarshalledSink : public IDispatch {
public:
    // The sink is held weakly: an event for a sink already released is
    // dropped on arrival.
    MarshalledSink(std::shared_ptr<ui::MessageTarget> owner, std::weak_ptr<IDispatch> sink);

    // Queues the event; S_OK once posted, E_FAIL when the owner is gone.
    HRESULT Invoke(DISPID dispid, DispatchFlags flags, std::span<Variant> args, Variant* result,
                   ExcepInfo* excepInfo) override;

private:
    std::shared_ptr<ui::MessageTarget> owner_;
    std::weak_ptr<IDispatch> sink_;
};

} // namespace com
