// The AVI structure reader on damaged and unusual files: it returns the
// failure or exactly the frames the file holds, and never trusts a size.

#include "AviTestSupport.h"

#include "formats/AVI2.h"
#include "formats/AviHeaders.h"
#include "formats/AviInit.h"
#include "formats/CAviStream.h"
#include "formats/RiffAviFile.h"
#include "formats/RiffAviParser.h"
#include "formats/RiffGetFrame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace avitest;

namespace {

using Bytes = std::string;

void putWord(Bytes& b, size_t at, uint32_t value)
{
    std::memcpy(b.data() + at, &value, 4);
}

uint32_t getWord(const Bytes& b, size_t at)
{
    uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

Bytes le32(uint32_t v)
{
    return Bytes(reinterpret_cast<const char*>(&v), 4);
}

Bytes chunk(const char* id, const Bytes& body)
{
    Bytes out = Bytes(id, 4) + le32(static_cast<uint32_t>(body.size())) + body;
    if (body.size() & 1)
        out.push_back('\0');
    return out;
}

Bytes list(const char* kind, const char* form, const Bytes& body)
{
    return Bytes(kind, 4) + le32(static_cast<uint32_t>(body.size() + 4)) + Bytes(form, 4) + body;
}

constexpr int W = 4, H = 4; // 48-byte frames
constexpr int Frames = 4;

// A 4-frame file of our writer with a "txts" chunk in its stream header list.
Bytes writtenFile()
{
    auto output = std::make_unique<AviCountingOutput>(size_t(1) << 24);
    AviCountingOutput& o = *output;
    std::shared_ptr<RiffAviFile> file = RiffAviFile::Create(std::move(output));
    std::shared_ptr<RiffStream> video;
    AviStreamInfo info;
    InitVideoStreamInfo(info, W, H, 0, fccDIB, 1, 25);
    EXPECT_EQ(file->CreateStream(info, video), AVIERR_OK);
    DibHeader h;
    h.biWidth = W;
    h.biHeight = H;
    h.biBitCount = 24;
    uint8_t format[40];
    h.Write(format);
    EXPECT_EQ(video->SetFormat(0, format, 40), AVIERR_OK);
    EXPECT_EQ(video->WriteData(streamtypeTEXT, "info", 4), AVIERR_OK);
    for (int i = 0; i < Frames; ++i) {
        const std::vector<uint8_t> f = MakeFrame(W, H, i);
        EXPECT_EQ(video->Write(i, 1, f.data(), 48, AVIIF_KEYFRAME, nullptr, nullptr), AVIERR_OK);
    }
    EXPECT_EQ(file->Close(), AVIERR_OK);
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(o.ReadBack(0, static_cast<size_t>(o.Size()), bytes));
    return Bytes(bytes.begin(), bytes.end());
}

int32_t parseBytes(const Bytes& bytes, AviFileModel& model)
{
    AviMemoryInput input(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return RiffAviParser::Parse(input, model);
}

struct Damage {
    const char* name;
    std::function<void(Bytes&, const AviFileModel&)> apply;
    int32_t result;
    int frames;
    AviIndexKind kind;
};

const Damage damages[] = {
    {"Intact", [](Bytes&, const AviFileModel&) {}, AVIERR_OK, 4, AviIndexKind::Legacy},
    {"TruncatedInThirdFrame",
     [](Bytes& b, const AviFileModel& m) { b.resize(static_cast<size_t>(m.streams[0].index[2].offset) + 10); },
     AVIERR_OK, 2, AviIndexKind::Scanned},
    {"TruncatedInHeaderList", [](Bytes& b, const AviFileModel&) { b.resize(150); }, AVIERR_BADFORMAT, 0,
     AviIndexKind::None},
    {"RiffSizePastTheEnd", [](Bytes& b, const AviFileModel&) { putWord(b, 4, 0x7FFFFFF0u); }, AVIERR_OK, 4,
     AviIndexKind::Scanned},
    {"MoviSizePastTheEnd",
     [](Bytes& b, const AviFileModel& m) { putWord(b, static_cast<size_t>(m.moviOffset - 4), 0x7FFFFFF0u); },
     AVIERR_OK, 4, AviIndexKind::Scanned},
    {"HeaderFrameCountsDisagree",
     [](Bytes& b, const AviFileModel&) {
         putWord(b, 48, 1000000); // avih total frames
         putWord(b, 140, 1000000); // strh length
     },
     AVIERR_OK, 4, AviIndexKind::Legacy},
    {"Idx1EntryOutsideTheFile",
     [](Bytes& b, const AviFileModel& m) { putWord(b, static_cast<size_t>(m.idx1.offset + 16 + 8), 0x7FFFFF00u); },
     AVIERR_OK, 4, AviIndexKind::Scanned},
    {"Idx1EntrySizeOutsideTheFile",
     [](Bytes& b, const AviFileModel& m) { putWord(b, static_cast<size_t>(m.idx1.offset + 16 + 12), 0xFFFFFFF0u); },
     AVIERR_OK, 4, AviIndexKind::Scanned},
    {"Idx1SizePastTheEnd",
     [](Bytes& b, const AviFileModel& m) { putWord(b, static_cast<size_t>(m.idx1.offset - 4), 0x10000000u); },
     AVIERR_OK, 4, AviIndexKind::Scanned},
    {"Idx1Missing", [](Bytes& b, const AviFileModel& m) { std::memcpy(b.data() + m.idx1.offset - 8, "JUNK", 4); },
     AVIERR_OK, 4, AviIndexKind::Scanned},
    {"Idx1WithFileOffsets",
     [](Bytes& b, const AviFileModel& m) {
         for (int i = 0; i < Frames; ++i) {
             const size_t at = static_cast<size_t>(m.idx1.offset + 16 * i + 8);
             putWord(b, at, getWord(b, at) + static_cast<uint32_t>(m.moviOffset));
         }
     },
     AVIERR_OK, 4, AviIndexKind::Legacy},
    {"Idx1EntryOfAStreamThatDoesNotExist",
     [](Bytes& b, const AviFileModel& m) { std::memcpy(b.data() + m.idx1.offset + 16, "07db", 4); }, AVIERR_OK, 3,
     AviIndexKind::Legacy},
    {"UnknownChunkInMoviWithoutIndex",
     [](Bytes& b, const AviFileModel& m) {
         std::memcpy(b.data() + m.idx1.offset - 8, "JUNK", 4);
         std::memcpy(b.data() + m.streams[0].index[1].offset - 8, "zork", 4);
     },
     AVIERR_OK, 3, AviIndexKind::Scanned},
    {"UnknownChunkInStreamHeaderList",
     [](Bytes& b, const AviFileModel& m) { std::memcpy(b.data() + m.streams[0].FindChunk(streamtypeTEXT)->offset - 8, "zork", 4); },
     AVIERR_OK, 4, AviIndexKind::Legacy},
    {"ChunkSizeRunningPastTheMovi",
     [](Bytes& b, const AviFileModel& m) {
         std::memcpy(b.data() + m.idx1.offset - 8, "JUNK", 4);
         putWord(b, static_cast<size_t>(m.streams[0].index[2].offset - 4), 0xFFFFFFF0u);
     },
     AVIERR_OK, 2, AviIndexKind::Scanned},
    {"NotRiff", [](Bytes& b, const AviFileModel&) { std::memcpy(b.data(), "RIFX", 4); }, AVIERR_BADFORMAT, 0,
     AviIndexKind::None},
    {"RiffOfAnotherForm", [](Bytes& b, const AviFileModel&) { std::memcpy(b.data() + 8, "WAVE", 4); },
     AVIERR_BADFORMAT, 0, AviIndexKind::None},
    {"ElevenBytes", [](Bytes& b, const AviFileModel&) { b.resize(11); }, AVIERR_BADFORMAT, 0, AviIndexKind::None},
    // Each index entry is checked against the movi lists: thousands of them
    // must not make that a search through all of them per entry.
    {"ThousandsOfEmptyMoviLists",
     [](Bytes& b, const AviFileModel& m) {
         constexpr uint32_t lists = 5000;
         Bytes empty;
         for (uint32_t i = 0; i < lists; ++i)
             empty += list("LIST", "movi", "");
         b.insert(static_cast<size_t>(m.idx1.offset - 8), empty);
         putWord(b, 4, getWord(b, 4) + 12 * lists);
     },
     AVIERR_OK, 4, AviIndexKind::Legacy},
};

class RiffAviDamageTest : public testing::TestWithParam<Damage> {};

TEST_P(RiffAviDamageTest, ReadsExactlyTheFramesTheFileHolds)
{
    const Damage& d = GetParam();
    Bytes bytes = writtenFile();
    AviFileModel intact;
    ASSERT_EQ(parseBytes(bytes, intact), AVIERR_OK);
    const std::vector<AviIndexEntry> original = intact.streams.at(0).index;
    d.apply(bytes, intact);

    AviFileModel model;
    ASSERT_EQ(parseBytes(bytes, model), d.result);
    if (d.result != AVIERR_OK)
        return;
    ASSERT_EQ(model.streams.size(), 1u);
    const std::vector<AviIndexEntry>& index = model.streams[0].index;
    EXPECT_EQ(model.streams[0].indexKind, d.kind);
    ASSERT_EQ(index.size(), size_t(d.frames));
    // Every frame found is one of the frames written, in order.
    for (const AviIndexEntry& e : index)
        EXPECT_NE(std::find(original.begin(), original.end(), e), original.end()) << e.offset;

    // The stream interface reports what the index holds, and every frame reads.
    auto input = std::make_unique<AviMemoryInput>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    std::shared_ptr<RiffAviFile> file;
    ASSERT_EQ(RiffAviFile::Read(std::move(input), file), AVIERR_OK);
    CAviStream stream(file, 0);
    ASSERT_EQ(stream.RefreshInfo(), AVIERR_OK);
    EXPECT_EQ(stream.Info().dwLength, uint32_t(d.frames));
    CAviStream::CGetFrame reader(stream.Handle(), nullptr);
    for (int i = 0; i < d.frames; ++i)
        EXPECT_NE(reader.GetFrame(i), nullptr) << i;
    EXPECT_EQ(reader.GetFrame(d.frames), nullptr);

    AVI2 avi(std::make_unique<AviMemoryInput>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_EQ(avi.ReadStructure() != 0, d.frames > 0);
    EXPECT_EQ(avi.FrameCount(0), uint32_t(d.frames));
}

INSTANTIATE_TEST_SUITE_P(Damages, RiffAviDamageTest, testing::ValuesIn(damages),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Hand-made files ----

Bytes bitmapFormat()
{
    Bytes f(40, '\0');
    putWord(f, 0, 40);
    putWord(f, 4, W);
    putWord(f, 8, H);
    f[12] = 1;
    f[14] = 24;
    return f;
}

Bytes streamHeader(uint32_t length)
{
    Bytes h(56, '\0');
    std::memcpy(h.data(), "vids", 4);
    putWord(h, 20, 1);
    putWord(h, 24, 25);
    putWord(h, 32, length);
    return h;
}

Bytes frameChunk(int i)
{
    const std::vector<uint8_t> f = MakeFrame(W, H, i);
    return chunk("00db", Bytes(f.begin(), f.end()));
}

// RIFF AVI with the given stream header list extras and movi body, no idx1.
Bytes handMade(const Bytes& strlExtra, const Bytes& movi, const Bytes& tail = "")
{
    const Bytes strl = list("LIST", "strl", chunk("strh", streamHeader(Frames)) + chunk("strf", bitmapFormat()) + strlExtra);
    const Bytes hdrl = list("LIST", "hdrl", chunk("avih", Bytes(56, '\0')) + strl);
    return list("RIFF", "AVI ", hdrl + list("LIST", "movi", movi) + tail);
}

// An OpenDML super index with `entries` entries, all naming one standard index.
Bytes superIndex(uint64_t ixOffset, uint32_t inUse, uint32_t entries = 1)
{
    Bytes b(24 + 16 * static_cast<size_t>(entries), '\0');
    b[0] = 4;
    putWord(b, 4, inUse);
    std::memcpy(b.data() + 8, "00db", 4);
    for (uint32_t i = 0; i < entries; ++i)
        std::memcpy(b.data() + 24 + 16 * static_cast<size_t>(i), &ixOffset, 8);
    return b;
}

Bytes standardIndex(uint64_t base, const std::vector<std::pair<uint32_t, uint32_t>>& entries, uint32_t inUse)
{
    Bytes b(24, '\0');
    b[0] = 2;
    b[3] = 1;
    putWord(b, 4, inUse);
    std::memcpy(b.data() + 8, "00db", 4);
    std::memcpy(b.data() + 12, &base, 8);
    for (const auto& [offset, size] : entries)
        b += le32(offset) + le32(size);
    return b;
}

struct Made {
    const char* name;
    std::function<Bytes()> build;
    int frames;
    AviIndexKind kind;
};

// Offsets in hand-made files: the super index is the last chunk of the
// stream header list, so the movi list follows it directly.
Bytes withOpenDmlIndex(uint32_t superInUse, uint32_t stdInUse, uint32_t badOffset, uint32_t superEntries = 1)
{
    // First pass to learn where the movi data lands.
    const auto build = [&](uint64_t ix, uint64_t base) {
        Bytes movi;
        std::vector<std::pair<uint32_t, uint32_t>> entries;
        for (int i = 0; i < Frames; ++i)
            entries.emplace_back(i == 1 && badOffset ? badOffset : 8 + 56 * i, 48);
        const Bytes ixChunk = chunk("ix00", standardIndex(base, entries, stdInUse));
        for (int i = 0; i < Frames; ++i)
            movi += frameChunk(i);
        return handMade(chunk("indx", superIndex(ix, superInUse, superEntries)), movi + ixChunk);
    };
    const Bytes probe = build(0, 0);
    const size_t moviData = probe.find("movi") + 4;
    const size_t ix = probe.find("ix00");
    return build(ix, moviData);
}

const Made made[] = {
    {"OpenDmlIndex", [] { return withOpenDmlIndex(1, Frames, 0); }, 4, AviIndexKind::OpenDml},
    {"OpenDmlCountsLargerThanTheirChunks", [] { return withOpenDmlIndex(0xFFFFFFFFu, 0xFFFFFFFFu, 0); }, 4,
     AviIndexKind::OpenDml},
    {"StandardIndexEntryOutsideTheFile", [] { return withOpenDmlIndex(1, Frames, 0x7FFFFFF0u); }, 4,
     AviIndexKind::Scanned},
    // Reading one standard index again and again would make reading
    // quadratic and repeat its frames: it is not trusted.
    {"SuperIndexNamingOneIndexThousandsOfTimes", [] { return withOpenDmlIndex(4000, Frames, 0, 4000); }, 4,
     AviIndexKind::Scanned},
    {"SuperIndexPointingOutsideTheFile",
     [] {
         Bytes movi;
         for (int i = 0; i < Frames; ++i)
             movi += frameChunk(i);
         return handMade(chunk("indx", superIndex(0x7FFFFFFFFFFFull, 1)), movi);
     },
     4, AviIndexKind::Scanned},
    {"FramesGroupedInRecLists",
     [] {
         return handMade("", list("LIST", "rec ", frameChunk(0) + frameChunk(1)) + chunk("JUNK", Bytes(5, '\0')) +
                                 list("LIST", "rec ", frameChunk(2) + frameChunk(3)));
     },
     4, AviIndexKind::Scanned},
    {"FormatChunkLargerThanItsList",
     [] {
         Bytes file = handMade("", frameChunk(0));
         putWord(file, file.find("strf") + 4, 0xFFFFFFF0u);
         return file;
     },
     1, AviIndexKind::Scanned},
};

class RiffAviMadeTest : public testing::TestWithParam<Made> {};

TEST_P(RiffAviMadeTest, FindsTheFrames)
{
    const Made& m = GetParam();
    const Bytes bytes = m.build();
    AviFileModel model;
    ASSERT_EQ(parseBytes(bytes, model), AVIERR_OK);
    ASSERT_EQ(model.streams.size(), 1u);
    EXPECT_EQ(model.streams[0].indexKind, m.kind);
    const std::vector<AviIndexEntry>& index = model.streams[0].index;
    ASSERT_EQ(index.size(), size_t(m.frames));
    for (int i = 0; i < m.frames; ++i) {
        const std::vector<uint8_t> f = MakeFrame(W, H, i);
        EXPECT_EQ(bytes.substr(static_cast<size_t>(index[i].offset), 48), Bytes(f.begin(), f.end())) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, RiffAviMadeTest, testing::ValuesIn(made),
                         [](const auto& info) { return std::string(info.param.name); });

// A few hundred bytes cannot hold frames of 9000 x 9000 pixels, whatever
// their codec: no frame reader opens, so no frame buffer is allocated.
TEST(RiffAviParserTest, FramesLargerThanTheFileCanHoldAreRefused)
{
    struct Case {
        const char* name;
        const char* compression; // "" for uncompressed
        int32_t size;
        bool opens;
    };
    const Case cases[] = {
        {"UncompressedClaimingHugeFrames", "", 9000, false},
        {"MjpegClaimingHugeFrames", "MJPG", 9000, false},
        {"UncompressedOfItsRealSize", "", W, true},
    };
    for (const Case& c : cases) {
        Bytes movi;
        for (int i = 0; i < Frames; ++i)
            movi += frameChunk(i);
        Bytes file = handMade("", movi);
        const size_t strf = file.find("strf") + 8;
        putWord(file, strf + 4, static_cast<uint32_t>(c.size));
        putWord(file, strf + 8, static_cast<uint32_t>(c.size));
        if (*c.compression)
            std::memcpy(file.data() + strf + 16, c.compression, 4);
        auto input = std::make_unique<AviMemoryInput>(reinterpret_cast<const uint8_t*>(file.data()), file.size());
        std::shared_ptr<RiffAviFile> avi;
        ASSERT_EQ(RiffAviFile::Read(std::move(input), avi), AVIERR_OK) << c.name;
        std::shared_ptr<RiffStream> stream;
        ASSERT_EQ(avi->GetStream(0, 0, stream), AVIERR_OK) << c.name;
        EXPECT_EQ(RiffGetFrame::Open(stream, nullptr) != nullptr, c.opens) << c.name;
        CAviStream movie(avi, 0);
        bool softOpens = false;
        try {
            CAviStream::CGetFrameSoftMJPEG reader(movie.Handle(), nullptr);
            softOpens = reader.GetFrame(0) != nullptr;
        } catch (const CMovieException&) {
        }
        EXPECT_EQ(softOpens, c.opens) << c.name;
    }
}

TEST(RiffAviParserTest, KeepsAtMostAHundredStreams)
{
    Bytes strls;
    for (int i = 0; i < 150; ++i)
        strls += list("LIST", "strl", chunk("strh", streamHeader(0)) + chunk("strf", bitmapFormat()));
    const Bytes file =
        list("RIFF", "AVI ", list("LIST", "hdrl", chunk("avih", Bytes(56, '\0')) + strls) + list("LIST", "movi", ""));
    AviFileModel model;
    ASSERT_EQ(parseBytes(file, model), AVIERR_OK);
    EXPECT_EQ(model.streams.size(), 100u);
}

TEST(RiffAviParserTest, UnfinishedSizesReachToTheEndOfTheFile)
{
    // A writer that stopped early leaves its RIFF and movi sizes 0.
    Bytes file = handMade("", frameChunk(0) + frameChunk(1));
    putWord(file, 4, 0);
    putWord(file, file.find("movi") - 4, 0);
    AviFileModel model;
    ASSERT_EQ(parseBytes(file, model), AVIERR_OK);
    EXPECT_EQ(model.streams.at(0).index.size(), 2u);
}

} // namespace
