#include "formats/AviRecordingText.h"

#include "formats/AviTypes.h"

namespace {

bool take(AviInput& input, const AviChunkRef& chunk, std::string& text)
{
    std::vector<uint8_t> bytes;
    if (!ReadAviChunk(input, chunk, bytes))
        return false;
    while (!bytes.empty() && bytes.back() == 0)
        bytes.pop_back();
    text.assign(bytes.begin(), bytes.end());
    return true;
}

} // namespace

bool ReadAviRecordingText(AviInput& input, const AviFileModel& model, std::string& text)
{
    for (const AviStreamModel& stream : model.streams)
        if (const AviChunkRef* chunk = stream.FindChunk(streamtypeTEXT))
            if (take(input, *chunk, text))
                return true;
    for (const AviStreamModel& stream : model.streams) {
        if (stream.header.fccType != streamtypeTEXT || stream.index.empty())
            continue;
        const AviIndexEntry& first = stream.index.front();
        return take(input, {streamtypeTEXT, first.offset, first.size}, text);
    }
    return false;
}
