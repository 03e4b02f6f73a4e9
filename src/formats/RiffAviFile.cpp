#include "formats/RiffAviFile.h"

#include "formats/ByteOrder.h"
#include "foundation/Dib.h"
#include "platform/win/DebugOutput.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr int64_t HeaderAlignment = 2048;
constexpr size_t MaxStreams = 100;
// RIFF sizes are 32-bit and count the bytes after the size field.
constexpr int64_t MaxFileSize = int64_t(std::numeric_limits<uint32_t>::max()) + 8;

void putWord(std::vector<uint8_t>& out, uint32_t value)
{
    uint8_t bytes[4];
    byteorder::putU32(bytes, value, false);
    out.insert(out.end(), bytes, bytes + 4);
}

void putChunk(std::vector<uint8_t>& out, uint32_t id, const uint8_t* data, size_t size)
{
    putWord(out, id);
    putWord(out, static_cast<uint32_t>(size));
    if (size > 0)
        out.insert(out.end(), data, data + size);
    if (size & 1)
        out.push_back(0);
}

void patchWord(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    byteorder::putU32(out.data() + at, value, false);
}

bool readDib(const std::vector<uint8_t>& format, DibHeader& h)
{
    return DibHeader::Read(format.data(), format.size(), h);
}

uint32_t clamp32(uint64_t value)
{
    return static_cast<uint32_t>(std::min<uint64_t>(value, std::numeric_limits<uint32_t>::max()));
}

// Copies a block into a caller's buffer the way the stream calls do: a null
// buffer asks for the size only.
int32_t copyOut(const uint8_t* data, size_t length, void* buffer, int32_t* size)
{
    if (size == nullptr)
        return AVIERR_BADPARAM;
    if (length > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        return AVIERR_BADSIZE;
    if (buffer == nullptr) {
        *size = static_cast<int32_t>(length);
        return AVIERR_OK;
    }
    if (*size < 0)
        return AVIERR_BADPARAM;
    const size_t n = std::min(length, static_cast<size_t>(*size));
    if (n > 0)
        std::memcpy(buffer, data, n);
    *size = static_cast<int32_t>(n);
    return n < length ? AVIERR_BUFFERTOOSMALL : AVIERR_OK;
}

} // namespace

class RiffAviFile::FileStream : public RiffStream {
public:
    FileStream(std::shared_ptr<RiffAviFile> file, size_t number) : file_(std::move(file)), n_(number) {}

    int32_t Info(AviStreamInfo& info) override;
    int32_t ReadFormat(int32_t position, void* buffer, int32_t* size) override;
    int32_t SetFormat(int32_t position, const void* format, int32_t size) override;
    int32_t Read(int32_t start, int32_t samples, void* buffer, int32_t bufferSize, int32_t* bytes,
                 int32_t* samplesRead) override;
    int32_t Write(int32_t start, int32_t samples, const void* data, int32_t size, uint32_t flags,
                  int32_t* samplesWritten, int32_t* bytesWritten) override;
    int32_t ReadData(uint32_t ckid, void* buffer, int32_t* size) override;
    int32_t WriteData(uint32_t ckid, const void* data, int32_t size) override;
    bool IsKeyFrame(int32_t position) override;

private:
    StreamState& state() { return file_->streams_[n_]; }
    const AviStreamModel& model() { return file_->model_.streams[n_]; }

    std::shared_ptr<RiffAviFile> file_;
    size_t n_;
};

int32_t RiffAviFile::FileStream::Info(AviStreamInfo& info)
{
    if (file_->IsWriting()) {
        const StreamState& s = state();
        info = s.info;
        info.dwLength = s.length;
        info.dwSuggestedBufferSize = std::max(s.info.dwSuggestedBufferSize, s.largest);
        return AVIERR_OK;
    }
    const AviStreamModel& m = model();
    const AviStreamHeader& h = m.header;
    info = AviStreamInfo();
    info.fccType = h.fccType;
    info.fccHandler = h.fccHandler;
    info.dwFlags = h.dwFlags;
    info.wPriority = h.wPriority;
    info.wLanguage = h.wLanguage;
    info.dwScale = h.dwScale;
    info.dwRate = h.dwRate;
    info.dwStart = h.dwStart;
    info.dwLength = static_cast<uint32_t>(m.index.size());
    info.dwInitialFrames = h.dwInitialFrames;
    info.dwSuggestedBufferSize = h.dwSuggestedBufferSize;
    info.dwQuality = h.dwQuality;
    info.dwSampleSize = h.dwSampleSize;
    info.rcFrame = {h.rcFrame[0], h.rcFrame[1], h.rcFrame[2], h.rcFrame[3]};
    info.szName = m.name.substr(0, 63);
    return m.hasHeader ? AVIERR_OK : AVIERR_NODATA;
}

