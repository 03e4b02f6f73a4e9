#include "obrLib/image/TiffFile.h"

#include "formats/BmpImgObject.h"
#include "formats/TagRecord.h"
#include "formats/YcConverter.h"
#include "foundation/FileHelpers.h"
#include "obrLib/image/TiffIfdEntries.h"
#include "obrLib/utility/obrException.h"
#include "platform/win/Format.h"
#include "platform/win/StagedFile.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* SourceName = "TiffFile";

[[noreturn]] void raise(int line, int code, const char* text)
{
    throw obrException(SourceName, line, code, errno, text);
}

// Reverses the byte order of every `width`-byte element.
void swapElements(uint8_t* data, size_t length, uint32_t width)
{
    if (width < 2)
        return;
    for (size_t i = 0; i + width <= length; i += width)
        std::reverse(data + i, data + i + width);
}

// Builds the entry for a directory record whose values start at `values`.
std::unique_ptr<TiffFile::IFDEntry> createEntry(uint16_t tag, uint16_t type, uint32_t count, const uint8_t* values,
                                                bool be)
{
    using namespace tiff_detail;
    const auto read = [&](auto sample) {
        using T = decltype(sample);
        std::vector<T> v(count);
        for (uint32_t i = 0; i < count; ++i)
            readValue(values + i * sizeOf(T()), v[i], be);
        return std::make_unique<TiffFile::IFDValues<T>>(tag, type, std::move(v));
    };
    switch (type) {
    case TiffFile::BYTE: case TiffFile::SBYTE: case TiffFile::UNDEFINED:
        return read(uint8_t());
    case TiffFile::ASCII: {
        const char* text = reinterpret_cast<const char*>(values);
        return std::make_unique<TiffFile::IFDStr>(tag, std::string(text, strnlen(text, count)));
    }
    case TiffFile::SHORT: case TiffFile::SSHORT:
        return read(uint16_t());
    case TiffFile::LONG: case TiffFile::SLONG:
        return read(uint32_t());
    case TiffFile::RATIONAL: case TiffFile::SRATIONAL:
        return read(TiffFile::_Rational());
    case TiffFile::FLOAT:
        return read(float());
    case TiffFile::DOUBLE:
        return read(double());
    default:
        raise(1065, 3, "unknown IFD type.");
    }
}

// Reads exactly `size` bytes at `offset`.
bool readAt(int fd, uint8_t* out, size_t size, uint64_t offset)
{
    while (size > 0) {
        const ssize_t n = ::pread(fd, out, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        out += n;
        size -= static_cast<size_t>(n);
        offset += static_cast<uint64_t>(n);
    }
    return true;
}

} // namespace

namespace tiff_detail {

void dumpHead(std::ostream& out, const TiffFile::IFDEntry& entry)
{
    out << "  Code : " << std::hex << entry.GetTag() << std::dec << "\n";
    out << "  Type : " << entry.GetType() << "\n";
    out << "  Size : " << entry.GetCount() << "\n";
}

} // namespace tiff_detail

uint64_t TiffFile::IFDEntry::GetByteSize() const
{
    const int size = TagTypeSize(type_);
    if (size == 0)
        raise(356, 1, "unknown IFD type.");
    return static_cast<uint64_t>(size) * GetCount();
}

void TiffFile::IFDEntry::WriteEntry(uint8_t* at, bool bigEndian) const
{
    byteorder::putU16(at, tag_, bigEndian);
    byteorder::putU16(at + 2, type_, bigEndian);
    byteorder::putU32(at + 4, GetCount(), bigEndian);
    std::memset(at + 8, 0, 4);
    if (GetByteSize() <= 4)
        WriteValues(at + 8, bigEndian);
}

TiffFile::TiffFile()
{
    SetStripOffsets(0);
    SetImageWidth(0);
    SetImageLength(0);
}

TiffFile::~TiffFile() = default;

void TiffFile::Replace(std::unique_ptr<IFDEntry> entry)
{
    RemoveTag(entry->GetTag());
    entries_.push_back(std::move(entry));
}

