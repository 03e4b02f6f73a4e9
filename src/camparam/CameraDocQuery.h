#pragma once

// What the frame-size and timing calculations ask of a camera document, and
// what they may change in it. The camera documents implement this; the
// bodies here are the answers of a document that offers nothing (no camera,
// no custom size, nothing to round). Family operations sit behind the
// optional accessors, which give null for documents of other families.
//
// Getters that read a camera parameter answer only while the camera is
// connected; setters return nonzero on success.

#include "camparam/CIFSZWParam.h"

#include <cstdint>
#include <string>
#include <vector>

struct CRoundFszPrm;
class Bz8DocQuery;
class Pz1DocQuery;
class SarnV5DocQuery;

class CameraDocQuery {
public:
    virtual ~CameraDocQuery() = default;

    virtual Bz8DocQuery* AsBz8() { return nullptr; }
    virtual Pz1DocQuery* AsPz1() { return nullptr; }
    virtual SarnV5DocQuery* AsSarnV5() { return nullptr; }
    const Bz8DocQuery* AsBz8() const { return const_cast<CameraDocQuery*>(this)->AsBz8(); }
    const Pz1DocQuery* AsPz1() const { return const_cast<CameraDocQuery*>(this)->AsPz1(); }
    const SarnV5DocQuery* AsSarnV5() const { return const_cast<CameraDocQuery*>(this)->AsSarnV5(); }

    // Identity and state.
    virtual std::string GetCameraHead() const { return {}; }
    virtual std::string GetCameraName() const { return {}; }
    virtual std::string GetCamParam1032() const { return "---"; }
    virtual std::string GetDevType() const { return "---"; }
    virtual std::string GetModelText() const { return {}; }
    virtual bool IsBzSeries() const { return false; }
    virtual bool IsPzSeries() const { return false; }
    virtual bool IsLSeries() const { return false; }
    virtual bool IsConnected() const { return false; }
    virtual bool IsSpecialSizeModel() const { return false; }
    virtual bool IsWindowMoveDoc() const { return false; }
    // Whether the type text of the camera's table entry names a "jcam" camera (IsJCamTypeText).
    virtual bool IsStoreCamType() const { return false; }
    virtual bool IsHalfRateMode() const { return false; }
    virtual int IsWindowModeOn() const { return 0; }

    // Parameter texts.
    virtual std::string GetParamText(int32_t /*parameterId*/) const { return {}; }
    virtual int SetParamText(int32_t /*parameterId*/, const std::string& /*text*/) { return 0; }
    virtual std::string GetAeSettingText() const { return {}; }
    virtual std::string GetDresMode() const { return {}; }
    virtual std::string GetEstSyncText() const { return "---"; }
    virtual std::string GetExposurePhase() const { return {}; }
    virtual std::string GetExposureTiming() const { return {}; }
    virtual std::string GetFrameStraddling() const { return {}; }
    virtual std::string GetImageTrigger() const { return "---"; }
    virtual std::string GetIrig() const { return {}; }
    virtual std::string GetReadoutAreaText() const { return {}; }
    virtual std::string GetRecBitDepthText() const { return "---"; }
    virtual std::string GetRecTriggerMethod() const { return {}; }
    virtual std::string GetSBKorDataRateText() const { return {}; }
    virtual std::string GetSBKorModeText() const { return "---"; }
    virtual std::string GetSensitivityMode() const { return "---"; }
    virtual std::string GetShutterLineNoiseCorrect() const { return "---"; }
    virtual std::string GetSyncClock() const { return {}; }
    virtual std::string GetSyncSignal() const { return {}; }
    virtual std::string GetTimeStamp() const { return {}; }
    virtual std::string GetTriggerReset() const { return "---"; }
    virtual std::string GetVariableFrameRate() const { return {}; }
    virtual int SetVariableFrameRate(const std::string& /*text*/) { return 0; }
    virtual int32_t GetRecParam2006() const { return 0; }
    virtual int SetRecParam2006(int32_t /*value*/) { return 0; }
    virtual std::string GetRecParam2078() const { return {}; }
    virtual int SetRecParam2078(const std::string& /*text*/) { return 0; }
    virtual bool HasFrameStraddling() const { return false; }
    virtual bool HasShutterLineNoiseCorrect() const { return false; }
    virtual bool HasTriggerReset() const { return false; }
    virtual bool IsFrameStraddlingOn() const { return false; }

