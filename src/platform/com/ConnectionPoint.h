#pragma once

// Events from an object to its clients. An object offers one connection
// point per event interface; a client advises a sink (an IDispatch that
// receives each event's dispatch id and arguments) and gets a cookie back
// to unadvise with. The list of sinks is locked, and no lock is held while
// a sink runs, so a sink may advise or unadvise (itself or another) while
// an event is being delivered.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>

#include "platform/com/Dispatch.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"

namespace com {

class ConnectionPoint {
public:
    explicit ConnectionPoint(const IID& iid);
    ~ConnectionPoint();
    ConnectionPoint(const ConnectionPoint&) = delete;
    ConnectionPoint& operator=(const ConnectionPoint&) = delete;

    const IID& Iid() const { return iid_; }

    // Holds the sink until it is unadvised (the connection's reference).
    // Cookies are never 0. E_POINTER for a null sink or cookie.
    HRESULT Advise(std::shared_ptr<IDispatch> sink, uint32_t* cookie);
    // CONNECT_E_NOCONNECTION for a cookie that is not advised here.
    HRESULT Unadvise(uint32_t cookie);
    size_t ConnectionCount() const;

    // Calls each sink's Invoke (dispid, DISPATCH_METHOD) in advise order,
    // each with its own copy of args, and ignores what they answer. A sink
    // unadvised during the delivery is not called once Unadvise has
    // returned; one advised during it gets the next event. The object may
    // even be destroyed by a sink meanwhile. A C++ exception from a sink
    // ends the delivery and passes to the caller.
    void Fire(DISPID dispid, std::span<const Variant> args) const;
    void Fire(DISPID dispid, std::initializer_list<Variant> args = {}) const
    {
        Fire(dispid, std::span<const Variant>(args.begin(), args.size()));
    }

private:
    struct State;
    const IID iid_;
    std::shared_ptr<State> state_;
};

// Implemented by objects that raise events (found by dynamic_cast).
class IConnectionPointContainer {
public:
    virtual ~IConnectionPointContainer() = default;
    // Null when the object has no connection point for iid.
    virtual ConnectionPoint* FindConnectionPoint(const IID& iid) = 0;
};

// Connects sink to source's connection point iid. E_POINTER for a null
// source, E_NOINTERFACE when source raises no events,
// CONNECT_E_NOCONNECTION when it has no point for iid.
HRESULT Advise(IUnknown* source, const IID& iid, std::shared_ptr<IDispatch> sink, uint32_t* cookie);
HRESULT Unadvise(IUnknown* source, const IID& iid, uint32_t cookie);

} // namespace com
