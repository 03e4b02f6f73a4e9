#include "TvrsFixtures.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace tvrsfix {

namespace {

constexpr int kBlobRadius = 4;

std::string ItemTime(int64_t timeUs)
{
    const tvrs::CivilTime t = tvrs::ToCivil(timeUs);
    char text[48];
    std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d%02d %03d %03d", t.year % 100, t.month, t.day, t.hour,
                  t.minute, t.second, t.ms, t.us);
    return text;
}

int64_t FrameTime(const Options& o, int b, int32_t frame)
{
    return BlockTime(b) + int64_t{frame} * 1'000'000 / o.rate;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

} // namespace

int32_t FirstFrame(int32_t n)
{
    return -(n / 2);
}

std::vector<std::string> FamilyCameraTypes()
{
    return {"ko", "PJ2", "jcam", "bz8", "bza0", "pz5", "l1m", "l1v", "l5  ", "kt7", "wk3", "sample"};
}

int64_t BlockTime(int b)
{
    // 2026-12-17 12:00:00.000000, blocks one second apart.
    return tvrs::FromCivil({2026, 12, 17, 12, 0, 0, 0, 0}) + int64_t{b} * 1'000'000 + b * 250;
}

std::pair<int32_t, int32_t> BlobCentre(const Options& o, int64_t running)
{
    const int32_t spanX = std::max<int32_t>(1, static_cast<int32_t>(o.width) - 4 * kBlobRadius);
    const int32_t spanY = std::max<int32_t>(1, static_cast<int32_t>(o.height) - 4 * kBlobRadius);
    return {2 * kBlobRadius + static_cast<int32_t>(running * 3 % spanX),
            2 * kBlobRadius + static_cast<int32_t>(running * 2 % spanY)};
}

std::vector<std::byte> MakeFrame(const Options& o, int64_t running)
{
    const uint32_t bpp = tvrs::BytesPerPixel(o.format);
    std::vector<std::byte> frame(size_t{o.width} * o.height * bpp);
    auto* p = reinterpret_cast<uint8_t*>(frame.data());
    const auto [cx, cy] = BlobCentre(o, running);
    for (uint32_t y = 0; y < o.height; ++y) {
        for (uint32_t x = 0; x < o.width; ++x) {
            const int dx = static_cast<int>(x) - cx;
            const int dy = static_cast<int>(y) - cy;
            const bool blob = dx * dx + dy * dy <= kBlobRadius * kBlobRadius;
            const uint8_t ground = static_cast<uint8_t>((x * 4 + y * 2 + static_cast<uint32_t>(running)) & 0x3F);
            uint8_t* px = p + (size_t{y} * o.width + x) * bpp;
            switch (o.format) {
            case tvrs::PixelFormat::Mono8:
                px[0] = blob ? 240 : ground;
                break;
            case tvrs::PixelFormat::Mono16: {
                const uint16_t v = blob ? 61000 : static_cast<uint16_t>(ground * 257 + (x & 15));
                px[0] = static_cast<uint8_t>(v & 0xFF);
                px[1] = static_cast<uint8_t>(v >> 8);
                break;
            }
            case tvrs::PixelFormat::Bgr24:
                px[0] = blob ? 40 : static_cast<uint8_t>(ground + 16);
                px[1] = blob ? 200 : ground;
                px[2] = blob ? 240 : static_cast<uint8_t>(ground / 2);
                break;
            }
        }
    }
    return frame;
}

