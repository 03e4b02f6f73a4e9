#pragma once

// Fills the stream descriptions and bitmap headers the AVI writers create
// their streams and formats from.

#include "formats/AviTypes.h"
#include "foundation/Dib.h"

void InitBitmapInfoHeader(DibHeader& header, int32_t width, int32_t height, uint32_t imageSize, uint16_t planes = 1,
                          uint16_t bitCount = 24, uint32_t compression = 0, int32_t xPelsPerMeter = 0,
                          int32_t yPelsPerMeter = 0, uint32_t colorsUsed = 0, uint32_t colorsImportant = 0);

// Stream type and handler as given, scale and rate (rate / scale samples a
// second), the frame rectangle (0, 0, width, height), everything else 0.
void InitStreamInfo(AviStreamInfo& info, int32_t width, int32_t height, uint32_t suggestedBufferSize,
                    uint32_t streamType, uint32_t handler, uint32_t scale, uint32_t rate);
void InitStreamInfoRect(AviStreamInfo& info, const win::RECT& frame, uint32_t suggestedBufferSize, uint32_t streamType,
                        uint32_t handler, uint32_t scale, uint32_t rate);
void InitVideoStreamInfo(AviStreamInfo& info, int32_t width, int32_t height, uint32_t suggestedBufferSize,
                         uint32_t handler, uint32_t scale, uint32_t rate);
void InitVideoStreamInfoRect(AviStreamInfo& info, const win::RECT& frame, uint32_t suggestedBufferSize,
                             uint32_t handler, uint32_t scale, uint32_t rate);
void InitMjpegStreamInfo(AviStreamInfo& info, int32_t width, int32_t height, uint32_t scale, uint32_t rate,
                         uint32_t quality, uint32_t suggestedBufferSize);
void InitMjpegStreamInfoRect(AviStreamInfo& info, const win::RECT& frame, uint32_t scale, uint32_t rate,
                             uint32_t quality, uint32_t suggestedBufferSize);
void InitZmjpStreamInfo(AviStreamInfo& info, int32_t width, int32_t height, uint32_t suggestedBufferSize,
                        uint32_t scale, uint32_t rate, uint32_t quality);
void InitZmjpStreamInfoRect(AviStreamInfo& info, const win::RECT& frame, uint32_t suggestedBufferSize, uint32_t scale,
                            uint32_t rate, uint32_t quality);
void InitTextStreamInfoRect(AviStreamInfo& info, const win::RECT& frame, uint32_t suggestedBufferSize, uint32_t scale,
                            uint32_t rate);
