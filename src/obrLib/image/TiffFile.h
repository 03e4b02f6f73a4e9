#pragma once

// Single-image TIFF files (one image file directory, uncompressed pixels in
// one contiguous block), read and written by our own code. The object keeps
// the header values, the directory entries as typed entry objects and one
// pixel buffer. Pixel samples wider than 8 bits are held in the machine's
// byte order whatever the file's byte order is.
//
// Malformed input (unknown byte order, version or entry type) throws
// obrException; input whose directory, values or pixels lie outside the file
// is refused with false before anything is read from there.

#include "formats/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Byte storage whose growth leaves the new bytes uninitialised: a pixel buffer
// is always overwritten whole, and clearing megabytes first would cost about
// as much as reading them from the file.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept
    {
    }
    template <typename U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

class TiffFile {
public:
    using PixelBuffer = std::vector<uint8_t, UninitialisedAllocator<uint8_t>>;

    enum Tag : uint16_t {
        NewSubfileType = 254,
        ImageWidth = 256,
        ImageLength = 257,
        BitsPerSample = 258,
        Compression = 259,
        PhotometricInterpretation = 262,
        ImageDescription = 270,
        Make = 271,
        Model = 272,
        StripOffsets = 273,
        Orientation = 274,
        SamplesPerPixel = 277,
        RowsPerStrip = 278,
        StripByteCounts = 279,
        XResolution = 282,
        YResolution = 283,
        PlanarConfiguration = 284,
        ResolutionUnit = 296,
        Software = 305,
        DateTime = 306,
        YCbCrCoefficients = 529,
        YCbCrSubSampling = 530,
        YCbCrPositioning = 531,
        ReferenceBlackWhite = 532,
        Copyright = 33432,
        PrivateSourceBits = 0x7900,
    };
    enum Type : uint16_t {
        BYTE = 1, ASCII = 2, SHORT = 3, LONG = 4, RATIONAL = 5, SBYTE = 6,
        UNDEFINED = 7, SSHORT = 8, SLONG = 9, SRATIONAL = 10, FLOAT = 11, DOUBLE = 12,
    };
    static constexpr uint32_t Missing = 0xffff;

    struct _Rational {
        uint32_t numerator = 0;
        uint32_t denominator = 0;
        friend bool operator==(const _Rational&, const _Rational&) = default;
    };

    // One directory entry: tag, field type and values.
    class IFDEntry {
    public:
        IFDEntry(uint16_t tag, uint16_t type) : tag_(tag), type_(type) {}
        virtual ~IFDEntry() = default;
        virtual uint32_t GetCount() const = 0;
        // Bytes of the value part; throws obrException for an unknown type.
        virtual uint64_t GetByteSize() const;
        virtual void Dump(std::ostream& out) const = 0;
        // The 12-byte entry; values of at most 4 bytes stand in its value field.
        virtual void WriteEntry(uint8_t* at, bool bigEndian) const;
        virtual void WriteValues(uint8_t* at, bool bigEndian) const = 0;
        // Value i as an unsigned number (texts and floats give 0).
        virtual uint32_t GetUInt(size_t index) const = 0;
        uint16_t GetTag() const { return tag_; }
        uint16_t GetType() const { return type_; }

    private:
        uint16_t tag_;
        uint16_t type_;
    };

    template <typename T>
    class IFDData {
    public:
        virtual ~IFDData() = default;
        std::vector<T> values;
    };

    template <typename T>
    class IFDValues;
    class IFDStr;
    using IFDByte = IFDValues<uint8_t>;
    using IFDWord = IFDValues<uint16_t>;
    using IFDDWord = IFDValues<uint32_t>;
    using IFDRational = IFDValues<_Rational>;
    using IFDFloat = IFDValues<float>;
    using IFDDouble = IFDValues<double>;

    TiffFile();
    virtual ~TiffFile();
    TiffFile(const TiffFile&) = delete;
    TiffFile& operator=(const TiffFile&) = delete;

    // Reads the whole file and parses it; false when it cannot be read or is
    // refused by Parse.
    virtual bool Load(const std::string& path, bool swapRgb);
    // Replaces the pixel buffer; with significantBits other than 0, 8 and the
    // bits per pixel, samples are shifted up so that they fill their width.
    virtual bool SetData(const uint8_t* pixels, size_t length, uint32_t significantBits);
    // Builds the header values, the entries and (with copyPixels) the pixel
    // buffer from a file image; swapRgb turns 24-bit R,G,B into B,G,R.
    virtual bool Parse(const uint8_t* data, size_t length, bool swapRgb, bool copyPixels);

    // Writes the file through a temporary file renamed over the target; false
    // (and no file under the name) when any step fails.
    bool Save(const std::string& path);
    // The bytes Save writes, in memory, for a little-endian file (or one of
    // 8-bit samples); false when the directory does not fit.
    bool MakeFileImage(std::vector<uint8_t>& file);
    // The bytes before the pixels, as long as the first StripOffsets value;
    // false when the directory and values do not fit.
    bool MakeHeaderBlock(std::vector<uint8_t>& block) const;

