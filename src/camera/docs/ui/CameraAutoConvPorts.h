#pragma once

// What a camera frame's automatic-conversion set-up reaches in the program:
// its conversion settings and the values they fall back to, the
// automatic-conversion save dialog, and the main frame's two
// continuous-conversion lists.

#include "camera/download/AutoConvSetup.h"
#include "conversion/ConvParam.h"
#include "conversion/ConvSaveSettings.h"
#include "conversion/OutputLimitChecks.h"

#include <functional>
#include <memory>
#include <string>

class CDevCtlDoc;
class QWidget;

struct CameraAutoConvServices {
    // The program's conversion settings (CONV_PARAM); a value they hold wins
    // over the document's or the program's own.
    std::shared_ptr<const conversion::CConvParam> settings = std::make_shared<conversion::CConvParam>();
    int32_t softMjpeg = 0;    // the program's software Motion-JPEG switch
    int32_t aviConvType = 0;  // the program's AVI conversion type
    int32_t fpsScale = 1;     // the program's AVI frame-rate scale and rate
    int32_t fpsRate = 30;
    std::string defConvTypeExt = "tvr"; // the extension of the default conversion type
    int32_t convFrameRate = 0;          // the conversion frame rate (CONV_PPS)
    int32_t convImgWave = 0;            // images with the wave graph

    // The dialog over the bar's output-size check data (the bytes earlier
    // downloads planned into folders, and the recorded-data save mode);
    // none: the program's automatic-conversion save dialog, starting from
    // the save-dialog settings below.
    using DialogMaker = std::function<std::unique_ptr<AutoConvDialogPort>(
        QWidget* parent, const CDevCtlDoc& doc, const conversion::SizeTable& pendingFolders, bool tvrSaveMode)>;
    DialogMaker makeDialog;
    conversion::ConvSaveSettings saveSettings;
    // The main frame's continuous-conversion lists; none drops the job.
    std::shared_ptr<AutoConvJobListsPort> lists;
};
