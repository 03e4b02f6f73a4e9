#include "recdoc/ui/ImageQualityMenu.h"

#include "recdoc/ui/ImageQualityCommandIds.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <initializer_list>

namespace {

using ui::MenuEntry;

MenuEntry Sub(uint32_t textId, std::initializer_list<uint32_t> ids)
{
    std::vector<MenuEntry> entries;
    for (uint32_t id : ids)
        entries.push_back(id == 0 ? MenuEntry::Separator() : MenuEntry::Command(id));
    return MenuEntry::SubMenu(textId, std::move(entries));
}

// The white-balance item's command.
constexpr uint32_t Wb(int item)
{
    return kCmdWbFirst + static_cast<uint32_t>(item);
}

} // namespace

const std::vector<IqCommandRow>& ImageQualityCommandRows()
{
    using C = IqCommand;
    static const std::vector<IqCommandRow> rows = {
        {kCmdGain0, C::Gain, 0, uitext::IqGain0},
        {kCmdGain6, C::Gain, 6, uitext::IqGain6},
        {kCmdGain12, C::Gain, 12, uitext::IqGain12},
        {kCmdGammaOff, C::Gamma, 0, uitext::IqOff},
        {kCmdGammaLow, C::Gamma, 2, uitext::IqLow},
        {kCmdGammaNormal, C::Gamma, 4, uitext::IqNormal},
        {kCmdEnhanceOff, C::Enhance, 0, uitext::IqOff},
        {kCmdEnhanceLow, C::Enhance, 2, uitext::IqLow},
        {kCmdEnhanceNormal, C::Enhance, 4, uitext::IqNormal},
        {kCmdEnhanceHigh, C::Enhance, 6, uitext::IqHigh},
        {kCmdChroma0, C::Chroma, 0, uitext::IqChroma0},
        {kCmdChroma25, C::Chroma, 25, uitext::IqChroma25},
        {kCmdChroma50, C::Chroma, 50, uitext::IqChroma50},
        {kCmdChroma75, C::Chroma, 75, uitext::IqChroma75},
        {kCmdChroma100, C::Chroma, 100, uitext::IqChroma100},
        {kCmdChroma150, C::Chroma, 150, uitext::IqChroma150},
        {kCmdChroma200, C::Chroma, 200, uitext::IqChroma200},
        {kCmdChromaCustom, C::ChromaCustom, 0, uitext::IqCustom},
        {kCmdBrightnessContrast, C::BrightnessContrast, 0, uitext::IqBrightnessContrast},
        {kCmdInputBlackLevel, C::InputBlackLevel, 0, uitext::IqInputBlackLevel},
        {kCmdLowPassOn, C::LowPass, 1, uitext::IqOn},
        {kCmdLowPassOff, C::LowPass, 0, uitext::IqOff},
        {kCmdKneeOn, C::Knee, 1, uitext::IqOn},
        {kCmdKneeOff, C::Knee, 0, uitext::IqOff},
        {kCmdRgbMatrixOn, C::RgbMatrix, 1, uitext::IqOn},
        {kCmdRgbMatrixOff, C::RgbMatrix, 0, uitext::IqOff},
        {Wb(kWbItemReg), C::WhiteBalance, kWbItemReg, uitext::IqReg},
        {Wb(kWbItem3100), C::WhiteBalance, kWbItem3100, uitext::Iq3100},
        {Wb(kWbItem5000), C::WhiteBalance, kWbItem5000, uitext::Iq5000},
        {Wb(kWbItem9000), C::WhiteBalance, kWbItem9000, uitext::Iq9000},
        {Wb(kWbItemAutoSelect), C::WhiteBalance, kWbItemAutoSelect, uitext::IqAutoSelect},
        {Wb(kWbItemAutoSetup), C::WhiteBalance, kWbItemAutoSetup, uitext::IqAutoSetup},
        {Wb(kWbItemCustomSelect), C::WhiteBalance, kWbItemCustomSelect, uitext::IqCustomSelect},
        {Wb(kWbItemCustomSetup), C::WhiteBalance, kWbItemCustomSetup, uitext::IqCustomSetup},
        {kCmdWbDialog, C::WbDialog, 0, uitext::IqWbDialog},
        {kCmdResetImageQuality, C::Reset, 0, uitext::IqReset},
        {kCmdLoadConvParam, C::ConvParamFile, 0, uitext::IqLoadConvParam},
        {kCmdSaveConvParam, C::ConvParamFile, 1, uitext::IqSaveConvParam},
        {kCmdConvertImageFormat, C::Convert, 0, uitext::IqConvert},
        {kCmdCutoutOff, C::Cutout, 0, IDS_CUTOUT_OFF_MENU},
        {kCmdCutoutOn, C::Cutout, 1, uitext::IqCutoutOn},
        {kCmdRotate0, C::Rotate, 0, uitext::IqRotate0},
        {kCmdRotate90, C::Rotate, 90, uitext::IqRotate90},
        {kCmdRotate180, C::Rotate, 180, uitext::IqRotate180},
        {kCmdRotate270, C::Rotate, 270, uitext::IqRotate270},
        {kCmdTopBottom, C::FlipTopBottom, 0, IDS_ORIENTATION_TOP_BOTTOM},
        {kCmdLeftRight, C::FlipLeftRight, 0, IDS_ORIENTATION_LEFT_RIGHT},
        {kCmdLuminanceNormal, C::Luminance, 0, uitext::IqNormal},
        {kCmdLuminanceLinear, C::Luminance, 1, uitext::IqLinear},
        {kCmdLuminanceTable, C::Luminance, 2, uitext::IqTable},
        {kCmdLuminanceCustom, C::Luminance, 3, uitext::IqCustom},
        {kCmdLutLoad, C::LutFile, 0, uitext::IqLutLoad},
        {kCmdLutSave, C::LutFile, 1, uitext::IqLutSave},
        {kCmdFontSmall, C::FontSize, 0, IDS_FONT_SMALL_MENU},
        {kCmdFontMiddle, C::FontSize, 1, IDS_FONT_MIDDLE_MENU},
        {kCmdFontLarge, C::FontSize, 2, IDS_FONT_LARGE_MENU},
        {kCmdFontExtraLarge, C::FontSize, 3, IDS_FONT_EXTRA_LARGE_MENU},
    };
    return rows;
}

