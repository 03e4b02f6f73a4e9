#include "camera/sdk/CSarnV6Manage.h"

#include <iterator>

#include "platform/win/Format.h"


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

void CSarnV6Manage::SequenceStep(CSarnV6Node& node, SequenceEvent kind, int16_t id)
{
    CSarnV6Node* main = FindOwnerNode(node.nodeNumber);
    if (main == nullptr)
        main = &node;
    int32_t state = main->State();
    if (SequenceMode() == 1) {
        state = ModeOneStep(node, *main, kind);
        SetStates(node, *main, state, false);
    } else if (SequenceMode() == 2) {
        bool everyUnit = false;
        state = ModeTwoStep(node, *main, kind, kind == SequenceEvent::Completion ? id : 0, everyUnit);
        SetStates(node, *main, state, everyUnit);
    } else {
        // Mode 3 sets parameters from lists nothing in the program fills; a
        // node in it is finished at once so the sequence still ends.
        state = kFinished;
        node.SetState(state);
    }
    CheckSequenceEnd(state);
}

void CSarnV6Manage::SetStates(CSarnV6Node& node, CSarnV6Node& main, int32_t state, bool withMain)
{
    node.SetState(state);
    if (withMain)
        main.SetState(state);
    for (const auto& other : nodes_) {
        if (other && main.EventSink() != nullptr && main.EventSink()->HoldsRelayed(other->nodeNumber))
            other->SetState(state);
    }
}

void CSarnV6Manage::Close(CSarnV6Node& node)
{
    if (Connected(node) && node.Control() != nullptr)
        Try([&] { node.Control()->Method3(); }, false);
}

void CSarnV6Manage::SetEmpty(CSarnV6Node& node, int16_t id, const std::string& text)
{
    SetParam2(static_cast<int16_t>(node.nodeNumber), id, text);
}

std::string CSarnV6Manage::Read(CSarnV6Node& node, int16_t id)
{
    std::string text;
    GetParam(static_cast<int16_t>(node.nodeNumber), id, text);
    return text;
}

int32_t CSarnV6Manage::ModeOneStep(CSarnV6Node& node, CSarnV6Node& main, SequenceEvent kind)
{
    if (node.State() == 1 && kind == SequenceEvent::Connected) {
        if (!Connected(node))
            return kFinished;
        SetEmpty(node, 1100, {});
        return 2;
    }
    if (node.State() == 2 && kind == SequenceEvent::Completion) {
        WaitInfoLock();
        if (Connected(main))
            Close(node);
        return 6;
    }
    if (node.State() == 6 && kind == SequenceEvent::Disconnected)
        return kFinished;
    return main.State();
}

int32_t CSarnV6Manage::ModeTwoStep(CSarnV6Node& node, CSarnV6Node& main, SequenceEvent kind, int16_t id,
                                   bool& everyUnit)
{
    // The chain of settings that reads the camera's information.
    static constexpr int16_t kChain[] = {3073, 1100, 1103, 1104, 1564};
    const int32_t current = node.State();
    everyUnit = false;
    if (current == 1 && kind == SequenceEvent::Connected) {
        if (!Connected(node))
            return kFinished;
        if (&node == &main)
            SetEmpty(node, kChain[0], {});
        return 2;
    }
    if (current == 2 && kind == SequenceEvent::Completion) {
        for (size_t i = 0; i + 1 < std::size(kChain); ++i) {
            if (id == kChain[i]) {
                SetEmpty(node, kChain[i + 1], {});
                return main.State();
            }
        }
        if (id == 1564) {
            everyUnit = true;
            if (!Read(node, 3073).empty()) {
                Close(node);
                return 6;
            }
            SetEmpty(node, 3035, {});
            return 3;
        }
        return main.State();
    }
    if (current == 3 && kind == SequenceEvent::Completion && (id == 3035 || id == 3015)) {
        if (id == 3035)
            main.SetSequenceCountdown(static_cast<int32_t>(ReadSarnNumber(Read(node, 3073))));
        const int32_t countdown = main.SequenceCountdown();
        if (countdown >= 0) {
            SetEmpty(node, 3015, win::FormatString("%d", static_cast<int>(countdown)));
            main.SetSequenceCountdown(countdown - 1);
            return main.State();
        }
        everyUnit = true;
        const std::string state = Read(node, 3501);
        if (state != "1") {
            SetEmpty(node, 3018, state);
            return 4;
        }
        Close(node);
        return 6;
    }
    if (current == 4) {
        CSarnV6Events* sink = main.EventSink();
        const size_t count = sink != nullptr ? sink->RelayedCount() : 0;
        const size_t position = &node == &main ? 0 : (sink != nullptr ? sink->RelayedPosition(node.nodeNumber) : 0);
        if (position != count) {
            if (CSarnV6Node* next = sink->RelayedAt(position)) {
                {
                    std::lock_guard lock(PendingLock());
                    sink->AddPending(*next);
                }
                SetEmpty(*next, id, {});
            }
            return main.State();
        }
        if (id == 3018) {
            SetEmpty(main, 3046, {});
            SetEmpty(main, 3095, {});
            return main.State();
        }
        if (id == 3046 || id == 3095) {
            everyUnit = true;
            Close(node);
            return 6;
        }
        return main.State();
    }
    if (current == 6 && kind == SequenceEvent::Disconnected)
        return kFinished;
    return main.State();
}

void CSarnV6Manage::CloseAllNodes()
{
    CloseNodes();
}

} // namespace camsdk
