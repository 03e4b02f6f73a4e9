#pragma once

// A camera document as the frame-size and timing calculations ask it
// (CameraDocQuery): each question goes to the document's own operation.

#include "camparam/CameraDocQuery.h"

class CDevCtlDoc;

class CameraDocQueryAdapter : public CameraDocQuery {
public:
    explicit CameraDocQueryAdapter(CDevCtlDoc& doc) : doc_(doc) {}

    std::string GetCameraHead() const override;
    std::string GetCameraName() const override;
    std::string GetDevType() const override;
    bool IsBzSeries() const override;
    bool IsPzSeries() const override;
    bool IsLSeries() const override;
    bool IsConnected() const override;
    std::string GetParamText(int32_t parameterId) const override;
    // 0 when the document's family offers no parameter writes.
    int SetParamText(int32_t parameterId, const std::string& text) override;
    std::string GetAeSettingText() const override;
    std::string GetImageTrigger() const override;
    std::string GetRecBitDepthText() const override;
    std::string GetRecFrameRateStr() const override;
    std::string GetRecFrameSizeStr() const override;
    std::string GetRecShutterSpeed() const override;
    int SetRecShutterSpeed(const std::string& text) override;
    bool IsCustomFrameSize() const override;
    bool GetCustomFrameSize(int32_t& rate, int32_t& width, int32_t& height) const override;
    int SetCustomFrameSize(int32_t rate, int32_t width, int32_t height, int enable) override;
    int32_t ToDisplayRate(int32_t rate) const override;
    // 0 and 0 unless the document's family has steps.
    void GetFrameSizeSteps(int32_t& widthStep, int32_t& heightStep, int32_t bitDepth, bool wide) const override;
    // 0, nothing moved, unless the document's family rounds sizes.
    int RoundFrameSize(int32_t& rate, int32_t& width, int32_t& height) override;
    std::string ToDisplayRateText(const std::string& rateText) const override;

private:
    CDevCtlDoc& doc_;
};
