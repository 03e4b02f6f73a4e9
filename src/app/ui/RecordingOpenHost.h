#pragma once

// The application's part of opening a recording: a file a test already shows
// is not opened again, and a recording whose trigger times cannot be used
// switches the superimposed texts to frame numbers; with automatic conversion
// on, the application's ".fcv" record is applied to every recording. A
// recording refused for the limit of open recordings while the format
// conversion dialog is open is told by that dialog when its conversion ends.

#include "recdoc/TvrsOpenHost.h"

class CDuVozeApp;

class RecordingOpenHost : public TvrsOpenHost {
public:
    explicit RecordingOpenHost(CDuVozeApp& app) : app_(app) {}

    bool IsTestDocumentOpen(const std::string& path) override;
    bool IsClosingAllTests() override;
    bool NoteAutoConversionLimit() override;
    void TriggerTimesUnusable(int frameCounterMode) override;
    const conversion::CConvParam* StartupConvParam() override;
    void StoreConversionRange(const BlockFrame& start, const BlockFrame& end,
                              const std::string& outputTypeText) override;
    conversion::PeldAppSettings PeldSettings() override;
    int SaveRangeSetting() override;
    void SetSaveRangeSetting(int on) override;
    int ApplyAvi2Setting() override;
    std::string FcvFolder() override;
    void SetFcvFolder(const std::string& folder) override;

private:
    CDuVozeApp& app_;
};
