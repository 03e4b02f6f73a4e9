#pragma once

// The camera parameter file ("*.prm"): the recording settings of one or more
// cameras, [PARAM] CAMCOUNT and one [REC_PARAM<n>] section per camera. L-series
// cameras carry further keys. The file keeps the camera's own texts for the
// time source and the exposure timing; a loaded record holds the display
// text and the exposure-timing word, and saving turns them back.

#include <cstdint>
#include <string>
#include <vector>

class CSarnParam {
public:
    std::string Nickname;
    std::string IpAddress;
    std::string DevType;
    std::string DrpVersion;
    std::string Cid;
    std::string Id;
    std::string FrameRateStr;
    std::string FrameSizeStr;
    std::string Enhance;
    std::string Gamma;
    std::string Gain;
    std::string Wb;
    std::string Chroma;
    std::string Knee;
    std::string Comment;
    std::string Shutter;
    std::string ShutterVal;
    std::string Trigger;
    std::string CurSeg;
    std::string EstMode;
    int32_t TriggerVal = 0;
    std::string EvtFrmEnb;
    std::string LowLight; // LOWLIGHT; for L-series cameras the low-light exposure
    std::string RecMethod;
    std::string RecNumBlk;
    std::string LutSel;
    int32_t LutCustomMin = -1;
    int32_t LutCustomMax = -1;
    int32_t LutCustomGamma = -1;
    std::string SensorGain;
    std::string LowLightState; // "ON" or "OFF" after a load
    int16_t RotateImage = 0;
    int32_t ReverseImageTB = 0;
    int32_t ReverseImageLR = 0;
    std::string SaveRangeMode;
    std::string FrameTime;
    std::string CameraTime;
    std::string Est1Input;
    std::string Est1Filter;
    std::string EstView;
    std::string Trig1Input;
    std::string Trig1Filter;
    std::string EpoSel;
    std::string GTrigSel;
    int32_t GTrigDelay = 0;
    int32_t GTrigLevel = 0;
    std::string ExposureTiming;
    std::string PixelBitDepth;
    std::string BbSel;
    std::string ExposurePhase;
    std::string RgbMatrix;
    std::string FrameRelativeTime;
    std::string SceneNo;

    CSarnParam() = default;
    CSarnParam(const CSarnParam&) = default;
    CSarnParam& operator=(const CSarnParam&) = default;
    virtual ~CSarnParam() = default;

    friend bool operator==(const CSarnParam&, const CSarnParam&) = default;

    // First three characters, trimmed and lower-cased: "l1m", "l1v", "l5" or "l5_".
    bool IsLSeries() const;
    bool IsBzSeries() const;
    bool IsPzSeries() const;
    // "BZ NATIVE" -> "STANDARD", "Y3 COMPATI" -> "LEGACY1", "Y4 COMPATI" -> "LEGACY2", others empty.
    void SetExposureTimingText(const std::string& text);
    // The file's time-source text to the display text of the current language; others empty.
    void SetCameraTimeText(const std::string& text);
};

class CSarnParamFile : public std::vector<CSarnParam> {
public:
    explicit CSarnParamFile(std::string path = std::string()) : path_(std::move(path)) {}
    CSarnParamFile(const CSarnParamFile& other) : std::vector<CSarnParam>(other) {}
    CSarnParamFile& operator=(const CSarnParamFile& other)
    {
        std::vector<CSarnParam>::operator=(other);
        return *this;
    }
    virtual ~CSarnParamFile() = default;

    std::string GetPath() const { return path_; }
    // Writes [PARAM] and each record's section (one write per section);
    // false for an empty path or when a write failed.
    bool Save(const std::string& path);
    // False for an empty path or a CAMCOUNT below 1 (records kept); the path
    // is taken in any case.
    bool Load(const std::string& path);

private:
    std::string path_;
};
