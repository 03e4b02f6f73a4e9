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

// Warnings of the extended-mode interlocks.
inline constexpr win::UINT IDS_EX_SETTING_EST = 4211;
inline constexpr win::UINT IDS_EX_SETTING_TRIGGER_RESET = 4212;
inline constexpr win::UINT IDS_EX_SETTING_REC_METHOD = 4213;
inline constexpr win::UINT IDS_EX_SETTING_VFR = 4214;
inline constexpr win::UINT IDS_EX_SETTING_STRADDLING = 4215;
inline constexpr win::UINT IDS_EX_SETTING_AEST = 4216;
inline constexpr win::UINT IDS_EX_SETTING_Y4 = 4217;
inline constexpr win::UINT IDS_EX_SETTING_Y3 = 4218;
inline constexpr win::UINT IDS_EX_SETTING_IRIG = 4219;
inline constexpr win::UINT IDS_EX_SETTING_AE = 4220;
inline constexpr win::UINT IDS_EX_SETTING_IMAGE_TRIGGER = 4221;
inline constexpr win::UINT IDS_EX_SETTING_DRES = 4222;
inline constexpr win::UINT IDS_EX_SETTING_PHASE = 4223;
inline constexpr win::UINT IDS_EX_SETTING_TIME_STAMP = 4224;
inline constexpr win::UINT IDS_EX_CAUSE_EST = 4225;
inline constexpr win::UINT IDS_EX_CAUSE_AEST = 4226;
inline constexpr win::UINT IDS_EX_CAUSE_TRIGGER_RESET = 4227;
inline constexpr win::UINT IDS_EX_CAUSE_BURST = 4228;
inline constexpr win::UINT IDS_EX_CAUSE_VFR = 4229;
inline constexpr win::UINT IDS_EX_CAUSE_STRADDLING = 4230;
inline constexpr win::UINT IDS_EX_CAUSE_INTERNAL = 4231;
inline constexpr win::UINT IDS_EX_CAUSE_Y4 = 4232;
inline constexpr win::UINT IDS_EX_CAUSE_Y3 = 4233;
inline constexpr win::UINT IDS_EX_CAUSE_SYNC_INT = 4234;
inline constexpr win::UINT IDS_EX_CAUSE_AE = 4235;
inline constexpr win::UINT IDS_EX_INVALID_BECAUSE = 4236;
inline constexpr win::UINT IDS_EX_SETTING_SYNC_INT = 4238;
inline constexpr win::UINT IDS_EX_BZ_NATIVE = 4272;
inline constexpr win::UINT IDS_EX_CAUSE_LINEAR = 4443;
inline constexpr win::UINT IDS_EX_CAUSE_DUAL = 4445;
inline constexpr win::UINT IDS_EX_CAUSE_MULTI1 = 4446;
inline constexpr win::UINT IDS_EX_CAUSE_MULTI3 = 4447;
inline constexpr win::UINT IDS_EX_CAUSE_SYNC_EXT = 4448;
inline constexpr win::UINT IDS_EX_SETTING_LINE_NOISE = 4451;

} // namespace camparam
