#pragma once

// The stored-file documents' view of the application settings.

#include "filedocs/FileDocSettings.h"

class AppSettings;

class AppFileDocSettings : public FileDocSettingsPort {
public:
    // The settings must outlive this object.
    explicit AppFileDocSettings(const AppSettings& settings) : settings_(settings) {}

    int GetSoftMjpegDecoding() const override;
    int GetDefaultConversionType() const override;

private:
    const AppSettings& settings_;
};
