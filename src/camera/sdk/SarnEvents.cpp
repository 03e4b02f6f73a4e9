#include "camera/sdk/SarnEvents.h"

#include <cinttypes>
#include <cstdlib>
#include <cstring>

#include "camera/sdk/CLiveData.h"
#include "camera/sdk/CSarnV5Node.h"
#include "camera/sdk/CSarnV6Node.h"
#include "camera/sdk/CSarnV7Node.h"
#include "camera/sdk/DibImage.h"
#include "platform/com/ComException.h"
#include "platform/win/Format.h"

namespace camsdk {

const com::IID kSarnV5EventsIid = *com::Guid::Parse("{93F0B1C2-5A6E-4D10-8B2C-4E9F7A0D5B31}");
const com::IID kSarnV6EventsIid = *com::Guid::Parse("{A4E1C2D0-6B7F-4E21-9C3D-5F0A8B1E6C42}");
const com::IID kSarnV7EventsIid = *com::Guid::Parse("{B7D2E3F1-7C80-4F32-8D4E-6A1B9C2F7D53}");

int64_t ReadSarnNumber(const std::string& text)
{
    return std::strtoll(text.c_str(), nullptr, 10);
}

namespace {

constexpr int32_t kSelectUnitParam = 4007;
constexpr int32_t kStatusTextParam = 1502;
constexpr int16_t kUnitParam = 1805;
constexpr int32_t kStatusOn = 5002;
constexpr int32_t kStatusOff = 5003;

template <class Node>
std::span<const SarnEvent> EventsOf()
{
    if constexpr (Node::kGeneration == SarnGeneration::V7)
        return kSarnV7Events;
    else if constexpr (Node::kGeneration == SarnGeneration::V6)
        return kSarnV6Events;
    else
        return kSarnV5Events;
}

std::span<const std::byte> ImageOf(const com::Variant& v)
{
    const std::span<std::byte> blob = v.Blob();
    return {blob.data(), blob.size()};
}

} // namespace

template <class Node>
SarnEvents<Node>::SarnEvents(Node& main, SarnSinkHost<Node>& host) : node_(&main), host_(&host)
{
    for (const SarnEvent& event : EventsOf<Node>()) {
        const com::DISPID dispid = event.dispid;
        AddMember(dispid, com::DISPATCH_METHOD, {event.Params().begin(), event.Params().end()},
                  [this, dispid](std::span<com::Variant> args, com::Variant&) { Handle(dispid, args); });
    }
}

template <class Node>
com::HRESULT SarnEvents<Node>::Invoke(com::DISPID dispid, com::DispatchFlags flags, std::span<com::Variant> args,
                                      com::Variant* result, com::ExcepInfo* excepInfo)
{
    com::HRESULT hr = com::S_OK;
    std::function<void()> send;
    {
        std::lock_guard lock(run_);
        if (detached_)
            return com::S_OK;
        if constexpr (Node::kGeneration != SarnGeneration::V7) {
            if (host_->SequenceMode() != 0 && dispid != 1 && dispid != 2 && dispid != 4)
                return com::S_OK;
        }
        hr = DispatchObject::Invoke(dispid, flags, args, result, excepInfo);
        send = std::move(deferredSend_);
        deferredSend_ = nullptr;
    }
    if (send)
        send();
    return hr;
}

template <class Node>
void SarnEvents<Node>::AddRelayed(Node& node)
{
    std::lock_guard lock(run_);
    relayed_.push_back(&node);
}

template <class Node>
bool SarnEvents<Node>::HasRelayed() const
{
    std::lock_guard lock(run_);
    return !relayed_.empty();
}

template <class Node>
bool SarnEvents<Node>::HoldsRelayed(int32_t nodeNumber) const
{
    std::lock_guard lock(run_);
    for (const Node* node : relayed_) {
        if (node->nodeNumber == nodeNumber)
            return true;
    }
    return false;
}

template <class Node>
size_t SarnEvents<Node>::RelayedCount() const
{
    std::lock_guard lock(run_);
    return relayed_.size();
}

template <class Node>
size_t SarnEvents<Node>::RelayedPosition(int32_t nodeNumber) const
{
    std::lock_guard lock(run_);
    for (size_t i = 0; i < relayed_.size(); ++i) {
        if (relayed_[i]->nodeNumber == nodeNumber)
            return i + 1;
    }
    return 0;
}

template <class Node>
Node* SarnEvents<Node>::RelayedAt(size_t index) const
{
    std::lock_guard lock(run_);
    return index < relayed_.size() ? relayed_[index] : nullptr;
}

template <class Node>
void SarnEvents<Node>::Detach()
{
    std::lock_guard lock(run_);
    detached_ = true;
    relayed_.clear();
    {
        std::lock_guard pending(host_->PendingLock());
        pending_.clear();
    }
}

template <class Node>
std::vector<Node*> SarnEvents<Node>::UnitSet() const
{
    std::vector<Node*> set = relayed_;
    set.push_back(node_);
    return set;
}

template <class Node>
bool SarnEvents<Node>::Connected(const Node& node) const
{
    std::lock_guard lock(host_->ConnectionLock());
    return node.connected != 0;
}

template <class Node>
Node* SarnEvents<Node>::FindUnitNode(int32_t unit) const
{
    std::lock_guard lock(run_);
    for (Node* node : UnitSet()) {
        if (node->unitNumber == unit)
            return Connected(*node) ? node : nullptr;
    }
    return nullptr;
}

template <class Node>
void SarnEvents<Node>::Post(Node& target, int32_t index, uint16_t low, intptr_t lParam,
                            std::unique_ptr<ui::MessagePayload> payload)
{
    const std::shared_ptr<ui::MessageTarget>& window = target.Window();
    if (!window || !window->IsAlive() || target.Table() == nullptr)
        return;
    const std::optional<uint16_t> message = target.Table()->Message(index);
    if (!message)
        return;
    const int32_t packed = static_cast<int32_t>((static_cast<uint32_t>(target.nodeNumber) << 16) | low);
    const auto wParam = static_cast<uintptr_t>(static_cast<intptr_t>(packed));
    if (payload)
        window->PostMessage(*message, wParam, lParam, std::move(payload));
    else
        window->PostMessage(*message, wParam, lParam);
}

template <class Node>
void SarnEvents<Node>::PostText(Node& target, int32_t index, uint16_t low, const std::string& text)
{
    if (!target.Window() || !target.Window()->IsAlive())
        return;
    auto payload = std::make_unique<ui::PayloadOf<std::string>>(text);
    const auto lParam = reinterpret_cast<intptr_t>(&payload->value);
    Post(target, index, low, lParam, std::move(payload));
}

template <class Node>
Node* SarnEvents<Node>::Selected() const
{
    return selectedUnit_ == -1 ? node_ : FindUnitNode(selectedUnit_);
}

template <class Node>
Node* SarnEvents<Node>::Pending()
{
    if (relayed_.empty())
        return node_;
    std::lock_guard lock(host_->PendingLock());
    if (pending_.empty())
        return FindUnitNode(selectedUnit_);
    Node* front = pending_.front();
    pending_.pop_front();
    return front;
}

template <class Node>
std::string SarnEvents<Node>::ReadParam(Node& node, int16_t id)
{
    if (node.Control() == nullptr)
        return {};
    try {
        return node.Control()->Method11(id);
    } catch (const com::Exception&) {
        return {};
    }
}

template <class Node>
Node* SarnEvents<Node>::Unit1805()
{
    const std::string text = ReadParam(*node_, kUnitParam);
    Node* target = text.empty() ? node_ : FindUnitNode(static_cast<int32_t>(ReadSarnNumber(text)));
    return target != nullptr && Connected(*target) ? target : nullptr;
}

template <class Node>
void SarnEvents<Node>::PostEvent(int32_t index, intptr_t lParam)
{
    std::lock_guard lock(run_);
    if (Node* target = Selected())
        Post(*target, index, 0, lParam);
}

template <class Node>
void SarnEvents<Node>::OnStatusText(int32_t unit, const std::string& text)
{
    std::lock_guard lock(run_);
    Node* target = unit == -1 ? node_ : FindUnitNode(unit);
    if (target == nullptr)
        return;
    if constexpr (Node::kGeneration == SarnGeneration::V7) {
        if (!Connected(*target))
            return;
    }
    PostText(*target, 6, 0, text);
}

template <class Node>
void SarnEvents<Node>::OnConnection(int32_t result)
{
    for (Node* node : UnitSet()) {
        int32_t adjusted = result;
        if (result != 13 && node->present == 0)
            adjusted = 21;
        {
            std::lock_guard lock(host_->ConnectionLock());
            node->lastConnectionResult = adjusted;
            if (adjusted == 0)
                node->connected = 1;
        }
        if (adjusted == 0)
            selectedUnit_ = node->unitNumber;
        if constexpr (Node::kGeneration != SarnGeneration::V7) {
            if (host_->SequenceMode() != 0) {
                host_->SequenceStep(*node, SequenceEvent::Connected, 0);
                continue;
            }
        }
        Post(*node, 0, 0, adjusted);
    }
}

template <class Node>
void SarnEvents<Node>::OnDisconnection(int32_t index, int32_t result)
{
    for (Node* node : UnitSet()) {
        {
            std::lock_guard lock(host_->ConnectionLock());
            node->lastConnectionResult = 0;
            if (result == 0)
                node->connected = 0;
        }
        if constexpr (Node::kGeneration != SarnGeneration::V7) {
            if (host_->SequenceMode() != 0) {
                host_->SequenceStep(*node, SequenceEvent::Disconnected, 0);
                continue;
            }
        }
        Post(*node, index, 0, result);
    }
}

template <class Node>
void SarnEvents<Node>::OnCompletion(int16_t id, int32_t result)
{
    Node* target = Pending();
    if (target == nullptr)
        return;
    bool posted = true;
    if constexpr (Node::kGeneration != SarnGeneration::V7) {
        if (host_->SequenceMode() != 0) {
            host_->SequenceStep(*target, SequenceEvent::Completion, id);
            posted = false;
        }
    }
    if (posted)
        Post(*target, 2, static_cast<uint16_t>(id), result);
    if (result != 0)
        return;
    if (id == kStatusTextParam) {
        const std::string text = ReadParam(*target, kStatusTextParam);
        OnStatusText(target->unitNumber, text);
        return;
    }
    if (id != kStatusOn && id != kStatusOff)
        return;
    Node* reported = node_;
    std::vector<Node*> nodes = UnitSet();
    if constexpr (Node::kGeneration == SarnGeneration::V7) {
        const int32_t unit = target->unitNumber;
        reported = unit == -1 ? node_ : FindUnitNode(unit);
        if (reported == nullptr || !Connected(*reported))
            return;
        nodes = relayed_;
        nodes.push_back(reported);
    }
    std::vector<Node*> connected;
    for (Node* node : nodes) {
        if (Connected(*node))
            connected.push_back(node);
    }
    {
        std::lock_guard lock(host_->StatusLock());
        for (Node* node : connected)
            node->statusWord = id == kStatusOn ? 1 : 0;
    }
    Post(*reported, id == kStatusOn ? 17 : 18, 0, 0);
}

template <class Node>
void SarnEvents<Node>::OnLiveImage(const std::string& status, std::span<const std::byte> image)
{
    CLiveData fields;
    fields.SetText(status);
    const std::string unitField = fields.GetField(0);
    // A camera of one unit leaves the field empty: its frames go to the
    // first buffer, where the readers of a unit -1 node look for them.
    const int unit = unitField.empty() ? 1 : static_cast<int>(ReadSarnNumber(unitField));
    size_t bytes = 0;
    if (!image.empty()) {
        const std::optional<size_t> count = DibByteCount(image, Node::kGeneration == SarnGeneration::V5);
        if (!count || *count > static_cast<size_t>(LiveBufferCapacity(Node::kGeneration))) {
            node_->LiveBuffers().CountDropped();
            return;
        }
        bytes = *count;
    }
    node_->PutLiveData(unit, status, bytes != 0 ? reinterpret_cast<const uint8_t*>(image.data()) : nullptr,
                       static_cast<int>(bytes));
}

template <class Node>
void SarnEvents<Node>::OnImageCopy(std::span<const std::byte> image)
{
    Node* target = Unit1805();
    if (target == nullptr)
        return;
    if (!image.empty()) {
        if (const std::optional<size_t> count = DibByteCount(image, Node::kGeneration == SarnGeneration::V5)) {
            auto copy = std::make_shared<std::vector<std::byte>>(image.begin(), image.begin() + *count);
            CompleteDibHeader(*copy, Node::kGeneration == SarnGeneration::V5);
            imageCopy_ = std::move(copy);
        }
    }
    if (!target->Window() || !target->Window()->IsAlive())
        return;
    auto payload = std::make_unique<ui::PayloadOf<std::shared_ptr<const std::vector<std::byte>>>>(imageCopy_);
    const auto lParam = imageCopy_ ? reinterpret_cast<intptr_t>(imageCopy_->data()) : 0;
    Post(*target, 28, 0, lParam, std::move(payload));
}

template <class Node>
void SarnEvents<Node>::OnSaveProgress(int16_t unit, int64_t w, uint32_t v)
{
    Node* target = selectedUnit_ == -1 ? node_ : FindUnitNode(unit);
    if (target == nullptr)
        return;
    saveRecord_.SetNode(unit);
    saveRecord_.SetValue(static_cast<int32_t>(v));
    saveRecord_.SetValue64(w);
    const std::shared_ptr<ui::MessageTarget> window = target->Window();
    if (!window || target->Table() == nullptr)
        return;
    const std::optional<uint16_t> message = target->Table()->Message(23);
    if (!message)
        return;
    const auto wParam = static_cast<uintptr_t>(
        static_cast<intptr_t>(static_cast<int32_t>(static_cast<uint32_t>(target->nodeNumber) << 16)));
    // Sent once the sink's lock is left: the window's thread may be waiting
    // for it. The record sent is the sink's record as this event left it.
    deferredSend_ = [window, msg = *message, wParam, record = saveRecord_]() {
        if (window->IsAlive())
            window->SendMessage(msg, wParam, reinterpret_cast<intptr_t>(&record));
    };
}

template <class Node>
void SarnEvents<Node>::Handle(com::DISPID dispid, std::span<com::Variant> a)
{
    constexpr bool v7 = Node::kGeneration == SarnGeneration::V7;
    switch (dispid) {
    case 1: OnConnection(a[0].I4()); break;
    case 2: OnDisconnection(1, a[0].I4()); break;
    case 3: Post(*node_, 5, 0, a[0].I4()); break;
    case 4: OnCompletion(a[0].I2(), a[1].I4()); break;
    case 5: PostEvent(3, 0); break;
    case 6: PostEvent(4, 0); break;
    case 7: OnStatusText(selectedUnit_, a[0].Bstr()); break;
    case 8: {
        const int16_t id = a[0].I2();
        if (id == kSelectUnitParam) {
            if (!v7 || selectedUnit_ != -1)
                selectedUnit_ = static_cast<int32_t>(ReadSarnNumber(a[1].Bstr()));
        } else if (id == kStatusTextParam) {
            OnStatusText(selectedUnit_, a[1].Bstr());
        } else if (Node* target = Selected()) {
            PostText(*target, 7, static_cast<uint16_t>(id), a[1].Bstr());
        }
        break;
    }
    case 9:
        if (Node* target = Selected())
            Post(*target, 8, static_cast<uint16_t>(a[0].I2()), a[1].I4());
        break;
    case 10: OnLiveImage(a[0].Bstr(), ImageOf(a[1])); break;
    case 11:
    case 12:
        if (Node* target = Unit1805())
            PostText(*target, dispid, 0, win::FormatString("%" PRId64, ReadSarnNumber(a[0].Bstr())));
        break;
    case 13:
        if (Node* target = Unit1805())
            Post(*target, 13, 0, 0);
        break;
    case 14:
        if (Node* target = Selected())
            Post(*target, 15, static_cast<uint16_t>(a[0].I4()), a[1].I4());
        break;
    case 15:
        if (Node* target = Selected())
            PostText(*target, 16, 0, a[0].Bstr());
        break;
    case 16: PostEvent(21, a[0].I4()); break;
    case 17: PostEvent(22, 0); break;
    case 18: OnSaveProgress(a[0].I2(), a[1].I8(), a[2].UI4()); break;
    case 19:
        if (Node* target = Unit1805())
            PostText(*target, 25, 0, win::FormatString("%ld", static_cast<long>(a[0].I4())));
        break;
    case 20:
        if (Node* target = Unit1805())
            Post(*target, 27, 0, 0);
        break;
    case 21:
        if (Node* target = Unit1805())
            PostText(*target, 26, 0, a[0].Bstr());
        break;
    case 22: OnImageCopy(ImageOf(a[0])); break;
    case 23:
        if constexpr (v7) {
            Node* target = Unit1805();
            if (target == nullptr || !target->Window() || !target->Window()->IsAlive())
                break;
            auto record = std::make_unique<ui::PayloadOf<Event23Record>>(Event23Record{
                a[2].UI4(), a[3].I4(), static_cast<uint16_t>(a[0].UI4()), static_cast<uint16_t>(a[1].UI4())});
            const auto lParam = reinterpret_cast<intptr_t>(&record->value);
            Post(*target, 30, 0, lParam, std::move(record));
        } else if (Node* target = Selected()) {
            PostText(*target, 29, 0, a[0].Bstr());
        }
        break;
    case 24: OnDisconnection(32, a[0].I4()); break;
    default: break;
    }
}

template class SarnEvents<CSarnV5Node>;
template class SarnEvents<CSarnV6Node>;
template class SarnEvents<CSarnV7Node>;

} // namespace camsdk
