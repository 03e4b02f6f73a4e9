#pragma once

// What annotations read of the application: the test information, the
// folders and options of the settings store and the default annotation
// design (settings section "ANNOTATION"). The application shell installs its
// implementation; without one there is no settings store. Any thread may
// read it (the layout expands annotations on its drawing workers).

#include "overlay/AnnotationContext.h"
#include "overlay/AnnotationItem.h"

#include <string>

class AnnotationSettingsPort {
public:
    virtual ~AnnotationSettingsPort() = default;
    virtual bool HasStore() const { return false; }
    // The common option "DefaultImageFolder" and the annotation option
    // "DefaultSaveFolder".
    virtual std::string GetDefaultImageFolder() const { return {}; }
    virtual std::string GetDefaultSaveFolder() const { return {}; }
    // The annotation option "DefaultAnnotationFileList": "|" before each path.
    virtual std::string GetDefaultAnnotationFileList() const { return {}; }
    // The common option "ShowSupportedMacroAll".
    virtual bool ShowSupportedMacroAll() const { return false; }
    // "ANNOTATION_SETTINGS": the design a new annotation starts from.
    virtual AnnotationItem GetDefaultDesign() const { return {}; }
    virtual void SetDefaultDesign(const AnnotationItem&) {}
};

void SetAnnotationSettings(AnnotationSettingsPort* settings);
AnnotationSettingsPort& AnnotationSettings();

// The open test's information, as the application last showed it (a copy
// that the drawing workers read while the user-interface thread replaces it).
void SetAnnotationTestInfo(const AnnotationTestInfo& info);
AnnotationTestInfo GetAnnotationTestInfo();
