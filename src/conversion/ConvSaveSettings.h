#pragma once

// The program settings the conversion save dialog reads, and those it
// gives back (the compression ratio, and the codec and rates chosen). The
// caller fills them from the program's settings and stores them again after
// the dialog saved.

#include <cstdint>
#include <string>

namespace conversion {

struct ConvSaveSettings {
    int32_t defConvType = 1;    // CONVERSION/DEFCONVTYPE
    uint16_t compRatio = 10;    // CONVERSION/COMP_RATIO, 1..100
    bool burstWriteTvr = true;  // CONVERSION/BURST_WRITE_TVR
    int64_t dloadMargin = 100;  // SARN/DLOADMARGIN, MiB
    int64_t fsMargin = 100;     // SARN/FILESYSTEM_MRGN, MiB
    bool timeDisplay = true;    // positions shown as times (seconds)
    bool time100ns = false;     // OPTION/DISP_TIME_100NSEC
    // CONVERSION: COMPSTR, FCC, QUALITY, COMP_KEYFRM, COMP_BPS, COMP_STATE,
    // APPLY_MJPEG, AVI_FPS_SCALE, AVI_FPS_RATE, CONV_PPS, APPLY_AVI2.
    std::string compStr;
    uint32_t fourcc = 0x20424944; // "DIB "
    int32_t quality = 7500;
    int32_t keyFrame = 15;
    int32_t bitRate = 0;
    std::string compState;
    int32_t softMjpeg = 0;
    int32_t aviFpsScale = 1;
    int32_t aviFpsRate = 30;
    int32_t convPps = 0;
    int32_t avi2 = 1;
    // The folder of the last output; empty or gone: the recording's own.
    std::string outFolder;
    bool recRateAvi = false; // OPTION/SET_RECRATE_AVI: AVIs play at the recording rate
};

} // namespace conversion
