#pragma once

// The block ranges a third-generation camera takes from the multi-camera
// bar during downloads: the block (3044) first, then its range (3037) or
// one of its ends (3016, 3017). Every setter goes on only under the
// document's access guard, so a second range update started from a handler
// inside the first one's wait is refused instead of being mixed into its
// block-then-range sequence. Only the port talks to the camera.

#include "camera/docs/FNC_BLKRANGE.h"

#include <cstdint>
#include <string>

class SarnV3BlockPort {
public:
    virtual ~SarnV3BlockPort() = default;
    // The document's access guard; Unlock follows every Lock that answered true.
    virtual bool Lock() = 0;
    virtual void Unlock() = 0;
    // Writes that wait for the camera unless it already holds the value.
    virtual int SetLong(int32_t id, int32_t value) = 0;
    virtual int SetRange(int32_t id, int32_t low, int32_t high) = 0;
    virtual std::string ReadText(int32_t id) const = 0;
};

class SarnV3BlockControl : public FNC_BLKRANGE {
public:
    static constexpr int32_t kBlockParam = 3044;
    static constexpr int32_t kRangeParam = 3037;
    static constexpr int32_t kRangeStartParam = 3016;
    static constexpr int32_t kRangeEndParam = 3017;
    static constexpr int32_t kRangeTextParam = 3046;

    explicit SarnV3BlockControl(SarnV3BlockPort& port) : port_(port) {}
    bool SetBlockRange(int16_t block, int32_t first, int32_t last) override;
    bool SetBlockStart(int16_t block, int32_t first) override;
    bool SetBlockEnd(int16_t block, int32_t last) override;
    bool GetBlockRangeText(std::string& text) override;

private:
    // The block, then one long value of it; both under the guard.
    bool SetBlockValue(int16_t block, int32_t id, int32_t value);

    SarnV3BlockPort& port_;
};
