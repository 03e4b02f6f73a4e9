#pragma once

// The conversion save dialog of an automatic conversion after a download:
// the same dialog and checks, with a size check that it owns and that its
// creator primes with the bytes earlier steps already planned into folders,
// and with the job's document as the source. Only the camera layer creates
// it.

#include "conversion/ui/ConvFileSave.h"

namespace conversion {

class CAutoConvFileSaveDlg : public CConvFileSave {
    Q_OBJECT
public:
    // jobDoc: the document the job converts (not owned); tvrSaveMode: the
    // program's recorded-data save mode, for the estimate.
    CAutoConvFileSaveDlg(QWidget* parent, const FCParam& job, const ConvSaveSettings& settings,
                         const SizeCheckDoc* jobDoc, SizeTable pendingFolders, bool tvrSaveMode,
                         VolumeProbe probe = SystemVolumeProbe());

    int CheckOutputSize(const std::string& path, std::string& message) override;
    const SizeCheckDoc* GetSourceDocument() const override { return jobDoc_; }
    uint64_t EstimateOutputSize(int64_t frames, int32_t ratio) override;

private:
    const SizeCheckDoc* jobDoc_;
    CConvFileSizeChk check_;
    bool tvrSaveMode_;
    VolumeProbe probe_;
};

} // namespace conversion
