#pragma once

// Command ids of the recorded-data window's image-quality menu
// ("&ImageQuality") and of the bar controls its frame answers for. The
// rotation, flip, cut-out, font-size and conversion items are the layout's
// and the document windows' ids, and the luminance encoding items the camera
// frames' ids, named in their headers.

#include "docview/CameraMenuCommandIds.h"
#include "docview/FrameCommandIds.h"
#include "filedocs/Menu128CommandIds.h"

#include <cstdint>

enum ImageQualityCommand : uint32_t {
    // White balance: REG, 3100, 5000, 9000, CUSTOM Select, CUSTOM setup
    // change, AUTO Select, AUTO setup change, in this order.
    kCmdWbFirst = 30000,
    kCmdWbCustomSetup = 30005,
    kCmdWbAutoSetup = 30007,
    kCmdWbDialog = 30009,

    kCmdGain0 = 32791,
    kCmdGain6 = 32792,
    kCmdGain12 = 32793,
    kCmdEnhanceOff = 32799,
    kCmdEnhanceNormal = 32800,
    kCmdEnhanceHigh = 32801,
    kCmdGammaOff = 32802,
    kCmdGammaLow = 32803,
    kCmdGammaNormal = 32804,
    kCmdChroma0 = 32817,
    kCmdChroma25 = 32818,
    kCmdChroma50 = 32819,
    kCmdChroma75 = 32820,
    kCmdChroma100 = 32821,
    kCmdResetImageQuality = 32822,
    kCmdSaveConvParam = 32893,
    kCmdLoadConvParam = 32915,
    kCmdBrightnessContrast = 32876,
    kCmdChromaCustom = 32878,
    kCmdChroma150 = 32879,
    kCmdChroma200 = 32880,
    kCmdLowPassOn = 32886,
    kCmdLowPassOff = 32887,
    kCmdKneeOn = 32894,
    kCmdKneeOff = 32895,
    kCmdCutoutOn = 32914,
    kCmdEnhanceLow = 32940,
    kCmdInputBlackLevel = 32941,
    kCmdRgbMatrixOn = 32943,
    kCmdRgbMatrixOff = 32944,

    // Bar controls.
    kCtlWbSelector = 1012,
    kCtlBrightnessEdit = 1020,
    kCtlContrastEdit = 1021,
    kCtlChromaEdit = 1026,
    kCtlWbButton = 1087,
    kCtlCutoutCheck = 1204,
};