tvrs::PropertyMap Properties(const Options& o)
{
    tvrs::PropertyMap p;
    const std::string& type = o.cameraType;
    const int blocks = static_cast<int>(o.blockFrames.size());
    p[3] = "VARIR-0001";
    p[4] = type;
    p[5] = "CID-17";
    p[6] = "1.00";
    p[8] = "258";
    p[10] = "SSD";
    p[13] = ItemTime(BlockTime(0));
    p[14] = "3";
    p[15] = "fixture recording";
    p[16] = blocks > 1 ? "0" : "4";
    p[17] = "0";
    p[18] = std::to_string(o.rate);
    p[218] = std::to_string(o.rate) + ".000000";
    p[19] = std::to_string((o.width << 16) | o.height);
    p[24] = std::to_string(o.rate * 2);
    p[25] = "36";
    p[26] = "INTERNAL";
    p[27] = std::to_string(o.serial);
    p[64] = "500000";
    p[69] = "1000000000";
    p[68] = "500";
    p[92] = o.format == tvrs::PixelFormat::Bgr24 ? "RGB1" : "BW";
    p[94] = "0";
    p[95] = std::to_string(blocks);
    p[135] = "1";
    // The recording mode, as a camera writes it: a recording of one block
    // is a NORMAL one.
    p[138] = blocks > 1 ? "MULTI" : "NORMAL";
    p[144] = "STANDARD";
    p[145] = "ON";
    p[152] = "OFF";
    p[153] = "0";
    p[167] = "1";
    p[227] = std::to_string(o.width) + "x" + std::to_string(o.height);
    std::string blockInfo = std::to_string(blocks);
    std::string triggers = std::to_string(blocks);
    std::string events = std::to_string(blocks);
    std::string eventFrames;
    for (int b = 0; b < blocks; ++b) {
        const int32_t first = FirstFrame(o.blockFrames[static_cast<size_t>(b)]);
        const int32_t last = first + o.blockFrames[static_cast<size_t>(b)] - 1;
        blockInfo += "/" + std::to_string(b) + " " + ItemTime(BlockTime(b)) + " " + std::to_string(first) + "." +
                     std::to_string(last);
        triggers += "/" + std::to_string(b) + " " + ItemTime(BlockTime(b));
        // One event per block, two frames after its trigger.
        events += "/" + std::to_string(2) + " " + ItemTime(FrameTime(o, b, 2));
        if (b > 0)
            eventFrames += ' ';
        eventFrames += '2';
    }
    p[91] = blockInfo;
    p[117] = triggers;
    p[200] = triggers;
    p[113] = events;
    p[197] = events;
    p[73] = eventFrames;
    // Family values the property texts read.
    if (StartsWith(type, "l")) {
        p[186] = "L-HEAD-2";
        p[229] = "1:2:3:4:5:6";
        p[230] = "7:8";
        p[232] = "HIGH";
        p[228] = "1";
    } else if (StartsWith(type, "pz")) {
        p[19] = std::to_string(((o.width * 2) << 16) | (o.height * 2));
        p[189] = "1,2,3";
    } else if (StartsWith(type, "bz")) {
        p[189] = "2,4,8";
        p[205] = "a:1f-b:2e";
        p[166] = "65535";
    } else if (StartsWith(type, "kt") || StartsWith(type, "wk")) {
        p[120] = "1";
        p[121] = "20";
        p[182] = "0";
        p[192] = "1";
    } else if (type == "ko" || type == "PJ2" || type == "jcam") {
        p[143] = "1";
        p[146] = "2";
    }
    for (const auto& [id, text] : o.properties)
        p[id] = text;
    return p;
}

