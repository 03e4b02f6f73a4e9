#pragma once

// What a node's event sink needs of its manager: the locks it shares with the
// manager (connected flags, status words, pending lists) and, for the sixth
// generation, the connection sequence its events may drive. The locks are
// re-entrant, are never nested, and no lock is held while a control object is
// called or a message is sent.

#include <cstdint>
#include <mutex>

namespace camsdk {

enum class SequenceEvent { Connected, Completion, Disconnected };

template <class Node>
class SarnSinkHost {
public:
    virtual ~SarnSinkHost() = default;

    std::recursive_mutex& ConnectionLock() const { return connection_; }
    std::recursive_mutex& StatusLock() const { return status_; }
    std::recursive_mutex& PendingLock() const { return pending_; }
    std::recursive_mutex& InformationLock() const { return information_; }

    // 0 when no connection sequence runs.
    virtual int32_t SequenceMode() const { return 0; }
    // One step of the running sequence for node.
    virtual void SequenceStep(Node& node, SequenceEvent kind, int16_t id)
    {
        (void)node;
        (void)kind;
        (void)id;
    }

private:
    mutable std::recursive_mutex connection_;
    mutable std::recursive_mutex status_;
    mutable std::recursive_mutex pending_;
    mutable std::recursive_mutex information_;
};

} // namespace camsdk
