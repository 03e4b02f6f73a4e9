// The white-balance side of the recorded-data window: the modes, the
// custom setup, the automatic balance's sample, the selector and button of
// the camera control bar, and the white-balance dialog.

#include "recdoc/ui/TvrsChildFrame.h"

#include "docview/ui/BNLightChildFrame.h"
#include "docview/ui/BarControls.h"
#include "platform/app/MessageBox.h"
#include "recdoc/TvrsDoc.h"
#include "recdoc/ui/CustomWBDlg.h"
#include "recdoc/ui/ImageQualityCommandIds.h"
#include "recdoc/ui/TvrsView.h"
#include "strings/StringIds.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>

void CTvrsChildFrame::SetWhiteBalance(int16_t mode)
{
    if (!doc_.FilesOpen() || !HasFiles())
        return;
    if (auto* selector = BarControlAs<QComboBox>(frame_.GetCamCtrlBar(), kCtlWbSelector)) {
        const QSignalBlocker quiet(selector);
        selector->setCurrentIndex(mode);
    }
    RecordFileSet& files = doc_.FileSet();
    files.SetWhiteBalance(mode);
    if (mode == kWbModeAuto && doc_.AwbSample().frame == INT32_MIN) {
        // Never sampled: the first frame of the recording is the sample.
        const BlockFrame current = doc_.GetCurFrame();
        doc_.CaptureAwbSamplePosition(doc_.GetFirstFrame());
        files.SelectFrame(current.block, current.frame);
        doc_.SetCurFrame(current);
        files.SetWhiteBalance(mode);
    }
    Redisplay();
}

void CTvrsChildFrame::ApplyWhiteBalanceCommand(uint32_t id)
{
    if (!doc_.FilesOpen())
        return;
    if (doc_.IsPlaying()) {
        ui::MessageBox(IDS_WB_DURING_PLAY, ui::MB_OK);
        return;
    }
    CTvrsView* view = View();
    if (!view)
        return;
    const int formerTool = view->toolMode;
    doc_.SetWbSetupMode(0);
    const int item = static_cast<int>(id) - static_cast<int>(kCmdWbFirst);
    if (item == kWbItemCustomSetup) {
        doc_.SetWbSetupMode(1);
        SetToolMode(CPosInView::ToolRegion);
        SetWhiteBalance(kWbModeCustomValue);
        RefreshWhiteBalanceDialog(true);
        SetWhiteBalanceEditable(true);
        EnableWhiteBalanceApply(true);
        ShowWhiteBalanceDialog(true);
        return;
    }
    const int mode = WbModeOfItem(item);
    if (mode < 0)
        return;
    if (item == kWbItemAutoSetup)
        ConfirmAutoWhiteBalance();
    if (formerTool == CPosInView::ToolRegion || formerTool == CPosInView::ToolRegionDragging)
        SetToolMode(CPosInView::ToolPointer);
    SetWhiteBalance(static_cast<int16_t>(mode));
    RefreshWhiteBalanceDialog(true);
    SetWhiteBalanceEditable(false);
    EnableWhiteBalanceApply(false);
}

void CTvrsChildFrame::ConfirmAutoWhiteBalance()
{
    if (doc_.IsBusy() || !HasFiles())
        return;
    const BlockFrame current = doc_.GetCurFrame();
    const BlockFrame formerSample = doc_.AwbSample();
    doc_.CaptureAwbSamplePosition(current);
    SetWhiteBalance(kWbModeAuto);
    const int answer = ui::MessageBox(win::LoadStringText(IDS_AWB_QUESTION), ui::MB_OKCANCEL | ui::MB_ICONQUESTION,
                                      win::LoadStringText(IDS_AWB_CAPTION));
    if (answer == ui::IDOK)
        return;
    // The former sample comes back; the current frame stays shown.
    if (formerSample.frame != INT32_MIN) {
        uint32_t error = 0;
        if (doc_.SelectFrameInFile(formerSample.block, formerSample.frame, error) == 1)
            doc_.CaptureAwbSamplePosition(formerSample);
    }
    doc_.FileSet().SelectFrame(current.block, current.frame);
    SetWhiteBalance(kWbModeAuto);
}

