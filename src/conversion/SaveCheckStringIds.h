#pragma once

// String-table ids of the save dialog's checks and of the output-size checks
// (res/strings/*.tsv).

#include "platform/win/Types.h"

namespace conversion {

// Output-size checks.
inline constexpr win::UINT IDS_DISK_FULL = 9;                // "Disk Full"
inline constexpr win::UINT IDS_DISK_CAPACITY_UNKNOWN = 669;  // "Failed to get disk capacity. ..."
inline constexpr win::UINT IDS_SPACE_LINE = 673;             // "Space : %s. Download Size : %s. Folder : %s"
inline constexpr win::UINT IDS_FS_LIMIT_EXCEEDED = 713;
inline constexpr win::UINT IDS_FAT32_LIMIT = 714;
inline constexpr win::UINT IDS_FAT_LIMIT = 715;
inline constexpr win::UINT IDS_FS_LIMIT_ADVICE = 716;
inline constexpr win::UINT IDS_PATH_NOT_FOUND = 717;
inline constexpr win::UINT IDS_AVI_ONE_LIMIT = 4376;

// The save dialog's checks.
inline constexpr win::UINT IDS_BAD_NAME_LETTERS = 25;
inline constexpr win::UINT IDS_BAD_RANGE = 26;
inline constexpr win::UINT IDS_CODEC_UNUSABLE = 67;
inline constexpr win::UINT IDS_FILE_EXISTS = 75;             // "file '%s' already exists.\n Overwrite?."
inline constexpr win::UINT IDS_BURST_TVR = 283;
inline constexpr win::UINT IDS_BURST_RANGE_LIST = 286;       // "... \n\n%s"
inline constexpr win::UINT IDS_BURST_RANGE_HEAD = 288;
inline constexpr win::UINT IDS_PLEASE_INPUT = 599;
inline constexpr win::UINT IDS_SAME_AS_SOURCE = 610;       // "%s\nthe files after conversion is same ..."           // "\"%s\" ..."
inline constexpr win::UINT IDS_CONVERSION_RANGE = 611;
inline constexpr win::UINT IDS_TOP_SEC = 652;
inline constexpr win::UINT IDS_BOTTOM_SEC = 653;
inline constexpr win::UINT IDS_BLOCK = 678;
inline constexpr win::UINT IDS_CONV_FORMAT = 843;
inline constexpr win::UINT IDS_TOP_FRAME = 858;
inline constexpr win::UINT IDS_BOTTOM_FRAME = 859;
inline constexpr win::UINT IDS_WAVE_LEAD = 903;
inline constexpr win::UINT IDS_WAVE_MIDDLE = 904;
inline constexpr win::UINT IDS_WAVE_TAIL = 905;
inline constexpr win::UINT IDS_WAVE_OTHER_FOLDER = 906;
inline constexpr win::UINT IDS_WAVE_OTHER_NAME = 907;
inline constexpr win::UINT IDS_CONNECTED_TVR = 4011;
inline constexpr win::UINT IDS_DEEP_TIFF_UNSUPPORTED = 4110;
inline constexpr win::UINT IDS_DEEP_TIFF_KO = 4111;
inline constexpr win::UINT IDS_BAD_PLAYBACK_RATE = 4273;
inline constexpr win::UINT IDS_CONTINUE_CONVERSION = 4378;   // "Is conversion continued?"
inline constexpr win::UINT IDS_RATE_ABOVE_RECORDING = 4414;
inline constexpr win::UINT IDS_LINEAR_TVR = 4441;

} // namespace conversion
