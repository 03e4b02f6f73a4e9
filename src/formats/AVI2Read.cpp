#include "formats/AVI2.h"

#include "formats/ByteOrder.h"
#include "formats/CodecTable.h"
#include "formats/JpegCodec.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr uint32_t fccCVID = MakeFourCC("cvid");
constexpr int32_t NotKeyFrame = 0x08000000;
constexpr int32_t NullFrame = 0x10000000;

bool isUncompressed(uint32_t compression)
{
    return compression == 0 || compression == fccDIB;
}

uint32_t compressionOf(const std::vector<uint8_t>& strf)
{
    DibHeader h;
    return DibHeader::Read(strf.data(), strf.size(), h) ? h.biCompression : 0;
}

uint32_t superEntriesInUse(const std::vector<uint8_t>& indx)
{
    return indx.size() >= 16 ? byteorder::le32(indx.data() + 12) : 0;
}

} // namespace

const AVI2::StreamRecord* AVI2::Video(uint64_t stream) const
{
    return stream < videos_.size() ? &videos_[stream] : nullptr;
}

const AVI2::StreamRecord* AVI2::Audio(uint64_t stream) const
{
    return stream < audios_.size() ? &audios_[stream] : nullptr;
}

uint32_t AVI2::FrameCount(uint64_t stream) const
{
    const StreamRecord* s = Video(stream);
    return s != nullptr ? static_cast<uint32_t>(s->model->index.size()) : 0;
}

int32_t AVI2::ReadStructure()
{
    videos_.clear();
    audios_.clear();
    openDmlIndex_ = openDmlHeader_ = ownDecoder_ = false;
    largestAudioChunk_ = 0;
    lastStream_ = -1;
    lastFrame_ = -1;
    if (input_ == nullptr || mode_ != ModeRead)
        return 0;
    try {
        if (RiffAviParser::Parse(*input_, model_) != AVIERR_OK)
            return 0;
        // Streams of other types (text, data) are passed over.
        for (const AviStreamModel& s : model_.streams) {
            if (!s.hasHeader || (s.header.fccType != streamtypeVIDEO && s.header.fccType != streamtypeAUDIO))
                continue;
            StreamRecord record;
            record.number = s.number;
            record.model = &s;
            record.strf = s.strf;
            if (s.header.fccType == streamtypeVIDEO) {
                DibHeader h;
                if (DibHeader::Read(record.strf.data(), record.strf.size(), h) && h.biCompression == fccCVID &&
                    h.biBitCount > 23)
                    byteorder::putU16(record.strf.data() + 14, 32, false);
                videos_.push_back(std::move(record));
            } else {
                audios_.push_back(std::move(record));
            }
        }
        openDmlIndex_ = !videos_.empty() && !videos_.front().model->indx.empty();
        if (openDmlIndex_) {
            // Of each kind, the first stream that has frames and indexes.
            for (std::vector<StreamRecord>* list : {&videos_, &audios_}) {
                const auto kept = std::find_if(list->begin(), list->end(), [](const StreamRecord& r) {
                    return r.model->header.dwLength != 0 && superEntriesInUse(r.model->indx) > 0;
                });
                std::vector<StreamRecord> reduced;
                if (kept != list->end())
                    reduced.push_back(std::move(*kept));
                *list = std::move(reduced);
            }
        }
        openDmlHeader_ = model_.hasOdmlList;
        bool indexed = false;
        for (const StreamRecord& a : audios_) {
            for (const AviIndexEntry& e : a.model->index)
                largestAudioChunk_ = std::max(largestAudioChunk_, e.size);
            indexed = indexed || !a.model->index.empty();
        }
        for (StreamRecord& v : videos_) {
            v.decompressor = CodecTable::Instance().Locate(v.strf.data(), v.strf.size());
            ownDecoder_ = FourCCUpper(compressionOf(v.strf)) == fccMJPG && v.decompressor == nullptr;
            indexed = indexed || !v.model->index.empty();
        }
        return indexed ? 1 : 0;
    } catch (...) {
        videos_.clear();
        audios_.clear();
        return 0;
    }
}

