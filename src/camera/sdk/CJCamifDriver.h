#pragma once

// The dispatch driver of an X9 camera's interface object ("jcam_ctrl2.JCamif"):
// one member per dispatch id. Without an object every call does nothing and
// reads give empty text or false; calls the object fails throw the platform's
// automation exceptions.

#include <cstdint>
#include <string>

#include "platform/com/DispatchDriver.h"

namespace camsdk {

inline constexpr const char* kJCamProgId = "jcam_ctrl2.JCamif";

class CJCamifDriver : public com::DispatchDriver {
public:
    void Connect(const std::string& first, const std::string& second) const
    {
        InvokeHelper(1, com::DISPATCH_METHOD, com::VT_EMPTY, nullptr, {com::VTS_BSTR, com::VTS_BSTR}, first, second);
    }
    void Disconnect() const { Method(2); }
    void Command1() const { Method(3); }
    void Command2() const { Method(4); }
    void Command3() const { Method(5); }
    void Command5() const { Method(6); }
    void Command6() const { Method(7); }
    void SendText(const std::string& text) const
    {
        InvokeHelper(8, com::DISPATCH_METHOD, com::VT_EMPTY, nullptr, {com::VTS_BSTR}, text);
    }
    std::string GetParam(int16_t id) const
    {
        std::string text;
        InvokeHelper(9, com::DISPATCH_METHOD, com::VT_BSTR, &text, {com::VTS_I2}, id);
        return text;
    }
    void SetParam(int16_t id, const std::string& text) const
    {
        InvokeHelper(10, com::DISPATCH_METHOD, com::VT_EMPTY, nullptr, {com::VTS_I2, com::VTS_BSTR}, id, text);
    }
    void Command9() const { Method(11); }
    void Command10() const { Method(12); }
    std::string GetTextA() const { return GetText(13); }
    void SetTextA(const std::string& text) const { SetProperty(13, com::VT_BSTR, text); }
    std::string GetTextB() const { return GetText(14); }
    void SetTextB(const std::string& text) const { SetProperty(14, com::VT_BSTR, text); }
    bool Connected() const
    {
        bool connected = false;
        GetProperty(15, com::VT_BOOL, &connected);
        return connected;
    }

private:
    void Method(com::DISPID dispid) const { InvokeHelper(dispid, com::DISPATCH_METHOD, com::VT_EMPTY, nullptr, {}); }
    std::string GetText(com::DISPID dispid) const
    {
        std::string text;
        GetProperty(dispid, com::VT_BSTR, &text);
        return text;
    }
};

} // namespace camsdk
