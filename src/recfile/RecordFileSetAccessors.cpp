// The accessors: settings put on every part, recording information read
// from the current part, and the few values summed over all parts.

#include "recfile/RecordFileSet.h"

#include "camparam/SettingWords.h"
#include "platform/win/Format.h"
#include "recfile/TvrsConverter.h"

template <class Set>
void RecordFileSet::Broadcast(const char* what, Set&& set)
{
    // The count is read again for every part: a setter may not change it,
    // but nothing here relies on that.
    for (size_t i = 0; i < files_.size(); ++i) {
        if (CTvrsConverter* c = files_[i].converter.get())
            GuardConverterCall(ConverterCatch::E5, what, [&] { set(*c); });
    }
}

template <class Set>
void RecordFileSet::BroadcastUnguarded(Set&& set)
{
    for (size_t i = 0; i < files_.size(); ++i) {
        if (CTvrsConverter* c = files_[i].converter.get())
            set(*c);
    }
}

template <class T, class Get>
T RecordFileSet::CurrentGet(T noPart, Get&& get)
{
    CTvrsConverter* c = GetCurrentConverter();
    return c ? static_cast<T>(get(*c)) : noPart;
}

template <class T, class Get>
T RecordFileSet::CurrentGetGuarded(ConverterCatch set, const char* what, T noPart, T onFailure, Get&& get)
{
    CTvrsConverter* c = GetCurrentConverter();
    if (!c)
        return noPart;
    T value = onFailure;
    if (!GuardConverterCall(set, what, [&] { value = static_cast<T>(get(*c)); }))
        return onFailure;
    return value;
}


void RecordFileSet::SetSegmentSel(int32_t value)
{
    Broadcast("SetSegmentSel", [value](CTvrsConverter& c) { c.SetSegmentSel(value); });
}

void RecordFileSet::SetGain(int16_t value)
{
    Broadcast("SetGain", [value](CTvrsConverter& c) { c.SetGain(value); });
}

void RecordFileSet::SetGamma(int16_t value)
{
    Broadcast("SetGamma", [value](CTvrsConverter& c) { c.SetGamma(value); });
}

void RecordFileSet::SetEnhance(int16_t value)
{
    Broadcast("SetEnhance", [value](CTvrsConverter& c) { c.SetEnhance(value); });
}

void RecordFileSet::SetWhiteBalance(int16_t value)
{
    Broadcast("SetWhiteBalance", [value](CTvrsConverter& c) { c.SetWhiteBalance(value); });
}

void RecordFileSet::SetChroma(int16_t value)
{
    Broadcast("SetChroma", [value](CTvrsConverter& c) { c.SetChroma(value); });
}

void RecordFileSet::SetKnee(int16_t value)
{
    Broadcast("SetKnee", [value](CTvrsConverter& c) { c.SetKnee(value); });
}

void RecordFileSet::SetLowPassFilter(int32_t value)
{
    Broadcast("SetLowPassFilter", [value](CTvrsConverter& c) { c.SetLowPassFilter(value); });
}

void RecordFileSet::SetChromaGainNum(int16_t value)
{
    Broadcast("SetChromaGainNum", [value](CTvrsConverter& c) { c.SetChromaGainNum(value); });
}

void RecordFileSet::SetChromaGainDenom(int16_t value)
{
    Broadcast("SetChromaGainDenom", [value](CTvrsConverter& c) { c.SetChromaGainDenom(value); });
}

void RecordFileSet::SetHue(int16_t value)
{
    Broadcast("SetHue", [value](CTvrsConverter& c) { c.SetHue(value); });
}

void RecordFileSet::SetContrast(int16_t value)
{
    Broadcast("SetContrast", [value](CTvrsConverter& c) { c.SetContrast(value); });
}

void RecordFileSet::SetBrightness(int16_t value)
{
    Broadcast("SetBrightness", [value](CTvrsConverter& c) { c.SetBrightness(value); });
}

void RecordFileSet::SetWbRGain(double value)
{
    Broadcast("SetWbRGain", [value](CTvrsConverter& c) { c.SetWbRGain(value); });
}

