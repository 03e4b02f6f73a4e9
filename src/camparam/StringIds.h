#pragma once

// String-table ids of the camera parameter texts (res/strings/*.tsv).

#include "platform/win/Types.h"

namespace camparam {

inline constexpr win::UINT IDS_CURRENT_POSI = 107;
inline constexpr win::UINT IDS_CURRENT_NEGA = 108;
inline constexpr win::UINT IDS_PRIORITY_SENSITIVE = 134;
inline constexpr win::UINT IDS_PRIORITY_QUALITY = 135;
inline constexpr win::UINT IDS_EDGE_POSI = 171;
inline constexpr win::UINT IDS_EDGE_NEGA = 172;
inline constexpr win::UINT IDS_TIME_INTERNAL = 210;
inline constexpr win::UINT IDS_TIME_HUB = 211;
inline constexpr win::UINT IDS_TIME_IRIG = 230;
inline constexpr win::UINT IDS_RANGE_NONE = 233;
inline constexpr win::UINT IDS_RANGE_FRAME = 234;
inline constexpr win::UINT IDS_RANGE_ALL = 235;
inline constexpr win::UINT IDS_TIMEDISP_FRAME = 236;
inline constexpr win::UINT IDS_TIMEDISP_TIME = 237;
inline constexpr win::UINT IDS_TIMEDISP_ABS = 238;
inline constexpr win::UINT IDS_TIMEDISP_MEMORY = 239;
inline constexpr win::UINT IDS_COLOR_WHITE = 245;
inline constexpr win::UINT IDS_COLOR_BLACK = 246;
inline constexpr win::UINT IDS_TRIGMODE_TRIGGER = 832;
inline constexpr win::UINT IDS_TRIGMODE_EXPOSURE = 833;
inline constexpr win::UINT IDS_TIME_TRIGGER_RESET = 1934;
inline constexpr win::UINT IDS_SYNC_AEST = 1935;
inline constexpr win::UINT IDS_DISPTIMING_ALWAYS = 4006;
inline constexpr win::UINT IDS_DISPTIMING_STOP = 4007;
inline constexpr win::UINT IDS_TRIGTIME_FRAME = 4086;
inline constexpr win::UINT IDS_TRIGTIME_SIGNAL = 4087;
inline constexpr win::UINT IDS_SYNC_EST = 4096;
inline constexpr win::UINT IDS_SYNC_INTERNAL = 4150;
inline constexpr win::UINT IDS_SYNCMODE_INT = 4265;
inline constexpr win::UINT IDS_SYNCMODE_EST = 4266;
inline constexpr win::UINT IDS_SAVE_TVRS = 4381;
inline constexpr win::UINT IDS_SAVE_MJPEG = 4382;
inline constexpr win::UINT IDS_SAVE_AVI = 4383;
inline constexpr win::UINT IDS_EDGE_LEVEL = 4429;
inline constexpr win::UINT IDS_EDGE_EDGE = 4430;
inline constexpr win::UINT IDS_SYNC_1K = 4662;
inline constexpr win::UINT IDS_SYNC_PERIOD = 4663;
inline constexpr win::UINT IDS_OUT_IRIG = 4664;
inline constexpr win::UINT IDS_OUT_SYNC1K = 4665;
inline constexpr win::UINT IDS_OUT_EPO = 4666;
inline constexpr win::UINT IDS_OUT_THROUGH = 4667;
inline constexpr win::UINT IDS_OUT_ARM = 4673;

} // namespace camparam
