#include "camparam/CWaitEventParam.h"

CWaitEventParam::CWaitEventParam(int16_t node, int32_t eventCode, int32_t value, int32_t timeLimitMs,
                                 uint32_t startTick, int32_t done)
    : Done(done), Node(node), EventCode(eventCode), Value(value), TimeLimitMs(timeLimitMs), StartTick(startTick)
{
}

bool CWaitEventParam::IsSame(const CWaitEventParam& other) const
{
    return Node == other.Node && EventCode == other.EventCode && Value == other.Value && Key1 == other.Key1 &&
           Key2 == other.Key2;
}

bool CWaitEventParam::operator==(const CWaitEventParam& other) const
{
    return IsSame(other) && TimeLimitMs == other.TimeLimitMs && StartTick == other.StartTick &&
           Done == other.Done && Armed == other.Armed;
}