void RecordFileSet::SetWbBGain(double value)
{
    Broadcast("SetWbBGain", [value](CTvrsConverter& c) { c.SetWbBGain(value); });
}

void RecordFileSet::SetConvertAngle(int16_t value)
{
    Broadcast("SetConvertAngle", [value](CTvrsConverter& c) { c.SetConvertAngle(value); });
}

void RecordFileSet::SetWbYRGain(double value)
{
    Broadcast("SetWbYRGain", [value](CTvrsConverter& c) { c.SetWbYRGain(value); });
}

void RecordFileSet::SetWbYGGain(double value)
{
    Broadcast("SetWbYGGain", [value](CTvrsConverter& c) { c.SetWbYGGain(value); });
}

void RecordFileSet::SetWbYBGain(double value)
{
    Broadcast("SetWbYBGain", [value](CTvrsConverter& c) { c.SetWbYBGain(value); });
}

void RecordFileSet::SetRgbMatrix(int32_t value)
{
    Broadcast("SetRgbMatrix", [value](CTvrsConverter& c) { c.SetRgbMatrix(value); });
}

void RecordFileSet::SetInputBlackLevel(int16_t value)
{
    Broadcast("SetInputBlackLevel", [value](CTvrsConverter& c) { c.SetInputBlackLevel(value); });
}

void RecordFileSet::SetValue118(int32_t value)
{
    Broadcast("SetValue118", [value](CTvrsConverter& c) { c.SetValue118(value); });
}

void RecordFileSet::SetValue119(int16_t value)
{
    Broadcast("SetValue119", [value](CTvrsConverter& c) { c.SetValue119(value); });
}

void RecordFileSet::SetLuminanceEncoding(int16_t value)
{
    Broadcast("SetLuminanceEncoding", [value](CTvrsConverter& c) { c.SetLuminanceEncoding(value); });
}

void RecordFileSet::SetConverterMode(int16_t value)
{
    Broadcast("SetConverterMode", [value](CTvrsConverter& c) { c.SetConverterMode(value); });
}

void RecordFileSet::SetCustomLutMin(int16_t value)
{
    Broadcast("SetCustomLutMin", [value](CTvrsConverter& c) { c.SetCustomLutMin(value); });
}

void RecordFileSet::SetCustomLutMax(int16_t value)
{
    Broadcast("SetCustomLutMax", [value](CTvrsConverter& c) { c.SetCustomLutMax(value); });
}

void RecordFileSet::SetCustomLutGamma(int16_t value)
{
    Broadcast("SetCustomLutGamma", [value](CTvrsConverter& c) { c.SetCustomLutGamma(value); });
}

void RecordFileSet::SetValue203(uint16_t value)
{
    Broadcast("SetValue203", [value](CTvrsConverter& c) { c.SetValue203(value); });
}

void RecordFileSet::SetConvertType(int16_t value)
{
    BroadcastUnguarded([value](CTvrsConverter& c) { c.SetConvertType(value); });
}

void RecordFileSet::SetValue58(int32_t value)
{
    BroadcastUnguarded([value](CTvrsConverter& c) { c.SetValue58(value); });
}

void RecordFileSet::SetValue102(int32_t value)
{
    BroadcastUnguarded([value](CTvrsConverter& c) { c.SetValue102(value); });
}

void RecordFileSet::SetAwbSamplePos(int16_t x, int16_t y)
{
    // The first failing part ends the walk; the failure goes no further.
    GuardConverterCall(ConverterCatch::E5, "SetAwbSamplePos",
                       [&] { BroadcastUnguarded([x, y](CTvrsConverter& c) { c.SetAwbSamplePos(x, y); }); });
}

void RecordFileSet::SetCutout(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    Broadcast("SetCutout", [=](CTvrsConverter& c) { c.SetCutoutRect(left, top, right, bottom); });
}

void RecordFileSet::SetAwbSampleSize(int16_t width, int16_t height)
{
    BroadcastUnguarded([=](CTvrsConverter& c) { c.SetAwbSampleSize(width, height); });
}

