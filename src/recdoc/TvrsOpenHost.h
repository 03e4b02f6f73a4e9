#pragma once

// What opening a recording asks of the application beyond its settings: its
// test list, its automatic format conversion and the displays that follow a
// recording whose trigger times cannot be used. The application sets one
// host at start-up (CTvrsDoc::SetOpenHost); without one the answers below
// hold.

#include <string>

class TvrsOpenHost {
public:
    virtual ~TvrsOpenHost() = default;
    // Whether a test of the application's test list holds the file and
    // already has its viewer document (then the file is not opened again).
    virtual bool IsTestDocumentOpen(const std::string& /*path*/) { return false; }
    // The open-file limit was reached: true when the automatic format
    // conversion runs and has noted it (then nothing is shown).
    virtual bool NoteAutoConversionLimit() { return false; }
    // The recording's trigger times cannot be used: the counter display
    // follows the document's mode, superimposed texts show frame numbers
    // (CONVERSION/SI_FRAME_TYPE 0) and the layout shows its frame again.
    virtual void TriggerTimesUnusable(int /*frameCounterMode*/) {}
};
