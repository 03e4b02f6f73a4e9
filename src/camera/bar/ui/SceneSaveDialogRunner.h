#pragma once

// The bar's scene save dialog in the program: each request opens the
// download save-file dialog (CTvrsFileSelect) over the scene, modally, and
// the choice comes back as the bar's answer. The dialog's set-up is built
// from the request, the document and the application's settings.

#include "camera/bar/SceneSaveDialogPort.h"
#include "camera/download/SaveFileSelectModel.h"

#include <functional>
#include <string>

class AppSettings;
class CSarnBar;
class CTvrsFileSelect;
class QWidget;

class SceneSaveDialogRunner : public SceneSaveDialogPort {
public:
    using SettingsSource = std::function<const AppSettings&()>;
    // The main window's add-in file dialog: asks for a file to open (`open`)
    // or to save, offering the name of `path` in `folder`; 1 with the choice
    // in `result`, 0 when cancelled.
    using FilePrompt =
        std::function<int(bool open, const std::string& path, const std::string& folder, std::string& result)>;
    // parent and bar must outlive the runner. Without a prompt "Save A/D
    // All..." asks nothing and saves nothing.
    SceneSaveDialogRunner(QWidget* parent, CSarnBar& bar, SettingsSource settings, FilePrompt prompt = {});

    SceneSaveDialogAnswer Run(const SceneSaveDialogRequest& request) override;

    // The dialog's set-up for a request (the document's size view is the
    // caller's, kept alive while the dialog runs).
    static SaveFileSelectSetup MakeSetup(const SceneSaveDialogRequest& request, const AppSettings& settings,
                                         const conversion::SizeCheckDoc* sizeDoc);
    // The answer of a dialog that ended with result (1: OK).
    static SceneSaveDialogAnswer ReadAnswer(const CTvrsFileSelect& dialog, int result);

private:
    QWidget* parent_;
    CSarnBar& bar_;
    SettingsSource settings_;
    FilePrompt prompt_;
};
