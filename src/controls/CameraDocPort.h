#pragma once

// What the common dialogs use of a camera document. Camera documents belong
// to the camera layer; each operation has a neutral default, so a document
// kind overrides only what it offers. Every operation returning int answers
// non-zero on success.

#include "foundation/BlockFrame.h"

#include <cstdint>
#include <string>

namespace ui {
class MessageTarget;
}

class CameraDocPort {
public:
    virtual ~CameraDocPort() = default;

    // The document-kind code (8 and up for camera documents).
    virtual int GetDocType() const { return -1; }
    // The current value of a camera parameter as text.
    virtual std::string GetParamText(int /*paramId*/) const { return {}; }
    // Applies a typed value (trimmed, never empty) to the parameter.
    virtual int ApplyParamText(int /*paramId*/, const std::string& /*text*/) { return 0; }
    // Marked as the one chosen among several documents.
    virtual bool IsSelected() const { return false; }
    virtual bool SupportsAECycle() const { return false; }
    virtual std::string GetExposurePhaseText() const { return "---"; }
    virtual int GetSegmentCount() const { return 0; }
    // Documents that are not ready take no part in the largest segment count.
    virtual bool CountsForSegments() const { return true; }
    virtual void RefreshSegments() {}

    // Exposure mode: "MULTI" or "SINGLE" ("---" when unknown); parameters
    // as "frequency interval" ("--- ---" when unknown).
    virtual std::string GetMultiExposureMode() const { return "---"; }
    virtual int SetMultiExposureMode(const std::string& /*mode*/) { return 0; }
    virtual std::string GetMultiExposureParam() const { return "--- ---"; }
    virtual int SetMultiExposureParam(const std::string& /*param*/) { return 0; }
    virtual int NodeNumber() const { return 0; }
    // The document's view frame, null when it has none.
    virtual ui::MessageTarget* ViewFrame() const { return nullptr; }

    // Operations the busy dialog runs.
    virtual int SetStartFrame(BlockFrame /*position*/) { return 0; }
    virtual int SetEndFrame(BlockFrame /*position*/) { return 0; }
    virtual int SaveRange(BlockFrame /*start*/, BlockFrame /*end*/) { return 0; }
    virtual int RangeCommand(BlockFrame /*start*/, BlockFrame /*end*/) { return 0; }
    virtual int SaveStart() { return 0; }
    virtual std::string QueryText(int64_t /*a*/, int64_t /*b*/) { return {}; }
    virtual int64_t QueryLimit() const { return 0; }
    // A live view that must stop after a range save; StopLiveView answers
    // 0 on success, else the camera's failure code.
    virtual bool InLiveViewNeedingStop() const { return false; }
    virtual long StopLiveView() { return 0; }
    virtual std::string CameraId() const { return {}; }
};
