#include "formats/AviInit.h"

void InitBitmapInfoHeader(DibHeader& header, int32_t width, int32_t height, uint32_t imageSize, uint16_t planes,
                          uint16_t bitCount, uint32_t compression, int32_t xPelsPerMeter, int32_t yPelsPerMeter,
                          uint32_t colorsUsed, uint32_t colorsImportant)
{
    header = DibHeader();
    header.biSize = DibHeader::Size;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = planes;
    header.biBitCount = bitCount;
    header.biCompression = compression;
    header.biSizeImage = imageSize;
    header.biXPelsPerMeter = xPelsPerMeter;
    header.biYPelsPerMeter = yPelsPerMeter;
    header.biClrUsed = colorsUsed;
    header.biClrImportant = colorsImportant;
}

void InitStreamInfoRect(AviStreamInfo& info, const win::RECT& frame, uint32_t suggestedBufferSize, uint32_t streamType,
                        uint32_t handler, uint32_t scale, uint32_t rate)
{
    info = AviStreamInfo();
    info.fccType = streamType;
    info.fccHandler = handler;
    info.dwScale = scale;
    info.dwRate = rate;
    info.dwSuggestedBufferSize = suggestedBufferSize;
    info.rcFrame = frame;
}

void InitStreamInfo(AviStreamInfo& info, int32_t width, int32_t height, uint32_t suggestedBufferSize,
                    uint32_t streamType, uint32_t handler, uint32_t scale, uint32_t rate)
{
    InitStreamInfoRect(info, {0, 0, width, height}, suggestedBufferSize, streamType, handler, scale, rate);
}

void InitVideoStreamInfo(AviStreamInfo& info, int32_t width, int32_t height, uint32_t suggestedBufferSize,
                         uint32_t handler, uint32_t scale, uint32_t rate)
{
    InitStreamInfo(info, width, height, suggestedBufferSize, streamtypeVIDEO, handler, scale, rate);
}

void InitVideoStreamInfoRect(AviStreamInfo& info, const win::RECT& frame, uint32_t suggestedBufferSize,
                             uint32_t handler, uint32_t scale, uint32_t rate)
{
    InitStreamInfoRect(info, frame, suggestedBufferSize, streamtypeVIDEO, handler, scale, rate);
}

void InitMjpegStreamInfoRect(AviStreamInfo& info, const win::RECT& frame, uint32_t scale, uint32_t rate,
                             uint32_t quality, uint32_t suggestedBufferSize)
{
    InitStreamInfoRect(info, frame, suggestedBufferSize, streamtypeVIDEO, fccMJPG, scale, rate);
    info.dwQuality = quality;
}

void InitMjpegStreamInfo(AviStreamInfo& info, int32_t width, int32_t height, uint32_t scale, uint32_t rate,
                         uint32_t quality, uint32_t suggestedBufferSize)
{
    InitMjpegStreamInfoRect(info, {0, 0, width, height}, scale, rate, quality, suggestedBufferSize);
}

void InitZmjpStreamInfoRect(AviStreamInfo& info, const win::RECT& frame, uint32_t suggestedBufferSize, uint32_t scale,
                            uint32_t rate, uint32_t quality)
{
    InitStreamInfoRect(info, frame, suggestedBufferSize, streamtypeVIDEO, fccZMJP, scale, rate);
    info.dwQuality = quality;
}

void InitZmjpStreamInfo(AviStreamInfo& info, int32_t width, int32_t height, uint32_t suggestedBufferSize,
                        uint32_t scale, uint32_t rate, uint32_t quality)
{
    InitZmjpStreamInfoRect(info, {0, 0, width, height}, suggestedBufferSize, scale, rate, quality);
}

void InitTextStreamInfoRect(AviStreamInfo& info, const win::RECT& frame, uint32_t suggestedBufferSize, uint32_t scale,
                            uint32_t rate)
{
    InitStreamInfoRect(info, frame, suggestedBufferSize, streamtypeTEXT, 0, scale, rate);
}
