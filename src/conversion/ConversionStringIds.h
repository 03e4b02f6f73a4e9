#pragma once

// String-table ids of the conversion texts (res/strings/*.tsv).

#include "platform/win/Types.h"

namespace conversion {

inline constexpr win::UINT IDS_RANGE_TO = 24;            // "%+09ld TO %+09ld"
inline constexpr win::UINT IDS_CONVERT = 27;             // "Convert"
inline constexpr win::UINT IDS_NO_COMPRESSOR = 28;       // "... does not exist on this system. [%s]"
inline constexpr win::UINT IDS_UNCOMPRESSED = 30;        // "(Uncompressed)"
inline constexpr win::UINT IDS_FRAMES_REMAINING = 76;    // "%ld frames remaining"
inline constexpr win::UINT IDS_TIME_REMAINING = 77;      // "%dmin %dsec remaining"
inline constexpr win::UINT IDS_BLOCK_RANGE_TO = 517;     // "%d : %+09ld TO %d : %+09ld"
inline constexpr win::UINT IDS_MJPEG = 707;              // "MJPEG"
inline constexpr win::UINT IDS_RATE_MISSES_RANGE = 834;  // thinned from frame number 0
inline constexpr win::UINT IDS_RECORDING_RATE = 853;     // "recording frame rate"
inline constexpr win::UINT IDS_RATE_MISSES_BURST = 879;  // thinned from each block's first frame
inline constexpr win::UINT IDS_NO_CUT_BURST = 283;       // no recorded-data file of a burst recording
inline constexpr win::UINT IDS_NO_CUT_LINEAR = 4441;     // ... nor of a linear one
inline constexpr win::UINT IDS_DELETE_FAILED_LINE = 4135; // "%s : %s\n"
inline constexpr win::UINT IDS_DELETE_FAILED_TITLE = 4136;
inline constexpr win::UINT IDS_CAUSE_DISK_FULL = 4345;
inline constexpr win::UINT IDS_CAUSE_AVI_LIMIT = 4346;
inline constexpr win::UINT IDS_CAUSE_FS_LIMIT = 4347;
inline constexpr win::UINT IDS_CONVERSION_ABORTED = 4349;

} // namespace conversion

namespace conversion {

inline constexpr win::UINT IDS_STATUS_NOT_CONVERTING = 578;
inline constexpr win::UINT IDS_STATUS_CONVERTING = 579;
inline constexpr win::UINT IDS_STATUS_FINISHED = 580;
inline constexpr win::UINT IDS_STATUS_FAILED = 581;
inline constexpr win::UINT IDS_STATUS_STOPPED = 603;
inline constexpr win::UINT IDS_FRAME_FILE_NAME = 615; // "%s_%08ld.%s"
inline constexpr win::UINT IDS_STATUS_BAD_RANGE = 679;

} // namespace conversion