int32_t AVI2::GetVideoSize(int32_t* width, int32_t* height)
{
    DibHeader h;
    if (videos_.empty() || !DibHeader::Read(videos_.front().strf.data(), videos_.front().strf.size(), h))
        return 0;
    if (width != nullptr)
        *width = h.biWidth;
    if (height != nullptr)
        *height = h.biHeight;
    return 1;
}

double AVI2::GetFrameRate(uint64_t stream)
{
    const StreamRecord* s = Video(stream);
    if (s == nullptr || s->model->header.dwScale == 0)
        return 0.0;
    return static_cast<double>(s->model->header.dwRate) / s->model->header.dwScale;
}

int32_t AVI2::GetDecompressedFormat(std::vector<uint8_t>* format, uint64_t* size, uint64_t stream)
{
    const StreamRecord* s = Video(stream);
    DibHeader h;
    if (s == nullptr || !DibHeader::Read(s->strf.data(), s->strf.size(), h))
        return 0;
    uint64_t entries = h.biClrUsed;
    if (entries == 0 && h.biBitCount <= 8)
        entries = uint64_t(1) << h.biBitCount;
    const uint64_t full = DibHeader::Size + 4 * entries;
    const uint64_t bytes = s->strf.size() >= full ? full : DibHeader::Size;
    if (size != nullptr)
        *size = bytes;
    if (format != nullptr) {
        format->assign(s->strf.begin(), s->strf.begin() + static_cast<std::ptrdiff_t>(bytes));
        DibHeader out;
        out.biWidth = h.biWidth;
        out.biHeight = h.biHeight;
        out.biBitCount = h.biBitCount;
        const uint64_t row = (static_cast<uint64_t>(std::max(h.biWidth, 0)) * h.biBitCount / 8 + 3) & ~uint64_t(3);
        const uint64_t image = row * static_cast<uint64_t>(std::llabs(static_cast<long long>(h.biHeight)));
        out.biSizeImage = static_cast<uint32_t>(std::min<uint64_t>(image, std::numeric_limits<uint32_t>::max()));
        out.biClrUsed = h.biClrUsed;
        out.Write(format->data());
    }
    return 1;
}

int32_t AVI2::GetAudioFormat(uint8_t* out, uint64_t* size, uint64_t stream)
{
    const StreamRecord* s = Audio(stream);
    if (s == nullptr || s->strf.size() < 18)
        return 0;
    if (out != nullptr)
        std::memcpy(out, s->strf.data(), 18);
    if (size != nullptr)
        *size = 18;
    return 1;
}

int32_t AVI2::BeginDecompress(uint64_t stream)
{
    const StreamRecord* s = Video(stream);
    if (s == nullptr)
        return 0;
    const uint32_t c = FourCCUpper(compressionOf(s->strf));
    if (isUncompressed(c) || (c == fccMJPG && ownDecoder_))
        return 1;
    // The codecs of the table need no preparation.
    return s->decompressor != nullptr ? 1 : 0;
}

int32_t AVI2::EndDecompress(uint64_t stream)
{
    return BeginDecompress(stream);
}

bool AVI2::ReadEntry(const AviIndexEntry& entry, void* buffer, size_t bufferSize)
{
    return entry.size <= bufferSize && input_->ReadAt(entry.offset, buffer, entry.size);
}

