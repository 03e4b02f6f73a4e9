#include "foundation/VersionInfo.h"

#include "platform/win/Format.h"
#include "platform/win/Module.h"

#include <cstdio>
#include <filesystem>
#include <mutex>

#ifndef VARIR_VERSION_TEXT
#error "VARIR_VERSION_TEXT comes from the build"
#endif

namespace fs = std::filesystem;

namespace {

constexpr uint16_t kCodePages[] = {0, 932, 949, 950, 1200, 1250, 1251, 1252, 1253, 1254, 1255, 1256};
constexpr uint16_t kExtraLanguages[] = {2052, 2055, 2057, 2058, 2060, 2064, 2067, 2068, 2070, 2074, 3084, 4108};
constexpr uint16_t kFirstLanguage = 1025;
constexpr uint16_t kLastLanguage = 1057;
// English (United States), Unicode: what our own modules declare.
constexpr uint32_t kOwnTranslation = 1033u | (1200u << 16);

std::mutex& RegistryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, VersionBlock>& Registered()
{
    static std::map<std::string, VersionBlock> blocks;
    return blocks;
}

std::string KeyOf(const std::string& file)
{
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(fs::absolute(file, error), error);
    return error ? file : canonical.string();
}

std::string TableKey(uint16_t language, uint16_t codePage)
{
    return win::FormatString("%04x%04x", language, codePage);
}

bool Lookup(const VersionBlock& block, uint16_t language, uint16_t codePage, const std::string& name,
            std::string& destination)
{
    const auto table = block.tables.find(TableKey(language, codePage));
    if (table == block.tables.end())
        return false;
    const auto value = table->second.find(name);
    if (value == table->second.end())
        return false;
    destination = value->second;
    return true;
}

bool IsOwnModule(const std::string& canonicalFile)
{
    std::error_code error;
    if (!fs::is_regular_file(canonicalFile, error))
        return false;
    const fs::path folder = fs::weakly_canonical(win::ProgramFolder(), error);
    if (error || folder.empty())
        return false;
    const std::string prefix = folder.string() + "/";
    return canonicalFile.starts_with(prefix);
}

VersionBlock OwnBlock(const std::string& file)
{
    VersionBlock block;
    block.translation = kOwnTranslation;
    auto& strings = block.tables[TableKey(1033, 1200)];
    strings["FileVersion"] = OwnVersionText();
    strings["ProductVersion"] = OwnVersionText();
    strings["ProductName"] = "VARIR";
    strings["FileDescription"] = fs::path(file).stem().string();
    strings["OriginalFilename"] = fs::path(file).filename().string();
    return block;
}

} // namespace

std::string OwnVersionText()
{
    int parts[4] = {0, 0, 0, 0};
    std::sscanf(VARIR_VERSION_TEXT, "%d.%d.%d.%d", &parts[0], &parts[1], &parts[2], &parts[3]);
    return win::FormatString("%d.%d.%d.%d", parts[0], parts[1], parts[2], parts[3]);
}

void RegisterFileVersionInfo(const std::string& file, VersionBlock block)
{
    std::scoped_lock lock(RegistryMutex());
    Registered()[KeyOf(file)] = std::move(block);
}

void UnregisterFileVersionInfo(const std::string& file)
{
    std::scoped_lock lock(RegistryMutex());
    Registered().erase(KeyOf(file));
}

std::unique_ptr<VersionBlock> LoadFileVersionInfo(const std::string& file, uint32_t* translation)
{
    if (file.empty())
        return nullptr;
    const std::string key = KeyOf(file);
    std::unique_ptr<VersionBlock> block;
    {
        std::scoped_lock lock(RegistryMutex());
        const auto found = Registered().find(key);
        if (found != Registered().end())
            block = std::make_unique<VersionBlock>(found->second);
    }
    if (!block && IsOwnModule(key))
        block = std::make_unique<VersionBlock>(OwnBlock(key));
    if (block && translation)
        *translation = block->translation;
    return block;
}

bool QueryFileVersionString(std::string& destination, const VersionBlock& block, uint32_t translation,
                            const std::string& name)
{
    if (Lookup(block, static_cast<uint16_t>(translation & 0xFFFF), static_cast<uint16_t>(translation >> 16), name,
               destination))
        return true;
    for (uint16_t codePage : kCodePages) {
        for (uint16_t language = kFirstLanguage; language <= kLastLanguage; ++language) {
            if (Lookup(block, language, codePage, name, destination))
                return true;
        }
        for (uint16_t language : kExtraLanguages) {
            if (Lookup(block, language, codePage, name, destination))
                return true;
        }
    }
    destination.clear();
    return false;
}
