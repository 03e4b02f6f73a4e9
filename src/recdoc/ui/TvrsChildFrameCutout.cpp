// Cutout > On of a recording: the cut-out dialog over the current frame
// (its PZ variant for the PZ camera series). While it runs the file
// delivers the whole frame without binning; OK makes the choice the
// document's cut-out, Cancel leaves everything as it was.

#include "recdoc/ui/TvrsChildFrame.h"

#include "conversion/ui/CustomCutOutImg.h"
#include "docview/ui/BNLightChildFrame.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/ToolBarkt.h"
#include "recdoc/TvrsDoc.h"
#include "recdoc/ui/CutOutSettings.h"
#include "recdoc/ui/ImageQualityCommandIds.h"

#include <memory>

void CTvrsChildFrame::EditCutout()
{
    int32_t binning = 0;
    if (!doc_.BeginCutOutChoice(binning))
        return;
    const CutoutSettings cut = doc_.GetCutoutSettings();
    const CutPoint offset = doc_.GetCutoutOffset();
    CutOutSettingsPort& settings = CutOutSettings();
    const CutOutDlgSettings stored = settings.GetCutOutDlgSettings();
    const conversion::CutOutDlgView view{.flipTopBottom = cut.flipTopBottom,
                                         .flipLeftRight = cut.flipLeftRight,
                                         .monochrome = doc_.GetColorTypeText() == "BW",
                                         .binningShown = stored.binningSetting != 0,
                                         .dragSize = stored.dragSize,
                                         .miniSideSize = stored.miniSideSize,
                                         .dragPosEx = stored.dragPosEx,
                                         .moveAddSize = stored.moveAddSize};
    const auto read = [this] { return doc_.ReadCutOutFrame(); };
    const win::SIZE size{cut.windowWidth, cut.windowHeight};
    const win::POINT at{offset.x, offset.y};
    std::unique_ptr<conversion::CCustomCutOutImg> dialog;
    if (doc_.Family().pz)
        dialog = std::make_unique<conversion::CCustomCutOutImgPz>(read, size, at, cut.zoomPercent, stored.colourIndex,
                                                                  binning, view, &frame_);
    else
        dialog = std::make_unique<conversion::CCustomCutOutImg>(read, size, at, cut.zoomPercent, stored.colourIndex,
                                                                binning, view, &frame_);
    if (dialog->exec() != QDialog::Accepted) {
        doc_.CancelCutOutChoice(binning);
        Redisplay();
        return;
    }
    const win::SIZE chosen = dialog->GetCutSize();
    const win::POINT imageOffset = dialog->GetImageOffset();
    doc_.ApplyCutOutChoice(chosen.cx, chosen.cy, {imageOffset.x, imageOffset.y}, dialog->GetResize(),
                           dialog->GetBinning());
    settings.SetCutRectColour(dialog->GetColourIndex());
    CheckBarControl(frame_.GetMainPlayToolBar(), kCtlCutoutCheck, true);
    Redisplay();
}