int32_t RiffAviFile::FileStream::ReadFormat(int32_t, void* buffer, int32_t* size)
{
    const std::vector<uint8_t>& format = file_->IsWriting() ? state().format : model().strf;
    return copyOut(format.data(), format.size(), buffer, size);
}

int32_t RiffAviFile::FileStream::SetFormat(int32_t, const void* format, int32_t size)
{
    if (!file_->IsWriting() || file_->closed_)
        return AVIERR_READONLY;
    if (format == nullptr || size <= 0)
        return AVIERR_BADPARAM;
    StreamState& s = state();
    const auto* bytes = static_cast<const uint8_t*>(format);
    std::vector<uint8_t> wanted(bytes, bytes + size);
    // The samples already written were described by the old format.
    if (s.length > 0 && wanted != s.format)
        return AVIERR_UNSUPPORTED;
    std::swap(s.format, wanted);
    if (!file_->HeaderFits()) {
        std::swap(s.format, wanted);
        return AVIERR_UNSUPPORTED;
    }
    return AVIERR_OK;
}

int32_t RiffAviFile::FileStream::Read(int32_t start, int32_t, void* buffer, int32_t bufferSize, int32_t* bytes,
                                      int32_t* samplesRead)
{
    if (bytes != nullptr)
        *bytes = 0;
    if (samplesRead != nullptr)
        *samplesRead = 0;
    if (file_->IsWriting())
        return AVIERR_UNSUPPORTED;
    const std::vector<AviIndexEntry>& index = model().index;
    if (start < 0 || static_cast<size_t>(start) >= index.size())
        return AVIERR_BADPARAM;
    const AviIndexEntry& e = index[static_cast<size_t>(start)];
    if (bytes != nullptr)
        *bytes = static_cast<int32_t>(std::min<uint32_t>(e.size, std::numeric_limits<int32_t>::max()));
    if (samplesRead != nullptr)
        *samplesRead = 1;
    if (buffer == nullptr)
        return AVIERR_OK;
    if (bufferSize < 0 || e.size > static_cast<uint32_t>(bufferSize))
        return AVIERR_BUFFERTOOSMALL;
    return file_->input_->ReadAt(e.offset, buffer, e.size) ? AVIERR_OK : AVIERR_FILEREAD;
}

int32_t RiffAviFile::FileStream::Write(int32_t start, int32_t samples, const void* data, int32_t size,
                                       uint32_t flags, int32_t* samplesWritten, int32_t* bytesWritten)
{
    if (samplesWritten != nullptr)
        *samplesWritten = 0;
    if (bytesWritten != nullptr)
        *bytesWritten = 0;
    if (!file_->IsWriting() || file_->closed_)
        return AVIERR_READONLY;
    if (samples < 1 || size < 0 || (data == nullptr && size > 0))
        return AVIERR_BADPARAM;
    StreamState& s = state();
    // Rewriting a sample would leave the index out of the file's order.
    if (start >= 0 && static_cast<uint32_t>(start) < s.length)
        return AVIERR_UNSUPPORTED;
    while (start >= 0 && s.length < static_cast<uint32_t>(start)) {
        const int32_t gap = file_->WriteSample(n_, nullptr, 0, 0);
        if (gap != AVIERR_OK)
            return gap;
    }
    const int32_t result = file_->WriteSample(n_, data, static_cast<uint32_t>(size), flags);
    if (result == AVIERR_OK) {
        if (samplesWritten != nullptr)
            *samplesWritten = 1;
        if (bytesWritten != nullptr)
            *bytesWritten = size;
    }
    return result;
}

int32_t RiffAviFile::FileStream::ReadData(uint32_t ckid, void* buffer, int32_t* size)
{
    if (file_->IsWriting()) {
        for (const auto& [id, bytes] : state().data)
            if (id == ckid)
                return copyOut(bytes.data(), bytes.size(), buffer, size);
        return AVIERR_NODATA;
    }
    const AviChunkRef* chunk = model().FindChunk(ckid);
    std::vector<uint8_t> bytes;
    if (chunk == nullptr)
        return AVIERR_NODATA;
    if (!ReadAviChunk(*file_->input_, *chunk, bytes))
        return AVIERR_FILEREAD;
    return copyOut(bytes.data(), bytes.size(), buffer, size);
}

