#pragma once

// One X9 camera's parameters on the multi-camera bar's shared X9 control,
// addressed by the document's node number. Without a control every read is
// empty and every write or command answers 0, and nothing is sent.

#include "camera/sdk/CJCamifManage.h"
#include "foundation/BlockFrame.h"

#include <cstddef>
#include <cstdint>
#include <string>

class X9ParamAccess {
public:
    // node is the document's node number, read at every access.
    explicit X9ParamAccess(const int32_t& node) : node_(node) {}

    // Not owned; null until the bar registers the document.
    void SetControl(camsdk::CJCamifManage* control) { control_ = control; }
    camsdk::CJCamifManage* Control() const { return control_; }
    int16_t Node() const { return static_cast<int16_t>(node_); }

    std::string Text(int16_t id) const;
    // Written with the control's completion wait; 1 when the camera took it.
    int Write(int16_t id, const std::string& text);
    // Field `field` of the parameter's blank-separated text as a frame of
    // block 0; (0, 0) without a control or such a field.
    BlockFrame FrameField(int16_t id, size_t field) const;

    // The rules of the document's one-parameter texts and setters
    // (X9ParamTexts.def). connected is the document's connection; offline
    // gives its answer while not connected.
    enum class TextRule { Connected, Fixed, Always };
    enum class WriteRule { Plain, OnOff };
    template <class Offline>
    std::string TextBy(TextRule rule, bool connected, int16_t id, const char* fixed, Offline&& offline) const
    {
        if (rule == TextRule::Always)
            return Text(id);
        if (!connected)
            return offline();
        return rule == TextRule::Fixed ? std::string(fixed) : Text(id);
    }
    int WriteBy(WriteRule rule, int16_t id, const std::string& text);

    // 0 without a control, else the control's answer as 1 or 0.
    template <class F>
    int Run(F&& call) const
    {
        return control_ != nullptr ? (call(*control_) ? 1 : 0) : 0;
    }

private:
    const int32_t& node_;
    camsdk::CJCamifManage* control_ = nullptr;
};
