#include "camera/sdk/SarnUnitManager.h"

#include <algorithm>
#include <iterator>

#include "camera/sdk/CSarnV5Node.h"
#include "camera/sdk/CSarnV6Node.h"
#include "camera/sdk/SdkLogFolder.h"
#include "platform/app/MessageBox.h"
#include "platform/com/ComException.h"
#include "platform/win/Format.h"

namespace camsdk {

namespace {

constexpr int32_t kFinished = 7;
constexpr int32_t kSequenceEndIndex = 24;

template <class Node>
const char* ManagerName()
{
    return Node::kGeneration == SarnGeneration::V5 ? "CSarnV5Manage" : "CSarnV6Manage";
}

// Whether a record may be a further unit of a camera connected before it.
bool SharesObject(const CSarnV6Device& d)
{
    return d.unitNumber >= 1;
}

bool SharesObject(const CSarnV5Device& d)
{
    return d.IsBz5Family();
}

} // namespace

template <class Node>
bool SarnUnitManager<Node>::Connect(std::vector<Device>& devices, bool extended)
{
    std::string logFolder;
    ReadSdkLogFolder(Node::kGeneration, logFolder);
    std::vector<Node*> mains;
    for (Device& d : devices) {
        const int32_t n = this->GetNextNodeNumber();
        Node* main = nullptr;
        if (SharesObject(d)) {
            for (Node* candidate : mains) {
                if (candidate->cid == d.cid) {
                    main = candidate;
                    break;
                }
            }
        }
        d.nodeNumber = n;
        std::unique_ptr<Node> node = this->MakeNode(d, main == nullptr, extended);
        if (sequenceMode_ != 0)
            node->SetState(1);
        if (main != nullptr) {
            node->ShareControl(main->SharedControl());
            if (main->EventSink() != nullptr)
                main->EventSink()->AddRelayed(*node);
        } else {
            if (typename Node::DriverType* control = node->Control()) {
                this->Try([&] { control->Put18(logFolder); }, false);
                control->Put17(static_cast<int16_t>(d.searchMode));
            }
            node->CreateLiveBuffers();
            mains.push_back(node.get());
        }
        this->StoreNode(n, std::move(node));
    }

    bool result = !mains.empty();
    for (size_t p = 0; p < mains.size(); ++p) {
        typename Node::DriverType* control = mains[p]->Control();
        if (control == nullptr)
            continue;
        this->Try([&] { control->Put75(this->UnitMask()); }, false);
        try {
            control->Method2(mains[p]->deviceType, static_cast<int16_t>(mains[p]->cid));
        } catch (const com::Exception& error) {
            ui::MessageBox(error.what(), ui::MB_OK);
            result = false;
            break;
        } catch (...) {
            ui::MessageBox(win::FormatString("%s::Connect node = %d : Connection failed", ManagerName<Node>(), static_cast<int>(p)),
                           ui::MB_OK);
            result = false;
            break;
        }
    }
    return result;
}

template <class Node>
void SarnUnitManager<Node>::CheckSequenceEnd(int32_t state)
{
    const int32_t target = state == 5 ? 5 : kFinished;
    for (const auto& node : this->nodes_) {
        if (node && node->State() != target)
            return;
    }
    if (sequenceMode_ != 0)
        EndSequence();
}

template <class Node>
void SarnUnitManager<Node>::EndSequence()
{
    sequenceMode_ = 0;
    this->SetUnitMask(kAllUnitsMask);
    const std::shared_ptr<ui::MessageTarget> window = this->NotifyWindow();
    const std::optional<uint16_t> message = this->EventTable().Message(kSequenceEndIndex);
    if (window && message)
        window->PostMessage(*message, 0, 0);
}

template <class Node>
void SarnUnitManager<Node>::CloseNodes()
{
    for (const auto& node : this->nodes_) {
        if (!node)
            continue;
        if (this->Connected(*node) && node->Control() != nullptr)
            this->Try([&] { node->Control()->Method3(); }, false);
        node->SetState(kFinished);
        CheckSequenceEnd(kFinished);
    }
}

template <class Node>
void SarnUnitManager<Node>::Close(Node& node)
{
    if (this->Connected(node) && node.Control() != nullptr)
        this->Try([&] { node.Control()->Method3(); }, false);
}

template <class Node>
std::string SarnUnitManager<Node>::Read(Node& node, int16_t id)
{
    std::string text;
    this->GetParam(static_cast<int16_t>(node.nodeNumber), id, text);
    return text;
}

template <class Node>
void SarnUnitManager<Node>::Set(Node& node, int16_t id, const std::string& text)
{
    this->SetParam2(static_cast<int16_t>(node.nodeNumber), id, text);
}

template <class Node>
void SarnUnitManager<Node>::SetDeviceList(std::vector<Device> devices)
{
    std::lock_guard lock(this->InformationLock());
    devices_ = std::move(devices);
}

template <class Node>
std::vector<typename SarnUnitManager<Node>::Device> SarnUnitManager<Node>::DeviceList() const
{
    std::lock_guard lock(this->InformationLock());
    return devices_;
}

template <class Node>
void SarnUnitManager<Node>::SequenceStep(Node& node, SequenceEvent kind, int16_t id)
{
    Node* main = this->FindOwnerNode(node.nodeNumber);
    if (main == nullptr)
        main = &node;
    int32_t state = main->State();
    if (sequenceMode_ == 1) {
        state = ModeOneStep(node, *main, kind);
        SetStates(node, *main, state, false);
    } else if (sequenceMode_ == 2) {
        bool everyUnit = false;
        state = ModeTwoStep(node, *main, kind, kind == SequenceEvent::Completion ? id : 0, everyUnit);
        SetStates(node, *main, state, everyUnit);
    } else {
        OtherModeStep(node, kind, id);
        return;
    }
    CheckSequenceEnd(state);
}

template <class Node>
void SarnUnitManager<Node>::SetStates(Node& node, Node& main, int32_t state, bool withMain)
{
    node.SetState(state);
    if (withMain)
        main.SetState(state);
    for (const auto& other : this->nodes_) {
        if (other && main.EventSink() != nullptr && main.EventSink()->HoldsRelayed(other->nodeNumber))
            other->SetState(state);
    }
}

template <class Node>
int32_t SarnUnitManager<Node>::ModeOneStep(Node& node, Node& main, SequenceEvent kind)
{
    if (node.State() == 1 && kind == SequenceEvent::Connected) {
        if (!this->Connected(node))
            return kFinished;
        Set(node, 1100, {});
        return 2;
    }
    if (node.State() == 2 && kind == SequenceEvent::Completion) {
        ModeOneInformation(node);
        if (this->Connected(main))
            Close(node);
        return 6;
    }
    if (node.State() == 6 && kind == SequenceEvent::Disconnected)
        return kFinished;
    return main.State();
}

template <class Node>
int32_t SarnUnitManager<Node>::ModeTwoStep(Node& node, Node& main, SequenceEvent kind, int16_t id, bool& everyUnit)
{
    // The chain of settings that reads the camera's information.
    static constexpr int16_t kChain[] = {3073, 1100, 1103, 1104, 1564};
    const int32_t current = node.State();
    everyUnit = false;
    if (current == 1 && kind == SequenceEvent::Connected) {
        if (!this->Connected(node))
            return kFinished;
        if (&node == &main)
            Set(node, kChain[0], {});
        return 2;
    }
    if (current == 2 && kind == SequenceEvent::Completion) {
        for (size_t i = 0; i + 1 < std::size(kChain); ++i) {
            if (id == kChain[i]) {
                Set(node, kChain[i + 1], {});
                return main.State();
            }
        }
        if (id == 1564) {
            everyUnit = true;
            if (!Read(node, 3073).empty()) {
                ModeTwoInformation(node);
                Close(node);
                return 6;
            }
            Set(node, 3035, {});
            return 3;
        }
        return main.State();
    }
    if (current == 3 && kind == SequenceEvent::Completion && (id == 3035 || id == 3015)) {
        if (id == 3035)
            main.SetSequenceCountdown(static_cast<int32_t>(ReadSarnNumber(Read(node, 3073))));
        const int32_t countdown = main.SequenceCountdown();
        if (countdown >= 0) {
            Set(node, 3015, win::FormatString("%d", static_cast<int>(countdown)));
            main.SetSequenceCountdown(countdown - 1);
            return main.State();
        }
        everyUnit = true;
        const std::string state = Read(node, 3501);
        if (state != "1") {
            Set(node, 3018, state);
            return 4;
        }
        ModeTwoInformation(node);
        Close(node);
        return 6;
    }
    if (current == 4)
        return LastUnitStep(node, main, id, everyUnit);
    if (current == 6 && kind == SequenceEvent::Disconnected)
        return kFinished;
    return main.State();
}

template <class Node>
int32_t SarnUnitManager<Node>::LastUnitStep(Node& node, Node& main, int16_t id, bool& everyUnit)
{
    // The fifth generation has no setting 3095.
    constexpr bool kFifth = Node::kGeneration == SarnGeneration::V5;
    auto* sink = main.EventSink();
    const size_t count = sink != nullptr ? sink->RelayedCount() : 0;
    const size_t position = &node == &main ? 0 : (sink != nullptr ? sink->RelayedPosition(node.nodeNumber) : 0);
    if (position != count) {
        if (Node* next = sink->RelayedAt(position)) {
            {
                std::lock_guard lock(this->PendingLock());
                sink->AddPending(*next);
            }
            Set(*next, id, {});
        }
        return main.State();
    }
    if (id == 3018) {
        Set(main, 3046, {});
        if (!kFifth)
            Set(main, 3095, {});
        return main.State();
    }
    if (id == 3046 || (!kFifth && id == 3095)) {
        everyUnit = true;
        ModeTwoInformation(node);
        Close(node);
        return 6;
    }
    return main.State();
}

template <class Node>
Node* SarnUnitManager<Node>::Resolve(int16_t n) const
{
    Node* main = this->FindOwnerNode(n);
    return main != nullptr ? main : this->NodeAt(n);
}

template <class Node>
bool SarnUnitManager<Node>::SetProperty20(int16_t n, int16_t value)
{
    Node* node = Resolve(n);
    return node != nullptr && node->Control() != nullptr && this->Try([&] { node->Control()->Put20(value); }, true);
}

template <class Node>
bool SarnUnitManager<Node>::GetProperty20(int16_t n, int16_t& out)
{
    Node* node = Resolve(n);
    return node != nullptr && node->Control() != nullptr && this->Try([&] { out = node->Control()->Get20(); }, true);
}

template <class Node>
bool SarnUnitManager<Node>::GetProperty21(int16_t n, int32_t& out)
{
    if (n != 0) {
        Node* node = this->NodeAt(n);
        return node != nullptr && node->Control() != nullptr &&
               this->Try([&] { out = node->Control()->Get21(); }, true);
    }
    uint32_t largest = 0;
    for (const auto& node : this->nodes_) {
        if (!node || node->Control() == nullptr)
            continue;
        int32_t value = 0;
        if (!this->Try([&] { value = node->Control()->Get21(); }, true))
            return false;
        largest = std::max(largest, static_cast<uint32_t>(value));
    }
    out = static_cast<int32_t>(largest);
    return true;
}

template <class Node>
bool SarnUnitManager<Node>::CallMethod22(int16_t n, int64_t a, uint32_t b)
{
    Node* node = Resolve(n);
    return node != nullptr && node->Control() != nullptr && this->Try([&] { node->Control()->Method22(a, b); }, true);
}

template <class Node>
bool SarnUnitManager<Node>::CallMethod23(int16_t n)
{
    Node* node = Resolve(n);
    return node != nullptr && node->Control() != nullptr && this->Try([&] { node->Control()->Method23(); }, true);
}

template class SarnUnitManager<CSarnV5Node>;
template class SarnUnitManager<CSarnV6Node>;

} // namespace camsdk