int32_t RiffAviFile::FileStream::WriteData(uint32_t ckid, const void* data, int32_t size)
{
    if (!file_->IsWriting() || file_->closed_)
        return AVIERR_READONLY;
    if (size < 0 || (data == nullptr && size > 0))
        return AVIERR_BADPARAM;
    auto& chunks = state().data;
    const auto* bytes = static_cast<const uint8_t*>(data);
    std::vector<uint8_t> value(bytes, bytes + size);
    auto it = std::find_if(chunks.begin(), chunks.end(), [ckid](const auto& c) { return c.first == ckid; });
    const bool added = it == chunks.end();
    if (added) {
        chunks.emplace_back(ckid, std::move(value));
    } else {
        std::swap(it->second, value);
    }
    if (file_->HeaderFits())
        return AVIERR_OK;
    if (added)
        chunks.pop_back();
    else
        std::swap(it->second, value);
    return AVIERR_UNSUPPORTED;
}

bool RiffAviFile::FileStream::IsKeyFrame(int32_t position)
{
    if (position < 0)
        return false;
    if (file_->IsWriting())
        return static_cast<size_t>(position) < state().keys.size() && state().keys[static_cast<size_t>(position)];
    const std::vector<AviIndexEntry>& index = model().index;
    return static_cast<size_t>(position) < index.size() && index[static_cast<size_t>(position)].key;
}

int32_t RiffAviFile::Open(const std::string& path, uint32_t mode, std::shared_ptr<RiffAviFile>& file)
{
    file.reset();
    if (mode & OF_CREATE) {
        auto output = std::make_unique<AviFileOutput>(path);
        if (!output->IsOpen())
            return AVIERR_FILEOPEN;
        file = Create(std::move(output));
        return AVIERR_OK;
    }
    if ((mode & 3) != OF_READ)
        return AVIERR_UNSUPPORTED;
    auto input = std::make_unique<AviFileInput>(path);
    if (!input->IsOpen())
        return AVIERR_FILEOPEN;
    return Read(std::move(input), file);
}

std::shared_ptr<RiffAviFile> RiffAviFile::Create(std::unique_ptr<AviOutput> output)
{
    std::shared_ptr<RiffAviFile> file(new RiffAviFile());
    file->output_ = std::move(output);
    return file;
}

int32_t RiffAviFile::Read(std::unique_ptr<AviInput> input, std::shared_ptr<RiffAviFile>& file)
{
    file.reset();
    std::shared_ptr<RiffAviFile> opened(new RiffAviFile());
    opened->input_ = std::move(input);
    const int32_t result = RiffAviParser::Parse(*opened->input_, opened->model_);
    if (result == AVIERR_OK)
        file = std::move(opened);
    return result;
}

RiffAviFile::~RiffAviFile()
{
    if (Close() != AVIERR_OK && output_ != nullptr)
        win::OutputDebugString("AVI file could not be finished\n");
}

uint32_t RiffAviFile::TwoCC(const AviStreamInfo& info, const std::vector<uint8_t>& format)
{
    if (info.fccType == streamtypeVIDEO) {
        DibHeader h;
        const bool raw = readDib(format, h) && (h.biCompression == 0 || h.biCompression == fccDIB);
        return raw ? AviTwoCC("db") : AviTwoCC("dc");
    }
    if (info.fccType == streamtypeAUDIO)
        return AviTwoCC("wb");
    if (info.fccType == streamtypeTEXT)
        return AviTwoCC("tx");
    return AviTwoCC("dc");
}

int64_t RiffAviFile::MoviOffsetFor(size_t headerSize)
{
    const auto core = static_cast<int64_t>(headerSize);
    if (core % HeaderAlignment == 0)
        return core;
    return (core + 8 + HeaderAlignment - 1) / HeaderAlignment * HeaderAlignment;
}

