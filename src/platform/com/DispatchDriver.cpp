#include "platform/com/DispatchDriver.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/ComException.h"
#include "platform/win/Format.h"

#include <stdexcept>

namespace com {

bool DispatchDriver::CreateDispatch(std::string_view progId, HRESULT* error)
{
    CLSID clsid;
    const HRESULT hr = CLSIDFromString(progId, &clsid);
    if (FAILED(hr)) {
        dispatch_.reset();
        if (error != nullptr)
            *error = hr;
        return false;
    }
    return CreateDispatch(clsid, error);
}

bool DispatchDriver::CreateDispatch(const CLSID& clsid, HRESULT* error)
{
    dispatch_.reset();
    std::shared_ptr<IUnknown> object;
    HRESULT hr = CoCreateInstance(clsid, &object);
    if (SUCCEEDED(hr)) {
        dispatch_ = std::dynamic_pointer_cast<IDispatch>(object);
        if (!dispatch_)
            hr = E_NOINTERFACE;
    }
    if (error != nullptr)
        *error = SUCCEEDED(hr) ? S_OK : hr;
    return SUCCEEDED(hr);
}

DISPID DispatchDriver::GetIDOfName(std::string_view name) const
{
    const std::shared_ptr<IDispatch> object = dispatch_;
    if (!object)
        return DISPID_UNKNOWN;
    DISPID dispid = DISPID_UNKNOWN;
    const HRESULT hr = object->GetIDsOfNames(name, &dispid);
    if (FAILED(hr))
        throw OleException(hr);
    return dispid;
}

void DispatchDriver::Invoke(IDispatch& object, DISPID dispid, DispatchFlags flags, std::span<Variant> args,
                            Variant* result)
{
    ExcepInfo info;
    const HRESULT hr = object.Invoke(dispid, flags, args, result, &info);
    if (hr == DISP_E_EXCEPTION)
        throw DispatchException(info);
    if (FAILED(hr))
        throw OleException(hr);
}

void DispatchDriver::ThrowBadResult(VARTYPE vtRet)
{
    throw std::invalid_argument(win::FormatString("dispatch result variable does not fit type 0x%04X", vtRet));
}

void DispatchDriver::ThrowBadArgumentCount(size_t described, size_t given)
{
    throw std::invalid_argument(
        win::FormatString("%zu dispatch arguments given for %zu description bytes", given, described));
}

} // namespace com
