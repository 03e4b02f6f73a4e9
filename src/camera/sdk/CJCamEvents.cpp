#include "camera/sdk/CJCamEvents.h"

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <vector>

#include "foundation/DebugTrace.h"
#include "platform/app/MessageBox.h"
#include "platform/com/ComException.h"
#include "platform/com/ConnectionPoint.h"

namespace camsdk {

const com::IID kJCamEventsIid = *com::Guid::Parse("{C41D7E20-8B3A-4F5C-9E61-2A7D0B4C8E95}");

namespace {

struct JCamEvent {
    com::DISPID dispid;
    std::vector<com::VARTYPE> params;
};

const std::vector<JCamEvent>& JCamEventTable()
{
    using namespace com;
    static const std::vector<JCamEvent> events{
        {1, {VT_I4}},        {2, {VT_I4}},        {3, {VT_BSTR}},          {4, {VT_BSTR, VT_ARRAY | VT_UI1}},
        {5, {}},             {6, {}},             {7, {VT_BSTR}},          {8, {VT_BSTR}},
        {9, {}},             {10, {VT_I2, VT_BSTR}}, {11, {VT_I4, VT_I4}}, {12, {VT_I4, VT_I4, VT_I4}},
        {13, {VT_I4, VT_BSTR}},
    };
    return events;
}

// Low 16 bits of a in the low word, of b in the high word.
intptr_t PackWords(int32_t a, int32_t b)
{
    const uint32_t packed = (static_cast<uint32_t>(a) & 0xFFFF) | ((static_cast<uint32_t>(b) & 0xFFFF) << 16);
    return static_cast<intptr_t>(static_cast<int32_t>(packed));
}

int32_t Number(const std::string& text)
{
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

} // namespace

CJCamEvents::CJCamEvents()
{
    for (const JCamEvent& event : JCamEventTable()) {
        const com::DISPID dispid = event.dispid;
        AddMember(dispid, com::DISPATCH_METHOD, event.params,
                  [this, dispid](std::span<com::Variant> args, com::Variant&) { Handle(dispid, args); });
    }
}

CJCamEvents::~CJCamEvents()
{
    DisconnectSink();
}

bool CJCamEvents::ConnectSink(const std::shared_ptr<com::IDispatch>& object)
{
    DisconnectSink();
    if (!object)
        return true;
    try {
        uint32_t cookie = 0;
        const com::HRESULT hr = com::Advise(object.get(), kJCamEventsIid, shared_from_this(), &cookie);
        if (hr == com::S_OK) {
            cookie_ = cookie;
            source_ = object;
        } else if (hr != com::CONNECT_E_NOCONNECTION && hr != com::E_NOINTERFACE) {
            throw com::OleException(hr);
        }
        return true;
    } catch (const com::Exception& error) {
        ui::MessageBox(error.what(), ui::MB_OK);
        return true;
    } catch (...) {
        return false;
    }
}

void CJCamEvents::DisconnectSink()
{
    if (cookie_ != 0) {
        if (const std::shared_ptr<com::IDispatch> source = source_.lock())
            com::Unadvise(source.get(), kJCamEventsIid, cookie_);
    }
    cookie_ = 0;
    source_.reset();
}

void CJCamEvents::Post(com::DISPID dispid, intptr_t lParam, std::unique_ptr<ui::MessagePayload> payload)
{
    if (!window_ || !window_->IsAlive())
        return;
    const auto wParam =
        static_cast<uintptr_t>(static_cast<intptr_t>(static_cast<int32_t>(static_cast<uint32_t>(node_) << 16)));
    if (payload)
        window_->PostMessage(kJCamEventBase + static_cast<uint32_t>(dispid), wParam, lParam, std::move(payload));
    else
        window_->PostMessage(kJCamEventBase + static_cast<uint32_t>(dispid), wParam, lParam);
}

void CJCamEvents::Handle(com::DISPID dispid, std::span<com::Variant> a)
{
    switch (dispid) {
    case 1:
        DebugTrace("CJCamEvents::Connected\n", 0);
        Post(dispid, a[0].I4());
        break;
    case 2:
        DebugTrace("CJCamEvents::Disconnected\n", 0);
        Post(dispid, a[0].I4());
        break;
    case 3: {
        DebugTrace("CJCamEvents::ModeChanged\n", 0);
        // The document's status moves on the user-interface thread: the
        // new mode text travels with the message (lParam points at it).
        std::unique_ptr<ui::MessagePayload> mode = ui::MakePayload(a[0].Bstr());
        const auto lParam = reinterpret_cast<intptr_t>(ui::PayloadValue<std::string>(mode.get()));
        Post(dispid, lParam, std::move(mode));
        break;
    }
    case 4: {
        // The camera reuses its buffer for the next image: the bar gets a
        // copy of its own, which lParam points into while it is handled.
        const std::vector<uint8_t>& bytes = a[1].Bytes();
        auto record = std::make_shared<const std::vector<std::byte>>(
            reinterpret_cast<const std::byte*>(bytes.data()), reinterpret_cast<const std::byte*>(bytes.data()) + bytes.size());
        const auto lParam = reinterpret_cast<intptr_t>(record->data());
        Post(dispid, lParam, ui::MakePayload(std::shared_ptr<const std::vector<std::byte>>(std::move(record))));
        break;
    }
    case 5:
        DebugTrace("CJCamEvents::RecEnded\n", 0);
        Post(dispid, 0);
        break;
    case 6:
        DebugTrace("CJCamEvents::RecStarted\n", 0);
        Post(dispid, 0);
        break;
    case 7:
        DebugTraceFormat(0, "CJCamEvents::SaveStarted, bstrTvrsSize = %s\n", a[0].Bstr().c_str());
        Post(dispid, Number(a[0].Bstr()));
        break;
    case 8:
        DebugTrace("CJCamEvents::Saving\n", 0);
        Post(dispid, Number(a[0].Bstr()));
        break;
    case 9:
        DebugTrace("CJCamEvents::SaveEnd\n", 0);
        Post(dispid, 0);
        break;
    case 10:
        DebugTraceFormat(0, "CJCamEvents::ParameterChanged(%d, %s)\n", a[0].I2(), a[1].Bstr().c_str());
        Post(dispid, a[0].I2());
        break;
    case 11:
        DebugTraceFormat(0, "CJCamEvents::DrpError(%ld, %ld)\n", static_cast<long>(a[0].I4()),
                         static_cast<long>(a[1].I4()));
        Post(dispid, PackWords(a[0].I4(), a[1].I4()));
        break;
    case 12:
        DebugTraceFormat(0, "CJCamEvents::CommandEnd(%ld, %ld, %ld)\n", static_cast<long>(a[0].I4()),
                         static_cast<long>(a[1].I4()), static_cast<long>(a[2].I4()));
        Post(dispid, PackWords(a[0].I4(), a[1].I4()));
        break;
    case 13:
        DebugTraceFormat(0, "CJCamEvents::FrameChanged(%ld, %s)\n", static_cast<long>(a[0].I4()),
                         a[1].Bstr().c_str());
        Post(dispid, a[0].I4());
        break;
    default: break;
    }
}

} // namespace camsdk
