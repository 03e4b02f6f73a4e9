#pragma once

// The save progress record an event sink fills and passes by address with a
// synchronous message; the receiver reads it before the send returns.

#include <cstdint>

namespace camsdk {

class CSaveData {
public:
    virtual ~CSaveData() = default;

    void SetNode(int16_t node) { node_ = node; }
    void SetValue(int32_t value) { value_ = value; }
    void SetValue64(int64_t value) { value64_ = value; }
    int16_t GetNode() const { return node_; }
    int32_t GetValue() const { return value_; }
    int64_t GetValue64() const { return value64_; }

private:
    int16_t node_ = -1;
    int32_t value_ = 0;
    int64_t value64_ = 0;
};

} // namespace camsdk
