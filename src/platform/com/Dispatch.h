#pragma once

// Objects reached by dispatch id (the IDispatch role). Ownership is shared:
// a std::shared_ptr stands for a counted interface reference, and asking an
// object for another of its interfaces is a dynamic_pointer_cast.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/com/HResult.h"
#include "platform/com/Variant.h"

namespace com {

using DISPID = int32_t;

inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr DISPID DISPID_VALUE = 0;

using DispatchFlags = uint16_t;
inline constexpr DispatchFlags DISPATCH_METHOD = 1;
inline constexpr DispatchFlags DISPATCH_PROPERTYGET = 2;
inline constexpr DispatchFlags DISPATCH_PROPERTYPUT = 4;

// What an object reports with DISP_E_EXCEPTION.
struct ExcepInfo {
    uint16_t wCode = 0;
    std::string source;
    std::string description;
    HRESULT scode = S_OK;
};

// The root of every object a factory makes.
class IUnknown {
public:
    virtual ~IUnknown() = default;
};

class IDispatch : public virtual IUnknown {
public:
    // Calls member dispid as a method, property get or property put.
    // Arguments come in declaration order (first argument first, unlike
    // the reversed DISPPARAMS); a put gets the new value as its only
    // argument. The object may convert arguments in place and writes
    // by-reference ones through their RefTarget. result is null when the
    // caller wants none. On DISP_E_EXCEPTION the object fills excepInfo
    // when it is given.
    virtual HRESULT Invoke(DISPID dispid, DispatchFlags flags, std::span<Variant> args, Variant* result,
                           ExcepInfo* excepInfo) = 0;

    // The dispatch id of a member by name (letter case ignored), for
    // objects driven by name. DISP_E_UNKNOWNNAME when there is none.
    virtual HRESULT GetIDsOfNames(std::string_view name, DISPID* dispid);
};

} // namespace com