bool WriteRawContainer(const std::string& file, const tvrs::Recording& recording, std::span<const std::byte> frame)
{
    tvrs::Header h = recording.header;
    const std::string props = tvrs::EncodeProperties(recording.properties);
    std::vector<std::byte> blocks(recording.blocks.size() * tvrs::kBlockRecordSize);
    for (size_t i = 0; i < recording.blocks.size(); ++i)
        tvrs::EncodeBlock(recording.blocks[i],
                          std::span(blocks).subspan(i * tvrs::kBlockRecordSize).first<tvrs::kBlockRecordSize>());
    std::vector<std::byte> index(recording.index.size() * tvrs::kIndexEntrySize);
    for (size_t i = 0; i < recording.index.size(); ++i) {
        tvrs::IndexEntry e = recording.index[i];
        if (e.offset == 0)
            e.offset = tvrs::kHeaderSize;
        if (e.size == 0)
            e.size = static_cast<uint32_t>(frame.size());
        tvrs::EncodeIndexEntry(e, std::span(index).subspan(i * tvrs::kIndexEntrySize).first<tvrs::kIndexEntrySize>());
    }
    h.frameCount = static_cast<uint32_t>(recording.index.size());
    h.blockCount = static_cast<uint32_t>(recording.blocks.size());
    h.propertyOffset = tvrs::kHeaderSize + frame.size();
    h.propertySize = static_cast<uint32_t>(props.size());
    h.blockOffset = h.propertyOffset + props.size();
    h.indexOffset = h.blockOffset + blocks.size();
    std::array<std::byte, tvrs::kHeaderSize> head{};
    tvrs::EncodeHeader(h, head);
    uint32_t crc = tvrs::Crc32(std::span(head).first(tvrs::kChecksummedHeaderBytes));
    crc = tvrs::Crc32(std::as_bytes(std::span(props)), crc);
    crc = tvrs::Crc32(blocks, crc);
    h.checksum = tvrs::Crc32(index, crc);
    tvrs::EncodeHeader(h, head);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const auto put = [&out](std::span<const std::byte> bytes) {
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    put(head);
    put(frame);
    put(std::as_bytes(std::span(props)));
    put(blocks);
    put(index);
    return static_cast<bool>(out.flush());
}

namespace {

struct Pos {
    int block;
    int32_t frame;
};

std::vector<Pos> AllFrames(const Options& o)
{
    std::vector<Pos> all;
    for (size_t b = 0; b < o.blockFrames.size(); ++b) {
        const int32_t first = FirstFrame(o.blockFrames[b]);
        for (int32_t i = 0; i < o.blockFrames[b]; ++i)
            all.push_back({static_cast<int>(b), first + i});
    }
    return all;
}

} // namespace

int64_t FrameCount(const Options& o)
{
    return static_cast<int64_t>(AllFrames(o).size());
}

bool WritePart(const std::string& file, const Options& o, int part, int64_t begin, int64_t end)
{
    const std::vector<Pos> all = AllFrames(o);
    begin = std::clamp<int64_t>(begin, 0, static_cast<int64_t>(all.size()));
    end = std::clamp<int64_t>(end, begin, static_cast<int64_t>(all.size()));
    if (begin == end)
        return false;
    tvrs::Header header;
    header.format = o.format;
    header.width = o.width;
    header.height = o.height;
    header.partNumber = static_cast<uint32_t>(part);
    header.recordingId = o.recordingId;
    tvrs::ContainerWriter writer(file, header);
    std::vector<tvrs::BlockRecord> blocks;
    for (int64_t i = begin; i < end; ++i) {
        const Pos& pos = all[static_cast<size_t>(i)];
        tvrs::IndexEntry e;
        e.block = static_cast<int16_t>(pos.block);
        e.frame = pos.frame;
        e.exposureNs = 500'000;
        e.timeUs = FrameTime(o, pos.block, pos.frame);
        // Event mark on the event frame, a signal on every tenth frame,
        // and every stamp valid.
        e.flags = static_cast<uint16_t>(tvrs::kFlagTimeValid | (pos.frame == 2 ? 1 : 0) |
                                        (pos.frame % 10 == 0 ? 0x04 : 0));
        if (!writer.AddFrame(e, MakeFrame(o, i)))
            return false;
        if (blocks.empty() || blocks.back().number != pos.block) {
            tvrs::BlockRecord b;
            b.number = static_cast<int16_t>(pos.block);
            b.first = pos.frame;
            b.triggerFrame = 0;
            b.timeUs = BlockTime(pos.block);
            blocks.push_back(b);
        }
        blocks.back().last = pos.frame;
    }
    return writer.Finish(Properties(o), blocks);
}

std::string PartPath(const std::string& path, int part)
{
    if (part <= 1)
        return path;
    std::filesystem::path file(path);
    file.replace_filename(file.stem().string() + "-V" + std::to_string(part) + file.extension().string());
    return file.string();
}

std::vector<std::string> WriteRecording(const std::string& path, const Options& o)
{
    const int64_t count = FrameCount(o);
    const int parts = static_cast<int>(std::clamp<int64_t>(o.parts, 1, count));
    std::vector<std::string> written;
    int64_t begin = 0;
    for (int part = 1; part <= parts; ++part) {
        const int64_t end = count * part / parts;
        const std::string file = PartPath(path, part);
        if (!WritePart(file, o, part, begin, end))
            return {};
        written.push_back(file);
        begin = end;
    }
    return written;
}

} // namespace tvrsfix
