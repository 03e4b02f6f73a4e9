#include "camera/docs/CDevCtlDoc.h"

#include "camparam/CAESettingParam.h"
#include "docview/DocPorts.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <optional>

// The camera document's answers to the root document's operations, and the
// loaded play-parameter file's range values behind them.

namespace {

// The position of the loaded play file's time under key; none while a
// camera holds play data or the file has no value.
std::optional<BlockFrame> PlayFileFrame(const CDevCtlDoc& doc, const CPlayParam& file, int32_t key)
{
    // Without play data on a camera, the loaded file's range stands in.
    if (doc.IsConnected() && !doc.IsPlayDataUnavailable())
        return std::nullopt;
    std::string text;
    if (!file.GetValue(key, text))
        return std::nullopt;
    return BlockFrame(1, doc.TimeToFrame(win::ParseLeadingDouble(text) * 1000.0, doc.GetRecordRate()));
}

} // namespace

win::BOOL CDevCtlDoc::SetStartFrame(const BlockFrame& position)
{
    SetPlayBeginTime(FrameToTime(position.frame, GetRecordRate()) / 1000.0);
    return win::TRUE;
}

win::BOOL CDevCtlDoc::SetEndFrame(const BlockFrame& position)
{
    SetPlayEndTime(FrameToTime(position.frame, GetRecordRate()) / 1000.0);
    return win::TRUE;
}

BlockFrame CDevCtlDoc::GetStartFrame() const
{
    return PlayFileFrame(*this, playParam_, CPlayParam::BEGIN_TIME).value_or(CBNLightDoc::GetStartFrame());
}

BlockFrame CDevCtlDoc::GetEndFrame() const
{
    return PlayFileFrame(*this, playParam_, CPlayParam::END_TIME).value_or(CBNLightDoc::GetEndFrame());
}

int CDevCtlDoc::SetPlayBeginTime(double seconds)
{
    playParam_.SetItemText(CPlayParam::BEGIN_TIME, win::FormatString("%.3lf", seconds));
    return 1;
}

int CDevCtlDoc::SetPlayEndTime(double seconds)
{
    playParam_.SetItemText(CPlayParam::END_TIME, win::FormatString("%.3lf", seconds));
    return 1;
}

int CDevCtlDoc::SetPlayTriggerOffset(int32_t frames)
{
    playParam_.SetItemText(CPlayParam::TRGOFFSET, win::FormatString("%ld", static_cast<long>(frames)));
    return 1;
}

void CDevCtlDoc::SetPlayRateText(const std::string& text) { SetPlayRateFromText(text); }

int CDevCtlDoc::SetPlayRateFromText(const std::string& text)
{
    SelectPlayRateByText(text);
    if (IsTickMaster() && !IsPlaying())
        return ApplyPlayRate(text);
    return 1;
}

void CDevCtlDoc::OnPlayStopped()
{
    if (UsesHostPlayback() && (IsPlay() || IsLoop()))
        CameraCommand6();
}

uint16_t CDevCtlDoc::GetInfoEstMode() const
{
    return 0;
}

int CDevCtlDoc::ConfirmWarning(uint32_t stringId)
{
    return ui::MessageBox(stringId, ui::MB_OKCANCEL | ui::MB_ICONWARNING) == ui::IDOK ? 1 : 2;
}

int CDevCtlDoc::ConfirmAeOffForImageTrigger()
{
    const std::string text = GetAeSettingText();
    CAESettingParam setting(text);
    if (text.empty() || setting.On == 0)
        return 0;
    const int answer = ConfirmWarning(IDS_AE_OFF_FOR_IMAGE_TRIGGER);
    if (answer == 1) {
        setting.On = 0;
        SetAeSettingText(setting.ToString());
    }
    return answer;
}

int CDevCtlDoc::ConfirmImageTriggerOffForAe()
{
    if (!IsImageTriggerOn())
        return 0;
    const int answer = ConfirmWarning(IDS_IMAGE_TRIGGER_OFF_FOR_AE);
    if (answer == 1)
        TurnImageTriggerOff();
    return answer;
}

void CDevCtlDoc::SetPlaying(int flag)
{
    CBNLightDoc::SetPlaying(flag);
    host_->EnableSlider(!IsPlaying());
}

int CDevCtlDoc::IsBusy() const
{
    switch (GetDocType()) {
    case 9:
    case 13:
    case 15:
    case 16:
    case 17:
    case 18:
        return (IsPlay() || IsLoop() || IsPlaying()) ? 1 : 0;
    default:
        return CBNLightDoc::IsBusy();
    }
}

void CDevCtlDoc::SetExposureDisplay(int mode)
{
    exposureDisplay = mode;
    if (!IsPlayDataUnavailable())
        SetCameraCurrentFrame(GetCurFrame());
    Views().UpdateAllViews();
}

void CDevCtlDoc::SetPosition(const BlockFrame& position)
{
    if (HasCurWaveDataSet() && !(position == GetCurFrame()))
        PassPositionToWaveTab(position);
}

void CDevCtlDoc::SetPositionEx(const BlockFrame& position, int32_t segment)
{
    if (HasWaveDataSet(segment))
        PassPositionToWaveTab(position);
}

void CDevCtlDoc::PassPositionToWaveTab(const BlockFrame& position)
{
    WaveTabPort* tab = GetWaveTabView();
    if (!tab)
        return;
    // Under EST sync the panes take the position as it stands; otherwise
    // the echo of a move the panes made themselves is not taken back.
    if (IsEstSyncOn(GetEstMode()))
        tab->SetPosition(position);
    else
        tab->SetPositionUnlessLocked(position);
}

int CDevCtlDoc::GetDownloadSceneState()
{
    const std::optional<DownloadScene> scene = host_->FindDownloadScene(*this, GetCurrentSegment());
    return scene ? scene->state : 5;
}
