#include "formats/RiffAviParser.h"

#include "formats/AviTypes.h"
#include "formats/ByteOrder.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>

namespace {

constexpr uint32_t ckRIFF = MakeFourCC("RIFF");
constexpr uint32_t ckLIST = MakeFourCC("LIST");
constexpr uint32_t formAVI = MakeFourCC("AVI ");
constexpr uint32_t formAVIX = MakeFourCC("AVIX");
constexpr uint32_t listHdrl = MakeFourCC("hdrl");
constexpr uint32_t listStrl = MakeFourCC("strl");
constexpr uint32_t listMovi = MakeFourCC("movi");
constexpr uint32_t listRec = MakeFourCC("rec ");
constexpr uint32_t listOdml = MakeFourCC("odml");
constexpr uint32_t ckIdx1 = MakeFourCC("idx1");
constexpr uint32_t ckJUNK = MakeFourCC("JUNK");
constexpr uint32_t ckAvih = MakeFourCC("avih");
constexpr uint32_t ckStrh = MakeFourCC("strh");
constexpr uint32_t ckStrf = MakeFourCC("strf");
constexpr uint32_t ckIndx = MakeFourCC("indx");
constexpr uint32_t ckStrn = MakeFourCC("strn");
constexpr uint32_t ckDmlh = MakeFourCC("dmlh");

// Stream numbers are two decimal digits in chunk ids.
constexpr size_t MaxStreams = 100;
// LIST 'rec ' groups may nest; deeper nesting is not followed.
constexpr int MaxListDepth = 4;

bool isIndexChunk(uint32_t id)
{
    const auto c0 = static_cast<char>(id & 0xFF), c1 = static_cast<char>((id >> 8) & 0xFF);
    const auto c2 = static_cast<char>((id >> 16) & 0xFF), c3 = static_cast<char>(id >> 24);
    return (c0 == 'i' && c1 == 'x') || (c2 == 'i' && c3 == 'x');
}

class Parser {
public:
    Parser(AviInput& input, AviFileModel& model) : in_(input), m_(model), size_(input.Size()) {}

    int32_t Run();

private:
    struct Header {
        uint32_t id = 0;
        uint32_t size = 0;
        int64_t data = 0; // offset of the data
        int64_t end() const { return data + size; }
        int64_t next() const { return end() + (size & 1); }
    };

    bool ReadHeader(int64_t at, int64_t limit, Header& h);
    bool ReadWord(int64_t at, uint32_t& value);
    bool ReadBytes(int64_t at, uint32_t size, std::vector<uint8_t>& out);
    int32_t ParseHdrl(int64_t start, int64_t end);
    void ParseStrl(int64_t listOffset, uint32_t listSize, int64_t start, int64_t end);
    bool BuildOpenDmlIndex(AviStreamModel& stream);
    bool BuildLegacyIndex(const std::vector<bool>& wanted);
    bool InMovi(int64_t data, uint32_t size) const;
    void Scan(int64_t start, int64_t end, int depth, std::vector<std::vector<AviIndexEntry>>& out);
    bool WithinBudget(size_t entries) const { return entries <= static_cast<uint64_t>(size_) / 8 + 1; }

