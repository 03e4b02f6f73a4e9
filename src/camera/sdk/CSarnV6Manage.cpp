#include "camera/sdk/CSarnV6Manage.h"

#include "camera/sdk/SdkLogFolder.h"
#include "platform/app/MessageBox.h"
#include "platform/com/ComException.h"
#include "platform/win/Format.h"

namespace camsdk {

namespace {

constexpr int32_t kFinished = 7;
constexpr int32_t kSequenceEndIndex = 24;

} // namespace

CSarnV6Manage::~CSarnV6Manage()
{
    CSarnV6Manage::DeleteAllNodes();
}

bool CSarnV6Manage::DeleteAllNodes()
{
    sequenceIds_.clear();
    sequenceTexts_.clear();
    return SarnManager::DeleteAllNodes();
}

bool CSarnV6Manage::Connect(std::vector<CSarnV6Device>& devices, bool extended)
{
    std::string logFolder;
    ReadSdkLogFolder(SarnGeneration::V6, logFolder);
    std::vector<CSarnV6Node*> mains;
    for (CSarnV6Device& d : devices) {
        const int32_t n = GetNextNodeNumber();
        CSarnV6Node* main = nullptr;
        if (d.unitNumber >= 1) {
            for (CSarnV6Node* candidate : mains) {
                if (candidate->cid == d.cid) {
                    main = candidate;
                    break;
                }
            }
        }
        d.nodeNumber = n;
        std::unique_ptr<CSarnV6Node> node = MakeNode(d, main == nullptr, extended);
        if (sequenceMode_ != 0)
            node->SetState(1);
        if (main != nullptr) {
            node->ShareControl(main->SharedControl());
            if (main->EventSink() != nullptr)
                main->EventSink()->AddRelayed(*node);
        } else {
            if (CSarnV6CtrlDispatch* control = node->Control()) {
                Try([&] { control->Put18(logFolder); }, false);
                control->Put17(static_cast<int16_t>(d.searchMode));
            }
            node->CreateLiveBuffers();
            mains.push_back(node.get());
        }
        StoreNode(n, std::move(node));
    }

    bool result = !mains.empty();
    for (size_t p = 0; p < mains.size(); ++p) {
        CSarnV6CtrlDispatch* control = mains[p]->Control();
        if (control == nullptr)
            continue;
        Try([&] { control->Put75(UnitMask()); }, false);
        try {
            control->Method2(mains[p]->deviceType, static_cast<int16_t>(mains[p]->cid));
        } catch (const com::Exception& error) {
            ui::MessageBox(error.what(), ui::MB_OK);
            result = false;
            break;
        } catch (...) {
            ui::MessageBox(win::FormatString("CSarnV6Manage::Connect node = %d : Connection failed", static_cast<int>(p)),
                           ui::MB_OK);
            result = false;
            break;
        }
    }
    return result;
}

void CSarnV6Manage::GetAllLiveData(int32_t n, std::vector<CLiveData*>& records, std::vector<int32_t>& flags)
{
    if (NodeAt(n) == nullptr)
        return;
    CSarnV6Node* owner = FindOwnerNode(n);
    if (owner == nullptr)
        owner = NodeAt(n);
    for (size_t i = 1; i <= owner->LiveBuffers().Count(); ++i) {
        int32_t flag = 0;
        records.push_back(owner->GetLiveData(static_cast<int>(i), &flag));
        flags.push_back(flag);
    }
}

void CSarnV6Manage::ReleaseAllLiveData(int32_t n, std::vector<CLiveData*>& records)
{
    if (NodeAt(n) != nullptr) {
        CSarnV6Node* owner = FindOwnerNode(n);
        if (owner == nullptr)
            owner = NodeAt(n);
        for (size_t i = 0; i < records.size(); ++i)
            owner->ReleaseLiveData(static_cast<int>(i + 1), records[i]);
    }
    records.clear();
    records.shrink_to_fit();
}

void CSarnV6Manage::WaitInfoLock()
{
    std::lock_guard lock(InformationLock());
}

void CSarnV6Manage::SequenceStep(CSarnV6Node& node, SequenceEvent kind, int16_t)
{
    CSarnV6Node* main = FindOwnerNode(node.nodeNumber);
    if (main == nullptr)
        main = &node;
    int32_t state = main->State();
    if (sequenceMode_ == 1) {
        if (node.State() == 1 && kind == SequenceEvent::Connected) {
            if (Connected(node)) {
                SetParam2(static_cast<int16_t>(node.nodeNumber), 1100, std::string());
                state = 2;
            } else {
                state = kFinished;
            }
        } else if (node.State() == 2 && kind == SequenceEvent::Completion) {
            WaitInfoLock();
            if (Connected(*main) && node.Control() != nullptr)
                Try([&] { node.Control()->Method3(); }, false);
            state = 6;
        } else if (node.State() == 6 && kind == SequenceEvent::Disconnected) {
            state = kFinished;
        }
        node.SetState(state);
        for (const auto& other : nodes_) {
            if (other && main->EventSink() != nullptr && main->EventSink()->HoldsRelayed(other->nodeNumber))
                other->SetState(state);
        }
    } else {
        // Modes 2 and 3 are not run by this program; a node in them is
        // finished at once so the sequence still ends.
        state = kFinished;
        node.SetState(state);
    }
    CheckSequenceEnd(state);
}

void CSarnV6Manage::CheckSequenceEnd(int32_t state)
{
    const int32_t target = state == 5 ? 5 : kFinished;
    for (const auto& node : nodes_) {
        if (node && node->State() != target)
            return;
    }
    if (sequenceMode_ != 0)
        EndSequence();
}

void CSarnV6Manage::EndSequence()
{
    sequenceMode_ = 0;
    SetUnitMask(kAllUnitsMask);
    const std::shared_ptr<ui::MessageTarget> window = NotifyWindow();
    const std::optional<uint16_t> message = EventTable().Message(kSequenceEndIndex);
    if (window && message)
        window->PostMessage(*message, 0, 0);
}

void CSarnV6Manage::CloseAllNodes()
{
    for (const auto& node : nodes_) {
        if (!node)
            continue;
        if (Connected(*node) && node->Control() != nullptr)
            Try([&] { node->Control()->Method3(); }, false);
        node->SetState(kFinished);
        CheckSequenceEnd(kFinished);
    }
}

} // namespace camsdk
