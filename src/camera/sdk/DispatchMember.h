#pragma once

// One member of an outside component's dispatch interface as data: its
// dispatch id, its kind, its argument description bytes and its result type.
// The interface tables of the camera components are arrays of these, built
// from the same lists as their typed wrappers; stand-ins of the components
// answer exactly the rows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"

namespace camsdk {

enum class MemberKind : uint8_t { Get, Put, Method };

struct DispatchMember {
    static constexpr size_t kMaxParams = 6;

    com::DISPID dispid;
    MemberKind kind;
    uint8_t paramCount;
    std::array<uint8_t, kMaxParams> params;
    com::VARTYPE result;
    const char* name;

    std::span<const uint8_t> Params() const { return {params.data(), paramCount}; }
    com::DispatchFlags Flags() const
    {
        return kind == MemberKind::Get   ? com::DISPATCH_PROPERTYGET
               : kind == MemberKind::Put ? com::DISPATCH_PROPERTYPUT
                                         : com::DISPATCH_METHOD;
    }
};

namespace memberdetail {

struct ParamList {
    uint8_t count;
    std::array<uint8_t, DispatchMember::kMaxParams> codes;
};

template <class... Codes>
constexpr ParamList MakeParams(Codes... codes)
{
    static_assert(sizeof...(Codes) <= DispatchMember::kMaxParams);
    return {static_cast<uint8_t>(sizeof...(Codes)), {static_cast<uint8_t>(codes)...}};
}

constexpr DispatchMember Row(com::DISPID dispid, MemberKind kind, ParamList params, com::VARTYPE result,
                             const char* name)
{
    return {dispid, kind, params.count, params.codes, result, name};
}

} // namespace memberdetail

} // namespace camsdk