    AviInput& in_;
    AviFileModel& m_;
    int64_t size_;
    std::vector<std::pair<int64_t, int64_t>> movis_; // content ranges of the movi lists
    size_t scanned_ = 0;
};

bool Parser::ReadHeader(int64_t at, int64_t limit, Header& h)
{
    uint8_t bytes[8];
    if (at < 0 || at + 8 > limit || !in_.ReadAt(at, bytes, 8))
        return false;
    h.id = byteorder::le32(bytes);
    h.size = byteorder::le32(bytes + 4);
    h.data = at + 8;
    return true;
}

bool Parser::ReadWord(int64_t at, uint32_t& value)
{
    uint8_t bytes[4];
    if (!in_.ReadAt(at, bytes, 4))
        return false;
    value = byteorder::le32(bytes);
    return true;
}

bool Parser::ReadBytes(int64_t at, uint32_t size, std::vector<uint8_t>& out)
{
    if (at < 0 || static_cast<int64_t>(size) > size_ - at)
        return false;
    out.resize(size);
    return in_.ReadAt(at, out.data(), size);
}

int32_t Parser::Run()
{
    m_ = AviFileModel();
    uint8_t head[12];
    if (size_ < 12 || !in_.ReadAt(0, head, 12) || byteorder::le32(head) != ckRIFF ||
        byteorder::le32(head + 8) != formAVI)
        return AVIERR_BADFORMAT;

    int64_t part = 0;
    bool first = true;
    bool sawHeaders = false;
    while (part + 12 <= size_) {
        if (!in_.ReadAt(part, head, 12) || byteorder::le32(head) != ckRIFF ||
            byteorder::le32(head + 8) != (first ? formAVI : formAVIX))
            break;
        const uint32_t riffSize = byteorder::le32(head + 4);
        // A writer that stopped before patching its sizes leaves them 0.
        int64_t end = riffSize < 4 ? size_ : part + 8 + riffSize;
        if (end > size_) {
            m_.truncated = true;
            end = size_;
        }
        ++m_.riffParts;
        Header h;
        for (int64_t at = part + 12; ReadHeader(at, end, h); at = h.next()) {
            const bool complete = h.end() <= end;
            if (h.id == ckLIST) {
                uint32_t form = 0;
                if (h.data + 4 > end || !ReadWord(h.data, form))
                    break;
                if (form == listHdrl && first && !sawHeaders) {
                    if (!complete)
                        return AVIERR_BADFORMAT;
                    const int32_t result = ParseHdrl(h.data + 4, h.end());
                    if (result != AVIERR_OK)
                        return result;
                    sawHeaders = true;
                } else if (form == listMovi) {
                    const int64_t moviEnd = h.size < 4 || !complete ? end : h.end();
                    if (m_.moviOffset < 0)
                        m_.moviOffset = h.data;
                    movis_.emplace_back(h.data + 4, moviEnd);
                    if (h.size < 4)
                        break;
                }
            } else if (h.id == ckIdx1 && first) {
                if (complete)
                    m_.idx1 = {h.id, h.data, h.size};
            } else if (h.id != ckJUNK && first && complete) {
                m_.fileChunks.push_back({h.id, h.data, h.size});
            }
            if (!complete) {
                m_.truncated = true;
                break;
            }
        }
        if (!sawHeaders)
            return AVIERR_BADFORMAT;
        first = false;
        part = end + (riffSize < 4 ? 0 : (riffSize & 1));
    }

    // The indexes are trusted only while they all hold; otherwise the movi
    // lists are scanned, which finds exactly the complete chunks.
    bool scan = m_.truncated;
    std::vector<bool> legacy(m_.streams.size(), false);
    bool anyLegacy = false;
    for (size_t i = 0; i < m_.streams.size() && !scan; ++i) {
        AviStreamModel& s = m_.streams[i];
        if (!s.indx.empty()) {
            scan = !BuildOpenDmlIndex(s);
            s.indexKind = AviIndexKind::OpenDml;
        } else {
            legacy[i] = anyLegacy = true;
        }
    }
    if (!scan && anyLegacy)
        scan = !BuildLegacyIndex(legacy);
    if (scan) {
        std::vector<std::vector<AviIndexEntry>> found(m_.streams.size());
        for (const auto& [start, end] : movis_)
            Scan(start, end, 0, found);
        for (size_t i = 0; i < m_.streams.size(); ++i) {
            m_.streams[i].index = std::move(found[i]);
            m_.streams[i].indexKind = AviIndexKind::Scanned;
        }
    }
    return AVIERR_OK;
}

int32_t Parser::ParseHdrl(int64_t start, int64_t end)
{
    Header h;
    for (int64_t at = start; ReadHeader(at, end, h) && h.end() <= end; at = h.next()) {
        if (h.id == ckAvih) {
            uint8_t bytes[AviMainHeader::Size] = {};
            const uint32_t n = std::min<uint32_t>(h.size, AviMainHeader::Size);
            if (!in_.ReadAt(h.data, bytes, n))
                return AVIERR_FILEREAD;
            m_.main = AviMainHeader::Read(bytes, n);
            m_.hasMainHeader = true;
        } else if (h.id == ckLIST && h.size >= 4) {
            uint32_t form = 0;
            if (!ReadWord(h.data, form))
                return AVIERR_FILEREAD;
            if (form == listStrl && m_.streams.size() < MaxStreams) {
                ParseStrl(h.data - 8, h.size, h.data + 4, h.end());
            } else if (form == listOdml) {
                m_.hasOdmlList = true;
                Header d;
                if (ReadHeader(h.data + 4, h.end(), d) && d.id == ckDmlh && d.size >= 4)
                    ReadWord(d.data, m_.odmlTotalFrames);
            }
        }
    }
    return AVIERR_OK;
}

void Parser::ParseStrl(int64_t listOffset, uint32_t listSize, int64_t start, int64_t end)
{
    AviStreamModel s;
    s.number = static_cast<int32_t>(m_.streams.size());
    s.listOffset = listOffset;
    s.listSize = listSize;
    Header h;
    for (int64_t at = start; ReadHeader(at, end, h) && h.end() <= end; at = h.next()) {
        s.chunks.push_back({h.id, h.data, h.size});
        std::vector<uint8_t> bytes;
        if (h.id == ckStrh) {
            if (ReadBytes(h.data, std::min<uint32_t>(h.size, AviStreamHeader::Size), bytes)) {
                s.header = AviStreamHeader::Read(bytes.data(), bytes.size());
                s.hasHeader = true;
            }
        } else if (h.id == ckStrf && h.size <= RiffAviParser::MaxHeaderChunk) {
            ReadBytes(h.data, h.size, s.strf);
        } else if (h.id == ckIndx && h.size <= RiffAviParser::MaxHeaderChunk) {
            ReadBytes(h.data - 8, h.size + 8, s.indx);
        } else if (h.id == ckStrn && ReadBytes(h.data, std::min<uint32_t>(h.size, 256), bytes)) {
            s.name.assign(bytes.begin(), std::find(bytes.begin(), bytes.end(), uint8_t(0)));
        }
    }
    m_.streams.push_back(std::move(s));
}

bool Parser::BuildOpenDmlIndex(AviStreamModel& stream)
{
    const std::vector<uint8_t>& indx = stream.indx;
    // 8-byte chunk header, then the 24-byte super index header.
    if (indx.size() < 32 || byteorder::getU16(indx.data() + 8, false) != 4 || indx[11] != 0)
        return false;
    const uint32_t inUse = std::min<uint64_t>(byteorder::le32(indx.data() + 12), (indx.size() - 32) / 16);
    std::vector<AviIndexEntry> entries;
    // Each standard index is read once: a super index that names one again,
    // or names more index bytes than the file holds, is not trusted (the
    // movi lists are scanned instead), so reading stays linear in the file.
    std::unordered_set<int64_t> seen;
    int64_t indexBytes = 0;
    for (uint32_t i = 0; i < inUse; ++i) {
        const uint8_t* e = indx.data() + 32 + 16 * static_cast<size_t>(i);
        const uint64_t qwOffset = byteorder::getU64(e, false);
        Header ix;
        if (qwOffset > static_cast<uint64_t>(size_) || !ReadHeader(static_cast<int64_t>(qwOffset), size_, ix) ||
            !isIndexChunk(ix.id) || ix.size < 24 || ix.end() > size_)
            return false;
        if (!seen.insert(ix.data).second)
            return false;
        indexBytes += ix.size;
        if (indexBytes > size_)
            return false;
        std::vector<uint8_t> body;
        if (!ReadBytes(ix.data, ix.size, body))
            return false;
        const uint16_t longs = byteorder::getU16(body.data(), false);
        if (longs < 2 || body[3] != 1)
            return false;
        const size_t stride = 4 * static_cast<size_t>(longs);
        const uint64_t count = std::min<uint64_t>(byteorder::le32(body.data() + 4), (body.size() - 24) / stride);
        const uint64_t base = byteorder::getU64(body.data() + 12, false);
        if (!WithinBudget(entries.size() + count))
            return false;
        for (uint64_t j = 0; j < count; ++j) {
            const uint8_t* p = body.data() + 24 + stride * j;
            const uint32_t dwSize = byteorder::le32(p + 4);
            const uint64_t data = base + byteorder::le32(p);
            const uint32_t size = dwSize & 0x7FFFFFFFu;
            if (data < 8 || data > static_cast<uint64_t>(size_) || size > static_cast<uint64_t>(size_) - data)
                return false;
            entries.push_back({static_cast<int64_t>(data), size, (dwSize & 0x80000000u) == 0});
        }
    }
    stream.index = std::move(entries);
    return true;
}

bool Parser::InMovi(int64_t data, uint32_t size) const
{
    // The movi lists were met walking forward through the file, so their
    // ranges are in order and apart: only the last one starting at or before
    // the chunk can hold it. A file of thousands of lists stays linear.
    const auto after = std::upper_bound(movis_.begin(), movis_.end(), data - 8,
                                        [](int64_t at, const auto& movi) { return at < movi.first; });
    if (after == movis_.begin())
        return false;
    const auto& movi = *std::prev(after);
    return data - 8 >= movi.first && data + static_cast<int64_t>(size) <= movi.second;
}

bool Parser::BuildLegacyIndex(const std::vector<bool>& wanted)
{
    if (m_.idx1.id == 0)
        return false;
    std::vector<uint8_t> table;
    if (!ReadBytes(m_.idx1.offset, m_.idx1.size / 16 * 16, table))
        return false;
    const size_t count = table.size() / 16;
    // Offsets count from the first 'movi' identifier; some writers store
    // file offsets instead. The first entry of a stream tells which.
    int64_t base = -1;
    for (size_t i = 0; i < count && base < 0; ++i) {
        const uint8_t* e = table.data() + 16 * i;
        const uint32_t ckid = byteorder::le32(e);
        if (AviChunkStream(ckid) < 0 || isIndexChunk(ckid))
            continue;
        const int64_t offset = byteorder::le32(e + 8);
        for (const int64_t candidate : {m_.moviOffset, int64_t(0)}) {
            uint32_t id = 0;
            if (candidate >= 0 && candidate + offset + 8 <= size_ && ReadWord(candidate + offset, id) && id == ckid) {
                base = candidate;
                break;
            }
        }
        if (base < 0)
            return false;
    }
    std::vector<std::vector<AviIndexEntry>> found(m_.streams.size());
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* e = table.data() + 16 * i;
        const uint32_t ckid = byteorder::le32(e);
        const int32_t stream = AviChunkStream(ckid);
        if (stream < 0 || isIndexChunk(ckid) || static_cast<size_t>(stream) >= m_.streams.size() || !wanted[stream])
            continue;
        const int64_t data = base + byteorder::le32(e + 8) + 8;
        const uint32_t size = byteorder::le32(e + 12);
        if (!InMovi(data, size))
            return false;
        found[stream].push_back({data, size, (byteorder::le32(e + 4) & AVIIF_KEYFRAME) != 0});
    }
    for (size_t i = 0; i < m_.streams.size(); ++i) {
        if (wanted[i]) {
            m_.streams[i].index = std::move(found[i]);
            m_.streams[i].indexKind = AviIndexKind::Legacy;
        }
    }
    return true;
}

