// Wavport, the wave-file converter add-in (Wavport.adm): speaks the add-in
// contract and converts wave files through the reader libraries of its own
// folder into one data block and one channel record. It parses no file
// itself.

#include "ReaderAbi.h"
#include "wave/AddinAbi.h"
#include "wave/TrustedFile.h"
#include "wave/WaveBlock.h"
#include "wave/WaveChannelInfo.h"

#include <dlfcn.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#define WAVPORT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr size_t kMaxReaders = 20;
constexpr uint32_t kColors[] = {0x00FFFF, 0xFF00FF, 0xFFFF00, 0x0000FF, 0x00FF00, 0xFF0000, 0x008000, 0x000080,
                                0x008080, 0x800000, 0x800080, 0x808000, 0x000000, 0x808080, 0xFFFFFF, 0x000000};
constexpr uint64_t kMaxChannels = 65535; // the channel record counts lines in 16 bits

struct Reader {
    std::string path;
    void* handle = nullptr;
    template <class F>
    F Get(const char* name) const
    {
        return reinterpret_cast<F>(dlsym(handle, name));
    }
};

struct State {
    AIHostInfo host{0, 0};
    AIWord* core = nullptr;
    int32_t interfaceVersion = 0;
    AIWord* table = nullptr;
    bool scanned = false;
    std::vector<Reader> readers;
    std::string filter;
};

State g;

template <class F>
F Core(int32_t entry)
{
    if (!g.core || entry < 1 || entry > static_cast<int32_t>(g.core[0]))
        return nullptr;
    return reinterpret_cast<F>(g.core[entry]);
}

std::string ExtensionOf(const char* path)
{
    const std::string text = path ? path : "";
    const size_t dot = text.rfind('.');
    return dot == std::string::npos ? text : text.substr(dot + 1);
}

bool Fits(const Reader& reader, const std::string& extension)
{
    auto name = reader.Get<ReaderTextProc>("GetExtName");
    const char* text = name ? name() : nullptr;
    return text && !extension.empty() && strcasecmp(text, extension.c_str()) == 0;
}

void UnloadReaders()
{
    for (Reader& reader : g.readers)
        dlclose(reader.handle);
    g.readers.clear();
}

// Our own folder: the readers lie beside the add-in.
std::filesystem::path OwnFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&UnloadReaders), &info) == 0 || !info.dli_fname)
        return {};
    return std::filesystem::path(info.dli_fname).parent_path();
}

void ScanReaderDlls()
{
    UnloadReaders();
    g.scanned = true;
    const std::filesystem::path folder = OwnFolder();
    if (folder.empty())
        return;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".so" && entry.is_regular_file(error))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    if (files.size() > kMaxReaders)
        files.resize(kMaxReaders);
    for (const std::filesystem::path& file : files) {
        if (!addin::WhyUntrusted(file).empty())
            continue;
        Reader reader{file.string(), dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)};
        if (!reader.handle)
            continue;
        if (!reader.Get<ReaderMarkerProc>("LoadData")) {
            dlclose(reader.handle);
            continue;
        }
        g.readers.push_back(reader);
    }
}

int32_t Count(const Reader& reader, const char* name, const char* path)
{
    auto f = reader.Get<ReaderCountProc>(name);
    return f ? f(path) : 0;
}

// The first fitting reader reporting at least one channel; null when none.
const Reader* ConvertingReader(const char* path)
{
    const std::string extension = ExtensionOf(path);
    for (const Reader& reader : g.readers) {
        if (Fits(reader, extension) && Count(reader, "LoadChCount", path) >= 1)
            return &reader;
    }
    return nullptr;
}

uint64_t RecordSizeFor(uint64_t channels) { return WaveChannelInfo::kFixedSize + 40 + 16 * channels; }

