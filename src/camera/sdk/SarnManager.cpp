#include "camera/sdk/SarnManager.h"

#include <thread>

#include "camera/sdk/CSarnV5Node.h"
#include "camera/sdk/CSarnV6Node.h"
#include "camera/sdk/CSarnV7Node.h"
#include "camera/sdk/FcpsHandOver.h"
#include "platform/app/MessageBox.h"
#include "platform/com/ComException.h"

namespace camsdk {

namespace {

constexpr bool IsV7(SarnGeneration g) { return g == SarnGeneration::V7; }

// The command codes of SendCommand: 0 to 12 for the sixth generation, no 11
// for the seventh, neither 11 nor 12 for the fifth.
template <SarnGeneration G>
bool KnownCodeOf(int32_t code)
{
    if (code < 0 || code > 12)
        return false;
    if (code == 11)
        return G == SarnGeneration::V6;
    return code != 12 || G != SarnGeneration::V5;
}

} // namespace

template <class Node>
SarnManager<Node>::SarnManager() : table_(kGeneration)
{
    if constexpr (IsV7(kGeneration))
        commandDelay_ = 10;
}

template <class Node>
SarnManager<Node>::~SarnManager()
{
    SarnManager::DeleteAllNodes();
}

template <class Node>
Node* SarnManager<Node>::NodeAt(int32_t node) const
{
    if (node < 1 || static_cast<size_t>(node) > nodes_.size())
        return nullptr;
    return nodes_[static_cast<size_t>(node) - 1].get();
}

template <class Node>
bool SarnManager<Node>::Connected(const Node& node) const
{
    std::lock_guard lock(this->ConnectionLock());
    return node.connected != 0;
}

template <class Node>
void SarnManager<Node>::Pause(int32_t ms) const
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

template <class Node>
void SarnManager<Node>::PutUnit(Node& node, int32_t unit)
{
    bool multiUnit = false;
    if constexpr (IsV7(kGeneration))
        multiUnit = node.IsL5Family();
    else if constexpr (kGeneration == SarnGeneration::V5)
        multiUnit = node.IsBz5Family();
    else
        multiUnit = node.unitNumber >= 1;
    if (!multiUnit || !Connected(node) || node.Control() == nullptr)
        return;
    Try([&] { node.Control()->Put19(static_cast<int16_t>(unit)); }, !IsV7(kGeneration));
}

template <class Node>
Node* SarnManager<Node>::FindOwnerNode(int32_t nodeNumber) const
{
    for (const auto& node : nodes_) {
        if (node && node->EventSink() != nullptr && node->EventSink()->HoldsRelayed(nodeNumber))
            return node.get();
    }
    return nullptr;
}

template <class Node>
void SarnManager<Node>::Register(Node& node)
{
    Node* owner = &node;
    if (node.EventSink() == nullptr)
        owner = FindOwnerNode(node.nodeNumber);
    if (owner == nullptr || !owner->EventSink()->HasRelayed())
        return;
    std::lock_guard lock(this->PendingLock());
    owner->EventSink()->AddPending(node);
}

template <class Node>
bool SarnManager<Node>::SendText(int16_t n, const std::string& text)
{
    Node* node = NodeAt(n);
    if (node == nullptr)
        return false;
    SelectUnit(*node);
    Register(*node);
    return Try([&] { node->Control() ? node->Control()->Method10(text) : 0; }, !IsV7(kGeneration));
}

template <class Node>
bool SarnManager<Node>::KnownCode(int32_t code)
{
    return KnownCodeOf<kGeneration>(code);
}

template <class Node>
bool SarnManager<Node>::SendOne(Node& node, int32_t code, bool& known)
{
    SelectUnit(node);
    Register(node);
    Driver* c = node.Control();
    if (c == nullptr) {
        known = KnownCode(code);
        return true;
    }
    known = true;
    if (!KnownCode(code)) {
        known = false;
        return true;
    }
    return Try(
        [&] {
            switch (code) {
            case 0: c->Method14(); break;
            case 1: c->Method4(); break;
            case 2: c->Method5(); break;
            case 3: c->Method6(); break;
            case 4: c->Method7(); break;
            case 5: c->Method8(); break;
            case 6: c->Method9(); break;
            case 7: c->Method12(5006, std::string()); break;
            case 8: c->Method12(1557, std::string()); break;
            case 9: c->Method15(); break;
            case 10: c->Method16(); break;
            case 12: c->Method12(5007, std::string()); break;
            case 11:
                if constexpr (kGeneration == SarnGeneration::V6) {
                    c->Method89();
                    break;
                }
                [[fallthrough]];
            default: known = false; break;
            }
        },
        false);
}

template <class Node>
bool SarnManager<Node>::SendCommand(int16_t n, int32_t code, const std::string&)
{
    bool result = true;
    if (n == 0) {
        for (size_t i = 0; i < nodes_.size(); ++i) {
            Node* node = nodes_[i].get();
            if (node != nullptr && node->EventSink() == nullptr)
                continue;
            if (node != nullptr) {
                bool known = true;
                if (!SendOne(*node, code, known))
                    return false;
                result = result && known;
            }
            Pause(commandDelay_);
        }
        return result;
    }
    Node* node = NodeAt(n);
    if (node == nullptr)
        return false;
    bool known = true;
    if (!SendOne(*node, code, known))
        return false;
    Pause(commandDelay_);
    return known;
}

template <class Node>
bool SarnManager<Node>::SetParam(int16_t n, int16_t id, const std::string& value)
{
    const bool report = !IsV7(kGeneration);
    if (n == 0) {
        for (const auto& node : nodes_) {
            if (!node)
                continue;
            SelectUnit(*node);
            if (!Try([&] { node->Control() ? node->Control()->Method12(id, value) : 0; }, report))
                return false;
            Pause(setParamDelay_);
        }
        return true;
    }
    Node* node = NodeAt(n);
    if (node == nullptr)
        return false;
    if (!Connected(*node))
        return true;
    SelectUnit(*node);
    return Try([&] { node->Control() ? node->Control()->Method12(id, value) : 0; }, report);
}

template <class Node>
bool SarnManager<Node>::SetParam2(int16_t n, int16_t id, const std::string& value)
{
    if (n == 0) {
        for (const auto& node : nodes_) {
            if (!node)
                continue;
            SelectUnit(*node);
            if (!Try([&] { node->Control() ? node->Control()->Method13(id, value) : 0; }, false))
                return false;
            Pause(setParam2Delay_);
        }
        return true;
    }
    Node* node = NodeAt(n);
    if (node == nullptr)
        return false;
    SelectUnit(*node);
    return Try([&] { node->Control() ? node->Control()->Method13(id, value) : 0; }, false);
}

template <class Node>
bool SarnManager<Node>::SetHeadParam(int16_t n, int32_t unit, int16_t id, const std::string& value)
{
    Node* node = NodeAt(n);
    if (node == nullptr)
        return false;
    if (!Connected(*node))
        return true;
    PutUnit(*node, unit);
    Register(*node);
    return Try([&] { node->Control() ? node->Control()->Method12(id, value) : 0; }, false);
}

template <class Node>
bool SarnManager<Node>::GetParam(int16_t n, int16_t id, std::string& out)
{
    Node* node = NodeAt(n);
    if (node == nullptr)
        return false;
    SelectUnit(*node);
    return Try([&] { out = node->Control() ? node->Control()->Method11(id) : std::string(); }, false);
}

template <class Node>
bool SarnManager<Node>::GetHeadParam(int16_t n, int32_t unit, int16_t id, std::string& out)
{
    Node* node = NodeAt(n);
    if (node == nullptr)
        return false;
    PutUnit(*node, unit);
    return Try([&] { out = node->Control() ? node->Control()->Method11(id) : std::string(); }, false);
}

template <class Node>
bool SarnManager<Node>::IsConnected(int16_t n)
{
    const Node* node = NodeAt(n);
    return node != nullptr && Connected(*node);
}

template <class Node>
int32_t SarnManager<Node>::GetNodeStatus(int16_t n)
{
    const Node* node = NodeAt(n);
    if (node == nullptr)
        return 0;
    std::lock_guard lock(this->StatusLock());
    return node->statusWord;
}

template <class Node>
int32_t SarnManager<Node>::GetNextNodeNumber()
{
    int32_t n = 1;
    for (const auto& node : nodes_) {
        if (!node)
            break;
        ++n;
    }
    return n;
}

template <class Node>
bool SarnManager<Node>::SendTextPair(int16_t n, const std::string& a, const std::string& b)
{
    Node* node = NodeAt(n);
    if (node == nullptr)
        return false;
    SelectUnit(*node);
    Register(*node);
    return Try([&] { node->Control() ? node->Control()->Method24(a, b) : void(); }, !IsV7(kGeneration));
}

template <class Node>
bool SarnManager<Node>::MFcSave(int16_t n, const std::vector<FcSaveJob>& jobs)
{
    Node* node = NodeAt(n);
    if (node == nullptr)
        return false;
    SelectUnit(*node);
    return HandOverSaveJobs(
        kGeneration, jobs, [&] { Register(*node); },
        [&](int32_t count, std::span<std::byte> blocks) {
            if (node->Control() == nullptr)
                return;
            if constexpr (IsV7(kGeneration))
                node->Control()->Method77(count, blocks);
            else
                node->Control()->Method98(count, blocks);
        });
}

template <class Node>
bool SarnManager<Node>::SetRecordParams(int16_t n, const SarnRecordSettings& r)
{
    Node* node = NodeAt(n);
    if (node == nullptr)
        return false;
    SelectUnit(*node);
    Driver* c = node->Control();
    if (c == nullptr)
        return true;
    c->Put38(r.p38to42[0] != 0);
    c->Put39(r.p38to42[1]);
    c->Put40(r.p38to42[2]);
    c->Put41(r.p38to42[3]);
    c->Put42(r.p38to42[4]);
    c->Put28(static_cast<uint32_t>(r.p28to35[0]));
    c->Put29(r.p28to35[1]);
    c->Put30(r.p28to35[2]);
    c->Put31(r.p28to35[3]);
    c->Put32(r.p28to35[4]);
    c->Put33(r.p28to35[5] != 0);
    c->Put34(r.p28to35[6]);
    c->Put35(r.p28to35[7]);
    c->Put36(r.p36);
    c->Put70(r.p70);
    c->Put48(r.p48);
    c->Put68(r.p68);
    c->Put49(r.p49);
    c->Put50(r.p50);
    c->Put51(r.p51);
    c->Put69(r.p69);
    c->Put52(r.p52);
    c->Put53(r.p53);
    c->Put43(r.p43to45[0]);
    c->Put44(r.p43to45[1]);
    c->Put45(r.p43to45[2]);
    c->Put46(r.p46 != 0);
    c->Put47(r.p47);
    c->Put54(r.p54to65[0]);
    c->Put55(r.p54to65[1]);
    c->Put56(r.p54to65[2]);
    c->Put57(r.p54to65[3]);
    c->Put58(r.p54to65[4]);
    c->Put59(r.p54to65[5]);
    c->Put60(r.p54to65[6]);
    c->Put61(r.p54to65[7]);
    c->Put62(r.p54to65[8]);
    c->Put63(r.p54to65[9]);
    c->Put64(r.p54to65[10]);
    c->Put65(r.p54to65[11]);
    c->Put66(r.p66);
    c->Put27(r.p27);
    c->Put26(r.p26);
    c->Put37(r.p37);
    c->Put25(r.p25);
    c->Put71(r.p71);
    c->Put72(r.p72);
    return true;
}

template <class Node>
bool SarnManager<Node>::SetProperty26(int16_t n, int16_t value)
{
    Node* node = NodeAt(n);
    if (node == nullptr)
        return false;
    if (node->Control() != nullptr)
        node->Control()->Put26(value);
    return true;
}

template <class Node>
std::string& SarnManager<Node>::GetControlInfoText(std::string& out, bool extended)
{
    if (!nodes_.empty() && nodes_.front() && nodes_.front()->Control() != nullptr) {
        out = nodes_.front()->Control()->Get1();
        return out;
    }
    if (!nodes_.empty())
        return out;
    Device device;
    Node temporary(*this, device, window_, &table_, true, extended);
    if (temporary.Control() != nullptr)
        out = temporary.Control()->Get1();
    return out;
}

template <class Node>
bool SarnManager<Node>::DeleteAllNodes()
{
    // Main nodes first: their sinks are detached before any relayed node
    // they report for goes.
    for (auto& node : nodes_) {
        if (node && node->OwnsControl())
            node.reset();
    }
    nodes_.clear();
    return true;
}

template <class Node>
int32_t SarnManager<Node>::CallMethod88(int32_t n)
{
    Node* node = NodeAt(n);
    if (node == nullptr || node->Control() == nullptr)
        return 0;
    if constexpr (IsV7(kGeneration))
        return node->Control()->Method88();
    else
        return node->Control()->Method87();
}

template <class Node>
int32_t SarnManager<Node>::CallMethod89(int32_t n)
{
    Node* node = NodeAt(n);
    if (node == nullptr || node->Control() == nullptr)
        return 0;
    if constexpr (IsV7(kGeneration))
        return node->Control()->Method89();
    else
        return node->Control()->Method88();
}

template <class Node>
int32_t SarnManager<Node>::CallMethod84(int32_t n, int32_t a, int64_t b, int32_t* c, int32_t* d)
{
    Node* node = NodeAt(n);
    if (node == nullptr || node->Control() == nullptr)
        return 0;
    if constexpr (IsV7(kGeneration))
        return node->Control()->Method84(a, b, c, d);
    else
        return node->Control()->Method82(a, b, c, d);
}

template <class Node>
int32_t SarnManager<Node>::CallMethod83(int32_t n, int32_t a, int64_t b, int32_t c, uint8_t* d, int32_t e,
                                        int32_t* f)
{
    Node* node = NodeAt(n);
    if (node == nullptr || node->Control() == nullptr)
        return 0;
    if constexpr (IsV7(kGeneration))
        return node->Control()->Method83(a, b, c, d, e, f);
    else
        return node->Control()->Method81(a, b, c, d, e, f);
}

template <class Node>
int32_t SarnManager<Node>::CallMethod85(int32_t n, int32_t* a, int32_t* b)
{
    Node* node = NodeAt(n);
    if (node == nullptr || node->Control() == nullptr)
        return 0;
    if constexpr (IsV7(kGeneration))
        return node->Control()->Method85(a, b);
    else
        return node->Control()->Method83(a, b);
}

template <class Node>
int32_t SarnManager<Node>::CallMethod87(int32_t n, int32_t a)
{
    Node* node = NodeAt(n);
    if (node == nullptr || node->Control() == nullptr)
        return 0;
    if constexpr (IsV7(kGeneration))
        return node->Control()->Method87(a);
    else
        return node->Control()->Method86(a);
}

template <class Node>
int32_t SarnManager<Node>::CallMethod86(int32_t n, int32_t a, int64_t b, int32_t* c)
{
    Node* node = NodeAt(n);
    if (node == nullptr || node->Control() == nullptr)
        return 0;
    if constexpr (IsV7(kGeneration))
        return node->Control()->Method86(a, b, c);
    else
        return node->Control()->Method85(a, b, c);
}

template <class Node>
int32_t SarnManager<Node>::SendCommandToNodes(const std::vector<uint16_t>& nodes, int32_t code)
{
    for (const uint16_t n : nodes)
        SendCommand(static_cast<int16_t>(n), code);
    return 0;
}

template <class Node>
int SarnManager<Node>::LiveIndex(int32_t n, Node*& owner) const
{
    Node* node = NodeAt(n);
    owner = nullptr;
    if (node == nullptr)
        return 0;
    owner = FindOwnerNode(n);
    if (owner == nullptr)
        owner = node;
    return node->unitNumber >= 1 ? node->unitNumber : 1;
}

template <class Node>
CLiveData* SarnManager<Node>::GetLiveData(int32_t n, int32_t* flag)
{
    Node* owner = nullptr;
    const int index = LiveIndex(n, owner);
    if (owner == nullptr) {
        if (flag != nullptr)
            *flag = 0;
        return nullptr;
    }
    return owner->GetLiveData(index, flag);
}

template <class Node>
void SarnManager<Node>::RequestLiveRepeat(int32_t n)
{
    Node* owner = nullptr;
    const int index = LiveIndex(n, owner);
    if (owner == nullptr)
        return;
    if constexpr (IsV7(kGeneration)) {
        int flag = 0;
        if (owner->GetCurrentLiveData(index, &flag) == nullptr)
            return;
    }
    owner->SetRepeatFlag(true);
}

template <class Node>
void SarnManager<Node>::ReleaseLiveData(int32_t n, CLiveData* record)
{
    Node* owner = nullptr;
    const int index = LiveIndex(n, owner);
    if (owner != nullptr)
        owner->ReleaseLiveData(index, record);
}

template <class Node>
void SarnManager<Node>::GetAllLiveData(int32_t n, std::vector<CLiveData*>& records, std::vector<int32_t>& flags)
{
    if (NodeAt(n) == nullptr)
        return;
    Node* owner = FindOwnerNode(n);
    if (owner == nullptr)
        owner = NodeAt(n);
    for (size_t i = 1; i <= owner->LiveBuffers().Count(); ++i) {
        int32_t flag = 0;
        CLiveData* record = owner->GetLiveData(static_cast<int>(i), &flag);
        records.push_back(record);
        // The seventh generation flags whether a record was taken; the
        // others hand on the buffer's own flag.
        flags.push_back(IsV7(kGeneration) ? (record != nullptr ? 1 : 0) : flag);
    }
}

template <class Node>
void SarnManager<Node>::ReleaseAllLiveData(int32_t n, std::vector<CLiveData*>& records)
{
    if (NodeAt(n) != nullptr) {
        Node* owner = FindOwnerNode(n);
        if (owner == nullptr)
            owner = NodeAt(n);
        for (size_t i = 0; i < records.size(); ++i)
            owner->ReleaseLiveData(static_cast<int>(i + 1), records[i]);
    }
    records.clear();
    records.shrink_to_fit();
}

template <class Node>
bool SarnManager<Node>::Disconnect(int16_t n)
{
    if (n == 0) {
        for (const auto& node : nodes_) {
            if (node && node->EventSink() != nullptr && node->Control() != nullptr)
                node->Control()->Method3();
        }
        return true;
    }
    Node* node = NodeAt(n);
    if (node == nullptr)
        return false;
    if (node->Control() != nullptr)
        node->Control()->Method3();
    return true;
}

template <class Node>
std::vector<Node*> SarnManager<Node>::GetOpenDevices() const
{
    std::vector<Node*> open;
    for (const auto& node : nodes_) {
        if (node && node->EventSink() != nullptr)
            open.push_back(node.get());
    }
    return open;
}

template <class Node>
bool SarnManager<Node>::GetDevice(int32_t n, Device& out) const
{
    const Node* node = NodeAt(n);
    if (node == nullptr)
        return false;
    std::scoped_lock lock(this->ConnectionLock(), this->StatusLock());
    out = static_cast<const Device&>(*node);
    return true;
}

template <class Node>
std::unique_ptr<Node> SarnManager<Node>::MakeNode(const Device& device, bool ownsControl, bool extended)
{
    return std::make_unique<Node>(*this, device, window_, &table_, ownsControl, extended);
}

template <class Node>
void SarnManager<Node>::StoreNode(int32_t n, std::unique_ptr<Node> node)
{
    if (static_cast<size_t>(n) > nodes_.size())
        nodes_.push_back(std::move(node));
    else
        nodes_[static_cast<size_t>(n) - 1] = std::move(node);
}

template class SarnManager<CSarnV5Node>;
template class SarnManager<CSarnV6Node>;
template class SarnManager<CSarnV7Node>;

} // namespace camsdk
