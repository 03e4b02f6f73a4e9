#include "recdoc/ui/ImageQualityMenu.h"

#include "recdoc/ui/ImageQualityCommandIds.h"

#include <algorithm>
#include <initializer_list>

namespace {

using ui::MenuEntry;

MenuEntry Sub(const char* text, std::initializer_list<uint32_t> ids)
{
    std::vector<MenuEntry> entries;
    for (uint32_t id : ids)
        entries.push_back(id == 0 ? MenuEntry::Separator() : MenuEntry::Command(id));
    return MenuEntry::SubMenu(std::string(text), std::move(entries));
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
        {kCmdGain0, C::Gain, 0, "0db"},
        {kCmdGain6, C::Gain, 6, "+6db"},
        {kCmdGain12, C::Gain, 12, "+12db"},
        {kCmdGammaOff, C::Gamma, 0, "OFF"},
        {kCmdGammaLow, C::Gamma, 2, "LOW"},
        {kCmdGammaNormal, C::Gamma, 4, "NORMAL"},
        {kCmdEnhanceOff, C::Enhance, 0, "OFF"},
        {kCmdEnhanceLow, C::Enhance, 2, "LOW"},
        {kCmdEnhanceNormal, C::Enhance, 4, "NORMAL"},
        {kCmdEnhanceHigh, C::Enhance, 6, "HIGH"},
        {kCmdChroma0, C::Chroma, 0, "0 %"},
        {kCmdChroma25, C::Chroma, 25, "25 %"},
        {kCmdChroma50, C::Chroma, 50, "50 %"},
        {kCmdChroma75, C::Chroma, 75, "75 %"},
        {kCmdChroma100, C::Chroma, 100, "100 %"},
        {kCmdChroma150, C::Chroma, 150, "150 %"},
        {kCmdChroma200, C::Chroma, 200, "200 %"},
        {kCmdChromaCustom, C::ChromaCustom, 0, "CUSTOM"},
        {kCmdBrightnessContrast, C::BrightnessContrast, 0, "Adjust &Brightness/Contrast..."},
        {kCmdInputBlackLevel, C::InputBlackLevel, 0, "&Input Black Level..."},
        {kCmdLowPassOn, C::LowPass, 1, "ON"},
        {kCmdLowPassOff, C::LowPass, 0, "OFF"},
        {kCmdKneeOn, C::Knee, 1, "ON"},
        {kCmdKneeOff, C::Knee, 0, "OFF"},
        {kCmdRgbMatrixOn, C::RgbMatrix, 1, "ON"},
        {kCmdRgbMatrixOff, C::RgbMatrix, 0, "OFF"},
        {Wb(kWbItemReg), C::WhiteBalance, kWbItemReg, "REG"},
        {Wb(kWbItem3100), C::WhiteBalance, kWbItem3100, "3100"},
        {Wb(kWbItem5000), C::WhiteBalance, kWbItem5000, "5000"},
        {Wb(kWbItem9000), C::WhiteBalance, kWbItem9000, "9000"},
        {Wb(kWbItemAutoSelect), C::WhiteBalance, kWbItemAutoSelect, "AUTO Select"},
        {Wb(kWbItemAutoSetup), C::WhiteBalance, kWbItemAutoSetup, "AUTO setup change"},
        {Wb(kWbItemCustomSelect), C::WhiteBalance, kWbItemCustomSelect, "CUSTOM Select"},
        {Wb(kWbItemCustomSetup), C::WhiteBalance, kWbItemCustomSetup, "CUSTOM setup change"},
        {kCmdWbDialog, C::WbDialog, 0, "White Balance Display/Settings"},
        {kCmdResetImageQuality, C::Reset, 0, "&Reset"},
        {kCmdLoadConvParam, C::ConvParamFile, 0, "&Load Settings of Format Conversion..."},
        {kCmdSaveConvParam, C::ConvParamFile, 1, "&Save Image Settings of Format Conversion..."},
        {kCmdConvertImageFormat, C::Convert, 0, "Con&vert Image Format..."},
        {kCmdCutoutOff, C::Cutout, 0, "Off(&F)"},
        {kCmdCutoutOn, C::Cutout, 1, "On(&N)"},
        {kCmdRotate0, C::Rotate, 0, "0"},
        {kCmdRotate90, C::Rotate, 90, "90"},
        {kCmdRotate180, C::Rotate, 180, "180"},
        {kCmdRotate270, C::Rotate, 270, "270"},
        {kCmdTopBottom, C::FlipTopBottom, 0, "TopBottom"},
        {kCmdLeftRight, C::FlipLeftRight, 0, "LeftRight"},
        {kCmdLuminanceNormal, C::Luminance, 0, "NORMAL"},
        {kCmdLuminanceLinear, C::Luminance, 1, "LINEAR"},
        {kCmdLuminanceTable, C::Luminance, 2, "TABLE"},
        {kCmdLuminanceCustom, C::Luminance, 3, "CUSTOM"},
        {kCmdLutLoad, C::LutFile, 0, "Load Table Luminance encoding data..."},
        {kCmdLutSave, C::LutFile, 1, "Save Table Luminance encoding data..."},
        {kCmdFontSmall, C::FontSize, 0, "&Small"},
        {kCmdFontMiddle, C::FontSize, 1, "&Middle"},
        {kCmdFontLarge, C::FontSize, 2, "&Large"},
        {kCmdFontExtraLarge, C::FontSize, 3, "&Extra Large"},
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
        std::string("&ImageQuality"),
        {
            Sub("&Gain", {kCmdGain0, kCmdGain6, kCmdGain12}),
            Sub("Ga&mma", {kCmdGammaOff, kCmdGammaLow, kCmdGammaNormal}),
            Sub("&Enhance", {kCmdEnhanceOff, kCmdEnhanceLow, kCmdEnhanceNormal, kCmdEnhanceHigh}),
            Sub("&Chroma", {kCmdChroma0, kCmdChroma25, kCmdChroma50, kCmdChroma75, kCmdChroma100, kCmdChroma150,
                            kCmdChroma200, kCmdChromaCustom}),
            Sub("K&nee", {kCmdKneeOn, kCmdKneeOff}),
            Sub("Low &Pass Filter", {kCmdLowPassOn, kCmdLowPassOff}),
            MenuEntry::SubMenu(std::string("&White Balance"),
                               {MenuEntry::Command(Wb(kWbItemReg)),
                                MenuEntry::Command(Wb(kWbItem3100)),
                                MenuEntry::Command(Wb(kWbItem5000)),
                                MenuEntry::Command(Wb(kWbItem9000)),
                                Sub("AUTO", {Wb(kWbItemAutoSelect), Wb(kWbItemAutoSetup)}),
                                Sub("CUSTOM",
                                    {Wb(kWbItemCustomSelect), Wb(kWbItemCustomSetup)})}),
            MenuEntry::Command(kCmdWbDialog),
            Sub("RGB Matrix Correction", {kCmdRgbMatrixOn, kCmdRgbMatrixOff}),
            MenuEntry::Command(kCmdInputBlackLevel),
            MenuEntry::Command(kCmdBrightnessContrast),
            Sub("Luminance encoding", {kCmdLuminanceNormal, kCmdLuminanceLinear, kCmdLuminanceTable,
                                       kCmdLuminanceCustom, 0, kCmdLutLoad, kCmdLutSave}),
            MenuEntry::Separator(),
            Sub("Rotate Image", {kCmdRotate0, kCmdRotate90, kCmdRotate180, kCmdRotate270}),
            Sub("Reverse Image", {kCmdTopBottom, kCmdLeftRight}),
            Sub("&Cutout", {kCmdCutoutOff, kCmdCutoutOn}),
            Sub("Font&Size", {kCmdFontSmall, kCmdFontMiddle, kCmdFontLarge, kCmdFontExtraLarge}),
            MenuEntry::Separator(),
            MenuEntry::Command(kCmdResetImageQuality),
            MenuEntry::Command(kCmdLoadConvParam),
            MenuEntry::Command(kCmdSaveConvParam),
            Sub("TVRS", {kCmdConvertImageFormat}),
        });
}
