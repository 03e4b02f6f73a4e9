#include "camera/docs/Pz1SegmentStatus.h"

#include <algorithm>

namespace {

int32_t StateOf(uint8_t status)
{
    return std::min(status & 0x0F, 6);
}

int32_t ReservationDigit(uint8_t status)
{
    const int32_t state = StateOf(status);
    const uint8_t reserved = status & 0xE0;
    // A state that holds a recording (valid, or counted as 6).
    const bool holdsRecording = state == 1 || state >= 6;
    if ((reserved & (reserved - 1)) != 0)
        return 4; // more than one reservation
    if (reserved == 0x80)
        return state == 0 || holdsRecording ? 1 : 4;
    if (reserved == kPz1DownloadReservedBit)
        return holdsRecording ? 3 : 4;
    if (reserved == 0x40)
        return holdsRecording ? 2 : 4;
    return 0;
}

} // namespace

int32_t Pz1SegmentStatusKey(uint8_t status, bool current)
{
    const int32_t locked = (status & kPz1SegmentLockedBit) != 0 ? 1 : 0;
    return StateOf(status) * 1000 + locked * 100 + (current ? 10 : 0) + ReservationDigit(status);
}
