#pragma once

// The automatic-conversion save dialog behind the set-up's dialog port: the
// fields go onto the dialog and its settings record, the choices come back
// after OK. It owns the bar's output-size check data (the bytes earlier
// downloads already planned into folders) for the dialog's check.

#include "camera/download/AutoConvSetup.h"
#include "conversion/ConvSaveSettings.h"
#include "conversion/OutputLimitChecks.h"

class QWidget;

namespace conversion {
class CConvFileSave;
class SizeCheckDoc;
} // namespace conversion

class AutoConvDialogRunner : public AutoConvDialogPort {
public:
    // settings: the program's save-dialog settings (margins, ratio, default
    // type); the fields' codec values replace theirs. jobDoc: the document
    // the job converts, for the size check (not owned).
    AutoConvDialogRunner(QWidget* parent, const conversion::ConvSaveSettings& settings,
                         const conversion::SizeCheckDoc* jobDoc, conversion::SizeTable pendingFolders,
                         bool tvrSaveMode, conversion::VolumeProbe probe = conversion::SystemVolumeProbe());

    int Run(const AutoConvDialogFields& fields, AutoConvChoice& choice) override;

    // The dialog's settings record as the fields make it.
    static conversion::ConvSaveSettings MergeSettings(conversion::ConvSaveSettings settings,
                                                      const AutoConvDialogFields& fields);
    // The fields onto a built dialog, and its choices back.
    static void ApplyFields(conversion::CConvFileSave& dialog, const AutoConvDialogFields& fields);
    static void ReadChoice(const conversion::CConvFileSave& dialog, AutoConvChoice& choice);

private:
    QWidget* parent_;
    conversion::ConvSaveSettings settings_;
    const conversion::SizeCheckDoc* jobDoc_;
    conversion::SizeTable pendingFolders_;
    bool tvrSaveMode_;
    conversion::VolumeProbe probe_;
};
