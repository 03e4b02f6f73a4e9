#pragma once

// The third-generation camera control's members as data: one row per
// wrapper of CSarnAx3 (a getter, a setter or a method), with its dispatch id,
// its kind, its argument description bytes and its result type. Built from
// the same lists as the wrappers; stand-ins of the control answer exactly
// these rows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "camera/sdk/DispatchMember.h"
#include "camera/sdk/V3ControlInterface.h"
#include "platform/com/Dispatch.h"
#include "platform/com/ParamTypes.h"
#include "platform/com/Variant.h"

namespace camsdk {

using V3Kind = MemberKind;
using V3Member = DispatchMember;
namespace v3detail {
using memberdetail::MakeParams;
using memberdetail::ParamList;
using memberdetail::Row;
} // namespace v3detail

// C++ and automation types of the property type words and method results.
#define VARIR_V3_T_Bool win::BOOL
#define VARIR_V3_T_Short int16_t
#define VARIR_V3_T_Long int32_t
#define VARIR_V3_T_ULong uint32_t
#define VARIR_V3_T_Byte uint8_t
#define VARIR_V3_T_String std::string
#define VARIR_V3_ARG_Bool win::BOOL
#define VARIR_V3_ARG_Short int16_t
#define VARIR_V3_ARG_Long int32_t
#define VARIR_V3_ARG_ULong uint32_t
#define VARIR_V3_ARG_Byte uint8_t
#define VARIR_V3_ARG_String const std::string&
#define VARIR_V3_VT_Bool com::VT_BOOL
#define VARIR_V3_VT_Short com::VT_I2
#define VARIR_V3_VT_Long com::VT_I4
#define VARIR_V3_VT_ULong com::VT_UI4
#define VARIR_V3_VT_Byte com::VT_UI1
#define VARIR_V3_VT_String com::VT_BSTR
#define VARIR_V3_VTS_Bool com::VTS_BOOL
#define VARIR_V3_VTS_Short com::VTS_I2
#define VARIR_V3_VTS_Long com::VTS_I4
#define VARIR_V3_VTS_ULong com::VTS_UI4
#define VARIR_V3_VTS_Byte com::VTS_UI1
#define VARIR_V3_VTS_String com::VTS_BSTR
#define VARIR_V3_RET_BOOL win::BOOL
#define VARIR_V3_RET_VOID void
#define VARIR_V3_VT_BOOL com::VT_BOOL
#define VARIR_V3_VT_VOID com::VT_EMPTY
#define VARIR_V3_UNPAREN(...) __VA_ARGS__
#define VARIR_V3_COMMA(...) __VA_OPT__(, ) __VA_ARGS__
#define VARIR_V3_STR(x) #x

#define VARIR_V3_GET_ROW(Type, id, name) \
    v3detail::Row(id, V3Kind::Get, v3detail::MakeParams(), VARIR_V3_VT_##Type, VARIR_V3_STR(name)),
#define VARIR_V3_PUT_ROW(Type, id) \
    v3detail::Row(id, V3Kind::Put, v3detail::MakeParams(VARIR_V3_VTS_##Type), com::VT_EMPTY, \
                  VARIR_V3_STR(PutProp##Type##id)),
#define VARIR_V3_P_ROWS(Type, id) VARIR_V3_GET_ROW(Type, id, GetProp##Type##id) VARIR_V3_PUT_ROW(Type, id)
#define VARIR_V3_R_ROWS(Type, id) VARIR_V3_GET_ROW(Type, id, GetProp##Type##id)
#define VARIR_V3_N_ROWS(Type, id, getter) VARIR_V3_GET_ROW(Type, id, getter) VARIR_V3_PUT_ROW(Type, id)
#define VARIR_V3_M_ROW(id, name, R, P, A, D) \
    v3detail::Row(id, V3Kind::Method, v3detail::MakeParams(VARIR_V3_UNPAREN D), VARIR_V3_VT_##R, #name),

inline constexpr V3Member kV3Members[] = {
    VARIR_V3_PROPERTIES(VARIR_V3_P_ROWS, VARIR_V3_R_ROWS, VARIR_V3_N_ROWS)
    VARIR_V3_METHODS(VARIR_V3_M_ROW)};

inline constexpr std::span<const V3Member> V3Members()
{
    return kV3Members;
}

} // namespace camsdk
