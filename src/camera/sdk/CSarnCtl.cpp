#include "camera/sdk/CSarnCtl.h"

#include <exception>

#include "platform/win/Format.h"

namespace camsdk {

namespace {

constexpr int32_t kStateCode = 1028;
constexpr int32_t kCode164 = 1041;
constexpr int32_t kLongCommandCode = 8000;
constexpr int32_t kCode169 = 1074;
constexpr int32_t kCode170 = 1073;
constexpr int32_t kSyncParameter = 3004;

} // namespace

CSarnCtl::CSarnCtl(WaitContext context) : context_(std::move(context)) {}

CSarnCtl::~CSarnCtl()
{
    alive_.reset();
    ClearNodeEvents(true);
}

win::BOOL CSarnCtl::RunCommand(int16_t node, int32_t code, const std::function<win::BOOL()>& call)
{
    return CallAndWait(node, code, call, false);
}

win::BOOL CSarnCtl::WriteParam(int16_t node, int32_t id, const std::function<win::BOOL()>& call)
{
    if (!IsNodeIdle(node))
        return 0;
    // A refused write is still waited for: the camera may report the
    // completion anyway, and otherwise the time-out text tells the user.
    return CallAndWait(node, id, call, true);
}

win::BOOL CSarnCtl::CallAndWait(int16_t node, int32_t code, const std::function<win::BOOL()>& call,
                                bool waitWhenRefused)
{
    if (!SetWaitEvent(code))
        return 0;
    const std::weak_ptr<const void> owner = alive_;
    try {
        PrepareNodeEvents(node);
        const win::BOOL result = call();
        if (!result && !waitWhenRefused) {
            ClearNodeEvents(true);
            return 0;
        }
        const win::BOOL waited = WaitNodes(node);
        if (owner.expired())
            return 0;
        return waited ? result : 0;
    } catch (const std::exception&) {
        if (owner.expired())
            return 0;
        ClearNodeEvents(true);
        return 0;
    }
}

win::BOOL CSarnCtl::RunCmd156(int16_t node)
{
    return RunCommand(node, kStateCode, [&] { return CallMethod156(node); });
}

win::BOOL CSarnCtl::RunCmd157(int16_t node)
{
    return RunCommand(node, kStateCode, [&] { return CallMethod157(node); });
}

win::BOOL CSarnCtl::RunCmd158(int16_t node)
{
    return RunCommand(node, kStateCode, [&] { return CallMethod158(node); });
}

win::BOOL CSarnCtl::RunCmd159(int16_t node)
{
    return RunCommand(node, kStateCode, [&] { return CallMethod159(node); });
}

win::BOOL CSarnCtl::RunCmd160(int16_t node)
{
    return RunCommand(node, kStateCode, [&] { return CallMethod160(node); });
}

win::BOOL CSarnCtl::RunCmd161(int16_t node, const std::string& text, win::BOOL flag)
{
    return RunCommand(node, kStateCode, [&] { return CallMethod161(node, text, flag); });
}

win::BOOL CSarnCtl::RunCmd164(int16_t node)
{
    return RunCommand(node, kCode164, [&] { return CallMethod164(node); });
}

win::BOOL CSarnCtl::RunCmd165(int16_t node)
{
    return RunCommand(node, kStateCode, [&] { return CallMethod165(node); });
}

win::BOOL CSarnCtl::RunCmd166(int16_t node)
{
    const std::weak_ptr<const void> owner = alive_;
    const uint32_t previous = waitLimitMs_;
    waitLimitMs_ = longWaitLimitMs_;
    win::BOOL result = 0;
    try {
        result = RunCommand(node, kLongCommandCode, [&] { return CallMethod166(node); });
    } catch (...) {
        if (!owner.expired())
            waitLimitMs_ = previous;
        throw;
    }
    if (!owner.expired())
        waitLimitMs_ = previous;
    return result;
}

win::BOOL CSarnCtl::RunCmd167(int16_t node)
{
    return RunCommand(node, kStateCode, [&] { return CallMethod167(node); });
}

win::BOOL CSarnCtl::RunCmd169(int16_t node)
{
    return RunCommand(node, kCode169, [&] { return CallMethod169(node); });
}

win::BOOL CSarnCtl::RunCmd170(int16_t node)
{
    return RunCommand(node, kCode170, [&] { return CallMethod170(node); });
}

win::BOOL CSarnCtl::RunCmd179(int16_t node, const std::string& first, const std::string& second)
{
    return RunCommand(node, kStateCode, [&] { return CallMethod179(node, first, second); });
}

win::BOOL CSarnCtl::RunParamCmd(int16_t node, int32_t id)
{
    return RunCommand(node, id, [&] {
        PutPropShort10(node);
        return CallMethod137(id);
    });
}

std::string CSarnCtl::GetString(int16_t node, int32_t id)
{
    std::string text;
    try {
        if (CallMethod150(node, id, &text))
            return text;
    } catch (const std::exception&) {
    }
    return {};
}

int32_t CSarnCtl::GetLong(int16_t node, int32_t id)
{
    int32_t value = 0;
    if (!CallMethod146(node, id, &value))
        throw ParamReadError(win::FormatString("GetLong(%d , %ld)\n", node, static_cast<long>(id)));
    return value;
}

int16_t CSarnCtl::GetShort(int16_t node, int32_t id)
{
    int16_t value = 0;
    if (!CallMethod148(node, id, &value))
        throw ParamReadError(win::FormatString("GetShort(%d , %ld)\n", node, static_cast<long>(id)));
    return value;
}

int32_t CSarnCtl::GetBoolean(int16_t node, int32_t id)
{
    com::VARIANT_BOOL value = com::VARIANT_FALSE;
    if (!CallMethod152(node, id, &value))
        throw ParamReadError(win::FormatString("GetBoolean(%d , %ld)\n", node, static_cast<long>(id)));
    return static_cast<uint16_t>(value);
}

win::BOOL CSarnCtl::SetLong(int16_t node, int32_t id, int32_t value)
{
    return WriteParam(node, id, [&] { return CallMethod147(node, id, value); });
}

win::BOOL CSarnCtl::SetShort(int16_t node, int32_t id, int16_t value)
{
    return WriteParam(node, id, [&] { return CallMethod149(node, id, value); });
}

win::BOOL CSarnCtl::SetString(int16_t node, int32_t id, const std::string& value)
{
    return WriteParam(node, id, [&] { return CallMethod151(node, id, value); });
}

win::BOOL CSarnCtl::SetBoolean(int16_t node, int32_t id, win::BOOL value)
{
    return WriteParam(node, id, [&] { return CallMethod153(node, id, value); });
}

win::BOOL CSarnCtl::SetRange(int16_t node, int32_t id, int32_t first, int32_t second)
{
    return WriteParam(node, id, [&] { return CallMethod155(node, id, first, second); });
}

win::BOOL CSarnCtl::SendLong3004(int16_t node, int32_t value)
{
    return CallMethod147(node, kSyncParameter, value);
}

win::BOOL CSarnCtl::GetPropBool178Guarded()
{
    try {
        return GetPropBool178();
    } catch (...) {
        return 0;
    }
}

void CSarnCtl::PutPropBool178Guarded(win::BOOL value)
{
    try {
        PutPropBool178(value);
    } catch (...) {
    }
}

} // namespace camsdk
