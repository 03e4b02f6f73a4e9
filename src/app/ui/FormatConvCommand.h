#pragma once

// Format Conversion on the main window: with the program set to show the
// job list (PROGRAM "FC_DISPTYPE" 1, the default), one job per open
// recording (recorded-data files, movies, image sequences) in the format conversion dialog, kept open beside the program;
// asked again, the open dialog comes to the front. In an open test's window,
// whose menu has no such item, the test's own File item opens the job list
// of the test's recordings.

#include "conversion/JobRecords.h"

class AppSettings;
class CDuVozeApp;
class CMainFrame;

void MapFormatConversionCommand(CMainFrame& frame, CDuVozeApp& app);

// A job's output type as the program's default conversion settings give it
// ([CONVERSION], with the wave composite and the recording-rate AVI of
// [OPTION]).
conversion::FCTypeParam FromAppDefaults(const AppSettings& settings);
