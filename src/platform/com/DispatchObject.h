#pragma once

// A base for objects that answer a fixed table of members, as the stand-ins
// of outside components and the event sinks do. Invoke checks the call
// against the table the way automation servers answer: an unknown dispatch
// id, or a known one called with a kind it does not have, gives
// DISP_E_MEMBERNOTFOUND; a wrong number of arguments DISP_E_BADPARAMCOUNT;
// an argument that does not convert to its declared type
// DISP_E_TYPEMISMATCH. Only then does the member run.

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Dispatch.h"

namespace com {

class DispatchObject : public IDispatch {
public:
    HRESULT Invoke(DISPID dispid, DispatchFlags flags, std::span<Variant> args, Variant* result,
                   ExcepInfo* excepInfo) override;
    HRESULT GetIDsOfNames(std::string_view name, DISPID* dispid) override;

protected:
    // Runs with the arguments converted to the declared types. result is
    // always there (empty on entry) even when the caller wants none. A
    // member fails by throwing DispatchException (answered as
    // DISP_E_EXCEPTION with its information) or OleException (answered
    // with its code); any other exception passes through to the caller, as
    // it would from a server running in the caller's process.
    using Member = std::function<void(std::span<Variant> args, Variant& result)>;

    // Declares dispid for the kinds in flags. A parameter type VT_VARIANT
    // takes any value as it comes; VT_BYREF | t needs a by-reference slot
    // whose target (when there is one) holds exactly t. One dispatch id may
    // have one entry per kind, such as a get and a put.
    void AddMember(DISPID dispid, DispatchFlags flags, std::vector<VARTYPE> params, Member member);
    // The name GetIDsOfNames answers for dispid.
    void AddName(std::string_view name, DISPID dispid);

private:
    struct Entry {
        DispatchFlags flags;
        std::vector<VARTYPE> params;
        Member member;
    };

    HRESULT ConvertArguments(const Entry& entry, std::span<Variant> args, std::vector<Variant>& converted) const;

    std::map<DISPID, std::vector<Entry>> members_;
    std::map<std::string, DISPID> names_;
};

} // namespace com
