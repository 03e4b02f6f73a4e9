#pragma once

// The CSTS chunk of the camera family's AVI streams: CST records, each a
// 62-byte header, tag records, and an end record (tag 1011, 12 bytes).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CstNote {

using Bytes = std::vector<uint8_t>;

class Cst {
public:
    static constexpr size_t HeaderSize = 62;
    static constexpr uint16_t EndTag = 1011;

    Cst() = default;
    Cst(std::string text, int32_t v1, int32_t v2, int32_t v3, int32_t v4);
    Cst(const uint8_t* data, size_t length, int32_t count);
    Cst(const Bytes& data, int32_t count);
    virtual ~Cst() = default;

    // Keeps the data and splits it into at most `count` records. Returns the
    // bytes the records took. A record that runs past the data, lacks its end
    // record or holds a tag of unknown type ends the split (the latter also
    // shows the message box "unknown tag type into CST.").
    size_t Parse(const uint8_t* data, size_t length, int32_t count);

    const Bytes& Data() const { return data_; }
    const std::vector<Bytes>& Records() const { return records_; }
    const std::string& Text() const { return text_; }
    int32_t Value(int index) const { return index >= 0 && index < 4 ? values_[index] : 0; }

    // Offset of the first tag record with `tag` in the record (the end record
    // only when 1011 is asked for).
    static std::optional<size_t> FindTag(const Bytes& record, uint16_t tag);
    // That whole tag record (header and values); empty when missing.
    static Bytes GetTagRecord(const Bytes& record, uint16_t tag);
    static bool GetHeader(const Bytes& record, Bytes& header);

    // The first value(s) of the tag; false when missing or too short.
    static bool GetText(const Bytes& record, std::string& text);
    static bool GetPair1003(const Bytes& record, int32_t& first, int32_t& second);
    static bool GetPair1004(const Bytes& record, int32_t& first, int32_t& second);
    static bool GetShort1005(const Bytes& record, int16_t& value);
    static bool GetShort1006(const Bytes& record, int16_t& value);
    static bool GetInt1007(const Bytes& record, int32_t& value);
    static bool GetShort1008(const Bytes& record, int16_t& value);
    static bool GetInt1009(const Bytes& record, int32_t& value);
    static bool SetInt1009(Bytes& record, int32_t value);

private:
    Bytes data_;
    std::vector<Bytes> records_;
    std::string text_;
    int32_t values_[4] = {};
};

} // namespace CstNote
