#pragma once

// The rounds of the connection's clock and synchronisation steps: a failed
// step is tried again up to the application's limit, then the user decides
// whether the connection is abandoned, tried once more or finished without
// the step. The bar is reached only through the port.

#include <cstdint>
#include <functional>

struct SyncStepRetryPort {
    std::function<int32_t()> limit;          // the application's retry limit
    std::function<void()> again;             // the clock step, posted once more
    std::function<void()> closeMessage;      // the main frame's modeless message
    std::function<void(uint32_t)> delay;     // a wait that keeps messages flowing
    std::function<void(bool)> finish;        // the connection's end; true: disconnect
};

class SyncStepRetry {
public:
    explicit SyncStepRetry(SyncStepRetryPort port) : port_(std::move(port)) {}

    // The rounds taken since the last step that went through.
    int32_t Count() const { return count_; }
    void SetCount(int32_t count) { count_ = count; }
    void Reset() { count_ = 0; }
    int32_t Limit() const { return port_.limit ? port_.limit() : 0; }
    // Counts one more round: false once the limit is passed.
    bool NextRound() { return ++count_ <= Limit(); }
    // A failed step: again within the limit; past it, after a pause that
    // lets the message go, Abort disconnects, Retry starts the rounds
    // afresh and Ignore finishes the connection as it is.
    void Retry(uint32_t textId, uint32_t captionId);

private:
    SyncStepRetryPort port_;
    int32_t count_ = 0;
};
