#include "recdoc/ui/TvrsChildFrame.h"

#include "docview/ui/BNLightChildFrame.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/ToolBarkt.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "recdoc/TvrsDoc.h"
#include "recdoc/ui/CustomWBDlg.h"
#include "recdoc/ui/ImageQualityCommandIds.h"
#include "recdoc/ui/ImageQualityMenu.h"
#include "recdoc/ui/ConvParamCommands.h"
#include "recdoc/ui/LutTableCommands.h"
#include "recdoc/ui/TvrsView.h"
#include "strings/StringIds.h"

#include <QComboBox>
#include <QGuiApplication>

namespace {

// The wait cursor for the whole of a command.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

CTvrsChildFrame::CTvrsChildFrame(CBNLightChildFrame& frame, CTvrsDoc& doc, ConvertCommand convert)
    : QObject(&frame), frame_(frame), doc_(doc), convert_(std::move(convert))
{
    setObjectName(QStringLiteral("tvrsChildFrame"));
    MapCommands();
}

CTvrsChildFrame::~CTvrsChildFrame() = default;

CTvrsChildFrame* CTvrsChildFrame::Of(const QWidget* inside)
{
    for (const QObject* o = inside; o; o = o->parent())
        if (auto* part = o->findChild<CTvrsChildFrame*>(QStringLiteral("tvrsChildFrame"), Qt::FindDirectChildrenOnly))
            return part;
    return nullptr;
}

CTvrsView* CTvrsChildFrame::View() const { return dynamic_cast<CTvrsView*>(frame_.GetImageView()); }

bool CTvrsChildFrame::HasFiles() const { return !doc_.FileSet().Files().empty(); }

IqState CTvrsChildFrame::State() const
{
    IqState s;
    RecordFileSet& files = doc_.FileSet();
    s.hasFileSet = HasFiles();
    s.filesOpen = doc_.FilesOpen();
    s.opened = doc_.IsOpened() != 0;
    s.blockListEmpty = doc_.IsBlockListEmpty();
    s.playing = doc_.IsPlaying() != 0;
    s.busy = doc_.IsBusy() != 0;
    s.wbSetup = doc_.WbSetupMode() == 1;
    s.wbDialogExists = wbDialog_ != nullptr;
    s.wbDialogVisible = wbDialog_ && wbDialog_->isVisible();
    s.rgbMatrixAvailable = doc_.Family().rgbMatrixAvailable;
    s.convertType = static_cast<int16_t>(doc_.ConversionMethod());
    s.colourCode = doc_.GetColorTypeText();
    s.fontSizeType = doc_.GetSiFontSizeType();
    const CutoutSettings cut = doc_.GetCutoutSettings();
    s.cutoutMode = cut.cutoutOn ? 1 : 0;
    s.flipTopBottom = cut.flipTopBottom;
    s.flipLeftRight = cut.flipLeftRight;
    if (!s.hasFileSet)
        return s;
    s.rateSwitchText = files.GetText152();
    s.gain = files.GetGain();
    s.gamma = files.GetGamma();
    s.enhance = files.GetEnhance();
    s.chroma = files.GetChroma();
    s.knee = files.GetKnee();
    s.wbMode = files.GetWhiteBalance();
    s.converterAngle = files.GetConvertAngle();
    s.lowPass = files.GetLowPassFilter();
    s.rgbMatrix = files.GetRgbMatrix();
    std::string luminance;
    if (doc_.GetLuminanceEncodingText(luminance))
        s.luminance = luminance;
    return s;
}

void CTvrsChildFrame::MapCommands()
{
    for (const IqCommandRow& row : ImageQualityCommandRows()) {
        // The font-size items go through the frame window's own font-size
        // operations, which this part completes.
        if (row.command == IqCommand::FontSize)
            continue;
        frame_.MapCommand(row.id, [this, id = row.id] { Run(id); });
        frame_.MapUpdate(row.id, [this, &row](ui::CommandUpdate& cmd) {
            const IqState s = State();
            if (ServesPopup(row.command))
                EnablePopupUnlessLocked(cmd, s);
            const IqItemState st = IqItemStateOf(row.command, row.value, s);
            cmd.Enable(st.enabled);
            cmd.SetCheck(st.check);
            cmd.SetText(win::LoadStringText(row.text));
        });
    }
    frame_.MapCommand(kCtlWbButton, [this] { OnWbButton(); });
    frame_.MapCommand(kCtlCutoutCheck, [this] { SetCutout(State().cutoutMode == 0); });
    frame_.MapUpdate(kCtlWbButton, [this](ui::CommandUpdate& cmd) {
        const IqState s = State();
        cmd.Enable(!IsWhiteBalanceUnavailable(s) && !s.playing);
        cmd.SetCheck(s.wbSetup ? 1 : 0);
    });
    frame_.MapUpdate(kCtlWbSelector, [this](ui::CommandUpdate& cmd) {
        const IqState s = State();
        cmd.Enable(!IsWhiteBalanceUnavailable(s) && !s.playing);
    });
    frame_.MapUpdate(kCtlCutoutCheck, [this](ui::CommandUpdate& cmd) {
        const IqState s = State();
        cmd.Enable(s.filesOpen && !IsDocumentLocked(s));
        cmd.SetCheck(s.cutoutMode != 0 ? 1 : 0);
    });
}

void CTvrsChildFrame::Run(uint32_t id)
{
    const IqCommandRow* row = FindImageQualityCommand(id);
    if (!row)
        return;
    RecordFileSet& files = doc_.FileSet();
    const auto v = static_cast<int16_t>(row->value);
    switch (row->command) {
    case IqCommand::Gain: SetGain(v); return;
    case IqCommand::Gamma: SetGamma(v); return;
    case IqCommand::Enhance: SetEnhance(v); return;
    case IqCommand::Chroma: SetChroma(v); return;
    case IqCommand::Convert:
        if (convert_)
            convert_();
        return;
    case IqCommand::WhiteBalance: ApplyWhiteBalanceCommand(id); return;
    case IqCommand::WbDialog: ToggleWhiteBalanceDialog(); return;
    case IqCommand::Reset: ResetImageQuality(); return;
    case IqCommand::Cutout: SetCutout(row->value != 0); return;
    case IqCommand::Rotate: SetRotation(row->value); return;
    case IqCommand::FlipTopBottom: ToggleFlip(true); return;
    case IqCommand::FlipLeftRight: ToggleFlip(false); return;
    case IqCommand::FontSize: SetFontSize(id); return;
    default: break;
    }
    // The rest act on the converter only.
    if (!HasFiles())
        return;
    switch (row->command) {
    case IqCommand::ChromaCustom:
        if (files.AdjustCustomChroma() == 1) {
            SetBarControlText(frame_.GetCamCtrlBar(), kCtlChromaEdit, QString::number(files.GetChroma()));
            Redisplay();
        }
        return;
    case IqCommand::BrightnessContrast:
        if (files.AdjustBrightnessContrast() == 1)
            Redisplay();
        return;
    case IqCommand::InputBlackLevel: {
        int32_t level = 0;
        files.AdjustInputBlackLevel(&level);
        return;
    }
    case IqCommand::LowPass:
        files.SetLowPassFilter(row->value);
        Redisplay();
        return;
    case IqCommand::Knee: SetOnFiles(&RecordFileSet::SetKnee, v); return;
    case IqCommand::RgbMatrix:
        files.SetRgbMatrix(row->value);
        Redisplay();
        // The converter recomputes an automatic white balance with the
        // matrix: the bar's controls and the dialog follow it.
        if (CTvrsDoc::GetOpenOptions().convertType != 1 && files.GetWhiteBalance() == 5 && doc_.IsActive())
            RefreshImageQualityControls();
        return;
    case IqCommand::Luminance:
        if (LuminanceEncodingTexts()[static_cast<size_t>(row->value)] == "CUSTOM") {
            doc_.EditCustomLuminance();
        } else {
            doc_.SetLuminanceEncodingText(LuminanceEncodingTexts()[static_cast<size_t>(row->value)]);
        }
        return;
    case IqCommand::LutFile:
        if (row->value == 0)
            LoadLutTableWithDialog(doc_, &frame_);
        else
            SaveLutTableWithDialog(doc_, &frame_);
        return;
    case IqCommand::ConvParamFile:
        if (row->value == 0)
            LoadConvParamWithDialog(doc_, &frame_);
        else
            SaveConvParamWithDialog(doc_, &frame_);
        return;
    default: return;
    }
}

void CTvrsChildFrame::SetFontSize(uint32_t id)
{
    const IqCommandRow* row = FindImageQualityCommand(id);
    if (!row || row->command != IqCommand::FontSize)
        return;
    doc_.SetSiFontSizeType(row->value);
    Redisplay();
}

void CTvrsChildFrame::UpdateFontSizeCheck(ui::CommandUpdate& cmd) const
{
    const IqCommandRow* row = FindImageQualityCommand(cmd.Id());
    const IqState s = State();
    EnablePopupUnlessLocked(cmd, s);
    const IqItemState st = IqItemStateOf(IqCommand::FontSize, row ? row->value : 0, s);
    cmd.Enable(st.enabled);
    cmd.SetCheck(st.check);
    if (row)
        cmd.SetText(win::LoadStringText(row->text));
}

bool CTvrsChildFrame::ServesPopup(IqCommand command)
{
    // These submenus have conditions of their own, which their items carry.
    return command != IqCommand::Gain && command != IqCommand::Chroma && command != IqCommand::Knee
           && command != IqCommand::RgbMatrix;
}

bool CTvrsChildFrame::EnablePopupUnlessLocked(ui::CommandUpdate& cmd, const IqState& s)
{
    const bool enabled = !IsDocumentLocked(s);
    if (cmd.HasSubMenu())
        cmd.EnablePopup(enabled);
    return enabled;
}

void CTvrsChildFrame::Redisplay() { doc_.Redisplay(); }

void CTvrsChildFrame::SetOnFiles(void (RecordFileSet::*setter)(int16_t), int16_t value)
{
    if (!HasFiles())
        return;
    (doc_.FileSet().*setter)(value);
    Redisplay();
}

void CTvrsChildFrame::SetGain(int16_t value) { SetOnFiles(&RecordFileSet::SetGain, value); }

void CTvrsChildFrame::SetGamma(int16_t value) { SetOnFiles(&RecordFileSet::SetGamma, value); }

void CTvrsChildFrame::SetEnhance(int16_t value) { SetOnFiles(&RecordFileSet::SetEnhance, value); }

void CTvrsChildFrame::SetChroma(int16_t value)
{
    if (!HasFiles())
        return;
    SetBarControlText(frame_.GetCamCtrlBar(), kCtlChromaEdit, QString::number(value));
    SetOnFiles(&RecordFileSet::SetChroma, value);
}

void CTvrsChildFrame::SetToolMode(int mode)
{
    if (CTvrsView* view = View())
        view->toolMode = mode;
}

void CTvrsChildFrame::SendConverterRotation()
{
    const int16_t angle = GetConverterRotation(doc_.GetCutoutSettings());
    if (!HasFiles() || doc_.FileSet().GetConvertAngle() == angle)
        return;
    doc_.FileSet().SetConvertAngle(angle);
    Redisplay();
}

void CTvrsChildFrame::SetRotation(int degrees)
{
    if (!HasFiles())
        return;
    doc_.ChangeRotation(static_cast<int16_t>(degrees));
    SendConverterRotation();
}

void CTvrsChildFrame::ToggleFlip(bool topBottom)
{
    const CutoutSettings s = doc_.GetCutoutSettings();
    if (topBottom)
        doc_.SetFlipTopBottom(s.flipTopBottom ? 0 : 1);
    else
        doc_.SetFlipLeftRight(s.flipLeftRight ? 0 : 1);
    SendConverterRotation();
}

void CTvrsChildFrame::ApplyCutoutToConverter(bool apply)
{
    if (!HasFiles())
        return;
    const CutoutSettings s = doc_.GetCutoutSettings();
    RecordFileSet& files = doc_.FileSet();
    files.SetCutout(0, 0, static_cast<int16_t>(s.imageWidth - 1), static_cast<int16_t>(s.imageHeight - 1));
    if (!apply || !s.cutoutOn)
        return;
    const CutRect r = doc_.StoredCutRect();
    files.SetCutout(static_cast<int16_t>(r.x0), static_cast<int16_t>(r.y0), static_cast<int16_t>(r.x1),
                    static_cast<int16_t>(r.y1));
}

void CTvrsChildFrame::SetCutout(bool on)
{
    if (!doc_.FilesOpen())
        return;
    if (!on) {
        WaitCursor wait;
        doc_.SetCutoutMode(0);
        ApplyCutoutToConverter(false);
        Redisplay();
        CheckBarControl(frame_.GetMainPlayToolBar(), kCtlCutoutCheck, false);
        return;
    }
    EditCutout();
}

void CTvrsChildFrame::ResetImageQuality()
{
    if (!HasFiles())
        return;
    WaitCursor wait;
    if (!doc_.ResetImageSettings()) {
        std::string text = win::LoadStringText(IDS_RESET_IMAGE_QUALITY_FAILED);
        for (const std::string& line : CTvrsDoc::OpenErrors())
            text += "\n" + line;
        CTvrsDoc::OpenErrors().clear();
        ui::MessageBox(text, ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return;
    }
    ApplyImageQualityControls();
    ApplyCutoutToConverter(true);
    Redisplay();
    RefreshWhiteBalanceDialog(true);
    doc_.SetWbSetupMode(0);
    SetWhiteBalanceEditable(false);
    SetToolMode(CPosInView::ToolPointer);
}

// ---- the bars --------------------------------------------------------------

bool CTvrsChildFrame::ApplyBarEditValue(int id, const std::string& text)
{
    if (id != kCtlBrightnessEdit && id != kCtlContrastEdit && id != kCtlChromaEdit)
        return false;
    if (!HasFiles() || !doc_.FilesOpen())
        return true;
    const int value = ParseBarEditValue(text);
    RecordFileSet& files = doc_.FileSet();
    QWidget* bar = frame_.GetCamCtrlBar();
    bool set = false;
    if (id == kCtlBrightnessEdit) {
        const int16_t raw = BrightnessRawOfPercent(value);
        if ((set = raw != files.GetBrightness()))
            files.SetBrightness(raw);
    } else if (id == kCtlContrastEdit) {
        const int16_t contrast = LimitContrast(value);
        if ((set = contrast != files.GetContrast()))
            files.SetContrast(contrast);
        SetBarControlText(bar, id, QString::number(files.GetContrast()));
    } else {
        const int16_t chroma = LimitChroma(value);
        if ((set = chroma != files.GetChroma()))
            files.SetChroma(chroma);
        SetBarControlText(bar, id, QString::number(files.GetChroma()));
    }
    if (set)
        Redisplay();
    return true;
}

void CTvrsChildFrame::UpdateMainFrameBars(bool active)
{
    int32_t sliderParam = 200;
    if (active && doc_.FilesOpen()) {
        ApplyImageQualityControls();
        const int32_t method = doc_.ConversionMethod();
        if (method == 4 || method == 7 || method == 8 || method == 10)
            sliderParam = 0;
    } else {
        DestroyWhiteBalanceDialog();
        if (doc_.WbSetupMode() == 1)
            doc_.SetWbSetupMode(0);
        QWidget* bar = frame_.GetCamCtrlBar();
        CheckBarControl(bar, kCtlWbButton, false);
        CheckBarControl(frame_.GetMainPlayToolBar(), kCtlCutoutCheck, false);
        EnableBarControl(bar, kCtlWbButton, false);
        EnableBarControl(bar, kCtlWbSelector, false);
    }
    if (CToolBarkt* toolbar = frame_.GetMainPlayToolBar())
        toolbar->SetSliderParam8(sliderParam);
    // A window activated while every test closes is about to go: no warning.
    if (active && !CTvrsDoc::OpenHost().IsClosingAllTests())
        doc_.CheckIrigWarning();
}

void CTvrsChildFrame::EndSetupForTool()
{
    if (doc_.WbSetupMode() != 1)
        return;
    doc_.SetWbSetupMode(0);
    SetWhiteBalanceEditable(false);
    EnableWhiteBalanceApply(false);
}

void CTvrsChildFrame::ApplyImageQualityControls()
{
    if (!HasFiles())
        return;
    CreateWhiteBalanceDialog();
    QWidget* bar = frame_.GetCamCtrlBar();
    for (int id : {kCtlChromaEdit, kCtlBrightnessEdit, kCtlContrastEdit})
        EnableBarControl(bar, id, true);
    if (auto* selector = BarControlAs<QComboBox>(bar, kCtlWbSelector)) {
        // One connection per selector, however often the frame is activated.
        selector->disconnect(this);
        connect(selector, &QComboBox::activated, this, &CTvrsChildFrame::OnWbSelector);
    }
    RefreshImageQualityControls();
}

void CTvrsChildFrame::RefreshImageQualityControls()
{
    if (!HasFiles())
        return;
    RecordFileSet& files = doc_.FileSet();
    QWidget* bar = frame_.GetCamCtrlBar();
    auto* selector = BarControlAs<QComboBox>(bar, kCtlWbSelector);
    if (selector) {
        const QSignalBlocker quiet(selector);
        selector->clear();
        for (const std::string& entry : WbSelectorEntries(static_cast<int16_t>(doc_.ConversionMethod())))
            selector->addItem(QString::fromStdString(entry));
        selector->setCurrentIndex(files.GetWhiteBalance());
    }
    SetBarControlText(bar, kCtlChromaEdit, QString::number(files.GetChroma()));
    // Every part carries the gain of the current one.
    files.SetGain(files.GetGain());
    if (!wbDialog_)
        return;
    if (selector) {
        wbDialog_->wbMode = static_cast<int16_t>(selector->currentIndex());
        wbDialog_->SelectWhiteBalanceMode(wbDialog_->wbMode);
    }
    RefreshWhiteBalanceDialog(true);
    SetWhiteBalanceEditable(doc_.WbSetupMode() == 1);
    EnableWhiteBalanceApply(doc_.WbSetupMode() == 1);
}

