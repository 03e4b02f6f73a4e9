#include "recfile/ConverterMode.h"

#include "recfile/ConverterGuard.h"
#include "recfile/RecordFileSet.h"

bool GetConverterMode(RecordFileSet& files, int& mode)
{
    if (!files.GetCurrentConverter())
        return false;
    int16_t value = -1;
    if (!GuardConverterCall(ConverterCatch::E5, "GetConverterMode", [&] { value = files.GetConverterMode(); }))
        return false;
    if (value != 0 && value != 1)
        return false;
    mode = value;
    return true;
}

bool SetConverterMode(RecordFileSet& files, int mode)
{
    int current = 0;
    if (!GetConverterMode(files, current) || (mode != 0 && mode != 1))
        return false;
    return GuardConverterCall(ConverterCatch::E5, "SetConverterMode", [&] {
        files.SetConverterMode(static_cast<int16_t>(mode));
        files.LoadBlockLists();
    });
}

bool HasConverterMode(RecordFileSet& files)
{
    int scratch = 0;
    return GetConverterMode(files, scratch);
}