bool CTvrsChildFrame::SelectorShowsAuto() const
{
    const auto* selector = BarControlAs<QComboBox>(frame_.GetCamCtrlBar(), kCtlWbSelector);
    return selector && selector->currentIndex() == kWbModeAuto;
}

void CTvrsChildFrame::OnWbSelector(int index)
{
    const int item = WbItemOfSelectorIndex(index);
    if (item >= 0)
        ApplyWhiteBalanceCommand(kCmdWbFirst + static_cast<uint32_t>(item));
}

void CTvrsChildFrame::OnWbButton()
{
    if (!HasFiles())
        return;
    if (doc_.IsPlaying()) {
        QApplication::beep();
        ui::MessageBox(IDS_WB_DURING_PLAY, ui::MB_OK);
        return;
    }
    auto* selector = BarControlAs<QComboBox>(frame_.GetCamCtrlBar(), kCtlWbSelector);
    if (!selector)
        return;
    if (selector->currentIndex() == kWbModeAuto) {
        ApplyWhiteBalanceCommand(kCmdWbAutoSetup);
    } else if (doc_.WbSetupMode() == 1) {
        doc_.SetWbSetupMode(0);
        selector->setCurrentIndex(0);
        OnWbSelector(0);
    } else {
        ApplyWhiteBalanceCommand(kCmdWbCustomSetup);
    }
}

void CTvrsChildFrame::CreateWhiteBalanceDialog()
{
    if (wbDialog_ || !HasFiles())
        return;
    CCustomWBDlg::FramePort port;
    port.selectorShowsAuto = [this] { return SelectorShowsAuto(); };
    port.startAutoSetupChange = [this] { ApplyWhiteBalanceCommand(kCmdWbAutoSetup); };
    wbDialog_ = std::make_unique<CCustomWBDlg>(doc_, std::move(port));
    wbDialog_->adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        wbDialog_->move(area.right() - wbDialog_->width(), area.top());
    }
    SetWhiteBalanceEditable(false);
    EnableWhiteBalanceApply(false);
    if (CTvrsView* view = View()) {
        view->disconnect(this);
        connect(view, &CTvrsView::WbSampleAreaSent, this, [this] { RefreshWhiteBalanceDialog(true); });
    }
}

void CTvrsChildFrame::DestroyWhiteBalanceDialog() { wbDialog_.reset(); }

void CTvrsChildFrame::RefreshWhiteBalanceDialog(bool refresh)
{
    if (wbDialog_ && refresh)
        wbDialog_->RefreshGainTexts();
}

void CTvrsChildFrame::SetWhiteBalanceEditable(bool editable)
{
    if (wbDialog_)
        wbDialog_->SetGainsEditable(editable);
}

void CTvrsChildFrame::EnableWhiteBalanceApply(bool enable)
{
    if (wbDialog_)
        wbDialog_->EnableApply(enable);
}

void CTvrsChildFrame::ShowWhiteBalanceDialog(bool show)
{
    if (wbDialog_)
        wbDialog_->setVisible(show);
}

void CTvrsChildFrame::ToggleWhiteBalanceDialog()
{
    if (!wbDialog_)
        return;
    ShowWhiteBalanceDialog(!wbDialog_->isVisible());
    if (const auto* selector = BarControlAs<QComboBox>(frame_.GetCamCtrlBar(), kCtlWbSelector)) {
        wbDialog_->wbMode = static_cast<int16_t>(selector->currentIndex());
        wbDialog_->SelectWhiteBalanceMode(wbDialog_->wbMode);
    }
    SetWhiteBalanceEditable(doc_.WbSetupMode() == 1);
    EnableWhiteBalanceApply(doc_.WbSetupMode() == 1);
}
