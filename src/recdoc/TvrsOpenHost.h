#pragma once

// What opening a recording asks of the application beyond its settings: its
// test list, its automatic format conversion and the displays that follow a
// recording whose trigger times cannot be used. The application sets one
// host at start-up (CTvrsDoc::SetOpenHost); without one the answers below
// hold. The host also gives what a recording's ".fcv" files take from the
// application: the record applied to each recording as it opens, and the
// settings the analysis software's variant of the file carries, and the
// choices of the ".fcv" save dialog.

#include <cstdint>
#include <string>

namespace conversion {
class CConvParam;
}

// The application's settings that the analysis software's ".fcv" keys carry.
struct TvrsPeldSettings {
    int32_t jpegQuality = -1;   // ZEVEDUDUV/QUALITY
    int32_t relativeTime = -1;  // OPTION/RELATIVE_TIME
    int32_t spiImgSet = 0;
    std::string spiImgFileName;
    int32_t spiImgSize = 0, spiImgSWidth = 78, spiImgMWidth = 118, spiImgLWidth = 176;
    int32_t spiImgPosition = 4, spiImgCornorPt = 4;
    int32_t spiCommentPosition = 2, irigLockEvent2 = 0, spiEventDebug = 0;
};

class TvrsOpenHost {
public:
    virtual ~TvrsOpenHost() = default;
    // Whether a test of the application's test list holds the file and
    // already has its viewer document (then the file is not opened again).
    virtual bool IsTestDocumentOpen(const std::string& /*path*/) { return false; }
    // Whether the application is closing all its tests (a window activated
    // meanwhile is about to go).
    virtual bool IsClosingAllTests() { return false; }
    // The open-file limit was reached: true when the automatic format
    // conversion runs and has noted it (then nothing is shown).
    virtual bool NoteAutoConversionLimit() { return false; }
    // The recording's trigger times cannot be used: the counter display
    // follows the document's mode, superimposed texts show frame numbers
    // (CONVERSION/SI_FRAME_TYPE 0) and the layout shows its frame again.
    virtual void TriggerTimesUnusable(int /*frameCounterMode*/) {}
    // The application's conversion parameter record when it is to be
    // applied to every recording that opens (automatic conversion on and a
    // file loaded); null otherwise. Read on the user-interface thread.
    virtual const conversion::CConvParam* StartupConvParam() { return nullptr; }
    // The recording's start-up settings were applied: the application keeps
    // the output type as its last conversion type.
    virtual void StoreConversionType(const std::string& /*outputTypeText*/) {}
    virtual TvrsPeldSettings PeldSettings() { return {}; }
    // CONVERSION/SAVE_RANGE: whether the ".fcv" files the user saves hold
    // the conversion range; the save dialog changes it.
    virtual int SaveRangeSetting() { return saveRange_; }
    virtual void SetSaveRangeSetting(int on) { saveRange_ = on != 0 ? 1 : 0; }
    // CONVERSION/APPLY_AVI2: the AVI type a user's ".fcv" file names.
    virtual int ApplyAvi2Setting() { return 1; }

private:
    int saveRange_ = 1;
};
