#include "camera/sdk/SarnUnitManager.h"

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

template class SarnUnitManager<CSarnV5Node>;
template class SarnUnitManager<CSarnV6Node>;

} // namespace camsdk
