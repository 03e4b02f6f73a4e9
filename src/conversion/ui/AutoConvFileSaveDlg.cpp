#include "conversion/ui/AutoConvFileSaveDlg.h"

#include <algorithm>

namespace conversion {

CAutoConvFileSaveDlg::CAutoConvFileSaveDlg(QWidget* parent, const FCParam& job, const ConvSaveSettings& settings,
                                           const SizeCheckDoc* jobDoc, SizeTable pendingFolders, bool tvrSaveMode,
                                           VolumeProbe probe)
    : CConvFileSave(parent, job, settings), jobDoc_(jobDoc),
      check_(settings.dloadMargin, settings.fsMargin, std::move(pendingFolders), probe), tvrSaveMode_(tvrSaveMode),
      probe_(std::move(probe))
{
}

int CAutoConvFileSaveDlg::CheckOutputSize(const std::string& path, std::string& message)
{
    std::vector<FileSizeChkItem> items(1);
    if (!MakeSizeItem(items.front(), path))
        items.clear();
    return check_.CheckItems(RatioValue(), items, message) == 0 ? 1 : 0;
}

uint64_t CAutoConvFileSaveDlg::EstimateOutputSize(int64_t frames, int32_t ratio)
{
    // The estimate takes the source's real frame bytes: with none the item
    // would be refused and every estimate read 0.
    FileSizeChkItem item;
    if (!item.Set("", "", static_cast<uint64_t>(std::max<int64_t>(frames, 1)), GetOutputType(), GetCompStr(),
                  m_avi2 ? 0 : 1, m_width, m_height, jobDoc_, m_srcFrameBytes))
        return 0;
    const CDLFileSizeChk check(settings_.dloadMargin, settings_.fsMargin, tvrSaveMode_ ? 1 : 0, probe_);
    return static_cast<uint64_t>(std::max<int64_t>(EstimateItemSize(check, ratio, item), 0));
}

} // namespace conversion
