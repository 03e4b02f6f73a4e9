#include "conversion/TvrsConverterPort.h"

#include "recfile/TvrsConverter.h"

namespace conversion {

void TvrsConverterPort::ConvertToFile(const std::string& path, int16_t startBlock, int32_t startFrame,
                                      int16_t endBlock, int32_t endFrame)
{
    converter_.ConvertToFile(path, startBlock, startFrame, endBlock, endFrame);
}

int32_t TvrsConverterPort::FrameDataSize(int16_t form)
{
    int32_t count = 0;
    converter_.QueryValue179(form, &count, {});
    return count;
}

void TvrsConverterPort::SelectFrame(int16_t block, int32_t frame)
{
    converter_.SelectFrame(block, frame);
}

void TvrsConverterPort::ReadFrameData(int16_t form, uint8_t* buffer, int32_t size)
{
    int32_t count = 0;
    converter_.QueryValue179(form, &count,
                             std::span<std::byte>(reinterpret_cast<std::byte*>(buffer), static_cast<size_t>(size)));
}

int16_t TvrsConverterPort::GetChroma()
{
    return converter_.GetChroma();
}

void TvrsConverterPort::SetChroma(int16_t chroma)
{
    converter_.SetChroma(chroma);
}

int16_t TvrsConverterPort::GetRotation()
{
    return converter_.GetConvertAngle();
}

void TvrsConverterPort::SetRotation(int16_t rotation)
{
    converter_.SetConvertAngle(rotation);
}

void TvrsConverterPort::SetCutout(const CutoutRect& rect)
{
    converter_.SetCutoutRect(rect.left, rect.top, rect.right, rect.bottom);
}

} // namespace conversion
