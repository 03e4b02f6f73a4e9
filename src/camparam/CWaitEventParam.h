#pragma once

// One pending wait of a camera control object: the completion event it waits
// for and when it started.

#include <cstdint>

class CWaitEventParam {
public:
    int32_t Done = 0;
    int32_t Armed = 0;
    int32_t Node = 0;
    int32_t EventCode = 0;
    int32_t Value = 0;
    int32_t TimeLimitMs = 0;
    uint32_t StartTick = 0;
    int16_t Key1 = -1;
    int32_t Key2 = 0;

    CWaitEventParam(int16_t node, int32_t eventCode, int32_t value, int32_t timeLimitMs, uint32_t startTick,
                    int32_t done);
    virtual ~CWaitEventParam() = default;
    CWaitEventParam(const CWaitEventParam&) = default;
    CWaitEventParam& operator=(const CWaitEventParam&) = default;

    // The event an entry waits for: node, code, value and the two keys.
    bool IsSame(const CWaitEventParam& other) const;
    // IsSame and the same time limit, start, completion and armed state.
    bool operator==(const CWaitEventParam& other) const;
};
