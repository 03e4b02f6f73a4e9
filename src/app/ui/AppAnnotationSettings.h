#pragma once

// The annotations' view of the application settings: the folders and the
// macro option of the settings file and the default annotation design in
// its "ANNOTATION" section.

#include "filedocs/AnnotationSettings.h"

#include <string>

class AppSettings;

class AppAnnotationSettings : public AnnotationSettingsPort {
public:
    // The settings must outlive this object.
    explicit AppAnnotationSettings(const AppSettings& settings) : settings_(settings) {}

    bool HasStore() const override { return true; }
    std::string GetDefaultImageFolder() const override;
    std::string GetDefaultSaveFolder() const override;
    bool ShowSupportedMacroAll() const override;
    AnnotationItem GetDefaultDesign() const override;
    void SetDefaultDesign(const AnnotationItem& design) override;

private:
    std::string Read(const char* section, const char* key, const std::string& fallback) const;

    const AppSettings& settings_;
};
