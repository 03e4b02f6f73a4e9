#pragma once

// The program's side of the recorded-data converter server: one object per
// part file of a recording, one member per dispatch id and access kind, each
// a single typed call. Members keep no state, check nothing and catch
// nothing: a failed call throws com::OleException, an error the server
// reports com::DispatchException, and the server's own error records (its
// obrException-based records) pass through as the server raised them.
//
// Where the server reads or writes the caller's memory (frame images,
// sample buffers, the 4096-entry table, position data) the member takes the
// buffer with its size, so the server never writes past it.

#include "platform/com/DispatchDriver.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class CTvrsConverter : public com::DispatchDriver {
public:
    using com::DispatchDriver::DispatchDriver;

    static constexpr const char* kProgId = "KT_TVRS_FC.KT_TVRS_FC";

    // Binds a new converter object; false (with the code) when the class
    // cannot be created.
    bool CreateConverter(com::HRESULT* error = nullptr) { return CreateDispatch(kProgId, error); }

    void Open(const std::string& path);
    void Close();
    void OpenWithMode(const std::string& path, int16_t mode);
    std::string GetText3();
    std::string GetCameraTypeText();
    std::string GetText5();
    std::string GetText6();
    int32_t GetValue8();
    std::string GetFileSizeText();
    std::string GetText10();
    int32_t GetValue11();
    int32_t GetValue12();
    std::string GetText13();
    int32_t GetValue14();
    std::string GetText15();
    int16_t GetRecMode();
    int32_t GetValue17();
    int32_t GetRecordRate();
    int32_t GetValue19();
    int32_t GetImageSize();
    int32_t GetValue21();
    int32_t GetValue23();
    int32_t GetValue24();
    int32_t GetValue25();
    std::string GetText26();
    int32_t GetValue27();
    int32_t GetValue64();
    int32_t GetValue68();
    int32_t GetValue69();
    std::string GetText73();
    std::string GetText92();
    int16_t GetEstMode();
    int16_t GetValue95();
    std::string GetText113();
    std::string GetText117();
    int32_t GetValue120();
    std::string GetText121();
    int16_t GetValue122();
    std::string GetText123();
    int16_t GetValue124();
    int16_t GetValue125();
    int16_t GetValue126();
    int16_t GetValue127();
    int16_t GetValue128();
    int16_t GetValue129();
    int16_t GetValue130();
    int32_t GetValue135();
    std::string GetRecModeText();
    int16_t GetValue139();
    int32_t GetValue143();
    std::string GetText144();
    std::string GetText145();
    int32_t GetValue146();
    std::string GetText147();
    std::string GetText148();
    int16_t GetValue149();
    std::string GetText152();
    int16_t GetValue153();
    std::string GetText154();
    std::string GetText155();
    std::string GetText156();
    std::string GetText157();
    std::string GetText158();
    std::string GetText162();
    int16_t GetValue163();
    std::string GetText164();
    std::string GetText165();
    uint16_t GetValue166();
    int16_t GetValue167();
    int16_t GetValue168();
    std::string GetText180();
    std::string GetText181();
    uint16_t GetValue182();
    uint16_t GetValue183();
    std::string GetText184();
    std::string GetText185();
    std::string GetText186();
    std::string GetText187();
    std::string GetText188();
    std::string GetText189();
    std::string GetText190();
    std::string GetText191();
    uint16_t GetValue192();
    std::string GetText193();
    std::string GetText197();
    std::string GetText198();
    std::string GetText200();
    std::string GetText204();
    std::string GetText205();
    std::string GetText208();
    int32_t GetValue210();
    std::string GetText211();
    std::string GetText217();
    double GetRecordRateReal();
    std::string GetText225();
    std::string GetText227();
    int16_t GetValue228();
    std::string GetText229();
    std::string GetText230();
    int32_t GetValue231();
    std::string GetText232();
    int32_t GetValue29();
    void SetValue29(int32_t value);
    std::string GetBlockInfoText();
    int16_t GetCurrentBlock();
    void SetCurrentBlock(int16_t value);
    std::string GetText98();
    int32_t GetTrigFrame2();
    void SetTrigFrame2(int32_t value);
    int16_t GetConverterMode();
    void SetConverterMode(int16_t value);
    std::string GetBlockInfoTextAlt();
    std::string GetText195();
    void SetValue203(uint16_t value);
    int32_t GetSegmentSel();
    void SetSegmentSel(int32_t value);
    int16_t GetGain();
    void SetGain(int16_t value);
    int16_t GetGamma();
    void SetGamma(int16_t value);
    int16_t GetEnhance();
    void SetEnhance(int16_t value);
    int16_t GetWhiteBalance();
    void SetWhiteBalance(int16_t value);
    int16_t GetChroma();
    void SetChroma(int16_t value);
    int16_t GetKnee();
    void SetKnee(int16_t value);
    void SetAwbSamplePos(int16_t x, int16_t y);
    void GetAwbSamplePos(int16_t* x, int16_t* y);
    int32_t GetLowPassFilter();
    void SetLowPassFilter(int32_t value);
    int32_t AdjustBrightnessContrast();
    int32_t AdjustCustomChroma();
    int16_t GetChromaGainNum();
    void SetChromaGainNum(int16_t value);
    int16_t GetChromaGainDenom();
    void SetChromaGainDenom(int16_t value);
    int16_t GetHue();
    void SetHue(int16_t value);
    int16_t GetContrast();
    void SetContrast(int16_t value);
    int16_t GetBrightness();
    void SetBrightness(int16_t value);
    void SetCutoutRect(int16_t left, int16_t top, int16_t right, int16_t bottom);
    void GetCutoutRect(int16_t* left, int16_t* top, int16_t* right, int16_t* bottom);
    double GetWbRGain();
    void SetWbRGain(double value);
    double GetWbBGain();
    void SetWbBGain(double value);
    void SetAwbSampleSize(int16_t width, int16_t height);
    void GetAwbSampleSize(int16_t* width, int16_t* height);
    int16_t GetConvertType();
    void SetConvertType(int16_t value);
    void AutoWhiteBalance();
    int16_t GetConvertAngle();
    void SetConvertAngle(int16_t value);
    double GetWbYRGain();
    void SetWbYRGain(double value);
    double GetWbYGGain();
    void SetWbYGGain(double value);
    double GetWbYBGain();
    void SetWbYBGain(double value);
    int32_t GetRgbMatrix();
    void SetRgbMatrix(int32_t value);
    int16_t GetInputBlackLevel();
    void SetInputBlackLevel(int16_t value);
    void AdjustInputBlackLevel(int32_t* out);
    int16_t GetLuminanceEncoding();
    void SetLuminanceEncoding(int16_t value);
    int32_t AdjustCustomLuminance();
    int16_t GetCustomLutMin();
    void SetCustomLutMin(int16_t value);
    int16_t GetCustomLutMax();
    void SetCustomLutMax(int16_t value);
    int16_t GetCustomLutGamma();
    void SetCustomLutGamma(int16_t value);
    void GetLutTableData(int32_t* count, std::span<uint16_t> table);
    void SetLutTableData(int32_t count, std::span<uint16_t> table);
    int32_t GetCutoutEnable();
    void SetCutoutEnable(int32_t value);
    int32_t GetValue58();
    void SetValue58(int32_t value);
    double GetValue87();
    void SetValue87(double value);
    void SetValue102(int32_t value);
    int32_t GetValue118();
    void SetValue118(int32_t value);
    int16_t GetValue119();
    void SetValue119(int16_t value);
    int16_t GetValue172();
    void SetValue172(int16_t value);
    int32_t GetValue201();
    void SetValue201(int32_t value);
    int32_t GetValue202();
    void SetValue202(int32_t value);
    int32_t GetValue209();
    void SetValue209(int32_t value);
    void RequestFrameImage();
    int32_t GetFrameBufferSize();
    void ReadFrame(std::span<std::byte> buffer);
    // The selected frame's rows top-down into a bitmap of the size and depth
    // (24-bit colour, 8-bit grey; rows exactly the bitmap's, at its stride);
    // false, with nothing written, when the frame has another size or depth
    // or the converter serves it only as a packed bitmap (ReadFrame).
    bool ReadFrameRows(std::span<std::byte> rows, int32_t width, int32_t height, int32_t bitCount);
    void ReadFrameData(std::span<std::byte> buffer, int32_t size);
    // A converter on the same file, open for reading with this one's
    // settings and selection, for reading frames on another thread; it
    // raises no events. Throws as any call.
    std::shared_ptr<CTvrsConverter> CloneForReading();
    void Operation90(const std::string& text, int32_t value1, int32_t value2);
    void SelectFrame(int32_t block, int32_t frame);
    void QueryValue137(std::span<std::byte> buffer, int32_t selector, int32_t* count);
    void QueryFrame142(int16_t block, int32_t frame, std::string* text1, std::string* text2, std::string* text3);
    void QueryFrame151(int16_t block, int32_t frame, std::string* timeText, int32_t* numerator, int32_t* denominator);
    void QueryFrame169(int16_t block, int32_t frame, int16_t* flags);
    void GetPositionData(int16_t block, int32_t frame, int16_t* size, std::span<std::byte> buffer);
    void SetPositionData(int16_t block, int32_t frame, int16_t size, std::span<std::byte> buffer);
    void QueryValue179(int16_t form, int32_t* count, std::span<std::byte> buffer);
    void QueryFrame196(int16_t block, int32_t frame, std::string* timeText, int32_t* numerator, int32_t* denominator);
    void Operation219(int32_t* code, int32_t* osError, int32_t* detailNumber, std::string* detailText);
    void ConvertToFile(const std::string& path, int16_t startBlock, int32_t startFrame, int16_t endBlock, int32_t endFrame);
    std::string GetText7();
    int32_t GetValue22();
    void Operation36(float* arg1, float* arg2, float* arg3);
    void Operation37(float arg1, float arg2, float arg3);
    int32_t GetValue38();
    void SetValue38(int32_t value);
    int32_t GetValue39();
    void SetValue39(int32_t value);
    int32_t GetValue40();
    void SetValue40(int32_t value);
    int32_t GetValue41();
    void SetValue41(int32_t value);
    int32_t GetValue42();
    void SetValue42(int32_t value);
    int32_t GetValue43();
    void SetValue43(int32_t value);
    int32_t GetValue44();
    void SetValue44(int32_t value);
    int32_t GetValue45();
    void SetValue45(int32_t value);
    int32_t GetValue46();
    void SetValue46(int32_t value);
    int32_t GetValue47();
    void SetValue47(int32_t value);
    int32_t GetValue48();
    void SetValue48(int32_t value);
    int32_t GetValue49();
    void SetValue49(int32_t value);
    int32_t GetValue50();
    void SetValue50(int32_t value);
    int32_t GetValue51();
    void SetValue51(int32_t value);
    int32_t GetValue52();
    void SetValue52(int32_t value);
    int32_t GetValue53();
    void SetValue53(int32_t value);
    int32_t GetValue54();
    void SetValue54(int32_t value);
    void Operation60(int32_t arg1);
    int16_t GetValue61();
    void SetValue61(int16_t value);
    int16_t GetValue62();
    void SetValue62(int16_t value);
    int32_t Operation76();
    int32_t Operation77();
    int32_t Operation78();
    void Operation81(int32_t* arg1, int32_t arg2);
    void Operation99(int16_t arg1, int16_t* arg2, int16_t* arg3);
    void Operation100(int16_t arg1, int16_t arg2);
    int16_t GetValue101();
    int32_t GetValue102();
    void Operation106();
    void Operation107(int16_t arg1, int16_t arg2, int16_t* arg3, int16_t* arg4);
    void Operation110(int16_t arg1, int16_t arg2, int16_t* arg3, int16_t* arg4);
    int16_t GetValue108();
    void Operation114(int16_t arg1, int16_t arg2, int16_t arg3, int16_t arg4);
    void Operation115(int16_t* arg1, int16_t* arg2, int16_t* arg3, int16_t* arg4);
    std::string GetText133();
    std::string GetText134();
    std::string GetText136();
    int16_t GetValue140();
    int16_t GetValue141();
    void Operation150(int16_t arg1, int32_t* arg2, int32_t* arg3, int32_t* arg4, int32_t* arg5);
    std::string GetText159();
    std::string GetText160();
    std::string GetText161();
    std::string GetText199();
    std::string GetText221();
    std::string GetText222();
    std::string GetText223();
    std::string GetText224();
};
