#include "formats/TagRecord.h"

#include "formats/ByteOrder.h"

int TagTypeSize(uint16_t type)
{
    switch (type) {
    case 1: case 2: case 6: case 7:
        return 1;
    case 3: case 8:
        return 2;
    case 4: case 9: case 11:
        return 4;
    case 5: case 10: case 12:
        return 8;
    default:
        return 0;
    }
}

TagRecordRead ReadTagRecord(const uint8_t* data, size_t available, TagRecordView& record)
{
    if (available < 8)
        return TagRecordRead::Truncated;
    record.tag = byteorder::le16(data);
    record.type = byteorder::le16(data + 2);
    record.count = byteorder::le32(data + 4);
    const int size = TagTypeSize(record.type);
    if (size == 0)
        return TagRecordRead::UnknownType;
    const uint64_t bytes = static_cast<uint64_t>(record.count) * static_cast<uint64_t>(size);
    if (bytes > available - 8)
        return TagRecordRead::Truncated;
    record.values = data + 8;
    record.valueBytes = static_cast<size_t>(bytes);
    return TagRecordRead::Ok;
}
