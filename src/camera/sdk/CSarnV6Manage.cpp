#include "camera/sdk/CSarnV6Manage.h"


namespace camsdk {

namespace {

constexpr int32_t kFinished = 7;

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
    if (SequenceMode() == 1) {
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

void CSarnV6Manage::CloseAllNodes()
{
    CloseNodes();
}

} // namespace camsdk
