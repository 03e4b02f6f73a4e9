#pragma once

// One tone handle: the image size, the tone parameters, the curve object,
// the profile path and the adjustment dialog. Every operation locks the
// handle, so frames may be converted on playback threads while the user-
// interface thread edits the settings; a conversion holds the lock only to
// take a snapshot of the parameters. Operations return the library's result
// codes (0 success, 2 argument out of range, 3 source unreadable, 4
// destination not written).

#include "libs/tone/RawGamma2.h"
#include "libs/tone/ToneDialogLink.h"
#include "libs/tone/ToneParams.h"
#include "libs/tone/TonePipeline.h"
#include "libs/tone/ToneSettings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class Bitmap;

namespace tone {

enum Result : int32_t {
    Ok = 0,
    Failed = 1,
    OutOfRange = 2,
    SourceUnreadable = 3,
    DestinationNotWritten = 4,
};

// Everything a dialog snapshots and restores.
struct ToneState {
    ToneParams params;
    LutLevels levels;
    int32_t curveKind = 1;

    friend bool operator==(const ToneState&, const ToneState&) = default;
};

class ToneContext {
public:
    // The handle starts neutral with the LUT ramp 0..255. Throws
    // std::invalid_argument unless both sizes lie in 1..65535.
    ToneContext(int width, int height);
    ~ToneContext();
    ToneContext(const ToneContext&) = delete;
    ToneContext& operator=(const ToneContext&) = delete;

    int Width() const;
    int Height() const;
    int32_t SetBitmapSize(int width, int height);

    // Raw bottom-up DIB rows of the handle's size; may be the same memory.
    int32_t ConvertPtr(const uint8_t* src, uint8_t* dst);
    // 24-bit bitmaps of the handle's size; may be the same bitmap.
    int32_t Convert(Bitmap& src, Bitmap& dst);
    // Hands out the work of one Convert (the same settings for the whole
    // picture) as `bands` bands of rows (band i: rows height * i / bands up
    // to height * (i + 1) / bands, top down). `run(count, convert,
    // independent)` must call convert(i) once for each i below count, on any
    // threads; count may be fewer than asked for. `independent` says that a
    // band reads only its own rows of the source, so it may be converted as
    // soon as those are ready; else the whole source must be ready first.
    using BandRunner =
        std::function<void(int32_t count, const std::function<void(int32_t)>& convert, bool independent)>;
    int32_t ConvertBands(Bitmap& src, Bitmap& dst, int32_t bands, const BandRunner& run);
    // A strip of rows of a picture converted on its own: 24-bit bitmaps of
    // the handle's width and the same height, no taller than the handle;
    // may be the same bitmap. Only while no pixel depends on its neighbours
    // (no edge enhancement): OutOfRange otherwise. Failed while the handle
    // has a dialog, which is handed the whole pictures it converts from.
    int32_t ConvertStrip(Bitmap& src, Bitmap& dst);

    int32_t SetGain(int gain);
    int32_t SetRGBGain(double red, double green, double blue);
    void GetRGBGain(double& red, double& green, double& blue) const;
    int32_t SetEnhance(int level);
    int32_t GetEnhance(int16_t& level) const;
    int32_t SetGamma(int gamma);
    int32_t SetLUT(int lower, int upper, double coefficient);
    LutLevels GetLUT() const;
    int32_t SetBrightCont(double brightness, double contrast);
    void GetBrightCont(double& brightness, double& contrast) const;
    // The brightness offset itself (1/255 of full scale), as the brightness
    // dialog edits it: a whole number, no range check.
    int16_t BrightOffset() const;
    void SetBrightOffsetCont(int16_t offset, double contrast);
    int32_t SetChroma(double chroma, double hue);
    void GetChroma(double& chroma, double& hue) const;
    int32_t SetFrameWB(const Bitmap& src);
    int32_t SetAreaWB(const Bitmap& src, int left, int bottomRow, int width, int height);
    int32_t Reset(const ToneSettings& settings);
    bool IsInitParam() const;
    int32_t ReadProfile(const std::string& path);
    int32_t WriteProfile(const std::string& path);
    std::string ProfilePath() const;
    int32_t GainStep() const;

    // For the dialogs: the whole state at once, and a faithful restore
    // (curve kind included, LUT rebuilt).
    ToneState State() const;
    void Restore(const ToneState& state);
    void SetCurveKind(int32_t kind);

    // The luminance plane of the last whole picture converted (its green
    // samples, top row first); empty before the first.
    struct LuminancePlane {
        int width = 0;
        int height = 0;
        std::vector<uint16_t> samples;
    };
    LuminancePlane GetLuminancePlane() const;

    // The dialog belongs to the handle and goes with it.
    void SetDialog(std::unique_ptr<ToneDialogLink> dialog);
    ToneDialogLink* Dialog() const;

    // The reset values of the settings, as Reset stores them.
    static ToneState ResetState(const ToneSettings& settings);

private:
    TonePipeline Pipeline() const;
    void ApplyLevels(const LutLevels& levels);
    bool Fits(const Bitmap& bitmap) const;
    void Converted(Bitmap* src, Bitmap* dst, ConstDibRows result, int width, int height);
    // Keeps the source's plane before a conversion, which may overwrite it.
    void KeepLuminancePlane(ConstDibRows src, int width, int height);

    mutable std::mutex mutex_;
    int width_;
    int height_;
    ToneParams params_;
    RawGamma2 curve_;
    std::string profilePath_;
    std::unique_ptr<ToneDialogLink> dialog_;
    LuminancePlane plane_;
};

} // namespace tone
