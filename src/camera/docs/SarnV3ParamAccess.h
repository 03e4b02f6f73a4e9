#pragma once

// The numbered parameters of one third-generation camera node on the
// multi-camera bar's control. Reads answer 0, false or an empty text while
// there is no control, and a read the control cannot answer goes to the
// failure reporter; writes reach the camera only while the node is
// connected (idle on the control), and the compare-before-set forms write
// only a value that differs from the camera's.

#include "camera/sdk/CSarnCtl.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class SarnV3ParamAccess {
public:
    using ReadFailureReporter = std::function<void(const std::string&)>;

    // node is the document's node number, read at every access.
    SarnV3ParamAccess(const int32_t& node, ReadFailureReporter reporter)
        : node_(node), reportReadFailure_(std::move(reporter))
    {
    }

    // Not owned; null until the bar registers the document.
    void SetControl(camsdk::CSarnCtl* control) { control_ = control; }
    camsdk::CSarnCtl* Control() const { return control_; }
    void SetReadFailureReporter(ReadFailureReporter reporter) { reportReadFailure_ = std::move(reporter); }
    int16_t Node() const { return static_cast<int16_t>(node_); }
    bool IsConnected() const;

    std::string Text(int32_t id) const;
    int32_t Long(int32_t id) const;
    bool Bool(int32_t id) const;
    int16_t Short(int32_t id) const;
    // Method 154's two values; false when they cannot be read.
    bool Range(int32_t id, int32_t& low, int32_t& high) const;

    // Compare before set: 1 without a write when the camera holds the value.
    int SetText(int32_t id, const std::string& text);
    int SetShort(int32_t id, int32_t value);
    int SetBool(int32_t id, bool value);
    int SetLong(int32_t id, int32_t value);
    int SetRange(int32_t id, int32_t low, int32_t high);

    // Written whatever the camera holds; 0 while not connected.
    int WriteText(int32_t id, const std::string& text);
    int WriteShort(int32_t id, int16_t value);
    int WriteLong(int32_t id, int32_t value);

    // A command of the control on this node; 0 while not connected.
    int Run(const std::function<win::BOOL(camsdk::CSarnCtl&, int16_t)>& command);

private:
    void ReportReadFailure(const std::string& text) const;

    const int32_t& node_;
    camsdk::CSarnCtl* control_ = nullptr;
    ReadFailureReporter reportReadFailure_;
};
