#include "app/AppSettings.h"

#include "app/SettingsValues.h"
#include "foundation/FileHelpers.h"
#include "foundation/IniFile.h"
#include "platform/win/StringTable.h"

SettingsLocation SettingsLocation::Default()
{
    return {DefaultIniPath(), GetExeFolder()};
}

AppSettings::AppSettings()
{
    option.batchConvFolder = DefaultImageFolder();
    option.snapRootFolder = DefaultImageFolder();
}

int AppSettings::GetWaveYRange(double* min, double* max) const
{
    if (min != nullptr)
        *min = waveView.sgcYMin;
    if (max != nullptr)
        *max = waveView.sgcYMax;
    return waveView.sgcTypMinMax;
}

void AppSettings::SetWaveYRange(int type, double min, double max)
{
    waveView.sgcTypMinMax = static_cast<uint8_t>(type);
    waveView.sgcYMin = min;
    waveView.sgcYMax = max;
}

const KindColors* AppSettings::FindKindColors(const std::string& name) const
{
    const auto it = kindColors.find(name);
    return it == kindColors.end() ? nullptr : &it->second;
}

bool KtGuiCompatiMode(int keyValue, bool registryCompati)
{
    return keyValue == kKtGuiCompatiMissing ? registryCompati : keyValue == 1;
}

win::WORD LanguageFromSetting(int localizationUS)
{
    switch (localizationUS) {
    case 1:
        return win::LANG_ENGLISH_US;
    case 2:
        return win::LANG_JAPANESE;
    default:
        return 0;
    }
}