const IqCommandRow* FindImageQualityCommand(uint32_t id)
{
    const auto& rows = ImageQualityCommandRows();
    const auto it = std::find_if(rows.begin(), rows.end(), [id](const IqCommandRow& r) { return r.id == id; });
    return it == rows.end() ? nullptr : &*it;
}

ui::MenuEntry ImageQualityMenu()
{
    return MenuEntry::SubMenu(
        uitext::IqMenu,
        {
            Sub(uitext::IqGainMenu, {kCmdGain0, kCmdGain6, kCmdGain12}),
            Sub(uitext::IqGammaMenu, {kCmdGammaOff, kCmdGammaLow, kCmdGammaNormal}),
            Sub(uitext::IqEnhanceMenu, {kCmdEnhanceOff, kCmdEnhanceLow, kCmdEnhanceNormal, kCmdEnhanceHigh}),
            Sub(uitext::IqChromaMenu, {kCmdChroma0, kCmdChroma25, kCmdChroma50, kCmdChroma75, kCmdChroma100, kCmdChroma150,
                            kCmdChroma200, kCmdChromaCustom}),
            Sub(uitext::IqKneeMenu, {kCmdKneeOn, kCmdKneeOff}),
            Sub(uitext::IqLowPassMenu, {kCmdLowPassOn, kCmdLowPassOff}),
            MenuEntry::SubMenu(uitext::IqWhiteBalanceMenu,
                               {MenuEntry::Command(Wb(kWbItemReg)),
                                MenuEntry::Command(Wb(kWbItem3100)),
                                MenuEntry::Command(Wb(kWbItem5000)),
                                MenuEntry::Command(Wb(kWbItem9000)),
                                Sub(uitext::IqAutoMenu, {Wb(kWbItemAutoSelect), Wb(kWbItemAutoSetup)}),
                                Sub(uitext::IqCustom,
                                    {Wb(kWbItemCustomSelect), Wb(kWbItemCustomSetup)})}),
            MenuEntry::Command(kCmdWbDialog),
            Sub(uitext::IqRgbMatrixMenu, {kCmdRgbMatrixOn, kCmdRgbMatrixOff}),
            MenuEntry::Command(kCmdInputBlackLevel),
            MenuEntry::Command(kCmdBrightnessContrast),
            Sub(IDS_SETTING_LUMINANCE_ENCODING, {kCmdLuminanceNormal, kCmdLuminanceLinear, kCmdLuminanceTable,
                                       kCmdLuminanceCustom, 0, kCmdLutLoad, kCmdLutSave}),
            MenuEntry::Separator(),
            Sub(IDS_ROTATE_MENU, {kCmdRotate0, kCmdRotate90, kCmdRotate180, kCmdRotate270}),
            Sub(IDS_REVERSE_MENU, {kCmdTopBottom, kCmdLeftRight}),
            Sub(IDS_CUTOUT_POPUP, {kCmdCutoutOff, kCmdCutoutOn}),
            Sub(IDS_FONT_SIZE_POPUP, {kCmdFontSmall, kCmdFontMiddle, kCmdFontLarge, kCmdFontExtraLarge}),
            MenuEntry::Separator(),
            MenuEntry::Command(kCmdResetImageQuality),
            MenuEntry::Command(kCmdLoadConvParam),
            MenuEntry::Command(kCmdSaveConvParam),
            Sub(uitext::IqTvrsMenu, {kCmdConvertImageFormat}),
        });
}