int32_t AVI2::ReadChunk(int32_t video, uint64_t stream, uint32_t index, void* buffer, uint32_t bufferSize,
                        uint32_t* size, int32_t* flags)
{
    const StreamRecord* s = video != 0 ? Video(stream) : Audio(stream);
    if (s == nullptr || index >= s->model->index.size())
        return 0;
    const AviIndexEntry& e = s->model->index[index];
    if (size != nullptr)
        *size = e.size;
    if (!e.key && flags != nullptr)
        *flags = e.size == 0 ? (NotKeyFrame | NullFrame) : NotKeyFrame;
    try {
        return buffer == nullptr || ReadEntry(e, buffer, bufferSize) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

uint32_t AVI2::ReadAudioChunk(uint64_t stream, int32_t index, void* buffer, uint32_t bufferSize)
{
    uint32_t size = 0;
    if (index < 0 || ReadChunk(0, stream, static_cast<uint32_t>(index), buffer, bufferSize, &size, nullptr) == 0)
        return 0;
    return size;
}

int32_t AVI2::FindKeyFrame(uint64_t stream, int32_t frame)
{
    const StreamRecord* s = Video(stream);
    if (s == nullptr)
        return frame;
    const std::vector<AviIndexEntry>& index = s->model->index;
    for (int64_t i = std::min<int64_t>(frame, static_cast<int64_t>(index.size()) - 1); i >= 0; --i)
        if (index[static_cast<size_t>(i)].key)
            return static_cast<int32_t>(i);
    return 0;
}

int32_t AVI2::DecodeOwnJpeg(const StreamRecord& stream, int32_t frame, void* out, size_t outSize)
{
    const std::vector<AviIndexEntry>& index = stream.model->index;
    if (frame < 0 || static_cast<size_t>(frame) >= index.size())
        return 0;
    const AviIndexEntry& e = index[static_cast<size_t>(frame)];
    frameBuffer_.resize(e.size);
    if (!ReadEntry(e, frameBuffer_.data(), frameBuffer_.size()))
        return 0;
    return DecodeJpegToBuffer(frameBuffer_.data(), e.size, static_cast<uint8_t*>(out), outSize, JpegDctFast) == 0
               ? 1
               : 0;
}

int32_t AVI2::GetFrame(uint64_t stream, int32_t frame, const DibHeader* outFormat, void* out, size_t outSize)
{
    const StreamRecord* s = Video(stream);
    if (s == nullptr || out == nullptr || frame < 0 || static_cast<size_t>(frame) >= s->model->index.size())
        return 0;
    try {
        const uint32_t c = FourCCUpper(compressionOf(s->strf));
        if (isUncompressed(c))
            return ReadEntry(s->model->index[static_cast<size_t>(frame)], out, outSize) ? 1 : 0;
        if (c == fccMJPG && ownDecoder_)
            return DecodeOwnJpeg(*s, frame, out, outSize);
        DibHeader h;
        DibHeader::Read(s->strf.data(), s->strf.size(), h);
        const DibHeader decoded = DecodedFrameFormat(h);
        const bool wanted = outFormat == nullptr || (outFormat->biBitCount == 24 && outFormat->biCompression == 0 &&
                                                     outFormat->biWidth == decoded.biWidth &&
                                                     std::abs(outFormat->biHeight) == decoded.biHeight);
        int32_t result = 0;
        if (s->decompressor != nullptr && wanted) {
            const bool next = lastStream_ == static_cast<int64_t>(stream) && lastFrame_ + 1 == frame;
            for (int32_t f = next ? frame : FindKeyFrame(stream, frame); f <= frame; ++f) {
                const AviIndexEntry& e = s->model->index[static_cast<size_t>(f)];
                frameBuffer_.resize(e.size);
                const bool read = ReadEntry(e, frameBuffer_.data(), frameBuffer_.size());
                if (read && s->decompressor->Decompress(s->strf.data(), s->strf.size(), frameBuffer_.data(), e.size,
                                                        static_cast<uint8_t*>(out), outSize) != AVIERR_OK) {
                    result = 0;
                    break;
                }
                result = read ? 1 : 0;
            }
            lastStream_ = static_cast<int64_t>(stream);
            lastFrame_ = frame;
        }
        if (result == 0 && c == fccMJPG) {
            // The codec could not decode it: the own decoder takes over.
            ownDecoder_ = true;
            return DecodeOwnJpeg(*s, frame, out, outSize);
        }
        return result;
    } catch (...) {
        return 0;
    }
}

int32_t AVI2::ReadStreamChunk(uint64_t stream, uint32_t id, void* buffer, int32_t bufferSize, int32_t* size)
{
    const StreamRecord* s = Video(stream);
    if (s == nullptr)
        return 0;
    const AviChunkRef* chunk = s->model->FindChunk(id);
    if (chunk == nullptr)
        return 0;
    if (size != nullptr)
        *size = static_cast<int32_t>(std::min<uint32_t>(chunk->size, std::numeric_limits<int32_t>::max()));
    if (buffer == nullptr)
        return 1;
    try {
        return bufferSize >= 0 && chunk->size <= static_cast<uint32_t>(bufferSize) &&
                       input_->ReadAt(chunk->offset, buffer, chunk->size)
                   ? 1
                   : 0;
    } catch (...) {
        return 0;
    }
}
