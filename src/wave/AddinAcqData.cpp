// The acquisition add-in's recorded data: its size and the block itself.

#include "wave/AddinWrappers.h"

namespace addin {

int64_t AIWAcq::GetDataSize(uint64_t context) const
{
    auto f = Entry<int64_t (*)(uint64_t)>(21);
    return f ? f(context) : 0;
}

int32_t AIWAcq::GetData(uint64_t context, uint8_t* block) const
{
    auto f = Entry<int32_t (*)(uint64_t, uint8_t*)>(22);
    return f ? f(context, block) : 0;
}

} // namespace addin
