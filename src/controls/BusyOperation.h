#pragma once

// The operations of the busy dialog by mode: which one runs and with which
// arguments. The camera operations belong to the documents and to the
// multi-camera bar, which the dialog reaches through CameraDocPort and
// CameraRelayPort.

#include "foundation/BlockFrame.h"
#include "recfile/SbiList.h"

#include <cstdint>
#include <string>

class CameraDocPort;

// The multi-camera bar's side: retried document calls, per-block settings
// and the follow-ups of a frame-counter change.
class CameraRelayPort {
public:
    virtual ~CameraRelayPort() = default;
    // which: 331, 332 or 333.
    virtual int RetryDocCall(int /*which*/, int /*value*/, CameraDocPort* /*doc*/) { return 0; }
    virtual int BlockCommand(int /*value*/, double /*time*/, int64_t /*wide*/, const SBILIST& /*blocks*/) { return 0; }
    // After a frame-counter parameter changed: the frame-counter questions
    // about dual recordings, then about EST recordings.
    virtual void AskFrameCounterForDualRecording() {}
    virtual void AskFrameCounterForEstRecording() {}
};

// An object whose one operation a busy dialog runs (mode 7).
class BusyCommand {
public:
    virtual ~BusyCommand() = default;
    virtual int Run() = 0;
};

enum BusyMode {
    kBusySetStart = 1,
    kBusySetEnd,
    kBusySaveRange,
    kBusyRangeCommand,
    kBusyBlockCommand,
    kBusyDocCommand,
    kBusyContSave,
    kBusySave,
    kBusyQueryCheck,
    kBusySavePZ,
    kBusySegmentChange,
    kBusyDocCommand2,
};

struct BusyRequest {
    int mode = 0;
    CameraDocPort* doc = nullptr;
    BlockFrame position;
    BlockFrame rangeStart;
    BlockFrame rangeEnd;
    SBILIST blockList;
    int blockValue = 0;
    double blockTime = 0;
    int64_t blockWide = 0;
    int arg = 0;
    int64_t queryA = 0;
    int64_t queryB = 0;
    BusyCommand* command = nullptr;
};

// Runs the request's operation: its result, 0 for failure, a missing
// document or object, or a mode outside 1 to 12.
int RunBusyOperation(const BusyRequest& request, CameraRelayPort* relay);

// Mode 9's answer: two words split by one space, the second a number not
// below the limit; "---" and an empty text never pass.
bool QueryTextPasses(const std::string& text, int64_t limit);
