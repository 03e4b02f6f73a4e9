#pragma once

// The member tables of the fifth-, sixth- and seventh-generation camera
// control objects, one row per member of their drivers in list order.

#include <span>

#include "camera/sdk/DispatchMember.h"
#include "camera/sdk/SarnCtrlInterfaces.h"
#include "platform/com/ParamTypes.h"

namespace camsdk {

#define VARIR_SARN_ROW(Kind, id, R, ...) \
    memberdetail::Row(id, MemberKind::Kind, memberdetail::MakeParams(VARIR_SARN_EACH(VARIR_SARN_CODES_, __VA_ARGS__)), \
                      VARIR_SARN_VT_##R, #Kind #id),

inline constexpr DispatchMember kSarnV5Members[] = {VARIR_SARN_V5_MEMBERS(VARIR_SARN_ROW)};
inline constexpr DispatchMember kSarnV6Members[] = {VARIR_SARN_V6_MEMBERS(VARIR_SARN_ROW)};
inline constexpr DispatchMember kSarnV7Members[] = {VARIR_SARN_V7_MEMBERS(VARIR_SARN_ROW)};

#undef VARIR_SARN_ROW

} // namespace camsdk
