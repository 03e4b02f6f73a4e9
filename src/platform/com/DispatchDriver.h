#pragma once

// The client side of an automation object: holds one object reference and
// makes typed calls on it by dispatch id (the class library's dispatch
// driver role). Interface wrappers derive from it and add one thin member
// per dispatch id, each a single InvokeHelper call.
//
// A call on a driver that holds no object does nothing: no exception, and
// the result and by-reference variables keep what they held. A call the
// object fails throws OleException with its code; an exception the object
// reports (DISP_E_EXCEPTION) throws DispatchException with its code and
// text. Arguments that do not fit their description bytes, or a result
// variable that does not fit the result type, are programming errors and
// throw std::invalid_argument before anything is called.
//
// A driver is used by one thread at a time.

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/com/Dispatch.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/ParamTypes.h"
#include "platform/com/Variant.h"

namespace com {

class DispatchDriver {
public:
    DispatchDriver() = default;
    explicit DispatchDriver(std::shared_ptr<IDispatch> dispatch) : dispatch_(std::move(dispatch)) {}

    // Creates an object by ProgID or braced CLSID text and holds it in
    // place of any earlier one. On failure holds none, stores the code in
    // *error (REGDB_E_CLASSNOTREG, CO_E_CLASSSTRING, E_NOINTERFACE for an
    // object without dispatch interface, the factory's code) and returns
    // false.
    bool CreateDispatch(std::string_view progId, HRESULT* error = nullptr);
    bool CreateDispatch(const CLSID& clsid, HRESULT* error = nullptr);

    void AttachDispatch(std::shared_ptr<IDispatch> dispatch) { dispatch_ = std::move(dispatch); }
    std::shared_ptr<IDispatch> DetachDispatch() { return std::exchange(dispatch_, nullptr); }
    void ReleaseDispatch() { dispatch_.reset(); }
    const std::shared_ptr<IDispatch>& Dispatch() const { return dispatch_; }

    // The dispatch id of a member by name; DISPID_UNKNOWN without object.
    // Throws OleException (DISP_E_UNKNOWNNAME) for a name the object lacks.
    DISPID GetIDOfName(std::string_view name) const;

    // Calls dispid with flags (DISPATCH_METHOD, _PROPERTYGET, _PROPERTYPUT).
    // vtRet is the result type (VT_EMPTY for none, with result null); the
    // object's result is converted to it and stored in *result, whose type
    // must match: int16_t for VT_I2, int32_t for VT_I4, float, double,
    // std::string for VT_BSTR, std::shared_ptr<IDispatch>, bool (or a
    // 32-bit BOOL) for VT_BOOL, uint8_t, uint16_t, uint32_t, int64_t,
    // uint64_t, std::vector<uint8_t> for VT_ARRAY | VT_UI1,
    // std::vector<Variant> for VT_ARRAY | VT_VARIANT, or Variant for
    // VT_VARIANT (taken as it comes). params holds one description byte per
    // argument (ParamTypes.h).
    template <class Result, class... Args>
    void InvokeHelper(DISPID dispid, DispatchFlags flags, VARTYPE vtRet, Result* result, ParamTypes params,
                      Args&&... args) const
    {
        CheckResultType<Result>(vtRet);
        Call(dispid, flags, vtRet, result, params, std::forward<Args>(args)...);
    }

    template <class... Args>
    void InvokeHelper(DISPID dispid, DispatchFlags flags, VARTYPE vtRet, std::nullptr_t, ParamTypes params,
                      Args&&... args) const
    {
        Call(dispid, flags, vtRet, static_cast<Variant*>(nullptr), params, std::forward<Args>(args)...);
    }

    template <class T>
    void GetProperty(DISPID dispid, VARTYPE vtProp, T* value) const
    {
        InvokeHelper(dispid, DISPATCH_PROPERTYGET, vtProp, value, {});
    }

    // vtProp names the value's type as a description byte would (VT_I2,
    // VT_BSTR, VT_BYREF | VT_I4 ...).
    template <class T>
    void SetProperty(DISPID dispid, VARTYPE vtProp, T&& value) const
    {
        const uint8_t code = (vtProp & VT_BYREF) != 0 ? static_cast<uint8_t>((vtProp & 0x3F) | 0x40)
                                                       : static_cast<uint8_t>(vtProp);
        InvokeHelper(dispid, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {code}, std::forward<T>(value));
    }

private:
    template <class Result>
    static void CheckResultType(VARTYPE vtRet)
    {
        constexpr VARTYPE type = detail::TypeOf<Result>();
        const bool fits = type == vtRet || (vtRet == VT_BOOL && std::is_same_v<Result, int32_t>);
        if (!fits)
            ThrowBadResult(vtRet);
    }

    template <class Result, class... Args>
    void Call(DISPID dispid, DispatchFlags flags, VARTYPE vtRet, Result* result, ParamTypes params,
              Args&&... args) const
    {
        constexpr size_t n = sizeof...(Args);
        if (params.size() != n)
            ThrowBadArgumentCount(params.size(), n);
        // Holders are sized once: the by-reference slots point into them.
        [[maybe_unused]] std::array<Variant, n> holders;
        std::array<Variant, n> argv;
        [[maybe_unused]] size_t i = 0;
        ((argv[i] = detail::Pack(i, params[i], args, holders[i]), ++i), ...);

        const std::shared_ptr<IDispatch> object = dispatch_;
        if (!object)
            return;
        Variant value;
        Invoke(*object, dispid, flags, argv, vtRet != VT_EMPTY ? &value : nullptr);

        i = 0;
        ((detail::Unpack(params[i], args, holders[i]), ++i), ...);
        if (result == nullptr)
            return;
        if constexpr (std::is_same_v<Result, int32_t>) {
            if (vtRet == VT_BOOL) {
                bool flag = false;
                detail::Store(value, VT_BOOL, &flag);
                *result = flag ? 1 : 0;
                return;
            }
        }
        detail::Store(value, vtRet, result);
    }

    // Runs the call and turns a failure into the matching exception.
    static void Invoke(IDispatch& object, DISPID dispid, DispatchFlags flags, std::span<Variant> args,
                       Variant* result);
    [[noreturn]] static void ThrowBadResult(VARTYPE vtRet);
    [[noreturn]] static void ThrowBadArgumentCount(size_t described, size_t given);

    std::shared_ptr<IDispatch> dispatch_;
};

} // namespace com
