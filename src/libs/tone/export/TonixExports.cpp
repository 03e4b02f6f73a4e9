// The exports that work without a user interface.

#include "TONIX.h"
#include "libs/tone/export/ExportSupport.h"
#include "formats/Bitmap.h"
#include "libs/tone/ToneSettings.h"
#include "platform/win/Module.h"

#include <filesystem>

using namespace tone;
using tone::exports::WithHandle;

namespace {

// "TONIX.ini" lives beside the library itself. The address asked about is
// this function's own: an exported one could resolve to another copy of the
// library loaded earlier.
std::string SettingsPath()
{
    const std::filesystem::path module = win::ModulePath(reinterpret_cast<const void*>(&SettingsPath));
    return (module.parent_path() / "TONIX.ini").string();
}

} // namespace

TONIX_API TONIX_HANDLE TONIX_Init(int16_t width, int16_t height, int16_t bitsPerPixel)
{
    if (bitsPerPixel != 24)
        return nullptr;
    try {
        SetCurrentToneSettings(ToneSettings::Read(SettingsPath()));
        return tone::exports::ToExported(CreateHandle(width, height).id);
    } catch (...) {
        return nullptr;
    }
}

TONIX_API int32_t TONIX_SetBitmapSize(TONIX_HANDLE handle, int16_t width, int16_t height)
{
    return WithHandle(handle, [&](ToneContext& h) { return h.SetBitmapSize(width, height); });
}

TONIX_API int32_t TONIX_Term(TONIX_HANDLE handle)
{
    if (handle == nullptr)
        return Ok;
    try {
        return ReleaseHandle(tone::exports::FromExported(handle)) ? Ok : Failed;
    } catch (...) {
        return Failed;
    }
}

TONIX_API int32_t TONIX_Convert(TONIX_HANDLE handle, Bitmap* source, Bitmap* destination)
{
    return WithHandle(handle, [&](ToneContext& h) {
        if (source == nullptr)
            return static_cast<int32_t>(SourceUnreadable);
        if (destination == nullptr)
            return static_cast<int32_t>(DestinationNotWritten);
        return h.Convert(*source, *destination);
    });
}

TONIX_API int32_t TONIX_ConvertBands(TONIX_HANDLE handle, Bitmap* source, Bitmap* destination, int32_t bands,
                                     const TONIX_BAND_RUNNER& run)
{
    return WithHandle(handle, [&](ToneContext& h) {
        if (source == nullptr)
            return static_cast<int32_t>(SourceUnreadable);
        if (destination == nullptr)
            return static_cast<int32_t>(DestinationNotWritten);
        if (!run)
            return h.Convert(*source, *destination);
        return h.ConvertBands(*source, *destination, bands, run);
    });
}

TONIX_API int32_t TONIX_ConvertStrip(TONIX_HANDLE handle, Bitmap* source, Bitmap* destination)
{
    return WithHandle(handle, [&](ToneContext& h) {
        if (source == nullptr)
            return static_cast<int32_t>(SourceUnreadable);
        if (destination == nullptr)
            return static_cast<int32_t>(DestinationNotWritten);
        return h.ConvertStrip(*source, *destination);
    });
}

TONIX_API int32_t TONIX_ConvertPtr(TONIX_HANDLE handle, const void* source, void* destination)
{
    return WithHandle(handle, [&](ToneContext& h) {
        return h.ConvertPtr(static_cast<const uint8_t*>(source), static_cast<uint8_t*>(destination));
    });
}

TONIX_API int32_t TONIX_SetGain(TONIX_HANDLE handle, int16_t gain)
{
    return WithHandle(handle, [&](ToneContext& h) { return h.SetGain(gain); });
}

TONIX_API int32_t TONIX_SetRGBGain(TONIX_HANDLE handle, double red, double green, double blue)
{
    return WithHandle(handle, [&](ToneContext& h) { return h.SetRGBGain(red, green, blue); });
}

TONIX_API int32_t TONIX_SetEnhance(TONIX_HANDLE handle, int16_t level)
{
    return WithHandle(handle, [&](ToneContext& h) { return h.SetEnhance(level); });
}

TONIX_API int32_t TONIX_SetGamma(TONIX_HANDLE handle, int16_t gamma, uint8_t)
{
    return WithHandle(handle, [&](ToneContext& h) { return h.SetGamma(gamma); });
}

TONIX_API int32_t TONIX_SetBrightCont(TONIX_HANDLE handle, double brightness, double contrast)
{
    return WithHandle(handle, [&](ToneContext& h) { return h.SetBrightCont(brightness, contrast); });
}