const TiffFile::IFDEntry* TiffFile::Find(uint16_t tag) const
{
    for (const auto& e : entries_)
        if (e->GetTag() == tag)
            return e.get();
    return nullptr;
}

void TiffFile::RemoveTag(uint16_t tag)
{
    std::erase_if(entries_, [tag](const auto& e) { return e->GetTag() == tag; });
}

void TiffFile::ClearEntries()
{
    entries_.clear();
}

void TiffFile::SetTag(uint16_t tag, uint16_t type, uint32_t value)
{
    SetTagValues(tag, type, 1, &value);
}

void TiffFile::SetTagValues(uint16_t tag, uint16_t type, uint32_t count, const uint32_t* values)
{
    switch (type) {
    case BYTE: case SBYTE: case UNDEFINED:
        Replace(std::make_unique<IFDByte>(tag, type, std::vector<uint8_t>(values, values + count)));
        break;
    case SHORT: case SSHORT:
        Replace(std::make_unique<IFDWord>(tag, type, std::vector<uint16_t>(values, values + count)));
        break;
    case LONG: case SLONG:
        Replace(std::make_unique<IFDDWord>(tag, type, std::vector<uint32_t>(values, values + count)));
        break;
    case RATIONAL: case SRATIONAL: {
        std::vector<_Rational> rationals;
        for (uint32_t i = 0; i < count; ++i)
            rationals.push_back({values[i], 1});
        Replace(std::make_unique<IFDRational>(tag, type, std::move(rationals)));
        break;
    }
    case FLOAT:
        Replace(std::make_unique<IFDFloat>(tag, type, std::vector<float>(values, values + count)));
        break;
    case DOUBLE:
        Replace(std::make_unique<IFDDouble>(tag, type, std::vector<double>(values, values + count)));
        break;
    default:
        // A text has no numeric values: SetText makes ASCII entries.
        raise(356, 1, "unknown IFD type.");
    }
}

void TiffFile::SetText(uint16_t tag, const std::string& text)
{
    Replace(std::make_unique<IFDStr>(tag, text));
}

std::string TiffFile::GetText(uint16_t tag) const
{
    const auto* text = dynamic_cast<const IFDStr*>(Find(tag));
    return text != nullptr ? text->Text() : std::string();
}

uint32_t TiffFile::GetValue(uint16_t tag) const
{
    const IFDEntry* e = Find(tag);
    return e != nullptr && e->GetCount() > 0 && e->GetType() != ASCII ? e->GetUInt(0) : Missing;
}

namespace {

bool isIntegerType(uint16_t type)
{
    return type == TiffFile::SHORT || type == TiffFile::SSHORT || type == TiffFile::LONG || type == TiffFile::SLONG;
}

} // namespace

uint32_t TiffFile::GetImageWidth() const
{
    const IFDEntry* e = Find(ImageWidth);
    return e != nullptr && e->GetCount() > 0 && (e->GetType() == SHORT || e->GetType() == LONG) ? e->GetUInt(0) : Missing;
}

uint32_t TiffFile::GetImageLength() const
{
    const IFDEntry* e = Find(ImageLength);
    return e != nullptr && e->GetCount() > 0 && (e->GetType() == SHORT || e->GetType() == LONG) ? e->GetUInt(0) : Missing;
}

uint32_t TiffFile::GetStripOffset() const
{
    const IFDEntry* e = Find(StripOffsets);
    return e != nullptr && e->GetCount() > 0 && isIntegerType(e->GetType()) ? e->GetUInt(0) : Missing;
}

void TiffFile::SetBitsPerSample(uint32_t v)
{
    if (v == 24) {
        const uint32_t three[3] = {8, 8, 8};
        SetTagValues(BitsPerSample, SHORT, 3, three);
    } else {
        SetTag(BitsPerSample, SHORT, v);
    }
}

void TiffFile::SetResolution(uint16_t tag, uint32_t numerator, uint32_t denominator)
{
    Replace(std::make_unique<IFDRational>(tag, RATIONAL, std::vector<_Rational> {{numerator, denominator}}));
}