std::vector<uint8_t> RiffAviFile::BuildHeader(int64_t moviOffset, bool final) const
{
    const uint32_t frames = static_cast<uint32_t>(index_.size());
    std::vector<uint8_t> out;
    putWord(out, MakeFourCC("RIFF"));
    putWord(out, 0);
    putWord(out, MakeFourCC("AVI "));
    const size_t hdrl = out.size();
    putWord(out, MakeFourCC("LIST"));
    putWord(out, 0);
    putWord(out, MakeFourCC("hdrl"));

    // The first video stream describes the file.
    const StreamState* video = nullptr;
    for (const StreamState& s : streams_)
        if (video == nullptr && s.info.fccType == streamtypeVIDEO)
            video = &s;
    AviMainHeader main;
    uint64_t bytesPerSec = 0;
    for (const StreamState& s : streams_) {
        if (s.info.dwScale != 0)
            bytesPerSec += uint64_t(s.largest) * s.info.dwRate / s.info.dwScale;
        main.dwSuggestedBufferSize = std::max({main.dwSuggestedBufferSize, s.largest + 8, s.info.dwSuggestedBufferSize});
    }
    main.dwMaxBytesPerSec = clamp32(bytesPerSec);
    main.dwFlags = AviMainHeader::AVIF_HASINDEX;
    main.dwStreams = static_cast<uint32_t>(streams_.size());
    if (video != nullptr) {
        if (video->info.dwRate != 0)
            main.dwMicroSecPerFrame = clamp32((uint64_t(video->info.dwScale) * 1000000u + video->info.dwRate / 2) /
                                              video->info.dwRate);
        main.dwTotalFrames = video->length;
        const win::RECT& r = video->info.rcFrame;
        main.dwWidth = static_cast<uint32_t>(std::max(0, r.right - r.left));
        main.dwHeight = static_cast<uint32_t>(std::max(0, r.bottom - r.top));
        DibHeader h;
        if ((main.dwWidth == 0 || main.dwHeight == 0) && readDib(video->format, h)) {
            main.dwWidth = static_cast<uint32_t>(std::max(0, h.biWidth));
            main.dwHeight = static_cast<uint32_t>(h.biHeight < 0 ? -int64_t(h.biHeight) : h.biHeight);
        }
    }
    uint8_t block[AviMainHeader::Size];
    main.Write(block);
    putChunk(out, MakeFourCC("avih"), block, sizeof block);

    for (const StreamState& s : streams_) {
        const size_t strl = out.size();
        putWord(out, MakeFourCC("LIST"));
        putWord(out, 0);
        putWord(out, MakeFourCC("strl"));
        AviStreamHeader h;
        h.fccType = s.info.fccType;
        h.fccHandler = s.info.fccHandler;
        h.dwFlags = s.info.dwFlags;
        h.wPriority = s.info.wPriority;
        h.wLanguage = s.info.wLanguage;
        h.dwInitialFrames = s.info.dwInitialFrames;
        h.dwScale = s.info.dwScale;
        h.dwRate = s.info.dwRate;
        h.dwStart = s.info.dwStart;
        h.dwLength = s.length;
        h.dwSuggestedBufferSize = std::max(s.info.dwSuggestedBufferSize, s.largest);
        h.dwQuality = s.info.dwQuality;
        h.dwSampleSize = s.info.dwSampleSize;
        const win::RECT& r = s.info.rcFrame;
        const int32_t rect[4] = {r.left, r.top, r.right, r.bottom};
        for (int i = 0; i < 4; ++i)
            h.rcFrame[i] = static_cast<int16_t>(rect[i]);
        uint8_t strh[AviStreamHeader::Size];
        h.Write(strh);
        putChunk(out, MakeFourCC("strh"), strh, sizeof strh);
        putChunk(out, MakeFourCC("strf"), s.format.data(), s.format.size());
        for (const auto& [id, bytes] : s.data)
            putChunk(out, id, bytes.data(), bytes.size());
        if (!s.info.szName.empty()) {
            const std::string name = s.info.szName.substr(0, 63);
            putChunk(out, MakeFourCC("strn"), reinterpret_cast<const uint8_t*>(name.c_str()), name.size() + 1);
        }
        patchWord(out, strl + 4, static_cast<uint32_t>(out.size() - strl - 8));
    }
    patchWord(out, hdrl + 4, static_cast<uint32_t>(out.size() - hdrl - 8));
    for (const auto& [id, bytes] : fileData_)
        putChunk(out, id, bytes.data(), bytes.size());

    if (moviOffset >= 0) {
        const auto core = static_cast<int64_t>(out.size());
        if (core < moviOffset) {
            const std::vector<uint8_t> zeros(static_cast<size_t>(moviOffset - core - 8), 0);
            putChunk(out, MakeFourCC("JUNK"), zeros.data(), zeros.size());
        }
        putWord(out, MakeFourCC("LIST"));
        putWord(out, static_cast<uint32_t>(moviEnd_ - moviOffset - 8));
        putWord(out, MakeFourCC("movi"));
        const int64_t end = final ? moviEnd_ + 8 + 16 * int64_t(frames) : moviEnd_;
        patchWord(out, 4, static_cast<uint32_t>(end - 8));
    }
    return out;
}