    // The image as a bitmap (8 or 24 bits, or YCbCr); null when it cannot be
    // shown. Grey samples stored white-is-zero come out black-is-zero, as
    // every bitmap holds them; the orientation is applied as OrientImage does.
    Bitmap GetImage() const;
    // Flips and mirrors a top-down picture as a file of this orientation value
    // is shown: 4 bottom-up, 2 and 6 mirrored, 3 and 7 both; no value turns a
    // picture, so it keeps the size the file states.
    static void OrientImage(Bitmap& bitmap, uint32_t orientation);

    uint32_t GetBitsPerSample() const;
    uint64_t GetImageDataSize() const;
    uint64_t GetStripByteCount() const;
    bool IsYCbCr() const;
    const IFDEntry* Find(uint16_t tag) const;
    void RemoveTag(uint16_t tag);
    void ClearEntries();
    const std::vector<std::unique_ptr<IFDEntry>>& Entries() const { return entries_; }
    // True when the last Load or Parse read the whole first directory, also
    // when it then refused the pixels (tiles, strips apart, a directory past
    // the part read first): the entries tell the picture's depth and
    // compression even when another reader has to decode it.
    bool DirectoryRead() const { return directoryRead_; }
    void Dump(std::ostream& out) const;

    // Generic setters of a numeric type (a rational gets the value over 1);
    // replace the tag's entry. Other types (ASCII too) throw obrException.
    void SetTag(uint16_t tag, uint16_t type, uint32_t value);
    void SetTagValues(uint16_t tag, uint16_t type, uint32_t count, const uint32_t* values);
    void SetText(uint16_t tag, const std::string& text);
    std::string GetText(uint16_t tag) const;
    // First value of the tag, Missing when absent or without values.
    uint32_t GetValue(uint16_t tag) const;

    void SetImageWidth(uint32_t v) { SetTag(ImageWidth, LONG, v); }
    void SetImageLength(uint32_t v) { SetTag(ImageLength, LONG, v); }
    void SetBitsPerSample(uint32_t v);
    void SetStripOffsets(uint32_t v) { SetTag(StripOffsets, LONG, v); }
    void SetStripByteCounts(uint32_t v) { SetTag(StripByteCounts, LONG, v); }
    void SetResolution(uint16_t tag, uint32_t numerator, uint32_t denominator);
    void SetYCbCrCoefficients(const std::vector<_Rational>& values);
    void SetReferenceBlackWhite(const std::vector<_Rational>& values);
    bool GetResolution(uint16_t tag, _Rational& value) const;
    std::string GetResolutionText(uint16_t tag) const;
    uint32_t GetImageWidth() const;
    uint32_t GetImageLength() const;
    uint32_t GetStripOffset() const;

    void SetDateTime(const std::tm& time);
    void SetDateTime(const std::string& text);
    // Leaves `time` unchanged when the tag is missing.
    void GetDateTime(std::tm& time) const;

    // Shifts every sample right so that `bits` significant bits remain; null
    // (nothing changed) when that would drop 32 bits or more of a sample.
    uint8_t* ReduceSampleBits(uint32_t bits);
    // Keeps the first sample of each pixel of an uncompressed 8-bit
    // 3-sample image; false for other images.
    bool ConvertToGrey();

    const std::string& ByteOrder() const { return byteOrder_; }
    void SetByteOrder(const std::string& order) { byteOrder_ = order == "MM" ? "MM" : "II"; }
    uint32_t IfdOffset() const { return ifdOffset_; }
    const PixelBuffer& Pixels() const { return pixels_; }

protected:
    enum class DirectoryResult { Ok, Refused, NeedMore };
    // Reads the header and the first directory from the first `available`
    // bytes of a file of fileLength bytes and locates the pixel block.
    DirectoryResult ParseDirectory(const uint8_t* data, size_t available, uint64_t fileLength, uint64_t& pixelOffset,
                                   uint64_t& pixelBytes);
    // Pixels of a big-endian file to machine order, and 24-bit R,G,B to B,G,R.
    void FinishPixels(bool swapRgb);
    void Replace(std::unique_ptr<IFDEntry> entry);
    // The strip byte count entry completed and the bytes before the pixels.
    bool PrepareSave(std::vector<uint8_t>& header, uint64_t& pixelBytes);
    bool BigEndian() const { return byteOrder_ == "MM"; }
    // Bytes of one stored sample (1, 2 or 4).
    uint32_t SampleBytes() const;

    std::string byteOrder_ = "II";
    uint16_t version_ = 42;
    bool directoryRead_ = false;
    uint32_t ifdOffset_ = 10;
    std::vector<std::unique_ptr<IFDEntry>> entries_;
    PixelBuffer pixels_;
};