void RecordFileSet::SetConvertAngleFlipped(int16_t degrees, int firstFlip, int secondFlip)
{
    // One flip mirrors the turn: a quarter turn one way is then a quarter
    // turn the other way.
    if ((firstFlip != 0) != (secondFlip != 0)) {
        if (degrees == 90)
            degrees = 270;
        else if (degrees == 270)
            degrees = 90;
    }
    SetConvertAngle(degrees);
}

void RecordFileSet::ClearImageDelivered()
{
    for (TvrsFileData& part : files_)
        part.imageDelivered = 0;
}

void RecordFileSet::SetValue209(int32_t value)
{
    if (CTvrsConverter* c = GetCurrentConverter())
        GuardConverterCall(ConverterCatch::E5, "SetValue209", [&] { c->SetValue209(value); });
}

void RecordFileSet::SetCutoutEnable(int32_t value)
{
    if (CTvrsConverter* c = GetCurrentConverter())
        GuardConverterCall(ConverterCatch::E5, "SetCutoutEnable", [&] { c->SetCutoutEnable(value); });
}


int32_t RecordFileSet::GetValue8()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetValue8(); });
}

int32_t RecordFileSet::GetValue14()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetValue14(); });
}

int16_t RecordFileSet::GetRecMode()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetRecMode(); });
}

int32_t RecordFileSet::GetValue17()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetValue17(); });
}

int32_t RecordFileSet::GetRecordRate()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetRecordRate(); });
}

int32_t RecordFileSet::GetValue19()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetValue19(); });
}

int32_t RecordFileSet::GetImageSize()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetImageSize(); });
}

int32_t RecordFileSet::GetValue21()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetValue21(); });
}

int32_t RecordFileSet::GetValue24()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetValue24(); });
}

int32_t RecordFileSet::GetValue25()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetValue25(); });
}

int32_t RecordFileSet::GetValue27()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetValue27(); });
}

int32_t RecordFileSet::GetSegmentSel()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetSegmentSel(); });
}

int16_t RecordFileSet::GetGain()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetGain(); });
}

int16_t RecordFileSet::GetGamma()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetGamma(); });
}

int16_t RecordFileSet::GetEnhance()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetEnhance(); });
}

int16_t RecordFileSet::GetWhiteBalance()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetWhiteBalance(); });
}

int16_t RecordFileSet::GetChroma()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetChroma(); });
}

int16_t RecordFileSet::GetKnee()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetKnee(); });
}

int32_t RecordFileSet::GetLowPassFilter()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetLowPassFilter(); });
}

int32_t RecordFileSet::GetValue64()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetValue64(); });
}

int32_t RecordFileSet::GetFrameBufferSize()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetFrameBufferSize(); });
}

int32_t RecordFileSet::GetValue68()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetValue68(); });
}

int32_t RecordFileSet::GetValue69()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetValue69(); });
}

int16_t RecordFileSet::GetChromaGainNum()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetChromaGainNum(); });
}

int16_t RecordFileSet::GetChromaGainDenom()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetChromaGainDenom(); });
}

int16_t RecordFileSet::GetHue()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetHue(); });
}

int16_t RecordFileSet::GetContrast()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetContrast(); });
}

int16_t RecordFileSet::GetBrightness()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetBrightness(); });
}

double RecordFileSet::GetWbRGain()
{
    return CurrentGet<double>(0.0, [](CTvrsConverter& c) { return c.GetWbRGain(); });
}

double RecordFileSet::GetWbBGain()
{
    return CurrentGet<double>(0.0, [](CTvrsConverter& c) { return c.GetWbBGain(); });
}

int16_t RecordFileSet::GetConvertType()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetConvertType(); });
}

int16_t RecordFileSet::GetConvertAngle()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetConvertAngle(); });
}

int16_t RecordFileSet::GetEstMode()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetEstMode(); });
}

int16_t RecordFileSet::GetValue95()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetValue95(); });
}

int16_t RecordFileSet::GetCurrentBlock()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetCurrentBlock(); });
}

double RecordFileSet::GetWbYRGain()
{
    return CurrentGet<double>(0.0, [](CTvrsConverter& c) { return c.GetWbYRGain(); });
}

double RecordFileSet::GetWbYGGain()
{
    return CurrentGet<double>(0.0, [](CTvrsConverter& c) { return c.GetWbYGGain(); });
}

