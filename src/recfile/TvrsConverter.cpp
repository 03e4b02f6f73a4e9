#include "recfile/TvrsConverter.h"

using com::DISPATCH_METHOD;
using com::DISPATCH_PROPERTYGET;
using com::DISPATCH_PROPERTYPUT;
using com::VT_BSTR;
using com::VT_EMPTY;
using com::VT_I2;
using com::VT_I4;
using com::VT_R8;
using com::VT_UI2;
using com::VTS_BLOB;
using com::VTS_BSTR;
using com::VTS_I2;
using com::VTS_I4;
using com::VTS_PBSTR;
using com::VTS_PI2;
using com::VTS_PI4;
using com::VTS_PR4;
using com::VTS_R4;
using com::VTS_R8;
using com::VTS_UI2;

void CTvrsConverter::Open(const std::string& path)
{
    InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_BSTR}, path);
}

void CTvrsConverter::Close()
{
    InvokeHelper(2, DISPATCH_METHOD, VT_EMPTY, nullptr, {});
}

void CTvrsConverter::OpenWithMode(const std::string& path, int16_t mode)
{
    InvokeHelper(132, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_BSTR, VTS_I2}, path, mode);
}

std::string CTvrsConverter::GetText3()
{
    std::string result;
    InvokeHelper(3, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetCameraTypeText()
{
    std::string result;
    InvokeHelper(4, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText5()
{
    std::string result;
    InvokeHelper(5, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText6()
{
    std::string result;
    InvokeHelper(6, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue8()
{
    int32_t result = 0;
    InvokeHelper(8, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

std::string CTvrsConverter::GetFileSizeText()
{
    std::string result;
    InvokeHelper(9, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText10()
{
    std::string result;
    InvokeHelper(10, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue11()
{
    int32_t result = 0;
    InvokeHelper(11, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue12()
{
    int32_t result = 0;
    InvokeHelper(12, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

std::string CTvrsConverter::GetText13()
{
    std::string result;
    InvokeHelper(13, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue14()
{
    int32_t result = 0;
    InvokeHelper(14, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

std::string CTvrsConverter::GetText15()
{
    std::string result;
    InvokeHelper(15, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int16_t CTvrsConverter::GetRecMode()
{
    int16_t result = 0;
    InvokeHelper(16, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue17()
{
    int32_t result = 0;
    InvokeHelper(17, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

int32_t CTvrsConverter::GetRecordRate()
{
    int32_t result = 0;
    InvokeHelper(18, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue19()
{
    int32_t result = 0;
    InvokeHelper(19, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

int32_t CTvrsConverter::GetImageSize()
{
    int32_t result = 0;
    InvokeHelper(20, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue21()
{
    int32_t result = 0;
    InvokeHelper(21, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue23()
{
    int32_t result = 0;
    InvokeHelper(23, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue24()
{
    int32_t result = 0;
    InvokeHelper(24, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue25()
{
    int32_t result = 0;
    InvokeHelper(25, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

std::string CTvrsConverter::GetText26()
{
    std::string result;
    InvokeHelper(26, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue27()
{
    int32_t result = 0;
    InvokeHelper(27, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue64()
{
    int32_t result = 0;
    InvokeHelper(64, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue68()
{
    int32_t result = 0;
    InvokeHelper(68, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue69()
{
    int32_t result = 0;
    InvokeHelper(69, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

std::string CTvrsConverter::GetText73()
{
    std::string result;
    InvokeHelper(73, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText92()
{
    std::string result;
    InvokeHelper(92, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int16_t CTvrsConverter::GetEstMode()
{
    int16_t result = 0;
    InvokeHelper(94, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue95()
{
    int16_t result = 0;
    InvokeHelper(95, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

std::string CTvrsConverter::GetText113()
{
    std::string result;
    InvokeHelper(113, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText117()
{
    std::string result;
    InvokeHelper(117, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue120()
{
    int32_t result = 0;
    InvokeHelper(120, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

std::string CTvrsConverter::GetText121()
{
    std::string result;
    InvokeHelper(121, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue122()
{
    int16_t result = 0;
    InvokeHelper(122, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

std::string CTvrsConverter::GetText123()
{
    std::string result;
    InvokeHelper(123, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue124()
{
    int16_t result = 0;
    InvokeHelper(124, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue125()
{
    int16_t result = 0;
    InvokeHelper(125, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue126()
{
    int16_t result = 0;
    InvokeHelper(126, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue127()
{
    int16_t result = 0;
    InvokeHelper(127, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue128()
{
    int16_t result = 0;
    InvokeHelper(128, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue129()
{
    int16_t result = 0;
    InvokeHelper(129, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue130()
{
    int16_t result = 0;
    InvokeHelper(130, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue135()
{
    int32_t result = 0;
    InvokeHelper(135, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

std::string CTvrsConverter::GetRecModeText()
{
    std::string result;
    InvokeHelper(138, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue139()
{
    int16_t result = 0;
    InvokeHelper(139, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue143()
{
    int32_t result = 0;
    InvokeHelper(143, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

std::string CTvrsConverter::GetText144()
{
    std::string result;
    InvokeHelper(144, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText145()
{
    std::string result;
    InvokeHelper(145, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue146()
{
    int32_t result = 0;
    InvokeHelper(146, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

std::string CTvrsConverter::GetText147()
{
    std::string result;
    InvokeHelper(147, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText148()
{
    std::string result;
    InvokeHelper(148, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue149()
{
    int16_t result = 0;
    InvokeHelper(149, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

std::string CTvrsConverter::GetText152()
{
    std::string result;
    InvokeHelper(152, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue153()
{
    int16_t result = 0;
    InvokeHelper(153, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

std::string CTvrsConverter::GetText154()
{
    std::string result;
    InvokeHelper(154, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText155()
{
    std::string result;
    InvokeHelper(155, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText156()
{
    std::string result;
    InvokeHelper(156, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText157()
{
    std::string result;
    InvokeHelper(157, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText158()
{
    std::string result;
    InvokeHelper(158, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText162()
{
    std::string result;
    InvokeHelper(162, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue163()
{
    int16_t result = 0;
    InvokeHelper(163, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

std::string CTvrsConverter::GetText164()
{
    std::string result;
    InvokeHelper(164, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText165()
{
    std::string result;
    InvokeHelper(165, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

uint16_t CTvrsConverter::GetValue166()
{
    uint16_t result = 0;
    InvokeHelper(166, DISPATCH_PROPERTYGET, VT_UI2, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue167()
{
    int16_t result = 0;
    InvokeHelper(167, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue168()
{
    int16_t result = 0;
    InvokeHelper(168, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

std::string CTvrsConverter::GetText180()
{
    std::string result;
    InvokeHelper(180, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText181()
{
    std::string result;
    InvokeHelper(181, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

uint16_t CTvrsConverter::GetValue182()
{
    uint16_t result = 0;
    InvokeHelper(182, DISPATCH_PROPERTYGET, VT_UI2, &result, {});
    return result;
}

uint16_t CTvrsConverter::GetValue183()
{
    uint16_t result = 0;
    InvokeHelper(183, DISPATCH_PROPERTYGET, VT_UI2, &result, {});
    return result;
}

std::string CTvrsConverter::GetText184()
{
    std::string result;
    InvokeHelper(184, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText185()
{
    std::string result;
    InvokeHelper(185, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText186()
{
    std::string result;
    InvokeHelper(186, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText187()
{
    std::string result;
    InvokeHelper(187, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText188()
{
    std::string result;
    InvokeHelper(188, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText189()
{
    std::string result;
    InvokeHelper(189, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText190()
{
    std::string result;
    InvokeHelper(190, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText191()
{
    std::string result;
    InvokeHelper(191, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

uint16_t CTvrsConverter::GetValue192()
{
    uint16_t result = 0;
    InvokeHelper(192, DISPATCH_PROPERTYGET, VT_UI2, &result, {});
    return result;
}

std::string CTvrsConverter::GetText193()
{
    std::string result;
    InvokeHelper(193, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText197()
{
    std::string result;
    InvokeHelper(197, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText198()
{
    std::string result;
    InvokeHelper(198, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText200()
{
    std::string result;
    InvokeHelper(200, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText204()
{
    std::string result;
    InvokeHelper(204, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText205()
{
    std::string result;
    InvokeHelper(205, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText208()
{
    std::string result;
    InvokeHelper(208, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue210()
{
    int32_t result = 0;
    InvokeHelper(210, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

std::string CTvrsConverter::GetText211()
{
    std::string result;
    InvokeHelper(211, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText217()
{
    std::string result;
    InvokeHelper(217, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

double CTvrsConverter::GetRecordRateReal()
{
    double result = 0;
    InvokeHelper(218, DISPATCH_PROPERTYGET, VT_R8, &result, {});
    return result;
}

std::string CTvrsConverter::GetText225()
{
    std::string result;
    InvokeHelper(225, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText227()
{
    std::string result;
    InvokeHelper(227, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue228()
{
    int16_t result = 0;
    InvokeHelper(228, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

std::string CTvrsConverter::GetText229()
{
    std::string result;
    InvokeHelper(229, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText230()
{
    std::string result;
    InvokeHelper(230, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue231()
{
    int32_t result = 0;
    InvokeHelper(231, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

std::string CTvrsConverter::GetText232()
{
    std::string result;
    InvokeHelper(232, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue29()
{
    int32_t result = 0;
    InvokeHelper(29, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue29(int32_t value)
{
    InvokeHelper(29, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

std::string CTvrsConverter::GetBlockInfoText()
{
    std::string result;
    InvokeHelper(91, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int16_t CTvrsConverter::GetCurrentBlock()
{
    int16_t result = 0;
    InvokeHelper(96, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetCurrentBlock(int16_t value)
{
    InvokeHelper(96, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

std::string CTvrsConverter::GetText98()
{
    std::string result;
    InvokeHelper(98, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int32_t CTvrsConverter::GetTrigFrame2()
{
    int32_t result = 0;
    InvokeHelper(131, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetTrigFrame2(int32_t value)
{
    InvokeHelper(131, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int16_t CTvrsConverter::GetConverterMode()
{
    int16_t result = 0;
    InvokeHelper(171, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetConverterMode(int16_t value)
{
    InvokeHelper(171, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

std::string CTvrsConverter::GetBlockInfoTextAlt()
{
    std::string result;
    InvokeHelper(194, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText195()
{
    std::string result;
    InvokeHelper(195, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

void CTvrsConverter::SetValue203(uint16_t value)
{
    InvokeHelper(203, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_UI2}, value);
}

int32_t CTvrsConverter::GetSegmentSel()
{
    int32_t result = 0;
    InvokeHelper(28, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetSegmentSel(int32_t value)
{
    InvokeHelper(28, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int16_t CTvrsConverter::GetGain()
{
    int16_t result = 0;
    InvokeHelper(30, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetGain(int16_t value)
{
    InvokeHelper(30, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

int16_t CTvrsConverter::GetGamma()
{
    int16_t result = 0;
    InvokeHelper(31, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetGamma(int16_t value)
{
    InvokeHelper(31, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

int16_t CTvrsConverter::GetEnhance()
{
    int16_t result = 0;
    InvokeHelper(32, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetEnhance(int16_t value)
{
    InvokeHelper(32, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

int16_t CTvrsConverter::GetWhiteBalance()
{
    int16_t result = 0;
    InvokeHelper(33, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetWhiteBalance(int16_t value)
{
    InvokeHelper(33, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

int16_t CTvrsConverter::GetChroma()
{
    int16_t result = 0;
    InvokeHelper(34, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetChroma(int16_t value)
{
    InvokeHelper(34, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

int16_t CTvrsConverter::GetKnee()
{
    int16_t result = 0;
    InvokeHelper(35, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetKnee(int16_t value)
{
    InvokeHelper(35, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

void CTvrsConverter::SetAwbSamplePos(int16_t x, int16_t y)
{
    InvokeHelper(56, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I2, VTS_I2}, x, y);
}

void CTvrsConverter::GetAwbSamplePos(int16_t* x, int16_t* y)
{
    InvokeHelper(57, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PI2, VTS_PI2}, x, y);
}

int32_t CTvrsConverter::GetLowPassFilter()
{
    int32_t result = 0;
    InvokeHelper(59, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetLowPassFilter(int32_t value)
{
    InvokeHelper(59, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::AdjustBrightnessContrast()
{
    int32_t result = 0;
    InvokeHelper(63, DISPATCH_METHOD, VT_I4, &result, {});
    return result;
}

int32_t CTvrsConverter::AdjustCustomChroma()
{
    int32_t result = 0;
    InvokeHelper(67, DISPATCH_METHOD, VT_I4, &result, {});
    return result;
}

int16_t CTvrsConverter::GetChromaGainNum()
{
    int16_t result = 0;
    InvokeHelper(70, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetChromaGainNum(int16_t value)
{
    InvokeHelper(70, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

int16_t CTvrsConverter::GetChromaGainDenom()
{
    int16_t result = 0;
    InvokeHelper(71, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetChromaGainDenom(int16_t value)
{
    InvokeHelper(71, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

int16_t CTvrsConverter::GetHue()
{
    int16_t result = 0;
    InvokeHelper(72, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetHue(int16_t value)
{
    InvokeHelper(72, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

int16_t CTvrsConverter::GetContrast()
{
    int16_t result = 0;
    InvokeHelper(74, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetContrast(int16_t value)
{
    InvokeHelper(74, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

int16_t CTvrsConverter::GetBrightness()
{
    int16_t result = 0;
    InvokeHelper(75, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetBrightness(int16_t value)
{
    InvokeHelper(75, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

void CTvrsConverter::SetCutoutRect(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    InvokeHelper(79, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I2, VTS_I2, VTS_I2, VTS_I2}, left, top, right, bottom);
}

void CTvrsConverter::GetCutoutRect(int16_t* left, int16_t* top, int16_t* right, int16_t* bottom)
{
    InvokeHelper(80, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PI2, VTS_PI2, VTS_PI2, VTS_PI2}, left, top, right, bottom);
}

double CTvrsConverter::GetWbRGain()
{
    double result = 0;
    InvokeHelper(83, DISPATCH_PROPERTYGET, VT_R8, &result, {});
    return result;
}

void CTvrsConverter::SetWbRGain(double value)
{
    InvokeHelper(83, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_R8}, value);
}

double CTvrsConverter::GetWbBGain()
{
    double result = 0;
    InvokeHelper(84, DISPATCH_PROPERTYGET, VT_R8, &result, {});
    return result;
}

void CTvrsConverter::SetWbBGain(double value)
{
    InvokeHelper(84, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_R8}, value);
}

void CTvrsConverter::SetAwbSampleSize(int16_t width, int16_t height)
{
    InvokeHelper(85, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I2, VTS_I2}, width, height);
}

void CTvrsConverter::GetAwbSampleSize(int16_t* width, int16_t* height)
{
    InvokeHelper(86, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PI2, VTS_PI2}, width, height);
}

int16_t CTvrsConverter::GetConvertType()
{
    int16_t result = 0;
    InvokeHelper(88, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetConvertType(int16_t value)
{
    InvokeHelper(88, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

void CTvrsConverter::AutoWhiteBalance()
{
    InvokeHelper(89, DISPATCH_METHOD, VT_EMPTY, nullptr, {});
}

int16_t CTvrsConverter::GetConvertAngle()
{
    int16_t result = 0;
    InvokeHelper(93, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetConvertAngle(int16_t value)
{
    InvokeHelper(93, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

double CTvrsConverter::GetWbYRGain()
{
    double result = 0;
    InvokeHelper(103, DISPATCH_PROPERTYGET, VT_R8, &result, {});
    return result;
}

void CTvrsConverter::SetWbYRGain(double value)
{
    InvokeHelper(103, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_R8}, value);
}

double CTvrsConverter::GetWbYGGain()
{
    double result = 0;
    InvokeHelper(104, DISPATCH_PROPERTYGET, VT_R8, &result, {});
    return result;
}

void CTvrsConverter::SetWbYGGain(double value)
{
    InvokeHelper(104, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_R8}, value);
}

double CTvrsConverter::GetWbYBGain()
{
    double result = 0;
    InvokeHelper(105, DISPATCH_PROPERTYGET, VT_R8, &result, {});
    return result;
}

void CTvrsConverter::SetWbYBGain(double value)
{
    InvokeHelper(105, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_R8}, value);
}

int32_t CTvrsConverter::GetRgbMatrix()
{
    int32_t result = 0;
    InvokeHelper(109, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetRgbMatrix(int32_t value)
{
    InvokeHelper(109, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int16_t CTvrsConverter::GetInputBlackLevel()
{
    int16_t result = 0;
    InvokeHelper(111, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetInputBlackLevel(int16_t value)
{
    InvokeHelper(111, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

void CTvrsConverter::AdjustInputBlackLevel(int32_t* out)
{
    InvokeHelper(112, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PI4}, out);
}

int16_t CTvrsConverter::GetLuminanceEncoding()
{
    int16_t result = 0;
    InvokeHelper(170, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetLuminanceEncoding(int16_t value)
{
    InvokeHelper(170, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

int32_t CTvrsConverter::AdjustCustomLuminance()
{
    int32_t result = 0;
    InvokeHelper(173, DISPATCH_METHOD, VT_I4, &result, {});
    return result;
}

int16_t CTvrsConverter::GetCustomLutMin()
{
    int16_t result = 0;
    InvokeHelper(174, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetCustomLutMin(int16_t value)
{
    InvokeHelper(174, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

int16_t CTvrsConverter::GetCustomLutMax()
{
    int16_t result = 0;
    InvokeHelper(175, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetCustomLutMax(int16_t value)
{
    InvokeHelper(175, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

int16_t CTvrsConverter::GetCustomLutGamma()
{
    int16_t result = 0;
    InvokeHelper(176, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetCustomLutGamma(int16_t value)
{
    InvokeHelper(176, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

void CTvrsConverter::GetLutTableData(int32_t* count, std::span<uint16_t> table)
{
    InvokeHelper(206, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PI4, VTS_BLOB}, count, table);
}

void CTvrsConverter::SetLutTableData(int32_t count, std::span<uint16_t> table)
{
    InvokeHelper(207, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I4, VTS_BLOB}, count, table);
}

int32_t CTvrsConverter::GetCutoutEnable()
{
    int32_t result = 0;
    InvokeHelper(216, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetCutoutEnable(int32_t value)
{
    InvokeHelper(216, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue58()
{
    int32_t result = 0;
    InvokeHelper(58, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue58(int32_t value)
{
    InvokeHelper(58, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

double CTvrsConverter::GetValue87()
{
    double result = 0;
    InvokeHelper(87, DISPATCH_PROPERTYGET, VT_R8, &result, {});
    return result;
}

void CTvrsConverter::SetValue87(double value)
{
    InvokeHelper(87, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_R8}, value);
}

void CTvrsConverter::SetValue102(int32_t value)
{
    InvokeHelper(102, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue118()
{
    int32_t result = 0;
    InvokeHelper(118, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue118(int32_t value)
{
    InvokeHelper(118, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int16_t CTvrsConverter::GetValue119()
{
    int16_t result = 0;
    InvokeHelper(119, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetValue119(int16_t value)
{
    InvokeHelper(119, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

int16_t CTvrsConverter::GetValue172()
{
    int16_t result = 0;
    InvokeHelper(172, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetValue172(int16_t value)
{
    InvokeHelper(172, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

int32_t CTvrsConverter::GetValue201()
{
    int32_t result = 0;
    InvokeHelper(201, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue201(int32_t value)
{
    InvokeHelper(201, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue202()
{
    int32_t result = 0;
    InvokeHelper(202, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue202(int32_t value)
{
    InvokeHelper(202, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue209()
{
    int32_t result = 0;
    InvokeHelper(209, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue209(int32_t value)
{
    InvokeHelper(209, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

void CTvrsConverter::RequestFrameImage()
{
    InvokeHelper(55, DISPATCH_METHOD, VT_EMPTY, nullptr, {});
}

int32_t CTvrsConverter::GetFrameBufferSize()
{
    int32_t result = 0;
    InvokeHelper(65, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::ReadFrame(std::span<std::byte> buffer)
{
    InvokeHelper(66, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_BLOB}, buffer);
}

bool CTvrsConverter::ReadFrameRows(std::span<std::byte> rows, int32_t width, int32_t height, int32_t bitCount)
{
    int32_t written = 0;
    InvokeHelper(240, DISPATCH_METHOD, VT_I4, &written, {VTS_BLOB, VTS_I4, VTS_I4, VTS_I4}, rows, width, height,
                 bitCount);
    return written != 0;
}

std::shared_ptr<CTvrsConverter> CTvrsConverter::CloneForReading()
{
    std::shared_ptr<com::IDispatch> object;
    InvokeHelper(241, DISPATCH_METHOD, com::VT_DISPATCH, &object, {});
    if (!object)
        return nullptr;
    return std::make_shared<CTvrsConverter>(std::move(object));
}

void CTvrsConverter::ReadFrameData(std::span<std::byte> buffer, int32_t size)
{
    InvokeHelper(82, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_BLOB, VTS_I4}, buffer, size);
}

void CTvrsConverter::Operation90(const std::string& text, int32_t value1, int32_t value2)
{
    InvokeHelper(90, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_BSTR, VTS_I4, VTS_I4}, text, value1, value2);
}

void CTvrsConverter::SelectFrame(int32_t block, int32_t frame)
{
    InvokeHelper(116, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I4, VTS_I4}, block, frame);
}

void CTvrsConverter::QueryValue137(std::span<std::byte> buffer, int32_t selector, int32_t* count)
{
    InvokeHelper(137, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_BLOB, VTS_I4, VTS_PI4}, buffer, selector, count);
}

void CTvrsConverter::QueryFrame142(int16_t block, int32_t frame, std::string* text1, std::string* text2, std::string* text3)
{
    InvokeHelper(142, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I2, VTS_I4, VTS_PBSTR, VTS_PBSTR, VTS_PBSTR}, block, frame, text1, text2, text3);
}

void CTvrsConverter::QueryFrame151(int16_t block, int32_t frame, std::string* timeText, int32_t* numerator, int32_t* denominator)
{
    InvokeHelper(151, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I2, VTS_I4, VTS_PBSTR, VTS_PI4, VTS_PI4}, block, frame, timeText, numerator, denominator);
}

void CTvrsConverter::QueryFrame169(int16_t block, int32_t frame, int16_t* flags)
{
    InvokeHelper(169, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I2, VTS_I4, VTS_PI2}, block, frame, flags);
}

void CTvrsConverter::GetPositionData(int16_t block, int32_t frame, int16_t* size, std::span<std::byte> buffer)
{
    InvokeHelper(177, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I2, VTS_I4, VTS_PI2, VTS_BLOB}, block, frame, size, buffer);
}

void CTvrsConverter::SetPositionData(int16_t block, int32_t frame, int16_t size, std::span<std::byte> buffer)
{
    InvokeHelper(178, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I2, VTS_I4, VTS_I2, VTS_BLOB}, block, frame, size, buffer);
}

void CTvrsConverter::QueryValue179(int16_t form, int32_t* count, std::span<std::byte> buffer)
{
    InvokeHelper(179, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I2, VTS_PI4, VTS_BLOB}, form, count, buffer);
}

void CTvrsConverter::QueryFrame196(int16_t block, int32_t frame, std::string* timeText, int32_t* numerator, int32_t* denominator)
{
    InvokeHelper(196, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I2, VTS_I4, VTS_PBSTR, VTS_PI4, VTS_PI4}, block, frame, timeText, numerator, denominator);
}

void CTvrsConverter::Operation219(int32_t* code, int32_t* osError, int32_t* detailNumber, std::string* detailText)
{
    InvokeHelper(219, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PI4, VTS_PI4, VTS_PI4, VTS_PBSTR}, code, osError, detailNumber, detailText);
}

void CTvrsConverter::ConvertToFile(const std::string& path, int16_t startBlock, int32_t startFrame, int16_t endBlock, int32_t endFrame)
{
    InvokeHelper(97, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_BSTR, VTS_I2, VTS_I4, VTS_I2, VTS_I4}, path, startBlock, startFrame, endBlock, endFrame);
}

std::string CTvrsConverter::GetText7()
{
    std::string result;
    InvokeHelper(7, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue22()
{
    int32_t result = 0;
    InvokeHelper(22, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::Operation36(float* arg1, float* arg2, float* arg3)
{
    InvokeHelper(36, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PR4, VTS_PR4, VTS_PR4}, arg1, arg2, arg3);
}

void CTvrsConverter::Operation37(float arg1, float arg2, float arg3)
{
    InvokeHelper(37, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_R4, VTS_R4, VTS_R4}, arg1, arg2, arg3);
}

int32_t CTvrsConverter::GetValue38()
{
    int32_t result = 0;
    InvokeHelper(38, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue38(int32_t value)
{
    InvokeHelper(38, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue39()
{
    int32_t result = 0;
    InvokeHelper(39, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue39(int32_t value)
{
    InvokeHelper(39, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue40()
{
    int32_t result = 0;
    InvokeHelper(40, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue40(int32_t value)
{
    InvokeHelper(40, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue41()
{
    int32_t result = 0;
    InvokeHelper(41, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue41(int32_t value)
{
    InvokeHelper(41, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue42()
{
    int32_t result = 0;
    InvokeHelper(42, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue42(int32_t value)
{
    InvokeHelper(42, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue43()
{
    int32_t result = 0;
    InvokeHelper(43, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue43(int32_t value)
{
    InvokeHelper(43, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue44()
{
    int32_t result = 0;
    InvokeHelper(44, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue44(int32_t value)
{
    InvokeHelper(44, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue45()
{
    int32_t result = 0;
    InvokeHelper(45, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue45(int32_t value)
{
    InvokeHelper(45, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue46()
{
    int32_t result = 0;
    InvokeHelper(46, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue46(int32_t value)
{
    InvokeHelper(46, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue47()
{
    int32_t result = 0;
    InvokeHelper(47, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue47(int32_t value)
{
    InvokeHelper(47, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue48()
{
    int32_t result = 0;
    InvokeHelper(48, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue48(int32_t value)
{
    InvokeHelper(48, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue49()
{
    int32_t result = 0;
    InvokeHelper(49, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue49(int32_t value)
{
    InvokeHelper(49, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue50()
{
    int32_t result = 0;
    InvokeHelper(50, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue50(int32_t value)
{
    InvokeHelper(50, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue51()
{
    int32_t result = 0;
    InvokeHelper(51, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue51(int32_t value)
{
    InvokeHelper(51, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue52()
{
    int32_t result = 0;
    InvokeHelper(52, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue52(int32_t value)
{
    InvokeHelper(52, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue53()
{
    int32_t result = 0;
    InvokeHelper(53, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue53(int32_t value)
{
    InvokeHelper(53, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

int32_t CTvrsConverter::GetValue54()
{
    int32_t result = 0;
    InvokeHelper(54, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::SetValue54(int32_t value)
{
    InvokeHelper(54, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I4}, value);
}

void CTvrsConverter::Operation60(int32_t arg1)
{
    InvokeHelper(60, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I4}, arg1);
}

int16_t CTvrsConverter::GetValue61()
{
    int16_t result = 0;
    InvokeHelper(61, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetValue61(int16_t value)
{
    InvokeHelper(61, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

int16_t CTvrsConverter::GetValue62()
{
    int16_t result = 0;
    InvokeHelper(62, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::SetValue62(int16_t value)
{
    InvokeHelper(62, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {VTS_I2}, value);
}

int32_t CTvrsConverter::Operation76()
{
    int32_t result = 0;
    InvokeHelper(76, DISPATCH_METHOD, VT_I4, &result, {});
    return result;
}

int32_t CTvrsConverter::Operation77()
{
    int32_t result = 0;
    InvokeHelper(77, DISPATCH_METHOD, VT_I4, &result, {});
    return result;
}

int32_t CTvrsConverter::Operation78()
{
    int32_t result = 0;
    InvokeHelper(78, DISPATCH_METHOD, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::Operation81(int32_t* arg1, int32_t arg2)
{
    InvokeHelper(81, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PI4, VTS_I4}, arg1, arg2);
}

void CTvrsConverter::Operation99(int16_t arg1, int16_t* arg2, int16_t* arg3)
{
    InvokeHelper(99, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I2, VTS_PI2, VTS_PI2}, arg1, arg2, arg3);
}

void CTvrsConverter::Operation100(int16_t arg1, int16_t arg2)
{
    InvokeHelper(100, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I2, VTS_I2}, arg1, arg2);
}

int16_t CTvrsConverter::GetValue101()
{
    int16_t result = 0;
    InvokeHelper(101, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

int32_t CTvrsConverter::GetValue102()
{
    int32_t result = 0;
    InvokeHelper(102, DISPATCH_PROPERTYGET, VT_I4, &result, {});
    return result;
}

void CTvrsConverter::Operation106()
{
    InvokeHelper(106, DISPATCH_METHOD, VT_EMPTY, nullptr, {});
}

void CTvrsConverter::Operation107(int16_t arg1, int16_t arg2, int16_t* arg3, int16_t* arg4)
{
    InvokeHelper(107, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I2, VTS_I2, VTS_PI2, VTS_PI2}, arg1, arg2, arg3, arg4);
}

void CTvrsConverter::Operation110(int16_t arg1, int16_t arg2, int16_t* arg3, int16_t* arg4)
{
    InvokeHelper(110, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I2, VTS_I2, VTS_PI2, VTS_PI2}, arg1, arg2, arg3, arg4);
}

int16_t CTvrsConverter::GetValue108()
{
    int16_t result = 0;
    InvokeHelper(108, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::Operation114(int16_t arg1, int16_t arg2, int16_t arg3, int16_t arg4)
{
    InvokeHelper(114, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I2, VTS_I2, VTS_I2, VTS_I2}, arg1, arg2, arg3, arg4);
}

void CTvrsConverter::Operation115(int16_t* arg1, int16_t* arg2, int16_t* arg3, int16_t* arg4)
{
    InvokeHelper(115, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_PI2, VTS_PI2, VTS_PI2, VTS_PI2}, arg1, arg2, arg3, arg4);
}

std::string CTvrsConverter::GetText133()
{
    std::string result;
    InvokeHelper(133, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText134()
{
    std::string result;
    InvokeHelper(134, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText136()
{
    std::string result;
    InvokeHelper(136, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue140()
{
    int16_t result = 0;
    InvokeHelper(140, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

int16_t CTvrsConverter::GetValue141()
{
    int16_t result = 0;
    InvokeHelper(141, DISPATCH_PROPERTYGET, VT_I2, &result, {});
    return result;
}

void CTvrsConverter::Operation150(int16_t arg1, int32_t* arg2, int32_t* arg3, int32_t* arg4, int32_t* arg5)
{
    InvokeHelper(150, DISPATCH_METHOD, VT_EMPTY, nullptr, {VTS_I2, VTS_PI4, VTS_PI4, VTS_PI4, VTS_PI4}, arg1, arg2, arg3, arg4, arg5);
}

std::string CTvrsConverter::GetText159()
{
    std::string result;
    InvokeHelper(159, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText160()
{
    std::string result;
    InvokeHelper(160, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText161()
{
    std::string result;
    InvokeHelper(161, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText199()
{
    std::string result;
    InvokeHelper(199, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText221()
{
    std::string result;
    InvokeHelper(221, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText222()
{
    std::string result;
    InvokeHelper(222, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText223()
{
    std::string result;
    InvokeHelper(223, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}

std::string CTvrsConverter::GetText224()
{
    std::string result;
    InvokeHelper(224, DISPATCH_PROPERTYGET, VT_BSTR, &result, {});
    return result;
}
