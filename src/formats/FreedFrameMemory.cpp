#include "formats/FreedFrameMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void GiveFreedFramesBack()
{
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}
