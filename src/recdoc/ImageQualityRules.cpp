#include "recdoc/ImageQualityRules.h"

#include "recdoc/CutoutGeometry.h"

#include <algorithm>
#include <charconv>

namespace {

bool RateSwitchOff(const IqState& s)
{
    return s.rateSwitchText.empty() || s.rateSwitchText == "OFF";
}

int Tick(bool on)
{
    return on ? 1 : 0;
}

IqItemState Item(bool enabled, bool ticked)
{
    return {enabled, Tick(ticked)};
}

IqItemState WhiteBalanceItem(int item, const IqState& s)
{
    const int16_t m = s.wbMode;
    bool ticked = false;
    switch (item) {
    case kWbItemReg: ticked = m == kWbModeReg; break;
    case kWbItem3100: ticked = m == 1; break;
    case kWbItem5000: ticked = m == 2; break;
    case kWbItem9000: ticked = m == 3; break;
    case kWbItemCustomSelect: ticked = m == kWbModeCustomValue && !s.wbSetup; break;
    case kWbItemCustomSetup: ticked = m == kWbModeCustomValue && s.wbSetup; break;
    case kWbItemAutoSelect: ticked = m == kWbModeAuto; break;
    default: break;
    }
    const bool allowed = item <= kWbItemCustomSetup || s.convertType != 1;
    const bool enabled = allowed && !IsWhiteBalanceUnavailable(s) && s.opened && !s.playing && !IsDocumentLocked(s);
    return Item(enabled, ticked);
}

IqItemState LuminanceItem(int index, const IqState& s)
{
    const auto& texts = LuminanceEncodingTexts();
    if (!s.luminance || index < 0 || index >= static_cast<int>(texts.size()))
        return {};
    return Item(s.convertType != 1 && !IsDocumentLocked(s), *s.luminance == texts[static_cast<size_t>(index)]);
}

} // namespace

bool IsDocumentLocked(const IqState& s)
{
    return s.blockListEmpty || s.playing || s.busy;
}

bool IsWhiteBalanceUnavailable(const IqState& s)
{
    return s.blockListEmpty || s.busy || s.colourCode == "BW";
}

IqItemState IqItemStateOf(IqCommand command, int value, const IqState& s)
{
    const bool locked = IsDocumentLocked(s);
    switch (command) {
    case IqCommand::Gain: return Item(RateSwitchOff(s) && !locked, s.gain == value);
    case IqCommand::Gamma: return Item(!locked, s.gamma == value);
    case IqCommand::Enhance: return Item(!locked, s.enhance == value);
    case IqCommand::Chroma: return Item(!locked && !IsWhiteBalanceUnavailable(s), s.chroma == value);
    case IqCommand::ChromaCustom: return Item(!locked && !IsWhiteBalanceUnavailable(s), s.chroma == -1);
    case IqCommand::BrightnessContrast: return Item(s.hasFileSet && !locked, s.hasFileSet && s.gain == -1);
    case IqCommand::InputBlackLevel: return Item(s.hasFileSet && !locked, false);
    case IqCommand::LowPass:
        if (value != 0)
            return {true, !s.hasFileSet ? 2 : (s.lowPass == 0 ? 0 : (s.lowPass == 2 ? 2 : 1))};
        return Item(true, s.hasFileSet && s.lowPass == 0);
    case IqCommand::Knee: {
        const bool popup = !locked && s.knee >= 0 && !(s.modelFlag && s.gamma == 4) && RateSwitchOff(s);
        const bool enabled = !s.wbSetup && RateSwitchOff(s) && popup;
        return Item(enabled, value != 0 ? s.knee != 0 : s.knee == 0);
    }
    case IqCommand::RgbMatrix: {
        const bool popup = s.convertType != 1 && s.rgbMatrixAvailable && s.colourCode != "BW" && !s.blockListEmpty;
        const bool enabled = popup && (value == 0 || (!s.playing && !s.busy));
        return Item(enabled, s.rgbMatrix == value);
    }
    case IqCommand::WhiteBalance: return WhiteBalanceItem(value, s);
    case IqCommand::WbDialog:
        return Item(s.wbDialogExists && !s.blockListEmpty && !s.busy && !s.playing, s.wbDialogVisible);
    case IqCommand::Reset: return Item(!locked, false);
    case IqCommand::Convert: return Item(!s.playing, false);
    case IqCommand::Cutout:
        if (value == 0)
            return Item(s.filesOpen && !locked, s.cutoutMode == 0);
        return Item(!s.playing, s.cutoutMode != 0);
    case IqCommand::Rotate: {
        CutoutSettings item;
        item.rotation = static_cast<int16_t>(value);
        item.flipTopBottom = s.flipTopBottom;
        item.flipLeftRight = s.flipLeftRight;
        return Item(s.opened && !s.playing, GetConverterRotation(item) == s.converterAngle);
    }
    case IqCommand::FlipTopBottom: return Item(!s.playing, s.flipTopBottom);
    case IqCommand::FlipLeftRight: return Item(!s.playing, s.flipLeftRight);
    case IqCommand::Luminance: return LuminanceItem(value, s);
    case IqCommand::LutFile: return Item(s.luminance && s.convertType != 1 && !locked, false);
    case IqCommand::ConvParamFile: return Item(!s.playing, false);
    case IqCommand::FontSize: return Item(!locked, s.fontSizeType == value);
    }
    return {};
}

const std::vector<std::string>& LuminanceEncodingTexts()
{
    static const std::vector<std::string> texts = {"NORMAL", "LINEAR", "TABLE", "CUSTOM"};
    return texts;
}

std::vector<std::string> WbSelectorEntries(int16_t convertType)
{
    std::vector<std::string> entries = {"CUSTOM", "3100", "5000", "9000", "REG"};
    if (convertType != 1)
        entries.emplace_back("AUTO");
    return entries;
}

int WbItemOfSelectorIndex(int index)
{
    static constexpr int kItems[] = {kWbItemCustomSelect, kWbItem3100, kWbItem5000,
                                     kWbItem9000,         kWbItemReg,  kWbItemAutoSelect};
    return index >= 0 && index < 6 ? kItems[index] : -1;
}

int WbModeOfItem(int item)
{
    switch (item) {
    case kWbItemReg: return kWbModeReg;
    case kWbItem3100: return 1;
    case kWbItem5000: return 2;
    case kWbItem9000: return 3;
    case kWbItemCustomSelect: return kWbModeCustomValue;
    case kWbItemAutoSelect:
    case kWbItemAutoSetup: return kWbModeAuto;
    default: return -1;
    }
}

int16_t BrightnessRawOfPercent(int percent)
{
    return static_cast<int16_t>(std::clamp(percent, -100, 100) * 1024 / 100);
}

int16_t LimitContrast(int value)
{
    return static_cast<int16_t>(std::clamp(value, 0, 6400));
}

int16_t LimitChroma(int value)
{
    return static_cast<int16_t>(std::clamp(value, 0, 200));
}

int ParseBarEditValue(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return 0;
    const char* first = text.data() + begin;
    if (*first == '+')
        ++first;
    int value = 0;
    const auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
    return ec == std::errc() ? value : 0;
}
