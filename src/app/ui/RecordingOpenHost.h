#pragma once

// The application's part of opening a recording: a file a test already shows
// is not opened again, and a recording whose trigger times cannot be used
// switches the superimposed texts to frame numbers.

#include "recdoc/TvrsOpenHost.h"

class CDuVozeApp;

class RecordingOpenHost : public TvrsOpenHost {
public:
    explicit RecordingOpenHost(CDuVozeApp& app) : app_(app) {}

    bool IsTestDocumentOpen(const std::string& path) override;
    void TriggerTimesUnusable(int frameCounterMode) override;

private:
    CDuVozeApp& app_;
};
