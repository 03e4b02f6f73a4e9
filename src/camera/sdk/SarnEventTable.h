#pragma once

// A manager's event table: event index -> the window message its nodes' sinks
// post for that event. The defaults start at 11025 (WM_USER + 10001) and rise
// by one in the order 0..12, 23, 13..22, 24 and up (v5: indexes 0 to 28, v6: 0
// to 29, v7: 0 to 30 and 32). The multi-camera bar replaces the messages with
// its own at start-up; an index the table does not hold cannot be added.
// Sinks read it from their own threads, so every access is locked.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

#include "camera/sdk/SarnGeneration.h"

namespace camsdk {

inline constexpr uint16_t kFirstSdkEventMessage = 11025;

class SarnEventTable {
public:
    explicit SarnEventTable(SarnGeneration generation);
    SarnEventTable(const SarnEventTable&) = delete;
    SarnEventTable& operator=(const SarnEventTable&) = delete;

    // Replaces the message of an index the table holds with the low 16 bits
    // of message; false (and no change) for any other index.
    bool SetEventMessage(int32_t index, uint32_t message);
    // The message of an index; none for an index the table does not hold.
    std::optional<uint16_t> Message(int32_t index) const;
    size_t Size() const;

private:
    mutable std::mutex lock_;
    std::map<int32_t, uint16_t> messages_;
};

} // namespace camsdk
