#pragma once

// The annotations' view of the settings store: the common image folder,
// the annotation folder and files, the macro option and the default
// annotation design. The layout's drawing workers read it, so it answers from a copy
// that the user-interface thread refreshes after the store changed (the
// load, the Options dialog's OK).

#include "filedocs/AnnotationSettings.h"

#include <mutex>
#include <string>

struct _APP_SETTINGS;

class AppAnnotationSettings : public AnnotationSettingsPort {
public:
    // The store must outlive this object.
    explicit AppAnnotationSettings(_APP_SETTINGS& store);

    // The store's values into the copy; user-interface thread.
    void Refresh();

    bool HasStore() const override { return true; }
    std::string GetDefaultImageFolder() const override;
    std::string GetDefaultSaveFolder() const override;
    std::string GetDefaultAnnotationFileList() const override;
    bool ShowSupportedMacroAll() const override;
    AnnotationItem GetDefaultDesign() const override;
    // Into the store (without its text) and the copy; user-interface thread.
    void SetDefaultDesign(const AnnotationItem& design) override;

private:
    _APP_SETTINGS& store_;
    mutable std::mutex lock_;
    std::string imageFolder_;
    std::string saveFolder_;
    std::string annotationFiles_;
    bool showAllMacros_ = false;
    AnnotationItem design_;
};
