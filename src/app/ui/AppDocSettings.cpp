#include "app/ui/AppDocSettings.h"

#include "app/AppSettings.h"
#include "conversion/OutputTypes.h"
#include "options/AppSettingsStore.h"

int AppDocSettings::GetFrameCounterSetting() const
{
    std::lock_guard guard(lock_);
    return frameCounter_;
}

void AppDocSettings::SetFrameCounterSetting(int setting)
{
    std::lock_guard guard(lock_);
    frameCounter_ = setting;
}

std::string AppDocSettings::GetPlayRateText() const
{
    std::lock_guard guard(lock_);
    return settings_.program.playRate;
}

void AppDocSettings::SetPlayRateText(const std::string& text)
{
    std::lock_guard guard(lock_);
    settings_.program.playRate = text;
}

bool AppDocSettings::GetFullScreen() const
{
    std::lock_guard guard(lock_);
    return fullScreen_;
}

void AppDocSettings::SetFullScreen(bool on)
{
    std::lock_guard guard(lock_);
    fullScreen_ = on;
}

bool AppDocSettings::GetKeyboardShortcut() const
{
    std::lock_guard guard(lock_);
    return settings_.option.shortcutKeyVarir != 0;
}

std::string AppDocSettings::GetStepPlayRateText() const
{
    std::lock_guard guard(lock_);
    return settings_.program.stepPlayRate;
}

bool AppDocSettings::GetShowFrameMark() const
{
    std::lock_guard guard(lock_);
    return settings_.program.dspEvtMk != 0;
}

void AppDocSettings::SetShowFrameMark(bool on)
{
    std::lock_guard guard(lock_);
    settings_.program.dspEvtMk = on ? 1 : 0;
}

WaveViewSettings AppDocSettings::GetWaveViewSettings() const
{
    std::lock_guard guard(lock_);
    WaveViewSettings s;
    s.dragMode = settings_.waveView.gzType;
    s.cursorStyle = settings_.waveView.gcsType;
    s.legend = settings_.waveView.lgndDisp != 0;
    s.timeInNanoseconds = settings_.waveView.dispNsec != 0;
    s.englishList = settings_.option.waveListLang != 0;
    s.exportFolder = exportFolder_;
    s.waveFileFolder = waveFileFolder_;
    return s;
}

void AppDocSettings::SetWaveViewSettings(const WaveViewSettings& s)
{
    std::lock_guard guard(lock_);
    settings_.SetWaveGzType(s.dragMode);
    settings_.waveView.gcsType = s.cursorStyle;
    settings_.waveView.lgndDisp = s.legend ? 1 : 0;
    settings_.waveView.dispNsec = s.timeInNanoseconds ? 1 : 0;
    settings_.option.waveListLang = s.englishList ? 1 : 0;
    exportFolder_ = s.exportFolder;
    waveFileFolder_ = s.waveFileFolder;
}

int AppDocSettings::GetAppGViewDiv() const
{
    std::lock_guard guard(lock_);
    return settings_.waveView.gdivType;
}

std::string AppDocSettings::GetDefConvTypeExt() const
{
    std::lock_guard guard(lock_);
    std::string ext;
    conversion::GetOutputTypeExt(settings_.conversion.defConvType, ext);
    return ext;
}

void AppDocSettings::SetAppGViewDiv(int division)
{
    std::lock_guard guard(lock_);
    settings_.waveView.gdivType = division;
}

CutOutDlgSettings AppDocSettings::GetCutOutDlgSettings() const
{
    std::lock_guard guard(lock_);
    const auto& o = settings_.option;
    return {static_cast<int>(settings_.conversion.crectColor), o.binningSetting, o.customAeAreaDragSize,
            o.customAeAreaMiniSideSize, o.customAeAreaDragPosEx, o.customAeAreaMoveAddSize};
}

void AppDocSettings::SetCutRectColour(int index)
{
    std::lock_guard guard(lock_);
    settings_.conversion.crectColor = static_cast<win::COLORREF>(index);
}

bool AppDocSettings::GetOpenGraphSettingsForNewPair() const
{
    return store_ && store_->Options.Wave.SettingsWaveViewBeforeOpenWaveFile != 0;
}

GraphPaneSizes AppDocSettings::GetGraphPaneSizes() const
{
    std::lock_guard guard(lock_);
    const AppSettings::Option& o = settings_.option;
    return {o.imgSplitRowSize, o.waveSplitRowSize, o.imgSplitColSize, o.waveSplitColSize};
}

void AppDocSettings::SetGraphPaneSizes(const GraphPaneSizes& sizes)
{
    std::lock_guard guard(lock_);
    AppSettings::Option& o = settings_.option;
    o.imgSplitRowSize = sizes.imageRow;
    o.waveSplitRowSize = sizes.waveRow;
    o.imgSplitColSize = sizes.imageColumn;
    o.waveSplitColSize = sizes.waveColumn;
}
