#pragma once

// The third-generation camera control, reached by dispatch id only. Every
// property has a typed getter (GetProp<type><id>) and setter
// (PutProp<type><id>), every method a typed call (CallMethod<id>); property
// 26's getter is GetNodeCount. The wrappers are generated from the control's
// interface lists, as the member table is.
//
// With no control attached (none installed, or before the host attaches it)
// getters give 0, FALSE or an empty text, methods FALSE, and setters do
// nothing. A call the control rejects throws com::OleException or
// com::DispatchException; the wrappers catch nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "camera/sdk/V3ControlTable.h"
#include "platform/com/DispatchDriver.h"
#include "platform/com/Guid.h"
#include "platform/com/VariantBool.h"
#include "platform/win/Types.h"

namespace camsdk {

class CSarnAx3 {
public:
    CSarnAx3() = default;
    virtual ~CSarnAx3() = default;
    CSarnAx3(const CSarnAx3&) = delete;
    CSarnAx3& operator=(const CSarnAx3&) = delete;

    // Creates the control by its class id and attaches it; false (and no
    // control) when the control is not installed, with the code in *error.
    bool Create(com::HRESULT* error = nullptr);
    static const com::CLSID& GetControlClsid();

    void AttachControl(std::shared_ptr<com::IDispatch> control) { driver_.AttachDispatch(std::move(control)); }
    void DetachControl() { driver_.ReleaseDispatch(); }
    bool HasControl() const { return driver_.Dispatch() != nullptr; }

    // Property 171 through the class library's property setter: the typed
    // interface gives it no setter, yet the control takes the value.
    void SetProperty171(win::BOOL value) const { Put(171, VARIR_V3_VTS_Bool, value); }

#define VARIR_V3_GETTER(Type, id, name) \
    VARIR_V3_T_##Type name() const { return Get<VARIR_V3_T_##Type>(id, VARIR_V3_VT_##Type); }
#define VARIR_V3_SETTER(Type, id) \
    void PutProp##Type##id(VARIR_V3_ARG_##Type value) { Put(id, VARIR_V3_VTS_##Type, value); }
#define VARIR_V3_P(Type, id) VARIR_V3_GETTER(Type, id, GetProp##Type##id) VARIR_V3_SETTER(Type, id)
#define VARIR_V3_R(Type, id) VARIR_V3_GETTER(Type, id, GetProp##Type##id)
#define VARIR_V3_N(Type, id, getter) VARIR_V3_GETTER(Type, id, getter) VARIR_V3_SETTER(Type, id)
#define VARIR_V3_M(id, name, R, P, A, D) \
    VARIR_V3_RET_##R name P \
    { \
        return Call<VARIR_V3_RET_##R>(id, VARIR_V3_VT_##R, com::ParamTypes{VARIR_V3_UNPAREN D} VARIR_V3_COMMA A); \
    }

    VARIR_V3_PROPERTIES(VARIR_V3_P, VARIR_V3_R, VARIR_V3_N)
    VARIR_V3_METHODS(VARIR_V3_M)

#undef VARIR_V3_GETTER
#undef VARIR_V3_SETTER
#undef VARIR_V3_P
#undef VARIR_V3_R
#undef VARIR_V3_N
#undef VARIR_V3_M

private:
    template <class T>
    T Get(com::DISPID dispid, com::VARTYPE type) const
    {
        T value{};
        driver_.InvokeHelper(dispid, com::DISPATCH_PROPERTYGET, type, &value, {});
        return value;
    }

    template <class T>
    void Put(com::DISPID dispid, uint8_t code, const T& value) const
    {
        driver_.InvokeHelper(dispid, com::DISPATCH_PROPERTYPUT, com::VT_EMPTY, nullptr, {code}, value);
    }

    template <class R, class... Args>
    R Call(com::DISPID dispid, com::VARTYPE type, com::ParamTypes params, Args&&... args) const
    {
        if constexpr (std::is_void_v<R>) {
            driver_.InvokeHelper(dispid, com::DISPATCH_METHOD, com::VT_EMPTY, nullptr, params,
                                 std::forward<Args>(args)...);
        } else {
            R result{};
            driver_.InvokeHelper(dispid, com::DISPATCH_METHOD, type, &result, params, std::forward<Args>(args)...);
            return result;
        }
    }

    com::DispatchDriver driver_;
};

} // namespace camsdk