extern "C" {

const char* AddinGetFilter()
{
    g.filter.clear();
    for (const Reader& reader : g.readers) {
        auto name = reader.Get<ReaderTextProc>("GetExtName");
        auto description = reader.Get<ReaderTextProc>("GetExtDescription");
        const char* ext = name ? name() : nullptr;
        const char* text = description ? description() : nullptr;
        if (ext && text)
            g.filter += std::string(text) + "|*." + ext + "|";
    }
    return g.filter.c_str();
}

const char* AddinGetDescription()
{
    return "\xE5\x91\xBC\xE3\x81\xB3\xE5\x87\xBA\xE3\x81\x97\xE3\x81\x9F" "dll"
           "\xE3\x81\xAE\xE6\x8B\xA1\xE5\xBC\xB5\xE5\xAD\x90" "(Zev Wave File(*.zwf))";
}

int64_t AddinGetDataSize(const char* path, int32_t)
{
    if (!g.scanned)
        return -1;
    const std::string extension = ExtensionOf(path);
    for (const Reader& reader : g.readers) {
        if (!Fits(reader, extension))
            continue;
        const int32_t channels = Count(reader, "LoadChCount", path);
        const int32_t samples = Count(reader, "LoadDataCount", path);
        if (channels <= 0 || samples <= 0)
            continue;
        if (static_cast<uint64_t>(channels) > kMaxChannels)
            return 0;
        return static_cast<int64_t>(wave::DataBlockSize(static_cast<uint64_t>(channels), static_cast<uint64_t>(samples)));
    }
    return 0;
}

int64_t AddinGetRecordSize(const char* path, int32_t)
{
    if (!g.scanned)
        return -1;
    const std::string extension = ExtensionOf(path);
    if (extension.empty())
        return -1;
    for (const Reader& reader : g.readers) {
        if (!Fits(reader, extension))
            continue;
        const int32_t channels = Count(reader, "LoadChCount", path);
        if (channels > 0)
            return static_cast<uint64_t>(channels) > kMaxChannels ? 0 : static_cast<int64_t>(RecordSizeFor(channels));
    }
    return static_cast<int64_t>(RecordSizeFor(0));
}

int32_t AddinConvert(const char* path, uint8_t** dataBlock, uint64_t dataSize, uint8_t* record, uint64_t recordSize,
                     int32_t flag)
{
    const Reader* reader = g.scanned ? ConvertingReader(path) : nullptr;
    if (!reader || !dataBlock || !*dataBlock || !record)
        return 0;
    const int32_t channels = Count(*reader, "LoadChCount", path);
    const int32_t rate = Count(*reader, "LoadSampleRate", path);
    const int32_t samples = Count(*reader, "LoadDataCount", path);
    if (channels <= 0 || static_cast<uint64_t>(channels) > kMaxChannels || rate <= 0 || samples <= 0)
        return 0;
    const auto c = static_cast<uint32_t>(channels);
    const auto n = static_cast<uint32_t>(samples);
    // The buffers were sized from earlier answers: the file must still give
    // exactly those sizes.
    const uint64_t blockSize = wave::DataBlockSize(c, n);
    if (blockSize == 0 || blockSize != dataSize || RecordSizeFor(c) != recordSize)
        return 0;
    auto offsetProc = reader->Get<ReaderOffsetProc>("LoadOffSet");
    const double first = std::trunc((offsetProc ? offsetProc(path) : 0.0) * rate);
    const double last = first + n - 1;
    if (!(first >= INT32_MIN && last <= INT32_MAX))
        return 0;

    uint8_t* block = *dataBlock;
    wave::InitBlock(block, c, static_cast<uint32_t>(blockSize));
    char device[reader::kDeviceNameSize + 1] = {};
    if (auto f = reader->Get<ReaderNameProc>("LoadDeviceName"))
        f(path, device);
    device[15] = '\0';
    int32_t t[8] = {};
    if (auto f = reader->Get<ReaderTriggerProc>("LoadTimeTrig"))
        f(path, &t[0], &t[1], &t[2], &t[3], &t[4], &t[5], &t[6], &t[7]);
    for (int i = 0; i < 8; ++i)
        wave::Put<uint16_t>(block + wave::kHdrTrigger + 2 * i, static_cast<uint16_t>(t[i]));
    const auto duration = static_cast<float>(n * (1.0 / rate));
    wave::Put<uint32_t>(block + wave::kPrmRate, static_cast<uint32_t>(rate));
    for (size_t at : {wave::kPrmRecCount, wave::kPrmHeldCount})
        wave::Put<uint32_t>(block + at, n);
    for (size_t at : {wave::kPrmRecDuration, wave::kPrmHeldDuration})
        wave::Put<float>(block + at, duration);
    for (size_t at : {wave::kPrmRecFirst, wave::kPrmHeldFirst})
        wave::Put<int32_t>(block + at, static_cast<int32_t>(first));
    for (size_t at : {wave::kPrmRecLast, wave::kPrmHeldLast})
        wave::Put<int32_t>(block + at, static_cast<int32_t>(last));
    wave::PutText(block + wave::kPrmDevice, wave::kDeviceNameWidth, device);
    if (flag == 1)
        block[wave::kPrmStroke] = 1;
    uint32_t frameRate = 0;
    if (auto f = reader->Get<ReaderCameraSyncProc>("LoadCameraSync"); f && f(path, &frameRate) == 1) {
        block[wave::kPrmCameraSync] = 1;
        wave::Put<uint32_t>(block + wave::kPrmCameraRate, frameRate);
    }

    auto nameProc = reader->Get<ReaderChannelTextProc>("LoadChName");
    auto unitProc = reader->Get<ReaderChannelTextProc>("LoadChUnit");
    std::string unit0;
    for (uint32_t k = 0; k < c; ++k) {
        uint8_t* ch = block + wave::kBlockFixedSize + size_t{wave::kChannelBlockSize} * k;
        std::memset(ch, 0, wave::kChannelBlockSize);
        wave::Put<uint32_t>(ch + wave::kChSize, wave::kChannelBlockSize);
        wave::Put<uint32_t>(ch + wave::kChNumber, k);
        char name[reader::kChannelNameSize + 1] = {};
        char unit[reader::kUnitSize + 1] = {};
        if (nameProc)
            nameProc(path, static_cast<int32_t>(k), name);
        if (flag == 1)
            std::strcpy(unit, "stroke");
        else if (unitProc)
            unitProc(path, static_cast<int32_t>(k), unit);
        name[reader::kChannelNameSize] = unit[reader::kUnitSize] = '\0';
        wave::PutText(ch + wave::kChName, wave::kChannelNameWidth, name);
        wave::PutText(ch + wave::kChUnit, wave::kUnitWidth, unit);
        if (k == 0)
            unit0 = wave::GetText(ch + wave::kChUnit, wave::kUnitWidth);
    }

    auto* sampleBytes = block + wave::kBlockFixedSize + size_t{wave::kChannelBlockSize} * c;
    const uint64_t values = uint64_t{c} * n;
    // Readers that give all channels at once in block order are copied in
    // one pass; the others channel by channel.
    auto all = reader->Get<ReaderSamplesProc>("LoadSamples");
    if (!all || all(path, reinterpret_cast<double*>(sampleBytes), values) == 0) {
        auto wave = reader->Get<ReaderWaveProc>("LoadWaveData");
        if (!wave)
            return 0;
        std::vector<double> column(n);
        for (uint32_t k = 0; k < c; ++k) {
            if (wave(path, static_cast<int32_t>(k), samples, column.data()) == 0)
                return 0;
            uint8_t* at = sampleBytes + 8 * size_t{k};
            for (uint32_t j = 0; j < n; ++j, at += 8 * size_t{c})
                std::memcpy(at, &column[j], 8);
        }
    }

    std::memset(record, 0, recordSize);
    wave::Put<uint16_t>(record, 16);
    wave::Put<uint16_t>(record + 2, static_cast<uint16_t>(c));
    wave::Put<uint16_t>(record + 4, 1);
    GraphFrameSettings frame;
    std::memcpy(record + 16, &frame, sizeof frame);
    uint8_t* at = record + WaveChannelInfo::kFixedSize;
    for (uint32_t k = 0; k < c; ++k, at += sizeof(GraphChannelLine)) {
        GraphChannelLine line;
        line.channel = static_cast<uint8_t>(k);
        line.on = 1;
        line.color = kColors[k % std::size(kColors)];
        std::memcpy(at, &line, sizeof line);
    }
    SubGraphAxis axis;
    const std::string axisName = unit0.empty() ? "Value" : unit0;
    std::memcpy(axis.name, axisName.data(), std::min(axisName.size(), sizeof axis.name - 1));
    std::memcpy(at, &axis, sizeof axis);
    return 1;
}

int32_t AIExportHFTsProc(AIWord* exportedTable)
{
    if (g.table)
        return 1;
    auto tableNew = Core<AITableNewProc>(addin::kCoreTableNew);
    auto setProc = Core<AITableSetProcProc>(addin::kCoreTableSetProc);
    auto setTag = Core<AITableSetWordProc>(addin::kCoreTableSetTag);
    auto setVersion = Core<AITableSetWordProc>(addin::kCoreTableSetVersion);
    auto setApi = Core<AITableSetWordProc>(addin::kCoreTableSetApiVersion);
    if (!tableNew || !setProc || !setTag || !setVersion || !setApi || !exportedTable)
        return 0;
    g.table = tableNew(5);
    if (!g.table)
        return 0;
    setProc(g.table, 1, reinterpret_cast<AIWord>(&AddinGetFilter));
    setProc(g.table, 2, reinterpret_cast<AIWord>(&AddinGetDescription));
    setProc(g.table, 3, reinterpret_cast<AIWord>(&AddinConvert));
    setProc(g.table, 4, reinterpret_cast<AIWord>(&AddinGetDataSize));
    setProc(g.table, 5, reinterpret_cast<AIWord>(&AddinGetRecordSize));
    setTag(g.table, addin::kTagWfco);
    setVersion(g.table, addin::kWfcoVersion);
    setApi(g.table, static_cast<uint32_t>(addin::kInterfaceVersion));
    *exportedTable = reinterpret_cast<AIWord>(g.table);
    return 1;
}

int32_t AIImportReplaceAndRegisterProc() { return 1; }

int32_t AIInitProc(int32_t* kind)
{
    if (kind)
        *kind = addin::kKindWaveConverter;
    ScanReaderDlls();
    return 1;
}

int32_t AITermProc()
{
    if (g.table) {
        if (auto tableFree = Core<AITableFreeProc>(addin::kCoreTableFree))
            tableFree(g.table);
        g.table = nullptr;
    }
    UnloadReaders();
    g.scanned = false;
    return 1;
}

int32_t AddinQuery(int32_t version, AIWord* descriptor)
{
    if (version != addin::kInterfaceVersion || !descriptor)
        return 0;
    descriptor[1] = reinterpret_cast<AIWord>("ZEV:WaveWavport");
    descriptor[2] = reinterpret_cast<AIWord>(&AIExportHFTsProc);
    descriptor[3] = reinterpret_cast<AIWord>(&AIImportReplaceAndRegisterProc);
    descriptor[4] = reinterpret_cast<AIWord>(&AIInitProc);
    descriptor[5] = reinterpret_cast<AIWord>(&AITermProc);
    return 1;
}

int32_t AddinHandshake(int32_t version, AIWord* request)
{
    if (version != addin::kInterfaceVersion || !request || request[0] != static_cast<AIWord>(addin::kInterfaceVersion))
        return 0;
    g.core = reinterpret_cast<AIWord*>(request[1]);
    request[2] = reinterpret_cast<AIWord>(&AddinQuery);
    g.interfaceVersion = addin::kInterfaceVersion;
    return 1;
}

} // extern "C"

} // namespace

WAVPORT_EXPORT int32_t AddinMain(int32_t hostVersion, int32_t* addinVersion, AIWord* handshake, AIHostInfo* hostInfo)
{
    if (hostInfo)
        g.host = *hostInfo;
    if (addinVersion)
        *addinVersion = std::min(hostVersion, addin::kInterfaceVersion);
    if (handshake)
        *handshake = reinterpret_cast<AIWord>(&AddinHandshake);
    return 1;
}
