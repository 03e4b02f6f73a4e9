#pragma once

// String-table ids of the camera controls' wait texts (res/strings/*.tsv).

#include "platform/win/Types.h"

namespace camsdk {

// "CommandEnd TimeOut [%d]ms, ParameterID[%d]": milliseconds, awaited code.
inline constexpr win::UINT IDS_COMMAND_END_TIMEOUT = 4305;
// "AttentionInq TimeOut [%d]ms, EventID[%d]": milliseconds, event id.
inline constexpr win::UINT IDS_ATTENTION_TIMEOUT = 4306;

} // namespace camsdk
