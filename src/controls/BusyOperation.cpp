#include "controls/BusyOperation.h"

#include "controls/CameraDocPort.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

#include <cerrno>
#include <cstdlib>

int RunBusyOperation(const BusyRequest& r, CameraRelayPort* relay)
{
    CameraDocPort* doc = r.doc;
    switch (r.mode) {
    case kBusySetStart: return doc ? doc->SetStartFrame(r.position) : 0;
    case kBusySetEnd: return doc ? doc->SetEndFrame(r.position) : 0;
    case kBusySaveRange: return doc ? doc->SaveRange(r.rangeStart, r.rangeEnd) : 0;
    case kBusyRangeCommand: return doc ? doc->RangeCommand(r.rangeStart, r.rangeEnd) : 0;
    case kBusyBlockCommand:
        return relay ? relay->BlockCommand(r.blockValue, r.blockTime, r.blockWide, r.blockList) : 0;
    case kBusyDocCommand: return doc && relay ? relay->RetryDocCall(331, r.arg, doc) : 0;
    case kBusyContSave: return r.command ? r.command->Run() : 0;
    case kBusySave: return doc ? doc->SaveStart() : 0;
    case kBusyQueryCheck:
        return doc && QueryTextPasses(doc->QueryText(r.queryA, r.queryB), doc->QueryLimit()) ? 1 : 0;
    case kBusySavePZ: {
        if (!doc)
            return 0;
        int result = doc->SaveRange(r.rangeStart, r.rangeEnd);
        if (doc->InLiveViewNeedingStop()) {
            const long code = doc->StopLiveView();
            if (code != 0) {
                const std::string cid = doc->CameraId();
                const char* format = "SaveStart Before TvrsLiveStop Failed rslt = %ld, CID = %s!!\n";
                win::OutputDebugString(win::FormatString(format, code, cid.c_str()));
                result = 0;
            }
        }
        return result;
    }
    case kBusySegmentChange: return doc && relay ? relay->RetryDocCall(332, r.arg, doc) : 0;
    case kBusyDocCommand2: return doc && relay ? relay->RetryDocCall(333, r.arg, doc) : 0;
    default: return 0;
    }
}

bool QueryTextPasses(const std::string& text, int64_t limit)
{
    if (text.empty() || text == "---")
        return false;
    const size_t space = text.find(' ');
    if (space == std::string::npos || space == 0 || text.find(' ', space + 1) != std::string::npos)
        return false;
    const std::string second = text.substr(space + 1);
    if (second.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(second.c_str(), &end, 10);
    if (errno != 0 || end == second.c_str() || *end != '\0')
        return false;
    return value >= limit;
}
