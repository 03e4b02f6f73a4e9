#pragma once

// The record layout of TIFF directory entries, which the camera family's
// CSTS and NOTE chunks pack one after the other: uint16 tag, uint16 type,
// uint32 count, then count values of the type's size.

#include <cstddef>
#include <cstdint>

// Bytes of one value of a TIFF 6.0 field type (1..12); 0 for other types.
int TagTypeSize(uint16_t type);

struct TagRecordView {
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    const uint8_t* values = nullptr;
    size_t valueBytes = 0;
    size_t size() const { return 8 + valueBytes; } // the whole record
};

enum class TagRecordRead { Ok, Truncated, UnknownType };

// Reads the little-endian record at data[0 .. available); a record whose values
// run past `available` is Truncated.
TagRecordRead ReadTagRecord(const uint8_t* data, size_t available, TagRecordView& record);
