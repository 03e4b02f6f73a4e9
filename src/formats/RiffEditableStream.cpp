#include "formats/RiffEditableStream.h"

#include <algorithm>
#include <cstring>

namespace {

std::vector<uint8_t> formatOf(RiffStream& stream)
{
    int32_t size = 0;
    std::vector<uint8_t> format;
    if (stream.ReadFormat(0, nullptr, &size) == AVIERR_OK && size > 0) {
        format.resize(static_cast<size_t>(size));
        if (stream.ReadFormat(0, format.data(), &size) != AVIERR_OK)
            format.clear();
    }
    return format;
}

} // namespace

std::shared_ptr<RiffEditableStream> RiffEditableStream::Create(std::shared_ptr<RiffStream> source)
{
    if (source == nullptr)
        return nullptr;
    std::shared_ptr<RiffEditableStream> stream(new RiffEditableStream());
    if (auto* editable = dynamic_cast<RiffEditableStream*>(source.get())) {
        stream->segments_ = editable->segments_;
        stream->info_ = editable->info_;
        return stream;
    }
    source->Info(stream->info_);
    if (stream->info_.dwLength > 0)
        stream->segments_.push_back({source, 0, static_cast<int32_t>(stream->info_.dwLength)});
    return stream;
}

int32_t RiffEditableStream::Length() const
{
    int32_t total = 0;
    for (const Segment& s : segments_)
        total += s.length;
    return total;
}

std::vector<RiffEditableStream::Segment> RiffEditableStream::Slice(int32_t start, int32_t length) const
{
    std::vector<Segment> result;
    int32_t at = 0;
    for (const Segment& s : segments_) {
        const int32_t from = std::max(start, at);
        const int32_t to = std::min(start + length, at + s.length);
        if (from < to)
            result.push_back({s.source, s.start + (from - at), to - from});
        at += s.length;
    }
    return result;
}

void RiffEditableStream::Remove(int32_t start, int32_t length)
{
    std::vector<Segment> kept = Slice(0, start);
    const std::vector<Segment> tail = Slice(start + length, Length() - start - length);
    kept.insert(kept.end(), tail.begin(), tail.end());
    segments_ = std::move(kept);
}

void RiffEditableStream::Insert(int32_t position, const std::vector<Segment>& segments)
{
    std::vector<Segment> result = Slice(0, position);
    result.insert(result.end(), segments.begin(), segments.end());
    const std::vector<Segment> tail = Slice(position, Length() - position);
    result.insert(result.end(), tail.begin(), tail.end());
    segments_ = std::move(result);
}

bool RiffEditableStream::Locate(int32_t position, Segment& segment, int32_t& sample) const
{
    if (position < 0)
        return false;
    int32_t at = 0;
    for (const Segment& s : segments_) {
        if (position < at + s.length) {
            segment = s;
            sample = s.start + (position - at);
            return true;
        }
        at += s.length;
    }
    return false;
}

int32_t RiffEditableStream::ClampRange(int32_t* start, int32_t* length) const
{
    const int32_t total = Length();
    if (start == nullptr || length == nullptr || *start < 0 || *start > total || *length < 0)
        return AVIERR_BADPARAM;
    *length = std::min(*length, total - *start);
    return AVIERR_OK;
}

int32_t RiffEditableStream::Copy(int32_t* start, int32_t* length, std::shared_ptr<RiffStream>& result)
{
    result.reset();
    const int32_t clamped = ClampRange(start, length);
    if (clamped != AVIERR_OK)
        return clamped;
    std::shared_ptr<RiffEditableStream> copy(new RiffEditableStream());
    copy->info_ = info_;
    copy->segments_ = Slice(*start, *length);
    result = copy;
    return AVIERR_OK;
}

int32_t RiffEditableStream::Cut(int32_t* start, int32_t* length, std::shared_ptr<RiffStream>& result)
{
    const int32_t copied = Copy(start, length, result);
    if (copied != AVIERR_OK)
        return copied;
    Remove(*start, *length);
    ++info_.dwEditCount;
    return AVIERR_OK;
}