void Parser::Scan(int64_t start, int64_t end, int depth, std::vector<std::vector<AviIndexEntry>>& out)
{
    Header h;
    for (int64_t at = start; ReadHeader(at, end, h) && h.end() <= end; at = h.next()) {
        if (h.id == ckLIST) {
            uint32_t form = 0;
            if (h.size >= 4 && depth < MaxListDepth && ReadWord(h.data, form) && form == listRec)
                Scan(h.data + 4, h.end(), depth + 1, out);
            continue;
        }
        const int32_t stream = AviChunkStream(h.id);
        if (stream < 0 || isIndexChunk(h.id) || static_cast<size_t>(stream) >= out.size() || !WithinBudget(++scanned_))
            continue;
        out[stream].push_back({h.data, h.size, h.size > 0});
    }
}

} // namespace

const AviChunkRef* AviStreamModel::FindChunk(uint32_t id) const
{
    const auto it = std::find_if(chunks.begin(), chunks.end(), [id](const AviChunkRef& c) { return c.id == id; });
    return it != chunks.end() ? &*it : nullptr;
}

int32_t RiffAviParser::Parse(AviInput& input, AviFileModel& model)
{
    return Parser(input, model).Run();
}

bool ReadAviChunk(AviInput& input, const AviChunkRef& chunk, std::vector<uint8_t>& data, uint32_t limit)
{
    if (chunk.size > limit || chunk.offset < 0 || static_cast<int64_t>(chunk.size) > input.Size() - chunk.offset)
        return false;
    data.resize(chunk.size);
    return input.ReadAt(chunk.offset, data.data(), chunk.size);
}
