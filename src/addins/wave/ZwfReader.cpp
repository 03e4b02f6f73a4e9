// The reader library of ".zwf" files (libZwfReader.so): answers the
// wave-file add-in's questions about a file by its path. The file is mapped
// and checked once and kept while its path, size, modification time and
// inode stay the same, so the many questions of one conversion parse it once.

#include "ReaderAbi.h"
#include "ZwfFile.h"
#include "wave/WaveBlock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#define ZWF_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Cache {
    std::mutex lock;
    std::string path;
    struct stat status{};
    std::unique_ptr<zwf::ZwfFile> file;
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Runs `use` on the file of `path` under the cache's lock; `fallback` when
// the file is not a valid ".zwf" file.
template <class R, class F>
R WithFile(const char* path, R fallback, F use)
{
    if (!path)
        return fallback;
    Cache& cache = TheCache();
    std::lock_guard guard(cache.lock);
    struct stat now{};
    if (stat(path, &now) != 0)
        return fallback;
    if (!cache.file || cache.path != path || !SameFile(cache.status, now)) {
        cache.file = zwf::ZwfFile::Open(path);
        cache.path = path;
        cache.status = now;
    }
    return cache.file ? use(*cache.file) : fallback;
}

int32_t CopyText(const std::string& text, char* buffer, int size)
{
    if (!buffer)
        return 0;
    wave::PutText(reinterpret_cast<uint8_t*>(buffer), static_cast<size_t>(size), text);
    return 1;
}

} // namespace

ZWF_EXPORT const char* GetExtName() { return "zwf"; }

ZWF_EXPORT const char* GetExtDescription() { return "Zev Wave File(*.zwf)"; }

ZWF_EXPORT int32_t LoadData() { return 1; }

ZWF_EXPORT int32_t LoadChCount(const char* path)
{
    return WithFile(path, 0, [](const zwf::ZwfFile& f) { return static_cast<int32_t>(std::min<uint32_t>(f.Channels(), INT32_MAX)); });
}

ZWF_EXPORT int32_t LoadSampleRate(const char* path)
{
    return WithFile(path, 0, [](const zwf::ZwfFile& f) {
        return static_cast<int32_t>(std::min<uint32_t>(wave::Get<uint32_t>(f.Block() + wave::kPrmRate), INT32_MAX));
    });
}

ZWF_EXPORT int32_t LoadDataCount(const char* path)
{
    return WithFile(path, 0, [](const zwf::ZwfFile& f) { return static_cast<int32_t>(std::min<uint32_t>(f.Samples(), INT32_MAX)); });
}

ZWF_EXPORT double LoadOffSet(const char* path)
{
    return WithFile(path, 0.0, [](const zwf::ZwfFile& f) {
        const uint32_t rate = wave::Get<uint32_t>(f.Block() + wave::kPrmRate);
        return rate ? wave::Get<int32_t>(f.Block() + wave::kPrmHeldFirst) / static_cast<double>(rate) : 0.0;
    });
}

ZWF_EXPORT int32_t LoadDeviceName(const char* path, char* buffer)
{
    return WithFile(path, 0, [&](const zwf::ZwfFile& f) {
        return CopyText(wave::GetText(f.Block() + wave::kPrmDevice, wave::kDeviceNameWidth), buffer,
                        reader::kDeviceNameSize);
    });
}

ZWF_EXPORT int32_t LoadTimeTrig(const char* path, int32_t* year, int32_t* month, int32_t* day, int32_t* hour,
                                int32_t* minute, int32_t* second, int32_t* millisecond, int32_t* microsecond)
{
    int32_t* out[8] = {year, month, day, hour, minute, second, millisecond, microsecond};
    return WithFile(path, 0, [&](const zwf::ZwfFile& f) {
        for (int i = 0; i < 8; ++i) {
            if (out[i])
                *out[i] = wave::Get<uint16_t>(f.Block() + wave::kHdrTrigger + 2 * i);
        }
        return 1;
    });
}

ZWF_EXPORT int32_t LoadChName(const char* path, int32_t channel, char* buffer)
{
    return WithFile(path, 0, [&](const zwf::ZwfFile& f) {
        if (channel < 0 || static_cast<uint32_t>(channel) >= f.Channels())
            return 0;
        const uint8_t* block = f.Block() + wave::kBlockFixedSize + size_t{wave::kChannelBlockSize} * channel;
        return CopyText(wave::GetText(block + wave::kChName, wave::kChannelNameWidth), buffer, reader::kChannelNameSize);
    });
}

ZWF_EXPORT int32_t LoadChUnit(const char* path, int32_t channel, char* buffer)
{
    return WithFile(path, 0, [&](const zwf::ZwfFile& f) {
        if (channel < 0 || static_cast<uint32_t>(channel) >= f.Channels())
            return 0;
        const uint8_t* block = f.Block() + wave::kBlockFixedSize + size_t{wave::kChannelBlockSize} * channel;
        return CopyText(wave::GetText(block + wave::kChUnit, wave::kUnitWidth), buffer, reader::kUnitSize);
    });
}

ZWF_EXPORT int32_t LoadCameraSync(const char* path, uint32_t* frameRate)
{
    return WithFile(path, 0, [&](const zwf::ZwfFile& f) {
        if (frameRate)
            *frameRate = wave::Get<uint32_t>(f.Block() + wave::kPrmCameraRate);
        return f.Block()[wave::kPrmCameraSync] == 1 ? 1 : 0;
    });
}

ZWF_EXPORT int32_t LoadWaveData(const char* path, int32_t channel, int32_t count, double* samples)
{
    return WithFile(path, 0, [&](const zwf::ZwfFile& f) {
        const uint32_t channels = f.Channels();
        if (!samples || channel < 0 || static_cast<uint32_t>(channel) >= channels || count < 0 ||
            static_cast<uint32_t>(count) > f.Samples())
            return 0;
        const uint8_t* at = f.SampleBytes() + 8 * static_cast<size_t>(channel);
        for (int32_t j = 0; j < count; ++j, at += 8 * size_t{channels})
            std::memcpy(samples + j, at, 8);
        return 1;
    });
}

ZWF_EXPORT int32_t LoadSamples(const char* path, double* samples, uint64_t count)
{
    return WithFile(path, 0, [&](const zwf::ZwfFile& f) {
        if (!samples || count != uint64_t{f.Channels()} * f.Samples())
            return 0;
        // Read straight from the file into the buffer, one pass over the
        // bytes, from the same file that was checked.
        const int fd = open(path, O_RDONLY | O_CLOEXEC);
        struct stat now{};
        if (fd < 0 || fstat(fd, &now) != 0 || !SameFile(now, TheCache().status)) {
            if (fd >= 0)
                close(fd);
            return 0;
        }
        auto* to = reinterpret_cast<char*>(samples);
        uint64_t done = 0;
        const uint64_t bytes = 8 * count;
        while (done < bytes) {
            const ssize_t n = pread(fd, to + done, std::min<uint64_t>(bytes - done, 1u << 30),
                                    static_cast<off_t>(f.SampleOffset() + done));
            if (n <= 0)
                break;
            done += static_cast<uint64_t>(n);
        }
        close(fd);
        return done == bytes ? 1 : 0;
    });
}
