#pragma once

// What opening a recording asks of the application beyond its settings: its
// test list, its automatic format conversion and the displays that follow a
// recording whose trigger times cannot be used. The application sets one
// host at start-up (CTvrsDoc::SetOpenHost); without one the answers below
// hold. The host also gives what a recording's ".fcv" files take from the
// application: the record applied to each recording as it opens, and the
// settings the analysis software's variant of the file carries, and the
// choices of the ".fcv" save dialog.

#include "conversion/ConvParamVariants.h"
#include "foundation/BlockFrame.h"

#include <cstdint>
#include <string>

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
    // The recording's start-up settings were applied: the application
    // remembers its conversion range and keeps the output type as its last
    // conversion type.
    virtual void StoreConversionRange(const BlockFrame& /*start*/, const BlockFrame& /*end*/,
                                      const std::string& /*outputTypeText*/)
    {
    }
    virtual conversion::PeldAppSettings PeldSettings() { return {}; }
    // CONVERSION/SAVE_RANGE: whether the ".fcv" files the user saves hold
    // the conversion range; the save dialog changes it.
    virtual int SaveRangeSetting() { return saveRange_; }
    virtual void SetSaveRangeSetting(int on) { saveRange_ = on != 0 ? 1 : 0; }
    // CONVERSION/APPLY_AVI2: the AVI type a user's ".fcv" file names.
    virtual int ApplyAvi2Setting() { return 1; }
    // The folder the ".fcv" choosers of every recording start in (kept for
    // the run only; the working folder until one is chosen); a chosen
    // file's folder becomes it.
    virtual std::string FcvFolder() { return fcvFolder_.empty() ? std::string(".") : fcvFolder_; }
    virtual void SetFcvFolder(const std::string& folder) { fcvFolder_ = folder; }

private:
    int saveRange_ = 1;
    std::string fcvFolder_;
};