double RecordFileSet::GetWbYBGain()
{
    return CurrentGet<double>(0.0, [](CTvrsConverter& c) { return c.GetWbYBGain(); });
}

int32_t RecordFileSet::GetRgbMatrix()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetRgbMatrix(); });
}

int16_t RecordFileSet::GetInputBlackLevel()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetInputBlackLevel(); });
}

int16_t RecordFileSet::GetValue119()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetValue119(); });
}

int32_t RecordFileSet::GetValue120()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetValue120(); });
}

int16_t RecordFileSet::GetValue122()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetValue122(); });
}

int16_t RecordFileSet::GetValue124()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetValue124(); });
}

int16_t RecordFileSet::GetValue125()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetValue125(); });
}

int16_t RecordFileSet::GetValue126()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetValue126(); });
}

int16_t RecordFileSet::GetValue127()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetValue127(); });
}

int16_t RecordFileSet::GetValue128()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetValue128(); });
}

int16_t RecordFileSet::GetValue129()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetValue129(); });
}

int16_t RecordFileSet::GetValue130()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetValue130(); });
}

int32_t RecordFileSet::GetTrigFrame2()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetTrigFrame2(); });
}

int32_t RecordFileSet::GetValue135()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetValue135(); });
}

int16_t RecordFileSet::GetValue139()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetValue139(); });
}

int32_t RecordFileSet::GetValue143()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetValue143(); });
}

int32_t RecordFileSet::GetValue146()
{
    return CurrentGet<int32_t>(0, [](CTvrsConverter& c) { return c.GetValue146(); });
}

int16_t RecordFileSet::GetValue153()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetValue153(); });
}

int16_t RecordFileSet::GetValue163()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetValue163(); });
}

uint16_t RecordFileSet::GetValue166()
{
    return CurrentGet<uint16_t>(0, [](CTvrsConverter& c) { return c.GetValue166(); });
}

int16_t RecordFileSet::GetValue167()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetValue167(); });
}

int16_t RecordFileSet::GetValue168()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetValue168(); });
}

int16_t RecordFileSet::GetConverterMode()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetConverterMode(); });
}

int16_t RecordFileSet::GetCustomLutMin()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetCustomLutMin(); });
}

int16_t RecordFileSet::GetCustomLutMax()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetCustomLutMax(); });
}

int16_t RecordFileSet::GetCustomLutGamma()
{
    return CurrentGet<int16_t>(0, [](CTvrsConverter& c) { return c.GetCustomLutGamma(); });
}

uint16_t RecordFileSet::GetLuminanceEncoding()
{
    return CurrentGetGuarded<uint16_t>(ConverterCatch::E4, "GetLuminanceEncoding", 0xFFFF, 0xFFFF,
                                  [](CTvrsConverter& c) { return static_cast<uint16_t>(c.GetLuminanceEncoding()); });
}

uint16_t RecordFileSet::GetValue182()
{
    return CurrentGetGuarded<uint16_t>(ConverterCatch::E4, "GetValue182", 0, 0,
                                  [](CTvrsConverter& c) { return c.GetValue182(); });
}

uint16_t RecordFileSet::GetValue183()
{
    return CurrentGetGuarded<uint16_t>(ConverterCatch::E4, "GetValue183", 0, 0,
                                  [](CTvrsConverter& c) { return c.GetValue183(); });
}

uint16_t RecordFileSet::GetValue192()
{
    return CurrentGetGuarded<uint16_t>(ConverterCatch::E4, "GetValue192", 0, 0,
                                  [](CTvrsConverter& c) { return c.GetValue192(); });
}

int32_t RecordFileSet::GetValue209()
{
    return CurrentGetGuarded<int32_t>(ConverterCatch::E5, "GetValue209", 0, 0,
                                  [](CTvrsConverter& c) { return c.GetValue209(); });
}

int32_t RecordFileSet::GetValue210()
{
    return CurrentGetGuarded<int32_t>(ConverterCatch::E5, "GetValue210", 0, 0,
                                  [](CTvrsConverter& c) { return c.GetValue210(); });
}