bool RiffAviFile::HeaderFits() const
{
    if (moviOffset_ < 0)
        return true;
    const auto core = static_cast<int64_t>(HeaderSize());
    return core == moviOffset_ || core + 8 <= moviOffset_;
}

int32_t RiffAviFile::StartMovi()
{
    if (moviOffset_ >= 0)
        return AVIERR_OK;
    moviOffset_ = MoviOffsetFor(HeaderSize());
    moviEnd_ = moviOffset_ + 12;
    const std::vector<uint8_t> header = BuildHeader(moviOffset_, false);
    if (!output_->Seek(0) || !output_->Write(header.data(), header.size())) {
        failed_ = true;
        return AVIERR_FILEWRITE;
    }
    return AVIERR_OK;
}

int32_t RiffAviFile::WriteSample(size_t stream, const void* data, uint32_t size, uint32_t flags)
{
    if (failed_)
        return AVIERR_FILEWRITE;
    const int32_t started = StartMovi();
    if (started != AVIERR_OK)
        return started;
    StreamState& s = streams_[stream];
    if (s.twocc == 0)
        s.twocc = TwoCC(s.info, s.format);
    const uint32_t pad = size & 1;
    const int64_t end = moviEnd_ + 8 + size + pad;
    const int64_t limit = sizeLimit_ > 0 ? std::min(sizeLimit_, MaxFileSize) : MaxFileSize;
    if (end + 8 + 16 * int64_t(index_.size() + 1) > limit)
        return AVIERR_BADSIZE;
    const uint32_t ckid = AviChunkId(static_cast<int32_t>(stream), s.twocc);
    uint8_t header[8];
    byteorder::putU32(header, ckid, false);
    byteorder::putU32(header + 4, size, false);
    const uint8_t zero = 0;
    const AviOutput::Piece pieces[] = {{header, 8}, {data, size}, {&zero, pad}};
    if (!output_->Seek(moviEnd_) || !output_->Write(pieces, 3)) {
        failed_ = true;
        return AVIERR_FILEWRITE;
    }
    index_.push_back({ckid, flags & AVIIF_KEYFRAME, static_cast<uint32_t>(moviEnd_ - moviOffset_ - 8), size});
    moviEnd_ = end;
    ++s.length;
    s.keys.push_back((flags & AVIIF_KEYFRAME) != 0);
    s.largest = std::max(s.largest, size);
    return AVIERR_OK;
}

int32_t RiffAviFile::Finish()
{
    const bool failedBefore = failed_;
    // After a failed write the file is cut back to its last complete chunk,
    // which is then indexed like any other.
    bool ok = moviOffset_ < 0 || output_->Truncate(moviEnd_);
    failed_ = false;
    ok = ok && StartMovi() == AVIERR_OK && HeaderFits();
    if (ok) {
        std::vector<uint8_t> idx1;
        idx1.reserve(8 + 16 * index_.size());
        putWord(idx1, MakeFourCC("idx1"));
        putWord(idx1, static_cast<uint32_t>(16 * index_.size()));
        for (const IndexEntry& e : index_) {
            putWord(idx1, e.ckid);
            putWord(idx1, e.flags);
            putWord(idx1, e.offset);
            putWord(idx1, e.size);
        }
        const std::vector<uint8_t> header = BuildHeader(moviOffset_, true);
        ok = output_->Seek(moviEnd_) && output_->Write(idx1.data(), idx1.size()) && output_->Seek(0) &&
             output_->Write(header.data(), header.size()) && output_->Commit();
    }
    if (!ok)
        output_->Discard();
    failed_ = failedBefore || !ok;
    return failed_ ? AVIERR_FILEWRITE : AVIERR_OK;
}

int32_t RiffAviFile::Close()
{
    if (closed_)
        return closeResult_;
    closed_ = true;
    if (output_ != nullptr)
        closeResult_ = Finish();
    return closeResult_;
}

int64_t RiffAviFile::PredictedSize() const
{
    const int64_t moviEnd = moviOffset_ >= 0 ? moviEnd_ : MoviOffsetFor(HeaderSize()) + 12;
    return moviEnd + 8 + 16 * static_cast<int64_t>(index_.size());
}

