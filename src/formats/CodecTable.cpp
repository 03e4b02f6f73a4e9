#include "formats/CodecTable.h"

#include "formats/DibCodec.h"
#include "formats/MjpegCodec.h"

#include <algorithm>

CodecTable& CodecTable::Instance()
{
    static CodecTable table;
    return table;
}

CodecTable::CodecTable()
{
    Register(fccDIB, [] { return std::make_unique<DibCodec>(); });
    Register(fccMJPG, [] { return std::make_unique<MjpegCodec>(fccMJPG, false); });
    Register(fccZMJG, [] { return std::make_unique<MjpegCodec>(fccZMJG, true); });
    Register(fccZMJP, [] { return std::make_unique<MjpegCodec>(fccZMJP, true); });
}

void CodecTable::Register(uint32_t fourcc, Factory factory)
{
    std::lock_guard lock(mutex_);
    codecs_[FourCCUpper(fourcc)] = std::move(factory);
}

bool CodecTable::Unregister(uint32_t fourcc)
{
    std::lock_guard lock(mutex_);
    return codecs_.erase(FourCCUpper(fourcc)) > 0;
}

std::unique_ptr<VideoCodec> CodecTable::Open(uint32_t fourcc) const
{
    Factory factory;
    {
        std::lock_guard lock(mutex_);
        const auto it = codecs_.find(FourCCUpper(fourcc));
        if (it == codecs_.end())
            return nullptr;
        factory = it->second;
    }
    return factory();
}

std::unique_ptr<VideoCodec> CodecTable::Locate(const uint8_t* format, size_t formatSize) const
{
    DibHeader h;
    if (!DibHeader::Read(format, formatSize, h))
        return nullptr;
    std::unique_ptr<VideoCodec> codec = Open(h.biCompression == 0 ? fccDIB : h.biCompression);
    if (codec == nullptr || !codec->CanDecompress(format, formatSize))
        return nullptr;
    return codec;
}

std::vector<CodecInfo> CodecTable::List() const
{
    std::vector<Factory> factories;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [key, factory] : codecs_)
            factories.push_back(factory);
    }
    std::vector<CodecInfo> infos;
    for (const Factory& factory : factories)
        infos.push_back(factory()->Info());
    std::sort(infos.begin(), infos.end(), [](const CodecInfo& a, const CodecInfo& b) {
        return FourCCText(a.fccHandler) < FourCCText(b.fccHandler);
    });
    return infos;
}