int32_t RecordFileSet::GetCutoutEnable()
{
    return CurrentGetGuarded<int32_t>(ConverterCatch::E5, "GetCutoutEnable", 0, 0,
                                  [](CTvrsConverter& c) { return c.GetCutoutEnable(); });
}

double RecordFileSet::GetRecordRateReal()
{
    return CurrentGetGuarded<double>(ConverterCatch::E5, "GetRecordRateReal", -1.0, -1.0,
                                  [](CTvrsConverter& c) { return c.GetRecordRateReal(); });
}

int16_t RecordFileSet::GetValue228()
{
    return CurrentGetGuarded<int16_t>(ConverterCatch::E5, "GetValue228", 0, 0,
                                  [](CTvrsConverter& c) { return c.GetValue228(); });
}

int32_t RecordFileSet::GetValue231()
{
    return CurrentGetGuarded<int32_t>(ConverterCatch::E5, "GetValue231", 0, 0,
                                  [](CTvrsConverter& c) { return c.GetValue231(); });
}

std::string RecordFileSet::GetText113()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E3, "GetText113", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText113(); });
}

std::string RecordFileSet::GetText117()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E3, "GetText117", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText117(); });
}

std::string RecordFileSet::GetText197()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E3, "GetText197", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText197(); });
}

std::string RecordFileSet::GetText200()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E3, "GetText200", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText200(); });
}

std::string RecordFileSet::GetText121()
{
    return CurrentGet<std::string>({}, [](CTvrsConverter& c) { return c.GetText121(); });
}

std::string RecordFileSet::GetText123()
{
    return CurrentGet<std::string>({}, [](CTvrsConverter& c) { return c.GetText123(); });
}

std::string RecordFileSet::GetText144()
{
    return CurrentGet<std::string>({}, [](CTvrsConverter& c) { return c.GetText144(); });
}

std::string RecordFileSet::GetText145()
{
    return CurrentGet<std::string>({}, [](CTvrsConverter& c) { return c.GetText145(); });
}

std::string RecordFileSet::GetText147()
{
    return CurrentGet<std::string>({}, [](CTvrsConverter& c) { return c.GetText147(); });
}

std::string RecordFileSet::GetText148()
{
    return CurrentGet<std::string>({}, [](CTvrsConverter& c) { return c.GetText148(); });
}

std::string RecordFileSet::GetText152()
{
    return CurrentGet<std::string>({}, [](CTvrsConverter& c) { return c.GetText152(); });
}

std::string RecordFileSet::GetText154()
{
    return CurrentGet<std::string>({}, [](CTvrsConverter& c) { return c.GetText154(); });
}

std::string RecordFileSet::GetText155()
{
    return CurrentGet<std::string>({}, [](CTvrsConverter& c) { return c.GetText155(); });
}

std::string RecordFileSet::GetText156()
{
    return CurrentGet<std::string>({}, [](CTvrsConverter& c) { return c.GetText156(); });
}

std::string RecordFileSet::GetText157()
{
    return CurrentGet<std::string>({}, [](CTvrsConverter& c) { return c.GetText157(); });
}

std::string RecordFileSet::GetText158()
{
    return CurrentGet<std::string>({}, [](CTvrsConverter& c) { return c.GetText158(); });
}

std::string RecordFileSet::GetText162()
{
    return CurrentGet<std::string>({}, [](CTvrsConverter& c) { return c.GetText162(); });
}

std::string RecordFileSet::GetText180()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E4, "GetText180", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText180(); });
}

std::string RecordFileSet::GetText181()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E4, "GetText181", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText181(); });
}

std::string RecordFileSet::GetText184()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E4, "GetText184", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText184(); });
}

std::string RecordFileSet::GetText185()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E4, "GetText185", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText185(); });
}

std::string RecordFileSet::GetText186()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E4, "GetText186", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText186(); });
}

std::string RecordFileSet::GetText187()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E4, "GetText187", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText187(); });
}

std::string RecordFileSet::GetText188()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E4, "GetText188", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText188(); });
}

std::string RecordFileSet::GetText189()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E4, "GetText189", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText189(); });
}

