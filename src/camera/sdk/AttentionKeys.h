#pragma once

// The keys of an attention wait: a parameter setting makes the camera run
// attention inquiries, each ending with a report (node, EventID) that the
// multi-camera bar passes on. A wait holds one key "%d,%ld" per awaited
// (node, EventID) and the key "0,0" that ends it early; keys are kept in text
// order, so "0,0" is slot 0. A report may arrive before the wait starts: it
// stays pending until the wait takes it. Reports may come from any thread.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace camsdk {

// The time limits of the attention inquiries by EventID, in ms; the camera
// documents replace the configurable ones from the settings.
struct AttentionLimits {
    uint32_t updateDriver = 60000; // EventID 17, "UPDTDRV_TIME_OUT"
    uint32_t syncMode = 40000;     // 16, "SYNCMODE_TIME_OUT"
    uint32_t lowLight = 20000;     // 13, "LOWLIGHT_TIME_OUT"
    uint32_t standard = 15000;     // 1-12, 15, 22, 26, "DEFAULT_TIME_OUT"
    uint32_t range = 20000;        // 14, "RANGE_TIME_OUT"
    uint32_t eventId18 = 60000;    // 18, fixed
    uint32_t execution = 15000;    // 19, 20, "SBKOR_EXE_TIMEOUT"

    // 0 for EventIDs without an inquiry (0, 21, 23 to 25, above 26).
    uint32_t Of(int32_t eventId) const;
};

class AttentionKeys {
public:
    // Adds "0,0" and a key per EventID not held yet; returns the sum of the
    // limits of the keys added.
    uint32_t Add(int16_t node, const std::vector<int32_t>& eventIds, const AttentionLimits& limits);
    // Marks the key of (node, eventId) reported; ignored for a key not held.
    void Signal(int16_t node, int32_t eventId);
    // The lowest slot with a report not yet taken.
    std::optional<size_t> TakeSignalled();
    bool AnySignalled() const;
    size_t Count() const;
    // The key at a slot, in text order.
    std::string KeyAt(size_t slot) const;
    void Clear();

private:
    static std::string Key(int16_t node, int32_t eventId);

    mutable std::mutex lock_;
    // Key -> reported and not yet taken.
    std::map<std::string, bool> keys_;
};

} // namespace camsdk
