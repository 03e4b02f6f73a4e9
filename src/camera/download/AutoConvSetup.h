#pragma once

// The automatic conversion a download is followed by: the frame gathers
// what the camera document and the program hold (AutoConvInputs), the
// set-up turns it into the fields of the automatic-conversion save dialog
// (AutoConvDialogFields), runs the dialog through a port, and on OK stores
// one job in the main frame's continuous-conversion lists; on Cancel the
// document's range marks go back to what they were. Headless: the dialog,
// the document's marks and the main frame's lists are ports.

#include "conversion/ConvParam.h"
#include "conversion/JobList.h"
#include "conversion/JobRecords.h"
#include "foundation/BlockFrame.h"
#include "recfile/SbiList.h"

#include <cstdint>
#include <string>

// The longest initial file name the dialog is given.
inline constexpr size_t kAutoConvNameMax = 256;

// What the frame reads of the camera document, the program and the bar.
struct AutoConvInputs {
    // 1: the camera's recording set-up; any other value: its recorded data.
    int32_t kind = 0;

    // Colour type and chroma ("<n>%") of each side.
    std::string recColorType;
    std::string colorType;
    std::string recChroma;
    std::string playChroma;
    int32_t sizeFactor = 1;

    // The source: the document's save file, and the job of its scene
    // (FillFromScene; none without a scene) for the output folder and names.
    std::string saveFilePath;
    conversion::FCParam sceneJob;
    int32_t recWidth = 0;
    int32_t recHeight = 0;
    SBILIST blocks;
    bool playDataUnavailable = false;
    // The span of the side: the scene's range for kind 1, else the
    // download range.
    BlockFrame first;
    BlockFrame last;
    int32_t playFrameSizeNumber = 0;
    // The document's record rate and the recording frame-rate text's number.
    int32_t recordRate = 0;
    int32_t recFrameRate = 0;
    std::string recMethod;
    // The camera the job belongs to: head and head number texts, and the
    // memory segment the document is on.
    std::string cameraHead;
    std::string headNumber;
    int32_t segment = 0;

    // The document's stored conversion values, the fallbacks of the
    // program's conversion settings.
    std::string docCompStr;
    int32_t docQuality = 0;
    uint32_t docFourcc = 0;
    int32_t docKeyFrame = 0;
    int32_t docBitRate = 0;
    std::string docCompState;

    // The program's conversion settings.
    int32_t appSoftMjpeg = 0;
    int32_t appAviConvType = 0;
    int32_t appFpsScale = 1;
    int32_t appFpsRate = 30;
    std::string defConvTypeExt;
    int32_t convFrameRate = 0;
    int32_t convImgWave = 0;

    // The bar: an active camera item and its save extension.
    bool barHasActiveItem = false;
    std::string barSaveExtension;
};

// What the dialog is given before it runs.
struct AutoConvDialogFields {
    int32_t kind = 0;
    int32_t sizeFactor = 1;
    std::string colorType;
    conversion::FCParam source;
    int32_t recWidth = 0;
    int32_t recHeight = 0;
    // Given as the file's and the document's block list.
    SBILIST blocks;
    BlockFrame fullFirst;
    BlockFrame fullLast;
    BlockFrame selStart;
    BlockFrame selEnd;
    std::string initialFolder;
    std::string fileName;
    // "<name>.<bar's save extension>" when the bar has an active item.
    std::string defaultFile;
    int32_t playFrameSizeNumber = 0;
    int32_t recordRate = 0;
    std::string recMethod;
    std::string compStr;
    int32_t quality = 0;
    uint32_t fourcc = 0;
    int32_t keyFrame = 0;
    int32_t bitRate = 0;
    std::string compState;
    int32_t softMjpeg = 0;
    // As the dialog takes it: one above the type it stores.
    int32_t aviConvType = 1;
    int32_t fpsScale = 1;
    int32_t fpsRate = 30;
    std::string defaultFormatExt;
    // 0: every recorded frame.
    int32_t frameRate = 0;
    int32_t imgWave = 0;
};

// What the user chose; read only after OK.
struct AutoConvChoice {
    std::string path;
    BlockFrame selStart;
    BlockFrame selEnd;
    conversion::FCTypeParam type;
};

class AutoConvDialogPort {
public:
    virtual ~AutoConvDialogPort() = default;
    // The dialog's modal result (1: OK); on OK the choice is filled.
    virtual int Run(const AutoConvDialogFields& fields, AutoConvChoice& choice) = 0;
};

// The document's side: its two range marks and its conversion output type.
class AutoConvDocumentPort {
public:
    virtual ~AutoConvDocumentPort() = default;
    virtual BlockFrame GetFirstMark() const = 0;
    virtual BlockFrame GetSecondMark() const = 0;
    virtual void SetFirstMark(const BlockFrame& mark) = 0;
    virtual void SetSecondMark(const BlockFrame& mark) = 0;
    virtual void SetConvOutputType(int32_t type) = 0;
};

// The main frame's two continuous-conversion lists.
class AutoConvJobListsPort {
public:
    virtual ~AutoConvJobListsPort() = default;
    virtual void ClearContConvList1() = 0;
    virtual void ClearContConvList2() = 0;
    virtual void SetContConvList1(const conversion::ContFCParams& jobs) = 0;
    virtual void SetContConvList2(const conversion::ContFCParams& jobs) = 0;
};

// "BW" when the chroma reads 0 before its first '%' (blanks aside), else
// the colour type.
std::string AutoConvColorType(const std::string& colorType, const std::string& chroma);

// The range the stored settings select: the start of the last entry that
// has one and the end of the last entry that has one; false when either is
// missing or the start lies after the end.
bool StoredConvSelection(const conversion::CConvParam& settings, BlockFrame& start, BlockFrame& end);

// The dialog's fields; settings: the program's conversion settings, each
// of which wins over its fallback when it is set.
AutoConvDialogFields BuildAutoConvFields(const AutoConvInputs& in, const conversion::CConvParam& settings);

// The job OK stores: source, record rate, output folder and name of the
// chosen path, the camera and segment it belongs to, and the chosen type.
conversion::FCParam BuildAutoConvJob(const AutoConvInputs& in, const AutoConvChoice& choice);

// The whole set-up: marks set to the span while the dialog runs; on OK the
// selected range becomes the marks and the job goes to the list that kind
// and second name; otherwise the marks are restored. Returns the dialog's
// result.
int RunAutoConversion(const AutoConvInputs& in, int32_t second, const conversion::CConvParam& settings,
                      AutoConvDialogPort& dialog, AutoConvDocumentPort& doc, AutoConvJobListsPort& lists);
