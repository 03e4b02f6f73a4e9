#include "docview/PlayerClock.h"

#include "platform/win/Tick.h"

uint32_t SteadyPlayerClock::Now() { return win::timeGetTime(); }