TONIX_API int32_t TONIX_SetChroma(TONIX_HANDLE handle, double chroma, double hue)
{
    return WithHandle(handle, [&](ToneContext& h) { return h.SetChroma(chroma, hue); });
}

TONIX_API int32_t TONIX_SetFrameWB(TONIX_HANDLE handle, Bitmap* source)
{
    return WithHandle(handle, [&](ToneContext& h) {
        return source == nullptr ? static_cast<int32_t>(SourceUnreadable) : h.SetFrameWB(*source);
    });
}

TONIX_API int32_t TONIX_SetAreaWB(TONIX_HANDLE handle, Bitmap* source, int16_t left, int16_t bottomRow,
                                  int16_t width, int16_t height)
{
    return WithHandle(handle, [&](ToneContext& h) {
        return source == nullptr ? static_cast<int32_t>(SourceUnreadable)
                                 : h.SetAreaWB(*source, left, bottomRow, width, height);
    });
}

TONIX_API int32_t TONIX_SetLUT(TONIX_HANDLE handle, int16_t, int16_t lowerLevel, int16_t upperLevel, double coefficient)
{
    return WithHandle(handle, [&](ToneContext& h) { return h.SetLUT(lowerLevel, upperLevel, coefficient); });
}

TONIX_API int32_t TONIX_Reset(TONIX_HANDLE handle)
{
    return WithHandle(handle, [&](ToneContext& h) { return h.Reset(CurrentToneSettings()); });
}

TONIX_API int32_t TONIX_GetEnhance(TONIX_HANDLE handle, int16_t* level)
{
    return WithHandle(handle, [&](ToneContext& h) {
        int16_t value = -1;
        const int32_t result = h.GetEnhance(value);
        if (level == nullptr)
            return static_cast<int32_t>(Failed);
        *level = value;
        return result;
    });
}

TONIX_API int32_t TONIX_GetLUT(TONIX_HANDLE handle, int16_t* kind, int16_t* lowerLevel, int16_t* upperLevel,
                               double* coefficient)
{
    return WithHandle(handle, [&](ToneContext& h) {
        if (kind == nullptr || lowerLevel == nullptr || upperLevel == nullptr || coefficient == nullptr)
            return static_cast<int32_t>(Failed);
        const LutLevels levels = h.GetLUT();
        *kind = 2;
        *lowerLevel = static_cast<int16_t>(levels.lower);
        *upperLevel = static_cast<int16_t>(levels.upper);
        *coefficient = levels.coefficient;
        return static_cast<int32_t>(Ok);
    });
}

TONIX_API int32_t TONIX_GetBrightCont(TONIX_HANDLE handle, double* brightness, double* contrast)
{
    return WithHandle(handle, [&](ToneContext& h) {
        if (brightness == nullptr || contrast == nullptr)
            return static_cast<int32_t>(Failed);
        h.GetBrightCont(*brightness, *contrast);
        return static_cast<int32_t>(Ok);
    });
}

TONIX_API int32_t TONIX_GetChroma(TONIX_HANDLE handle, double* chroma, double* hue)
{
    return WithHandle(handle, [&](ToneContext& h) {
        if (chroma == nullptr || hue == nullptr)
            return static_cast<int32_t>(Failed);
        h.GetChroma(*chroma, *hue);
        return static_cast<int32_t>(Ok);
    });
}

TONIX_API int32_t TONIX_GetRGBGain(TONIX_HANDLE handle, double* red, double* green, double* blue)
{
    return WithHandle(handle, [&](ToneContext& h) {
        if (red == nullptr || green == nullptr || blue == nullptr)
            return static_cast<int32_t>(Failed);
        h.GetRGBGain(*red, *green, *blue);
        return static_cast<int32_t>(Ok);
    });
}

TONIX_API int32_t TONIX_ReadProfile(TONIX_HANDLE handle, const char* path)
{
    return WithHandle(handle, [&](ToneContext& h) { return path == nullptr ? Failed : h.ReadProfile(path); });
}

TONIX_API int32_t TONIX_WriteProfile(TONIX_HANDLE handle, const char* path)
{
    return WithHandle(handle, [&](ToneContext& h) { return path == nullptr ? Failed : h.WriteProfile(path); });
}

TONIX_API int32_t TONIX_IsInitParam(TONIX_HANDLE handle)
{
    try {
        const auto h = tone::exports::Find(handle);
        return h && h->IsInitParam() ? 1 : 0;
    } catch (...) {
        return 0;
    }
}
