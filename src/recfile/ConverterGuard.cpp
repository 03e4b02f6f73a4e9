#include "recfile/ConverterGuard.h"

#include "foundation/DebugTrace.h"

void TraceDroppedConverterError(const char* what, const char* text)
{
    DebugTraceFormat(kConverterTrace, "converter failure dropped: %s: %s\n", what, text);
}
