#pragma once

// Typed drivers of the fifth-, sixth- and seventh-generation camera control
// objects: one thin member per dispatch id of their interface lists, named
// Get<id>, Put<id> or Method<id>. Each main camera node holds one.
//
// A driver without an object (the component is not installed, or creation
// failed) accepts every call and changes nothing; results are then 0 or an
// empty text, never an unset value. Calls the object fails throw
// com::OleException or com::DispatchException; the drivers catch nothing.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "camera/sdk/SarnCtrlInterfaces.h"
#include "camera/sdk/SarnGeneration.h"
#include "platform/com/DispatchDriver.h"
#include "platform/com/ParamTypes.h"
#include "platform/win/Types.h"

namespace camsdk {

// The call every generated member makes.
class SarnCtrlDriver : public com::DispatchDriver {
protected:
    template <class R, class... Args>
    R Call(com::DISPID dispid, com::DispatchFlags flags, com::VARTYPE type, com::ParamTypes params,
           Args&&... args) const
    {
        if constexpr (std::is_void_v<R>) {
            InvokeHelper(dispid, flags, com::VT_EMPTY, nullptr, params, std::forward<Args>(args)...);
        } else {
            R value{};
            InvokeHelper(dispid, flags, type, &value, params, std::forward<Args>(args)...);
            return value;
        }
    }
};

#define VARIR_SARN_MEMBER(Kind, id, R, ...) \
    VARIR_SARN_RET_##R Kind##id(VARIR_SARN_EACH(VARIR_SARN_PARAMS_, __VA_ARGS__)) const \
    { \
        return Call<VARIR_SARN_RET_##R>(id, VARIR_SARN_FLAGS_##Kind, VARIR_SARN_VT_##R, \
                                        com::ParamTypes{VARIR_SARN_EACH(VARIR_SARN_CODES_, __VA_ARGS__)} \
                                            VARIR_SARN_EACH(VARIR_SARN_NAMES_, __VA_ARGS__)); \
    }

class CSarnV5CtrlDispatch : public SarnCtrlDriver {
public:
    VARIR_SARN_V5_MEMBERS(VARIR_SARN_MEMBER)
};

class CSarnV6CtrlDispatch : public SarnCtrlDriver {
public:
    VARIR_SARN_V6_MEMBERS(VARIR_SARN_MEMBER)
};

class CSarnV7CtrlDispatch : public SarnCtrlDriver {
public:
    VARIR_SARN_V7_MEMBERS(VARIR_SARN_MEMBER)
};

#undef VARIR_SARN_MEMBER

} // namespace camsdk