int32_t RiffEditableStream::Paste(int32_t* position, int32_t* length, const std::shared_ptr<RiffStream>& source,
                                  int32_t sourceStart, int32_t sourceLength)
{
    if (position == nullptr || length == nullptr || source == nullptr || *position < 0)
        return AVIERR_BADPARAM;
    *length = 0;
    const std::shared_ptr<RiffEditableStream> from = Create(source);
    const int32_t available = from->Length();
    if (sourceLength < 0)
        sourceLength = available - std::max(sourceStart, 0);
    if (sourceStart < 0 || sourceStart > available || sourceLength < 0)
        return AVIERR_BADPARAM;
    sourceLength = std::min(sourceLength, available - sourceStart);
    if (!segments_.empty() && from->Format() != Format())
        return AVIERR_UNSUPPORTED;
    *position = std::min(*position, Length());
    Insert(*position, from->Slice(sourceStart, sourceLength));
    *length = sourceLength;
    ++info_.dwEditCount;
    return AVIERR_OK;
}

int32_t RiffEditableStream::Clone(std::shared_ptr<RiffStream>& result)
{
    std::shared_ptr<RiffEditableStream> copy(new RiffEditableStream());
    copy->info_ = info_;
    copy->segments_ = segments_;
    result = copy;
    return AVIERR_OK;
}

int32_t RiffEditableStream::SetInfo(const AviStreamInfo& info)
{
    info_.wPriority = info.wPriority;
    info_.wLanguage = info.wLanguage;
    info_.dwScale = info.dwScale;
    info_.dwRate = info.dwRate;
    info_.dwStart = info.dwStart;
    info_.dwQuality = info.dwQuality;
    info_.rcFrame = info.rcFrame;
    info_.szName = info.szName;
    return AVIERR_OK;
}

int32_t RiffEditableStream::SetName(const std::string& name)
{
    info_.szName = name;
    return AVIERR_OK;
}

std::vector<uint8_t> RiffEditableStream::Format() const
{
    return segments_.empty() ? std::vector<uint8_t>() : formatOf(*segments_.front().source);
}

int32_t RiffEditableStream::Info(AviStreamInfo& info)
{
    info = info_;
    info.dwLength = static_cast<uint32_t>(Length());
    return AVIERR_OK;
}

int32_t RiffEditableStream::ReadFormat(int32_t position, void* buffer, int32_t* size)
{
    Segment s;
    int32_t sample = 0;
    if (Locate(position, s, sample) || Locate(0, s, sample))
        return s.source->ReadFormat(sample, buffer, size);
    return AVIERR_NODATA;
}

int32_t RiffEditableStream::SetFormat(int32_t, const void*, int32_t)
{
    return AVIERR_UNSUPPORTED;
}

int32_t RiffEditableStream::Read(int32_t start, int32_t samples, void* buffer, int32_t bufferSize, int32_t* bytes,
                                 int32_t* samplesRead)
{
    Segment s;
    int32_t sample = 0;
    if (!Locate(start, s, sample))
        return AVIERR_BADPARAM;
    return s.source->Read(sample, samples, buffer, bufferSize, bytes, samplesRead);
}

int32_t RiffEditableStream::Write(int32_t, int32_t, const void*, int32_t, uint32_t, int32_t*, int32_t*)
{
    return AVIERR_UNSUPPORTED;
}

int32_t RiffEditableStream::ReadData(uint32_t ckid, void* buffer, int32_t* size)
{
    return segments_.empty() ? AVIERR_NODATA : segments_.front().source->ReadData(ckid, buffer, size);
}

int32_t RiffEditableStream::WriteData(uint32_t, const void*, int32_t)
{
    return AVIERR_UNSUPPORTED;
}

bool RiffEditableStream::IsKeyFrame(int32_t position)
{
    Segment s;
    int32_t sample = 0;
    return Locate(position, s, sample) && s.source->IsKeyFrame(sample);
}
