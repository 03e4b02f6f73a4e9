#include "TvrsFixtures.h"
#include "outside/tvrs/Container.h"
#include "outside/tvrs/ConverterError.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <functional>
#include <sys/stat.h>

using namespace tvrs;
using testing_support::TempDir;

namespace {

std::string ReadAll(const std::filesystem::path& file)
{
    return TempDir::read(file);
}

void WriteAll(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The error code opening gives, 0 when the file opens.
int32_t OpenCode(const std::filesystem::path& file, bool checkCrc = true)
{
    ContainerReader reader;
    try {
        reader.Open(file.string(), checkCrc);
        return 0;
    } catch (const ConverterError& e) {
        return e.nErr_;
    }
}

template <class T>
void Poke(std::string& bytes, size_t at, T value)
{
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

Header HeaderOf(const std::string& bytes)
{
    Header h;
    DecodeHeader(std::as_bytes(std::span(bytes.data(), kHeaderSize)).first<kHeaderSize>(), h);
    return h;
}

// Recomputes the checksum, so a test reaches the checks behind it.
void Reseal(std::string& bytes)
{
    const Header h = HeaderOf(bytes);
    const auto all = std::as_bytes(std::span(bytes.data(), bytes.size()));
    uint32_t crc = Crc32(all.first(kChecksummedHeaderBytes));
    crc = Crc32(all.subspan(h.propertyOffset, h.propertySize), crc);
    crc = Crc32(all.subspan(h.blockOffset, size_t{h.blockCount} * kBlockRecordSize), crc);
    crc = Crc32(all.subspan(h.indexOffset, size_t{h.frameCount} * kIndexEntrySize), crc);
    Poke(bytes, 84, crc);
}

TEST(Container, EveryPixelFormatRoundTripsFramesIndexBlocksAndProperties)
{
    TempDir dir;
    for (const PixelFormat format : {PixelFormat::Mono8, PixelFormat::Mono16, PixelFormat::Bgr24}) {
        SCOPED_TRACE(static_cast<int>(format));
        tvrsfix::Options options;
        options.format = format;
        options.blockFrames = {3, 2};
        const std::string path = (dir / ("round" + std::to_string(static_cast<int>(format)) + ".tvr")).string();
        ASSERT_EQ(tvrsfix::WriteRecording(path, options).size(), 1u);

        ContainerReader reader;
        reader.Open(path, true);
        const Recording& r = reader.Data();
        EXPECT_EQ(r.header.format, format);
        EXPECT_EQ(r.header.width, 64u);
        EXPECT_EQ(r.header.height, 48u);
        ASSERT_EQ(r.header.frameCount, 5u);
        ASSERT_EQ(r.blocks.size(), 2u);
        EXPECT_EQ(r.blocks[0].first, -1);
        EXPECT_EQ(r.blocks[0].last, 1);
        EXPECT_EQ(r.blocks[1].first, -1);
        EXPECT_EQ(r.blocks[1].firstIndex, 3u);
        EXPECT_EQ(r.blocks[1].timeUs, tvrsfix::BlockTime(1));
        EXPECT_EQ(r.properties, tvrsfix::Properties(options));
        std::vector<std::byte> frame(r.header.FrameBytes());
        for (size_t i = 0; i < 5; ++i) {
            reader.ReadFrame(i, frame);
            EXPECT_EQ(frame, tvrsfix::MakeFrame(options, static_cast<int64_t>(i))) << "frame " << i;
        }
        EXPECT_EQ(r.index[4].block, 1);
        EXPECT_EQ(r.index[4].frame, 0);
        EXPECT_EQ(r.index[4].flags & kFlagTimeValid, kFlagTimeValid);
        EXPECT_EQ(reader.FindFrame(1, 0), 4);
        EXPECT_EQ(reader.FindFrame(1, 1), -1);
        EXPECT_EQ(reader.FindFrame(2, 0), -1);
    }
}

TEST(Container, SplitRecordingNamesItsPartsAndNumbersThem)
{
    TempDir dir;
    tvrsfix::Options options;
    options.parts = 3;
    const auto parts = tvrsfix::WriteRecording((dir / "rec.tvr").string(), options);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(std::filesystem::path(parts[1]).filename(), "rec-V2.tvr");
    EXPECT_EQ(std::filesystem::path(parts[2]).filename(), "rec-V3.tvr");
    uint32_t frames = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        ContainerReader reader;
        reader.Open(parts[i], true);
        EXPECT_EQ(reader.Data().header.partNumber, i + 1);
        frames += reader.Data().header.frameCount;
    }
    EXPECT_EQ(frames, 36u);
    EXPECT_EQ(PartNumberOfName("/x/rec-V12.tvr"), 12u);
    EXPECT_EQ(PartNumberOfName("/x/rec-Vx.tvr"), 1u);
    EXPECT_EQ(PartNumberOfName("/x/rec-V1.tvr"), 1u);
}

TEST(Container, WriterLeavesNothingUnderTheNameWhenAbandoned)
{
    TempDir dir;
    Header header;
    header.width = 4;
    header.height = 2;
    {
        ContainerWriter writer((dir / "gone.tvr").string(), header);
        std::vector<std::byte> frame(8);
        ASSERT_TRUE(writer.AddFrame({}, frame));
        EXPECT_FALSE(writer.AddFrame({}, std::vector<std::byte>(7))) << "a frame of the wrong size";
        EXPECT_FALSE(writer.Finish({}, {BlockRecord{0, 0, 0}}));
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

struct HostileCase {
    const char* name;
    std::function<void(std::string&)> damage;
    int32_t code;
};

class HostileContainer : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileContainer, FailsWithItsCode)
{
    TempDir dir;
    tvrsfix::Options options;
    options.blockFrames = {4, 3};
    const auto path = dir / "rec.tvr";
    ASSERT_FALSE(tvrsfix::WriteRecording(path.string(), options).empty());
    std::string bytes = ReadAll(path);
    GetParam().damage(bytes);
    WriteAll(path, bytes);
    EXPECT_EQ(OpenCode(path), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileContainer,
    ::testing::Values(
        HostileCase{"empty file", [](std::string& b) { b.clear(); }, kErrTagNotFound},
        HostileCase{"another format", [](std::string& b) { b.replace(0, 4, "RIFF"); }, kErrTagNotFound},
        HostileCase{"header cut short", [](std::string& b) { b.resize(50); }, kErrTruncated},
        HostileCase{"unknown version", [](std::string& b) { Poke<uint16_t>(b, 8, 2); }, kErrTag},
        HostileCase{"file cut before its index", [](std::string& b) { b.resize(b.size() - 10); }, kErrTruncated},
        HostileCase{"frame count larger than the file", [](std::string& b) { Poke<uint32_t>(b, 24, 0x7FFFFFFF); },
                    kErrTruncated},
        HostileCase{"index offset past the end", [](std::string& b) { Poke<uint64_t>(b, 72, uint64_t{1} << 40); },
                    kErrTruncated},
        HostileCase{"property section past the end", [](std::string& b) { Poke<uint32_t>(b, 56, 900000); },
                    kErrTruncated},
        HostileCase{"property section past its limit",
                    [](std::string& b) { Poke<uint32_t>(b, 56, kMaxPropertyBytes + 1); }, kErrFormat},
        HostileCase{"65535 blocks", [](std::string& b) { Poke<uint32_t>(b, 28, 65535); }, kErrFormat},
        HostileCase{"zero image width", [](std::string& b) { Poke<uint32_t>(b, 16, 0); }, kErrFormat},
        HostileCase{"unknown pixel format", [](std::string& b) { Poke<uint32_t>(b, 12, 9); }, kErrFormat},
        HostileCase{"index entry changed without its checksum",
                    [](std::string& b) { b[HeaderOf(b).indexOffset + 12] ^= 0x01; }, kErrCrc},
        HostileCase{"frame size 0",
                    [](std::string& b) {
                        Poke<uint32_t>(b, HeaderOf(b).indexOffset + 8, 0);
                        Reseal(b);
                    },
                    kErrFormat},
        HostileCase{"frame offset past the end",
                    [](std::string& b) {
                        Poke<uint64_t>(b, HeaderOf(b).indexOffset + kIndexEntrySize, b.size());
                        Reseal(b);
                    },
                    kErrTruncated},
        HostileCase{"frames out of order",
                    [](std::string& b) {
                        Poke<int32_t>(b, HeaderOf(b).indexOffset + 16, 7);
                        Reseal(b);
                    },
                    kErrFormat},
        HostileCase{"blocks not covering the index",
                    [](std::string& b) {
                        Poke<int32_t>(b, HeaderOf(b).blockOffset + 8, 0);
                        Reseal(b);
                    },
                    kErrFormat},
        HostileCase{"block numbers not rising",
                    [](std::string& b) {
                        Poke<int16_t>(b, HeaderOf(b).blockOffset + kBlockRecordSize, 0);
                        Reseal(b);
                    },
                    kErrFormat},
        HostileCase{"property line without dispatch id",
                    [](std::string& b) {
                        b[HeaderOf(b).propertyOffset] = 'X';
                        Reseal(b);
                    },
                    kErrSectionRead},
        HostileCase{"part number the name does not give",
                    [](std::string& b) {
                        Poke<uint32_t>(b, 32, 2);
                        Reseal(b);
                    },
                    kErrTag}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

// Containers laid out by hand, with block tables the writer refuses to make:
// every count is taken in 64 bits and must be backed by the frame index.
struct LayoutCase {
    const char* name;
    std::vector<BlockRecord> blocks;
    std::vector<IndexEntry> index;
    int32_t code;
};

class HandLaidContainer : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(HandLaidContainer, OpensOnlyWhatTheIndexBacks)
{
    TempDir dir;
    Recording rec;
    rec.header.width = rec.header.height = 1;
    rec.blocks = GetParam().blocks;
    rec.index = GetParam().index;
    const auto path = dir / "rec.tvr";
    ASSERT_TRUE(tvrsfix::WriteRawContainer(path.string(), rec, std::vector<std::byte>(1, std::byte{9})));
    EXPECT_EQ(OpenCode(path), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandLaidContainer,
    ::testing::Values(
        LayoutCase{"one frame of one pixel", {{.number = 0, .first = 0, .last = 0}}, {{.block = 0, .frame = 0}}, 0},
        LayoutCase{"block spanning 2^32 frames before a one-frame block",
                   {{.number = 0, .first = INT32_MIN, .last = INT32_MAX}, {.number = 1, .first = 0, .last = 0}},
                   {{.block = 1, .frame = 0}},
                   kErrFormat},
        LayoutCase{"block longer than the index",
                   {{.number = 0, .first = 0, .last = 9}},
                   {{.block = 0, .frame = 0}, {.block = 0, .frame = 1}},
                   kErrFormat},
        LayoutCase{"block of no frames", {{.number = 0, .first = 1, .last = 0}}, {{.block = 0, .frame = 0}}, kErrFormat}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(Container, WriterRefusesABlockSpanningMoreFramesThanItWasGiven)
{
    TempDir dir;
    Header header;
    header.width = header.height = 1;
    ContainerWriter writer((dir / "rec.tvr").string(), header);
    ASSERT_TRUE(writer.AddFrame({.block = 1}, std::vector<std::byte>(1)));
    EXPECT_FALSE(writer.Finish({}, {{.number = 0, .first = INT32_MIN, .last = INT32_MAX}, {.number = 1, .first = 0, .last = 0}}));
    EXPECT_FALSE(std::filesystem::exists(dir / "rec.tvr"));
}

// Every block carries its own texts (item, trigger and event times): a
// recording at the block limit still fits the property section and opens,
// and a section past the limit is refused by the writer, not left behind.
TEST(Container, PropertySectionHoldsTheTextsOfEveryBlockUpToItsLimit)
{
    TempDir dir;
    tvrsfix::Options options;
    options.width = options.height = 1;
    options.blockFrames.assign(kMaxBlocks, 1);
    const auto path = dir / "blocks.tvr";
    ASSERT_FALSE(tvrsfix::WriteRecording(path.string(), options).empty());
    ContainerReader reader;
    reader.Open(path.string(), true);
    EXPECT_EQ(reader.Data().blocks.size(), kMaxBlocks);
    EXPECT_EQ(reader.Data().blocks.back().number, static_cast<int16_t>(kMaxBlocks - 1));

    Header header;
    header.width = header.height = 1;
    ContainerWriter writer((dir / "texts.tvr").string(), header);
    ASSERT_TRUE(writer.AddFrame({}, std::vector<std::byte>(1)));
    EXPECT_FALSE(writer.Finish({{15, std::string(kMaxPropertyBytes, 'x')}}, {BlockRecord{0, 0, 0}}));
    EXPECT_FALSE(std::filesystem::exists(dir / "texts.tvr"));
}

TEST(Container, SpecialFileFailsAtOnceAsFileOpen)
{
    TempDir dir;
    const auto fifo = dir / "rec.tvr";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(OpenCode(fifo), kErrFileOpen) << "a FIFO without a writer must not block the open";
    EXPECT_EQ(OpenCode(dir.path()), kErrFileOpen);
}

TEST(Container, MissingFileFailsAsFileOpenWithTheSystemError)
{
    TempDir dir;
    ContainerReader reader;
    try {
        reader.Open((dir / "none.tvr").string(), true);
        FAIL() << "opened a missing file";
    } catch (const ConverterError& e) {
        EXPECT_EQ(e.nErr_, kErrFileOpen);
        EXPECT_EQ(e.osErr_, ENOENT);
    }
}

TEST(Container, ChecksumIsSkippedWhenTheCheckIsOff)
{
    TempDir dir;
    const auto path = dir / "rec.tvr";
    ASSERT_FALSE(tvrsfix::WriteRecording(path.string(), tvrsfix::Options{}).empty());
    std::string bytes = ReadAll(path);
    bytes[HeaderOf(bytes).indexOffset + 12] ^= 0x01; // a flag bit
    WriteAll(path, bytes);
    EXPECT_EQ(OpenCode(path, true), kErrCrc);
    EXPECT_EQ(OpenCode(path, false), 0);
}

TEST(Container, TimeTextsOfTheCalendar)
{
    const int64_t t = FromCivil({2026, 12, 17, 12, 34, 56, 789, 123});
    const CivilTime c = ToCivil(t);
    EXPECT_EQ(c.year, 2026);
    EXPECT_EQ(c.month, 12);
    EXPECT_EQ(c.day, 17);
    EXPECT_EQ(c.hour, 12);
    EXPECT_EQ(c.minute, 34);
    EXPECT_EQ(c.second, 56);
    EXPECT_EQ(c.ms, 789);
    EXPECT_EQ(c.us, 123);
    EXPECT_EQ(ToCivil(FromCivil({2024, 2, 29, 0, 0, 0, 0, 0})).day, 29);
    EXPECT_EQ(FromCivil({2000, 1, 1, 0, 0, 0, 0, 0}), 0);
}

} // namespace
