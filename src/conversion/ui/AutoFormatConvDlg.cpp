#include "conversion/ui/AutoFormatConvDlg.h"

namespace conversion {

CAutoFormatConvDlg::CAutoFormatConvDlg(std::shared_ptr<ContFCParams> jobs, const FormatConvOptions& options,
                                       const CameraJobDocs& cameras, SizeTable pendingFolders, VolumeProbe probe,
                                       QWidget* parent)
    : CFormatConvDlg(std::move(jobs), options, parent), cameras_(cameras),
      sizeChecker_(options.dloadMargin, options.fsMargin, std::move(pendingFolders), probe), probe_(std::move(probe))
{
    // The base showed the recordings' estimate while it was being built.
    UpdateTotalSize();
}

bool CAutoFormatConvDlg::CheckOutputSizes(SizeCheckLists& lists)
{
    return CheckCameraJobSizes(Jobs(), cameras_, sizeChecker_, static_cast<uint16_t>(Ratio()), lists);
}

int64_t CAutoFormatConvDlg::EstimateTotalBytes(int32_t ratio)
{
    // A fresh check without the pending bytes: the estimate is of these
    // jobs alone.
    const CConvFileSizeChk check(Options().dloadMargin, Options().fsMargin, {}, probe_);
    return EstimateCameraJobBytes(Jobs(), cameras_, Options().settingsMode, check, ratio);
}

} // namespace conversion
