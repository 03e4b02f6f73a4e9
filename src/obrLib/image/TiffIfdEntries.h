#pragma once

// The typed directory entries of TiffFile: numbers of one field type, or a text.

#include "obrLib/image/TiffFile.h"

#include "formats/ByteOrder.h"

#include <bit>
#include <cstring>

namespace tiff_detail {

inline void writeValue(uint8_t* at, uint8_t v, bool) { *at = v; }
inline void writeValue(uint8_t* at, uint16_t v, bool be) { byteorder::putU16(at, v, be); }
inline void writeValue(uint8_t* at, uint32_t v, bool be) { byteorder::putU32(at, v, be); }
inline void writeValue(uint8_t* at, float v, bool be) { byteorder::putU32(at, std::bit_cast<uint32_t>(v), be); }
inline void writeValue(uint8_t* at, double v, bool be) { byteorder::putU64(at, std::bit_cast<uint64_t>(v), be); }
inline void writeValue(uint8_t* at, const TiffFile::_Rational& v, bool be)
{
    byteorder::putU32(at, v.numerator, be);
    byteorder::putU32(at + 4, v.denominator, be);
}

inline void readValue(const uint8_t* at, uint8_t& v, bool) { v = *at; }
inline void readValue(const uint8_t* at, uint16_t& v, bool be) { v = byteorder::getU16(at, be); }
inline void readValue(const uint8_t* at, uint32_t& v, bool be) { v = byteorder::getU32(at, be); }
inline void readValue(const uint8_t* at, float& v, bool be) { v = std::bit_cast<float>(byteorder::getU32(at, be)); }
inline void readValue(const uint8_t* at, double& v, bool be) { v = std::bit_cast<double>(byteorder::getU64(at, be)); }
inline void readValue(const uint8_t* at, TiffFile::_Rational& v, bool be)
{
    v.numerator = byteorder::getU32(at, be);
    v.denominator = byteorder::getU32(at + 4, be);
}

inline uint32_t asUInt(uint8_t v) { return v; }
inline uint32_t asUInt(uint16_t v) { return v; }
inline uint32_t asUInt(uint32_t v) { return v; }
inline uint32_t asUInt(float) { return 0; }
inline uint32_t asUInt(double) { return 0; }
inline uint32_t asUInt(const TiffFile::_Rational&) { return 0; }

inline void dumpValue(std::ostream& out, uint8_t v) { out << static_cast<char>(v); }
inline void dumpValue(std::ostream& out, uint16_t v) { out << v; }
inline void dumpValue(std::ostream& out, uint32_t v) { out << v; }
inline void dumpValue(std::ostream& out, float v) { out << v; }
inline void dumpValue(std::ostream& out, double v) { out << v; }
inline void dumpValue(std::ostream& out, const TiffFile::_Rational& v) { out << v.numerator << " / " << v.denominator; }

inline constexpr size_t sizeOf(uint8_t) { return 1; }
inline constexpr size_t sizeOf(uint16_t) { return 2; }
inline constexpr size_t sizeOf(uint32_t) { return 4; }
inline constexpr size_t sizeOf(float) { return 4; }
inline constexpr size_t sizeOf(double) { return 8; }
inline constexpr size_t sizeOf(const TiffFile::_Rational&) { return 8; }

void dumpHead(std::ostream& out, const TiffFile::IFDEntry& entry);

} // namespace tiff_detail

template <typename T>
class TiffFile::IFDValues : public TiffFile::IFDEntry, public TiffFile::IFDData<T> {
public:
    IFDValues(uint16_t tag, uint16_t type, std::vector<T> v = {}) : IFDEntry(tag, type) { this->values = std::move(v); }

    uint32_t GetCount() const override { return static_cast<uint32_t>(this->values.size()); }
    void Dump(std::ostream& out) const override
    {
        tiff_detail::dumpHead(out, *this);
        for (size_t i = 0; i < this->values.size(); ++i) {
            out << (sizeof(T) == 1 ? "    Data[" : "  Data[") << i << "] : ";
            tiff_detail::dumpValue(out, this->values[i]);
            out << "\n";
        }
    }
    void WriteValues(uint8_t* at, bool bigEndian) const override
    {
        for (const T& v : this->values) {
            tiff_detail::writeValue(at, v, bigEndian);
            at += tiff_detail::sizeOf(v);
        }
    }
    uint32_t GetUInt(size_t index) const override
    {
        return index < this->values.size() ? tiff_detail::asUInt(this->values[index]) : 0;
    }
};

class TiffFile::IFDStr : public TiffFile::IFDEntry, public TiffFile::IFDData<std::string> {
public:
    IFDStr(uint16_t tag, std::string text) : IFDEntry(tag, ASCII) { values.push_back(std::move(text)); }
    // The text and its NUL.
    uint32_t GetCount() const override { return values.empty() ? 0 : static_cast<uint32_t>(values[0].size() + 1); }
    void Dump(std::ostream& out) const override
    {
        tiff_detail::dumpHead(out, *this);
        out << "  Data[0] : " << (values.empty() ? std::string() : values[0]) << "\n";
    }
    void WriteValues(uint8_t* at, bool) const override
    {
        if (!values.empty())
            std::memcpy(at, values[0].c_str(), values[0].size() + 1);
    }
    uint32_t GetUInt(size_t) const override { return 0; }
    const std::string& Text() const
    {
        static const std::string none;
        return values.empty() ? none : values[0];
    }
};