int32_t RiffAviFile::Info(AviFileInfo& info) const
{
    info = AviFileInfo();
    info.szFileType = "AVI";
    if (IsWriting()) {
        info.dwCaps = 2; // can write
        info.dwStreams = static_cast<uint32_t>(streams_.size());
        for (const StreamState& s : streams_) {
            info.dwSuggestedBufferSize = std::max(info.dwSuggestedBufferSize, s.largest);
            if (s.info.fccType == streamtypeVIDEO && info.dwRate == 0) {
                info.dwScale = s.info.dwScale;
                info.dwRate = s.info.dwRate;
                info.dwLength = s.length;
                info.dwWidth = static_cast<uint32_t>(std::max(0, s.info.rcFrame.right - s.info.rcFrame.left));
                info.dwHeight = static_cast<uint32_t>(std::max(0, s.info.rcFrame.bottom - s.info.rcFrame.top));
            }
        }
        return AVIERR_OK;
    }
    const AviMainHeader& m = model_.main;
    info.dwMaxBytesPerSec = m.dwMaxBytesPerSec;
    info.dwFlags = m.dwFlags;
    info.dwCaps = 1; // can read
    info.dwStreams = static_cast<uint32_t>(model_.streams.size());
    info.dwSuggestedBufferSize = m.dwSuggestedBufferSize;
    info.dwWidth = m.dwWidth;
    info.dwHeight = m.dwHeight;
    for (const AviStreamModel& s : model_.streams) {
        if (s.header.fccType != streamtypeVIDEO)
            continue;
        info.dwScale = s.header.dwScale;
        info.dwRate = s.header.dwRate;
        info.dwLength = static_cast<uint32_t>(s.index.size());
        DibHeader h;
        if ((info.dwWidth == 0 || info.dwHeight == 0) && readDib(s.strf, h)) {
            info.dwWidth = static_cast<uint32_t>(std::max(0, h.biWidth));
            info.dwHeight = static_cast<uint32_t>(h.biHeight < 0 ? -int64_t(h.biHeight) : h.biHeight);
        }
        break;
    }
    return AVIERR_OK;
}

int32_t RiffAviFile::GetStream(uint32_t fccType, int32_t nth, std::shared_ptr<RiffStream>& stream)
{
    stream.reset();
    const size_t count = IsWriting() ? streams_.size() : model_.streams.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t type = IsWriting() ? streams_[i].info.fccType : model_.streams[i].header.fccType;
        if (fccType != 0 && type != fccType)
            continue;
        if (nth-- == 0) {
            stream = std::make_shared<FileStream>(shared_from_this(), i);
            return AVIERR_OK;
        }
    }
    return AVIERR_NODATA;
}

int32_t RiffAviFile::CreateStream(const AviStreamInfo& info, std::shared_ptr<RiffStream>& stream)
{
    stream.reset();
    if (!IsWriting() || closed_)
        return AVIERR_READONLY;
    if (streams_.size() >= MaxStreams)
        return AVIERR_UNSUPPORTED;
    StreamState s;
    s.info = info;
    streams_.push_back(std::move(s));
    if (!HeaderFits()) {
        streams_.pop_back();
        return AVIERR_UNSUPPORTED;
    }
    stream = std::make_shared<FileStream>(shared_from_this(), streams_.size() - 1);
    return AVIERR_OK;
}

int32_t RiffAviFile::WriteData(uint32_t ckid, const void* data, int32_t size)
{
    if (!IsWriting() || closed_)
        return AVIERR_READONLY;
    if (size < 0 || (data == nullptr && size > 0))
        return AVIERR_BADPARAM;
    const auto* bytes = static_cast<const uint8_t*>(data);
    fileData_.emplace_back(ckid, std::vector<uint8_t>(bytes, bytes + size));
    if (HeaderFits())
        return AVIERR_OK;
    fileData_.pop_back();
    return AVIERR_UNSUPPORTED;
}

int32_t RiffAviFile::ReadData(uint32_t ckid, void* buffer, int32_t* size)
{
    if (IsWriting()) {
        for (const auto& [id, bytes] : fileData_)
            if (id == ckid)
                return copyOut(bytes.data(), bytes.size(), buffer, size);
        return AVIERR_NODATA;
    }
    for (const AviChunkRef& chunk : model_.fileChunks) {
        if (chunk.id != ckid)
            continue;
        std::vector<uint8_t> bytes;
        if (!ReadAviChunk(*input_, chunk, bytes))
            return AVIERR_FILEREAD;
        return copyOut(bytes.data(), bytes.size(), buffer, size);
    }
    return AVIERR_NODATA;
}
