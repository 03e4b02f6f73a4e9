#pragma once

// "Format Conversion" over the jobs of a camera download: the same dialog,
// with image sizes and frame bytes taken from each job's camera document,
// and an output-size check of its own that counts the bytes earlier steps
// already planned into folders.

#include "conversion/CameraJobSizes.h"
#include "conversion/ui/FormatConvDlg.h"

namespace conversion {

class CAutoFormatConvDlg : public CFormatConvDlg {
    Q_OBJECT

public:
    // cameras must outlive the dialog.
    CAutoFormatConvDlg(std::shared_ptr<ContFCParams> jobs, const FormatConvOptions& options,
                       const CameraJobDocs& cameras, SizeTable pendingFolders,
                       VolumeProbe probe = SystemVolumeProbe(), QWidget* parent = nullptr);

    bool CheckOutputSizes(SizeCheckLists& lists) override;
    int64_t EstimateTotalBytes(int32_t ratio) override;

private:
    const CameraJobDocs& cameras_;
    CConvFileSizeChk sizeChecker_;
    VolumeProbe probe_;
};

} // namespace conversion
