#include "app/DerivedSettings.h"

#include "camparam/IoParam.h"
#include "foundation/DebugTrace.h"

#include <QString>
#include <QStringList>

#include <cstdlib>

namespace {

// The single-precision value of 1e-11.
constexpr double kNudge = static_cast<double>(1e-11f);

} // namespace

double DloadRangeValue(const std::string& text, double mark, bool dashIsMark)
{
    if (text.empty() || (dashIsMark && text == "---"))
        return mark;
    const double value = std::strtod(text.c_str(), nullptr);
    if (value == mark || value == 0.0)
        return value;
    return value > 0.0 ? value + kNudge : value - kNudge;
}

double GetDloadRangeBegin(const AppSettings& settings)
{
    return DloadRangeValue(settings.sarn.dloadRangeBeg, kDloadRangeNoBegin, false);
}

double GetDloadRangeEnd(const AppSettings& settings)
{
    return DloadRangeValue(settings.sarn.dloadRangeEnd, kDloadRangeNoEnd, false);
}

double GetAutoDloadRangeBegin(const AppSettings& settings)
{
    return DloadRangeValue(settings.sarn.autoDloadRangeBeg, kDloadRangeNoBegin, true);
}

double GetAutoDloadRangeEnd(const AppSettings& settings)
{
    return DloadRangeValue(settings.sarn.autoDloadRangeEnd, kDloadRangeNoEnd, true);
}

int GetSpiFrameTextFormat(const AppSettings& settings)
{
    const int digits = settings.conversion.spiFtimeDigits & 15;
    const int type = settings.conversion.siFrameType;
    if (type != 4)
        return digits * 16 + type;
    int low = 4;
    switch (settings.conversion.spiFtimeUnit) {
    case 1: low = 12; break;
    case 2: low = 5; break;
    case 3: low = 13; break;
    case 4: low = 6; break;
    case 5: low = 14; break;
    default: break;
    }
    return digits * 16 + low;
}

win::COLORREF GetLowlightMarkColor(const AppSettings& settings)
{
    switch (settings.option.lowlightDispMarkClr) {
    case 0: return 0xFFFFFF;
    case 1: return 0x000000;
    case 3: return 0x00FF00;
    case 4: return 0xFF0000;
    default: return 0x0000FF;
    }
}

int GetTimeTextFormat(const AppSettings& settings)
{
    return settings.option.dispTime100nsec != 0 ? 2 : 3;
}

int GetBlockInfoMode(const AppSettings& settings)
{
    return settings.option.dispTime100nsec != 0 ? 8 : 7;
}

bool UseConnectParamSet(const AppSettings& settings, bool barSuppresses)
{
    return settings.option.connectParamSet != 0 && !barSuppresses;
}

bool UseConnectParamLensSet(const AppSettings& settings, bool barSuppresses)
{
    return settings.option.connectParamLensSet != 0 && !barSuppresses;
}

std::string GetEpoText(const CBzIOSignalParam& ioSignals)
{
    return ioSignals.GetCurrentParam().GetPolarityText();
}

std::string GetTriggerText(const CBzIOSignalParam& ioSignals)
{
    const CIoParamVer3& io = ioSignals.GetCurrentParam();
    return io.GetTrigInputText() + " " + PolarityText(io.TrigJ1) + " " + PolarityText(io.TrigJ3);
}

std::string GetArmText(const CBzIOSignalParam& ioSignals)
{
    const CIoParamVer3& io = ioSignals.GetCurrentParam();
    return PolarityText(io.ArmStatus) + " " + PolarityText(io.FaultStatus) + " " + PolarityText(io.ArmCommand);
}

std::string GetSyncOnText(const AppSettings& settings)
{
    return settings.sarn.bzSyncTime == 3 ? "ON" : "OFF";
}

std::string GetSyncIntText(const AppSettings& settings)
{
    return settings.sarn.bzSyncTime == 1 ? "INT" : "EXT";
}

std::string GetSyncEstViewText(const AppSettings& settings)
{
    const int v = settings.sarn.bzSyncTimeEstView;
    return v == 1 ? "INT" : v == 4 ? "EST" : "";
}

std::string GetKtSyncSignalText(const AppSettings& settings)
{
    const int v = settings.sarn.ktSyncSignal;
    return v == 1 ? "OFF" : v == 4 ? "ON" : "";
}

int GetChannelColor(const AppSettings& settings, int index)
{
    const auto& colors = settings.channelColors;
    if (colors.empty())
        return 0;
    const auto n = static_cast<int>(colors.size());
    return colors[static_cast<size_t>(((index % n) + n) % n)];
}

bool DebugTraceIf(const AppSettings& settings, unsigned bit, const std::string& text)
{
    if (bit >= 32 || ((settings.debug.output >> bit) & 1u) == 0)
        return false;
    DebugTrace(text.c_str(), 0);
    return true;
}

int RateRecordedDataPath(const std::string& path, const std::vector<std::string>& openPaths,
                         const std::string& filterExtensions, int& open)
{
    open = -1;
    const QString wanted = QString::fromStdString(path);
    for (size_t i = 0; i < openPaths.size(); ++i) {
        if (QString::fromStdString(openPaths[i]).compare(wanted, Qt::CaseInsensitive) == 0) {
            open = static_cast<int>(i);
            return 5;
        }
    }
    const auto dot = path.rfind('.');
    if (dot != std::string::npos) {
        const QString extension = QString::fromStdString(path.substr(dot));
        for (QString part : QString::fromStdString(filterExtensions).split(u';')) {
            part.remove(u'*');
            if (!part.isEmpty() && part.compare(extension, Qt::CaseInsensitive) == 0)
                return 4;
        }
    }
    return 3;
}
