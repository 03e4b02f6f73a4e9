// Trigger and event time lists come from recording files and the text files
// beside converted files: parse any bytes as both kinds and look entries up.

#include "recfile/TrigTimeList.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int32_t timeFormat = data[0] & 1;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    CTrigTimeList triggers;
    triggers.Parse(text, timeFormat);
    CEventTimeList events;
    events.Parse(text, timeFormat);
    for (size_t i = 0; i < 4; ++i) {
        (void)triggers.GetTimeText(i, 2);
        AbsTime t;
        events.GetTime(i, t);
    }
    (void)events.GetTimeTextByFrame(0, 2);
    CTrigTimeList copy = events;
    (void)copy.GetTimeText(0, 1);
    return 0;
}