void TiffFile::SetYCbCrCoefficients(const std::vector<_Rational>& values)
{
    if (values.size() != 3)
        raise(867, YCbCrCoefficients, "different YCbCrCofficients parameter count.");
    Replace(std::make_unique<IFDRational>(YCbCrCoefficients, RATIONAL, values));
}

void TiffFile::SetReferenceBlackWhite(const std::vector<_Rational>& values)
{
    if (values.size() != 6)
        raise(860, ReferenceBlackWhite, "different Reference BlackWhite parameter count.");
    Replace(std::make_unique<IFDRational>(ReferenceBlackWhite, RATIONAL, values));
}

bool TiffFile::GetResolution(uint16_t tag, _Rational& value) const
{
    const auto* e = dynamic_cast<const IFDRational*>(Find(tag));
    if (e == nullptr || e->values.empty())
        return false;
    value = e->values[0];
    return true;
}

std::string TiffFile::GetResolutionText(uint16_t tag) const
{
    _Rational r;
    return GetResolution(tag, r) ? win::FormatString("%ld/%ld", static_cast<long>(r.numerator), static_cast<long>(r.denominator))
                                 : std::string();
}

void TiffFile::SetDateTime(const std::tm& t)
{
    SetText(DateTime, win::FormatString("%04d:%02d:%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                                        t.tm_hour, t.tm_min, t.tm_sec));
}

void TiffFile::SetDateTime(const std::string& text)
{
    SetText(DateTime, text);
}

void TiffFile::GetDateTime(std::tm& time) const
{
    if (Find(DateTime) == nullptr)
        return;
    const std::string text = GetText(DateTime);
    const auto field = [&text](size_t at, size_t width) {
        int value = 0;
        for (size_t i = at; i < at + width && i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    time.tm_year = field(0, 4) - 1900;
    time.tm_mon = field(5, 2) - 1;
    time.tm_mday = field(8, 2);
    time.tm_hour = field(11, 2);
    time.tm_min = field(14, 2);
    time.tm_sec = field(17, 2);
}

uint32_t TiffFile::GetBitsPerSample() const
{
    const IFDEntry* bits = Find(BitsPerSample);
    if (bits == nullptr)
        return Missing;
    if (bits->GetCount() == 1 && Find(SamplesPerPixel) != nullptr)
        return bits->GetUInt(0) * GetValue(SamplesPerPixel);
    uint32_t sum = 0;
    for (uint32_t i = 0; i < bits->GetCount(); ++i)
        sum += bits->GetUInt(i);
    return sum;
}

namespace {

uint32_t samplesPerPixel(const TiffFile& tiff)
{
    const uint32_t spp = tiff.GetValue(TiffFile::SamplesPerPixel);
    return spp == TiffFile::Missing || spp == 0 ? 1 : spp;
}

} // namespace

uint32_t TiffFile::SampleBytes() const
{
    const uint32_t bits = GetBitsPerSample() / samplesPerPixel(*this);
    return bits > 16 ? 4 : bits > 8 ? 2 : 1;
}

uint64_t TiffFile::GetImageDataSize() const
{
    const uint32_t spp = samplesPerPixel(*this);
    const uint64_t bytesPerSample = (GetBitsPerSample() / spp + 7) / 8;
    return static_cast<uint64_t>(GetImageWidth()) * GetImageLength() * spp * bytesPerSample;
}

uint64_t TiffFile::GetStripByteCount() const
{
    const IFDEntry* counts = Find(StripByteCounts);
    uint64_t sum = 0;
    for (uint32_t i = 0; counts != nullptr && i < counts->GetCount(); ++i)
        sum += counts->GetUInt(i);
    return sum;
}

bool TiffFile::IsYCbCr() const
{
    return Find(YCbCrSubSampling) != nullptr && Find(YCbCrPositioning) != nullptr;
}

bool TiffFile::Load(const std::string& path, bool swapRgb)
{
    entries_.clear();
    directoryRead_ = false;
    const int fd = OpenRegularFileForReading(path);
    if (fd < 0)
        return false;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer {fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size < 0)
        return false;
    const auto size = static_cast<uint64_t>(info.st_size);
    // The directory of our own files and of most others lies near the start:
    // read that much, then the pixels straight into the pixel buffer.
    std::vector<uint8_t> head(static_cast<size_t>(std::min<uint64_t>(size, 65536)));
    if (!readAt(fd, head.data(), head.size(), 0))
        return false;
    uint64_t offset = 0, bytes = 0;
    const DirectoryResult result = ParseDirectory(head.data(), head.size(), size, offset, bytes);
    if (result == DirectoryResult::Refused)
        return false;
    if (result == DirectoryResult::NeedMore) {
        std::vector<uint8_t> image;
        try {
            image.resize(static_cast<size_t>(size));
        } catch (const std::bad_alloc&) {
            return false;
        }
        return readAt(fd, image.data(), image.size(), 0) && Parse(image.data(), image.size(), swapRgb, true);
    }
    if (!SetData(nullptr, static_cast<size_t>(bytes), 0) || pixels_.size() != bytes)
        return false;
    const uint64_t inHead = offset < head.size() ? std::min<uint64_t>(head.size() - offset, bytes) : 0;
    std::memcpy(pixels_.data(), head.data() + offset, static_cast<size_t>(inHead));
    if (!readAt(fd, pixels_.data() + inHead, static_cast<size_t>(bytes - inHead), offset + inHead)) {
        PixelBuffer().swap(pixels_); // never keep bytes that were not read
        return false;
    }
    FinishPixels(swapRgb);
    return true;
}

bool TiffFile::Parse(const uint8_t* data, size_t length, bool swapRgb, bool copyPixels)
{
    uint64_t offset = 0, bytes = 0;
    if (ParseDirectory(data, length, length, offset, bytes) != DirectoryResult::Ok)
        return false;
    if (!copyPixels)
        return true;
    if (!SetData(data + offset, static_cast<size_t>(bytes), 0) || pixels_.size() != bytes)
        return false;
    FinishPixels(swapRgb);
    return true;
}

void TiffFile::FinishPixels(bool swapRgb)
{
    if (BigEndian())
        swapElements(pixels_.data(), pixels_.size(), SampleBytes());
    if (swapRgb && !IsYCbCr() && GetBitsPerSample() == 24)
        for (size_t i = 0; i + 3 <= pixels_.size(); i += 3)
            std::swap(pixels_[i], pixels_[i + 2]);
}

TiffFile::DirectoryResult TiffFile::ParseDirectory(const uint8_t* data, size_t available, uint64_t fileLength,
                                                   uint64_t& pixelOffset, uint64_t& pixelBytes)
{
    using R = DirectoryResult;
    entries_.clear();
    directoryRead_ = false;
    if (data == nullptr || fileLength < 8 || available < 8)
        return R::Refused;
    if (!(data[0] == 'I' && data[1] == 'I') && !(data[0] == 'M' && data[1] == 'M'))
        raise(998, 1, "Invalid TIFF Order.");
    const bool be = data[0] == 'M';
    if (byteorder::getU16(data + 2, be) != 42)
        raise(1001, 1, "Invalid TIFF Version.");
    byteOrder_ = be ? "MM" : "II";
    version_ = 42;
    ifdOffset_ = byteorder::getU32(data + 4, be);

    // Every offset and size is checked against the file before it is read;
    // bytes inside the file but past what was read so far ask for more.
    const auto check = [&](uint64_t at, uint64_t size) {
        return at + size > fileLength ? R::Refused : at + size > available ? R::NeedMore : R::Ok;
    };
    const uint64_t dir = ifdOffset_;
    if (const R r = check(dir, 2); r != R::Ok)
        return r;
    const uint32_t count = byteorder::getU16(data + dir, be);
    if (const R r = check(dir + 2, 12 * static_cast<uint64_t>(count)); r != R::Ok)
        return r;
    // Entries may not claim more value bytes than the file holds, so that
    // entries pointing at the same bytes cannot multiply the memory taken.
    uint64_t valueTotal = 0;
    // One pass: a tag met again is skipped, so lookups see its first entry
    // and a directory of 65,535 entries is read in linear time.
    std::vector<bool> seen(65536, false);
    entries_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* e = data + dir + 2 + 12 * i;
        const uint16_t tag = byteorder::getU16(e, be);
        const uint16_t type = byteorder::getU16(e + 2, be);
        const uint32_t n = byteorder::getU32(e + 4, be);
        const int typeSize = TagTypeSize(type);
        if (typeSize == 0)
            raise(1065, 3, "unknown IFD type.");
        const uint64_t bytes = static_cast<uint64_t>(n) * typeSize;
        const uint8_t* values = e + 8;
        if (bytes > 4) {
            const uint64_t at = byteorder::getU32(e + 8, be);
            valueTotal += bytes;
            if (valueTotal > fileLength)
                return R::Refused;
            if (const R r = check(at, bytes); r != R::Ok)
                return r;
            values = data + at;
        }
        if (seen[tag])
            continue;
        seen[tag] = true;
        entries_.push_back(createEntry(tag, type, n, values, be));
    }
    directoryRead_ = true;

    const IFDEntry* offsets = Find(StripOffsets);
    const IFDEntry* counts = Find(StripByteCounts);
    const uint64_t width = GetImageWidth();
    const uint64_t height = GetImageLength();
    if (offsets == nullptr || offsets->GetCount() == 0 || !isIntegerType(offsets->GetType()) || width == Missing
        || height == Missing)
        return R::Refused;
    pixelOffset = offsets->GetUInt(0);
    pixelBytes = GetStripByteCount();
    if (pixelBytes == 0)
        pixelBytes = ((static_cast<uint64_t>(GetBitsPerSample()) + 7) / 8) * height * width;
    if (pixelOffset == 0 || pixelBytes == 0 || width == 0 || height == 0 || pixelOffset + pixelBytes > fileLength
        || pixelBytes > std::numeric_limits<uint32_t>::max())
        return R::Refused;
    // Several strips only when each follows the previous one directly.
    if (counts != nullptr && offsets->GetCount() > 1) {
        if (counts->GetCount() != offsets->GetCount())
            return R::Refused;
        for (uint32_t i = 1; i < offsets->GetCount(); ++i)
            if (static_cast<uint64_t>(offsets->GetUInt(i - 1)) + counts->GetUInt(i - 1) != offsets->GetUInt(i))
                return R::Refused;
    }
    return R::Ok;
}

bool TiffFile::SetData(const uint8_t* pixels, size_t length, uint32_t significantBits)
{
    PixelBuffer().swap(pixels_);
    if (length > std::numeric_limits<uint32_t>::max())
        return false;
    try {
        pixels_.resize(length);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // No pixels: the caller fills the buffer whole.
    if (pixels == nullptr)
        return true;
    const uint32_t bits = GetBitsPerSample();
    const uint32_t spp = samplesPerPixel(*this);
    const int shift = static_cast<int>(bits / spp) - static_cast<int>(significantBits);
    if (significantBits == 0 || significantBits == 8 || significantBits == bits || shift == 0) {
        std::memcpy(pixels_.data(), pixels, length);
        return true;
    }
    const uint32_t bytes = (bits / 8) / spp + (bits % 8 != 0 ? 1 : 0);
    if (shift < 0 || (bytes != 1 && bytes != 2 && bytes != 4)) {
        std::fill(pixels_.begin(), pixels_.end(), 0);
        return true;
    }
    const auto widen = [&](auto element) {
        using T = decltype(element);
        for (size_t i = 0; i + sizeof(T) <= length; i += sizeof(T)) {
            T v;
            std::memcpy(&v, pixels + i, sizeof(T));
            v = static_cast<T>(v << shift);
            std::memcpy(pixels_.data() + i, &v, sizeof(T));
        }
        std::fill(pixels_.end() - static_cast<std::ptrdiff_t>(length % sizeof(T)), pixels_.end(), 0);
    };
    if (bytes == 1)
        widen(uint8_t());
    else if (bytes == 2)
        widen(uint16_t());
    else
        widen(uint32_t());
    return true;
}

uint8_t* TiffFile::ReduceSampleBits(uint32_t bits)
{
    const uint32_t b = GetBitsPerSample() / samplesPerPixel(*this);
    const uint32_t size = (b + 7) / 8;
    // A shift of 32 or more is undefined for the 32-bit sample value, and no
    // image keeps a useful bit after it: such a layout is refused.
    if (bits < b && b - bits >= 32)
        return nullptr;
    if (bits < b && (size == 1 || size == 2 || size == 4)) {
        const uint64_t count = std::min<uint64_t>(GetStripByteCount(), pixels_.size()) / size;
        for (uint64_t i = 0; i < count; ++i) {
            uint32_t v = 0;
            std::memcpy(&v, pixels_.data() + i * size, size);
            v >>= (b - bits);
            std::memcpy(pixels_.data() + i * size, &v, size);
        }
    }
    return pixels_.empty() ? nullptr : pixels_.data();
}

bool TiffFile::ConvertToGrey()
{
    if (GetValue(Compression) != 1 || samplesPerPixel(*this) != 3 || GetBitsPerSample() != 24)
        return false;
    const size_t pixels = pixels_.size() / 3;
    for (size_t i = 0; i < pixels; ++i)
        pixels_[i] = pixels_[i * 3];
    pixels_.resize(pixels);
    SetTag(PhotometricInterpretation, SHORT, 1);
    SetTag(SamplesPerPixel, SHORT, 1);
    SetTag(BitsPerSample, SHORT, 8);
    SetStripByteCounts(static_cast<uint32_t>(pixels));
    return true;
}

bool TiffFile::MakeHeaderBlock(std::vector<uint8_t>& block) const
{
    const uint32_t length = GetStripOffset();
    const bool be = BigEndian();
    const uint64_t n = entries_.size();
    if (length == Missing || n > 0xFFFF)
        return false;
    // The directory with its next-directory offset must end before the value
    // area; a loaded file's directory that lies elsewhere moves to offset 10.
    uint64_t next = 26 + 12 * n;
    const uint32_t dir = ifdOffset_ >= 8 && ifdOffset_ <= 20 ? ifdOffset_ : 10;
    uint64_t valueBytes = 0;
    for (const auto& e : entries_)
        if (e->GetByteSize() > 4)
            valueBytes += e->GetByteSize();
    if (next + valueBytes > length)
        return false;
    block.assign(length, 0);
    block[0] = block[1] = be ? 'M' : 'I';
    byteorder::putU16(block.data() + 2, version_, be);
    byteorder::putU32(block.data() + 4, dir, be);
    byteorder::putU16(block.data() + dir, static_cast<uint16_t>(n), be);
    std::vector<const IFDEntry*> sorted;
    for (const auto& e : entries_)
        sorted.push_back(e.get());
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->GetTag() < b->GetTag(); });
    uint8_t* at = block.data() + dir + 2;
    for (const IFDEntry* e : sorted) {
        e->WriteEntry(at, be);
        if (e->GetByteSize() > 4) {
            byteorder::putU32(at + 8, static_cast<uint32_t>(next), be);
            e->WriteValues(block.data() + next, be);
            next += e->GetByteSize();
        }
        at += 12;
    }
    return true;
}

bool TiffFile::PrepareSave(std::vector<uint8_t>& header, uint64_t& pixelBytes)
{
    if (Find(StripByteCounts) == nullptr)
        SetStripByteCounts(static_cast<uint32_t>(std::min<uint64_t>(GetImageDataSize(), 0xFFFFFFFF)));
    pixelBytes = GetStripByteCount();
    return MakeHeaderBlock(header) && pixelBytes <= pixels_.size();
}

bool TiffFile::MakeFileImage(std::vector<uint8_t>& file)
{
    uint64_t pixelBytes = 0;
    if ((BigEndian() && SampleBytes() > 1) || !PrepareSave(file, pixelBytes))
        return false;
    file.insert(file.end(), pixels_.begin(), pixels_.begin() + static_cast<std::ptrdiff_t>(pixelBytes));
    return true;
}

bool TiffFile::Save(const std::string& path)
{
    std::vector<uint8_t> header;
    uint64_t pixelBytes = 0;
    if (!PrepareSave(header, pixelBytes))
        return false;
    win::StagedFile file(path);
    if (!file.Write(header.data(), header.size()))
        return false;
    const uint32_t sampleBytes = SampleBytes();
    if (BigEndian() && sampleBytes > 1) {
        std::vector<uint8_t> swapped(pixels_.begin(), pixels_.begin() + static_cast<std::ptrdiff_t>(pixelBytes));
        swapElements(swapped.data(), swapped.size(), sampleBytes);
        if (!file.Write(swapped.data(), swapped.size()))
            return false;
    } else if (!file.Write(pixels_.data(), static_cast<size_t>(pixelBytes))) {
        return false;
    }
    return file.Commit();
}

namespace {

bool BottomUpOrientation(uint32_t orientation) { return orientation == 4 || orientation == 3 || orientation == 7; }
bool MirroredOrientation(uint32_t orientation)
{
    return orientation == 2 || orientation == 3 || orientation == 6 || orientation == 7;
}

void MirrorRows(Bitmap& bitmap)
{
    const int32_t pixel = bitmap.bitCount() / 8;
    for (int32_t y = 0; y < bitmap.height(); ++y) {
        uint8_t* row = bitmap.row(y);
        for (int32_t l = 0, r = bitmap.width() - 1; l < r; ++l, --r)
            std::swap_ranges(row + l * pixel, row + (l + 1) * pixel, row + r * pixel);
    }
}

} // namespace

Bitmap TiffFile::GetImage() const
{
    const uint32_t width = GetImageWidth();
    const uint32_t height = GetImageLength();
    const uint32_t bits = GetBitsPerSample();
    if (width == 0 || height == 0 || width == Missing || height == Missing || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return Bitmap();
    if (IsYCbCr()) {
        YcConverter converter(static_cast<int32_t>(width), static_cast<int32_t>(height), false, 0);
        return converter.Convert(pixels_.data(), pixels_.size());
    }
    if (bits != 8 && bits != 24)
        return Bitmap();
    const uint32_t orientation = GetValue(Orientation);
    const auto rows = static_cast<int32_t>(height);
    // The bitmap is made bottom-up where the orientation asks for it, which
    // costs nothing; only the mirror is a pass of its own.
    BmpImgObject image(static_cast<int32_t>(width), BottomUpOrientation(orientation) ? rows : -rows,
                       static_cast<int16_t>(bits / 8), static_cast<int16_t>(bits), pixels_.data(), pixels_.size());
    Bitmap bitmap = image.CreateBitmap();
    if (bitmap.isNull())
        return bitmap;
    if (MirroredOrientation(orientation))
        MirrorRows(bitmap);
    if (bits == 8 && GetValue(PhotometricInterpretation) == 0) {
        for (int32_t y = 0; y < bitmap.height(); ++y) {
            uint8_t* row = bitmap.row(y);
            for (int32_t x = 0; x < bitmap.width(); ++x)
                row[x] = static_cast<uint8_t>(255 - row[x]);
        }
    }
    return bitmap;
}

void TiffFile::OrientImage(Bitmap& bitmap, uint32_t orientation)
{
    if (bitmap.isNull())
        return;
    if (BottomUpOrientation(orientation)) {
        const size_t rowBytes = static_cast<size_t>(bitmap.stride());
        for (int32_t top = 0, bottom = bitmap.height() - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(bitmap.row(top), bitmap.row(top) + rowBytes, bitmap.row(bottom));
    }
    if (MirroredOrientation(orientation))
        MirrorRows(bitmap);
}

void TiffFile::Dump(std::ostream& out) const
{
    for (const auto& e : entries_)
        e->Dump(out);
}