    // Recording rate, size and shutter.
    virtual std::string GetRecFrameRateStr() const { return {}; }
    virtual std::string GetRecFrameSizeStr() const { return {}; }
    virtual int SetRecFrameRateSize(const std::string& /*rateText*/, const std::string& /*sizeText*/) { return 0; }
    virtual std::string GetRecShutterSpeed() const { return {}; }
    virtual int SetRecShutterSpeed(const std::string& /*text*/) { return 0; }
    virtual bool IsCustomFrameSize() const { return false; }
    virtual bool GetCustomFrameSize(int32_t& /*rate*/, int32_t& /*width*/, int32_t& /*height*/) const
    {
        return false;
    }
    virtual int SetCustomFrameSize(int32_t /*rate*/, int32_t /*width*/, int32_t /*height*/, int /*enable*/)
    {
        return 0;
    }
    virtual std::string GetFrameSizeTableText() const { return {}; }
    virtual int GetWindowSizeList(CIFSZWParam2& /*list*/) const { return 0; }
    virtual int SetWindowSizeList(const CIFSZWParam2& /*list*/) { return 0; }
    virtual int32_t ToDisplayRate(int32_t rate) const { return rate; }
    virtual std::string ToDisplayRateText(const std::string& rateText) const { return rateText; }

    // Frame-size steps and limits.
    virtual int32_t GetFrameAreaUnit(int32_t /*bitDepth*/) const { return 1; }
    virtual void GetFrameSizeSteps(int32_t& widthStep, int32_t& heightStep, int32_t /*bitDepth*/,
                                   bool /*wide*/) const
    {
        widthStep = 0;
        heightStep = 0;
    }
    virtual void GetMinFrameSize(int32_t& /*width*/, int32_t& /*height*/, bool /*wide*/) const {}

    // Rounding entry points of the document's frame-size rounding table:
    // 1 when the values were already acceptable, 0 when they were moved.
    virtual int RoundFrameSize(int32_t& /*rate*/, int32_t& /*width*/, int32_t& /*height*/) { return 0; }
    virtual int RoundFrameSizeEx(int32_t& /*rate*/, int32_t& /*width*/, int32_t& /*height*/, int /*ratePriority*/)
    {
        return 0;
    }
    virtual int RoundRecSetting(int32_t& /*rate*/, int32_t& /*width*/, int32_t& /*height*/, int /*ratePriority*/,
                                int /*straddling*/)
    {
        return 1;
    }
    virtual int RoundRecSettingWith(int32_t& /*rate*/, int32_t& /*width*/, int32_t& /*height*/, int /*ratePriority*/,
                                    const CRoundFszPrm& /*parameters*/)
    {
        return 1;
    }
    virtual int RoundTriggerSyncCustom(int32_t& /*rate*/, int32_t& /*width*/, int32_t& /*height*/,
                                       int32_t /*bitDepth*/, int32_t /*dataRate*/)
    {
        return 1;
    }
    virtual int RoundTriggerSyncToList(int32_t& /*rate*/, int32_t& /*width*/, int32_t& /*height*/,
                                       int32_t /*bitDepth*/, int32_t /*dataRate*/)
    {
        return 1;
    }
};

// Operations of the BZ8 documents (and the PZ documents built on them).
class Bz8DocQuery {
public:
    virtual ~Bz8DocQuery() = default;
    virtual int32_t GetCustomWidthStep(bool wide) const = 0;
    virtual int32_t GetCustomHeightStep(bool wide) const = 0;
    virtual int32_t GetOffsetClocks() const = 0;
    virtual int32_t GetTriggerSyncMaxRate(int32_t width, int32_t height, bool straddling, bool narrow, int32_t zero,
                                          int32_t dataRate, int32_t bitDepth) const = 0;
};

// Operations of the PZ1 documents.
class Pz1DocQuery {
public:
    virtual ~Pz1DocQuery() = default;
    virtual CIFSZWParam2 ComputeWindowSizeList() const = 0;
    virtual CIFSZWParam2 ComputeWindowSizeListFromTexts(const std::vector<std::string>& texts) const = 0;
    // Splits the window-setting text into texts; its first number (1 when empty).
    virtual int32_t GetWindowSizeSource(std::vector<std::string>& texts) const = 0;
    virtual bool IsReadoutAreaValid() const = 0;
    virtual int SetRoundedWindowSize(int32_t rate, int32_t width, int32_t height, int32_t windowMode) = 0;
    virtual int32_t VariantValue() const = 0;
};

// Operations of the SDK-v5 documents.
class SarnV5DocQuery {
public:
    virtual ~SarnV5DocQuery() = default;
    // -1 when the capability table has no entry.
    virtual int32_t GetCapabilityValue(int32_t key) const = 0;
    virtual std::string GetDevTypeText() const = 0;
    virtual int32_t GetSensorClock() const = 0;
    virtual bool IsCustomSizeActive() const = 0;
};

// Whether width x height of the size text is a multiple of the document's
// frame-area unit for the bit depth (a unit of 0 gives false).
bool IsFrameAreaMultiple(const CameraDocQuery& doc, int32_t bitDepth, const std::string& sizeText);
