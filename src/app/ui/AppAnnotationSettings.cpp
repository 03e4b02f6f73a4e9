#include "app/ui/AppAnnotationSettings.h"

#include "options/AppSettingsStore.h"

AppAnnotationSettings::AppAnnotationSettings(_APP_SETTINGS& store) : store_(store) { Refresh(); }

void AppAnnotationSettings::Refresh()
{
    const std::lock_guard<std::mutex> guard(lock_);
    imageFolder_ = store_.Options.Common.DefaultImageFolder;
    saveFolder_ = store_.Options.Annotation.DefaultSaveFolder;
    annotationFiles_ = store_.Options.Annotation.DefaultAnnotationFileList;
    showAllMacros_ = store_.Options.Common.ShowSupportedMacroAll != 0;
    design_ = store_.Annotation;
}

std::string AppAnnotationSettings::GetDefaultImageFolder() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    return imageFolder_;
}

std::string AppAnnotationSettings::GetDefaultSaveFolder() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    return saveFolder_;
}

std::string AppAnnotationSettings::GetDefaultAnnotationFileList() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    return annotationFiles_;
}

bool AppAnnotationSettings::ShowSupportedMacroAll() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    return showAllMacros_;
}

AnnotationItem AppAnnotationSettings::GetDefaultDesign() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    return design_;
}

void AppAnnotationSettings::SetDefaultDesign(const AnnotationItem& design)
{
    AnnotationItem stored = design;
    stored.Text.clear();
    store_.Annotation = stored;
    const std::lock_guard<std::mutex> guard(lock_);
    design_ = stored;
}
