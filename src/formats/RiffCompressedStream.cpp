#include "formats/RiffCompressedStream.h"

#include "formats/CodecTable.h"

RiffCompressedStream::RiffCompressedStream(std::shared_ptr<RiffStream> source, const AviCompressOptions& options,
                                           std::unique_ptr<VideoCodec> codec)
    : source_(std::move(source)), options_(options), codec_(std::move(codec))
{
}

int32_t RiffCompressedStream::Make(std::shared_ptr<RiffStream> source, const AviCompressOptions& options,
                                   std::shared_ptr<RiffStream>& stream)
{
    stream.reset();
    if (source == nullptr)
        return AVIERR_BADHANDLE;
    std::unique_ptr<VideoCodec> codec;
    if (options.fccHandler != 0 && FourCCUpper(options.fccHandler) != fccDIB) {
        codec = CodecTable::Instance().Open(options.fccHandler);
        if (codec == nullptr)
            return AVIERR_NOCOMPRESSOR;
    }
    stream.reset(new RiffCompressedStream(std::move(source), options, std::move(codec)));
    return AVIERR_OK;
}

int32_t RiffCompressedStream::Info(AviStreamInfo& info)
{
    const int32_t result = source_->Info(info);
    if (result == AVIERR_OK && codec_ != nullptr)
        info.fccHandler = options_.fccHandler;
    return result;
}

int32_t RiffCompressedStream::ReadFormat(int32_t position, void* buffer, int32_t* size)
{
    return source_->ReadFormat(position, buffer, size);
}

int32_t RiffCompressedStream::SetFormat(int32_t position, const void* format, int32_t size)
{
    if (codec_ == nullptr)
        return source_->SetFormat(position, format, size);
    if (format == nullptr || size <= 0)
        return AVIERR_BADPARAM;
    const auto* input = static_cast<const uint8_t*>(format);
    std::vector<uint8_t> output;
    if (!codec_->GetCompressFormat(input, static_cast<size_t>(size), output))
        return AVIERR_COMPRESSOR;
    AviStreamInfo info;
    source_->Info(info);
    CodecSettings settings;
    settings.quality = options_.dwQuality > 10000 ? -1 : static_cast<int32_t>(options_.dwQuality);
    settings.keyRate = static_cast<int32_t>(options_.dwKeyFrameEvery);
    settings.dataRate = static_cast<int32_t>(options_.dwBytesPerSecond);
    settings.rate = info.dwRate;
    settings.scale = info.dwScale;
    if (started_)
        codec_->CompressEnd();
    started_ = codec_->SetState(options_.parms) && codec_->CompressBegin(input, static_cast<size_t>(size), settings);
    if (!started_)
        return AVIERR_COMPRESSOR;
    return source_->SetFormat(position, output.data(), static_cast<int32_t>(output.size()));
}

int32_t RiffCompressedStream::Read(int32_t start, int32_t samples, void* buffer, int32_t bufferSize, int32_t* bytes,
                                   int32_t* samplesRead)
{
    return source_->Read(start, samples, buffer, bufferSize, bytes, samplesRead);
}

int32_t RiffCompressedStream::Write(int32_t start, int32_t samples, const void* data, int32_t size, uint32_t flags,
                                    int32_t* samplesWritten, int32_t* bytesWritten)
{
    if (codec_ == nullptr)
        return source_->Write(start, samples, data, size, flags, samplesWritten, bytesWritten);
    if (samplesWritten != nullptr)
        *samplesWritten = 0;
    if (bytesWritten != nullptr)
        *bytesWritten = 0;
    if (!started_)
        return AVIERR_COMPRESSOR;
    bool key = false;
    if (data == nullptr || size < 0 ||
        !codec_->Compress(static_cast<const uint8_t*>(data), static_cast<size_t>(size), compressed_, key))
        return AVIERR_COMPRESSOR;
    return source_->Write(start, 1, compressed_.data(), static_cast<int32_t>(compressed_.size()),
                          key ? AVIIF_KEYFRAME : 0, samplesWritten, bytesWritten);
}

int32_t RiffCompressedStream::ReadData(uint32_t ckid, void* buffer, int32_t* size)
{
    return source_->ReadData(ckid, buffer, size);
}

int32_t RiffCompressedStream::WriteData(uint32_t ckid, const void* data, int32_t size)
{
    return source_->WriteData(ckid, data, size);
}

bool RiffCompressedStream::IsKeyFrame(int32_t position)
{
    return source_->IsKeyFrame(position);
}
