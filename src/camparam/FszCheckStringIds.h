#pragma once

// String-table ids of the frame-size check warnings (res/strings/*.tsv).

#include "platform/win/Types.h"

namespace camparam {

inline constexpr win::UINT IDS_FSZ_BUTTON_OK = 670;
inline constexpr win::UINT IDS_FSZ_BUTTON_CANCEL = 671;
inline constexpr win::UINT IDS_FSZ_BUTTON_YES = 4132;
inline constexpr win::UINT IDS_FSZ_BUTTON_NO = 4133;
inline constexpr win::UINT IDS_FSZ_STRADDLING_INVALID = 4160;
inline constexpr win::UINT IDS_FSZ_TRIGGER_RESET_INVALID = 4164;
inline constexpr win::UINT IDS_FSZ_TRIGGER_RESET_CAMERA = 4165;
inline constexpr win::UINT IDS_FSZ_TRIGGER_RESET_ASK = 4166;
// Reasons 1 to 6 of the frame-straddling warning: 4239 to 4244.
inline constexpr win::UINT IDS_FSZ_STRADDLING_REASON_FIRST = 4239;
inline constexpr win::UINT IDS_FSZ_TRIGGER_RESET_INTERNAL = 4245;
inline constexpr win::UINT IDS_FSZ_STRADDLING_CAMERA = 4289;
inline constexpr win::UINT IDS_FSZ_FUNCTION_INVALID = 4481;
inline constexpr win::UINT IDS_FSZ_FUNCTION_ASK = 4482;

} // namespace camparam
