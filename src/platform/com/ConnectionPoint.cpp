#include "platform/com/ConnectionPoint.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace com {

struct ConnectionPoint::State {
    struct Connection {
        uint32_t cookie;
        std::shared_ptr<IDispatch> sink;
    };

    bool IsAdvised(uint32_t cookie) const
    {
        std::lock_guard lock(mutex);
        return std::any_of(connections.begin(), connections.end(),
                           [cookie](const Connection& c) { return c.cookie == cookie; });
    }

    mutable std::mutex mutex;
    std::vector<Connection> connections;
    uint32_t lastCookie = 0;
};

ConnectionPoint::ConnectionPoint(const IID& iid) : iid_(iid), state_(std::make_shared<State>()) {}

ConnectionPoint::~ConnectionPoint()
{
    // Sinks are released outside the lock: a sink's destructor may call
    // back into its source.
    std::vector<State::Connection> dropped;
    std::lock_guard lock(state_->mutex);
    dropped.swap(state_->connections);
}

HRESULT ConnectionPoint::Advise(std::shared_ptr<IDispatch> sink, uint32_t* cookie)
{
    if (!sink || cookie == nullptr)
        return E_POINTER;
    std::lock_guard lock(state_->mutex);
    if (++state_->lastCookie == 0)
        ++state_->lastCookie;
    state_->connections.push_back(State::Connection{state_->lastCookie, std::move(sink)});
    *cookie = state_->lastCookie;
    return S_OK;
}

HRESULT ConnectionPoint::Unadvise(uint32_t cookie)
{
    std::shared_ptr<IDispatch> released;
    {
        std::lock_guard lock(state_->mutex);
        auto& list = state_->connections;
        const auto it =
            std::find_if(list.begin(), list.end(), [cookie](const State::Connection& c) { return c.cookie == cookie; });
        if (it == list.end())
            return CONNECT_E_NOCONNECTION;
        released = std::move(it->sink);
        list.erase(it);
    }
    return S_OK;
}

size_t ConnectionPoint::ConnectionCount() const
{
    std::lock_guard lock(state_->mutex);
    return state_->connections.size();
}

void ConnectionPoint::Fire(DISPID dispid, std::span<const Variant> args) const
{
    // The state is held by the delivery itself, so a sink that destroys the
    // source object does not pull the list away under the loop.
    const std::shared_ptr<State> state = state_;
    std::vector<State::Connection> snapshot;
    {
        std::lock_guard lock(state->mutex);
        snapshot = state->connections;
    }
    for (const auto& connection : snapshot) {
        if (!state->IsAdvised(connection.cookie))
            continue;
        std::vector<Variant> copy(args.begin(), args.end());
        connection.sink->Invoke(dispid, DISPATCH_METHOD, copy, nullptr, nullptr);
    }
}

namespace {

// The source's connection point for `iid`, or the failure code.
HRESULT FindPoint(IUnknown* source, const IID& iid, ConnectionPoint*& point)
{
    if (source == nullptr)
        return E_POINTER;
    auto* container = dynamic_cast<IConnectionPointContainer*>(source);
    if (container == nullptr)
        return E_NOINTERFACE;
    point = container->FindConnectionPoint(iid);
    return point != nullptr ? S_OK : CONNECT_E_NOCONNECTION;
}

} // namespace

HRESULT Advise(IUnknown* source, const IID& iid, std::shared_ptr<IDispatch> sink, uint32_t* cookie)
{
    ConnectionPoint* point = nullptr;
    const HRESULT found = FindPoint(source, iid, point);
    return found == S_OK ? point->Advise(std::move(sink), cookie) : found;
}

HRESULT Unadvise(IUnknown* source, const IID& iid, uint32_t cookie)
{
    ConnectionPoint* point = nullptr;
    const HRESULT found = FindPoint(source, iid, point);
    return found == S_OK ? point->Unadvise(cookie) : found;
}

} // namespace com