std::string RecordFileSet::GetText191()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E4, "GetText191", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText191(); });
}

std::string RecordFileSet::GetText193()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E4, "GetText193", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText193(); });
}

std::string RecordFileSet::GetText204()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E4, "GetText204", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText204(); });
}

std::string RecordFileSet::GetText205()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E5, "GetText205", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText205(); });
}

std::string RecordFileSet::GetText208()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E5, "GetText208", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText208(); });
}

std::string RecordFileSet::GetText211()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E5, "GetText211", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText211(); });
}

std::string RecordFileSet::GetText217()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E5, "GetText217", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText217(); });
}

std::string RecordFileSet::GetText225()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E5, "GetText225", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText225(); });
}

std::string RecordFileSet::GetText227()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E5, "GetText227", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText227(); });
}

std::string RecordFileSet::GetText229()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E5, "GetText229", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText229(); });
}

std::string RecordFileSet::GetText230()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E5, "GetText230", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText230(); });
}

std::string RecordFileSet::GetText232()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E5, "GetText232", {}, {},
                                          [](CTvrsConverter& c) { return c.GetText232(); });
}

std::string RecordFileSet::GetBlockInfoText()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E5, "GetBlockInfoText", {}, {},
                                          [](CTvrsConverter& c) { return c.GetBlockInfoText(); });
}

std::string RecordFileSet::GetBlockInfoTextAlt()
{
    return CurrentGetGuarded<std::string>(ConverterCatch::E5, "GetBlockInfoTextAlt", {}, {},
                                          [](CTvrsConverter& c) { return c.GetBlockInfoTextAlt(); });
}

std::string RecordFileSet::GetRecModeText()
{
    return NormalizeMultiModeText(CurrentGet<std::string>({}, [](CTvrsConverter& c) { return c.GetRecModeText(); }));
}

std::string RecordFileSet::GetText92()
{
    const std::string text = CurrentGet<std::string>({}, [](CTvrsConverter& c) { return c.GetText92(); });
    return text.empty() ? std::string("RGB1") : text;
}

std::string RecordFileSet::GetPartBlockInfoText(CTvrsConverter& converter)
{
    std::string text;
    GuardConverterCall(ConverterCatch::E5, "GetText195", [&] { text = converter.GetText195(); });
    return text.empty() ? converter.GetText98() : text;
}

int32_t RecordFileSet::GetRecordRateInt()
{
    CTvrsConverter* c = GetCurrentConverter();
    if (!c)
        return 0;
    const double real = GetRecordRateReal();
    if (real < 0) {
        int32_t rate = 0;
        GuardConverterCall(ConverterCatch::E5, "GetRecordRate", [&] { rate = c->GetRecordRate(); });
        return rate;
    }
    return static_cast<int32_t>(real >= 1.0 ? real : 1.0);
}

bool RecordFileSet::QueryValue137(std::span<std::byte> buffer, int32_t selector, int32_t* count)
{
    CTvrsConverter* c = GetCurrentConverter();
    if (!c || !count)
        return false;
    bool answered = false;
    GuardConverterCall(ConverterCatch::E4, "QueryValue137", [&] {
        c->QueryValue137(buffer, selector, count);
        answered = *count > 0;
    });
    return answered;
}

void RecordFileSet::Operation219(int32_t* code, int32_t* osError, int32_t* detailNumber, std::string* detailText)
{
    CTvrsConverter* c = GetCurrentConverter();
    if (!c) {
        if (code)
            *code = -1;
        return;
    }
    c->Operation219(code, osError, detailNumber, detailText);
}

int32_t RecordFileSet::GetTotalValue23()
{
    uint32_t total = 0;
    for (const TvrsFileData& part : files_) {
        if (part.converter)
            total += static_cast<uint32_t>(part.converter->GetValue23());
    }
    return static_cast<int32_t>(total);
}

std::string RecordFileSet::GetTotalFileSizeText()
{
    uint64_t total = 0;
    for (const TvrsFileData& part : files_) {
        if (part.converter)
            total += static_cast<uint64_t>(win::ParseLeadingInt(part.converter->GetFileSizeText()));
    }
    return std::to_string(total);
}

