#include "wave/CoreTable.h"

#include "platform/app/MessageBox.h"

#include <cstdlib>
#include <limits>
#include <mutex>
#include <unordered_set>

namespace addin {

namespace {

bool HasEntries(const AIWord* table) { return table && TableCount(table) > 0; }

// Every live table TableNew made; add-ins may make and free tables on any thread.
struct HostTables {
    std::mutex lock;
    std::unordered_set<const AIWord*> tables;
};

HostTables& Tables()
{
    static HostTables tables;
    return tables;
}

extern "C" {

AIWord* CoreTableNew(int32_t entries) { return TableNew(entries); }
void CoreTableFree(AIWord* table) { TableFree(table); }
void CoreTableSetProc(AIWord* table, int32_t index, AIWord procedure) { TableSetProc(table, index, procedure); }
AIWord CoreTableGetProc(const AIWord* table, int32_t index) { return TableGetProc(table, index); }
uint8_t CoreTableValidate(const AIWord* table) { return TableValidate(table) ? 1 : 0; }
void CoreTableSetTag(AIWord* table, uint32_t tag) { TableSetTag(table, tag); }
void CoreTableSetVersion(AIWord* table, uint32_t version) { TableSetVersion(table, version); }
void CoreTableSetApiVersion(AIWord* table, uint32_t version) { TableSetApiVersion(table, version); }
// One allocator on both sides: blocks an add-in hands over are freed here.
void* CoreGlobalAlloc(uint32_t size) { return std::calloc(size ? size : 1, 1); }
void* CoreGlobalFree(void* block)
{
    std::free(block);
    return nullptr;
}
int32_t CoreMessageBox(const char* text) { return ui::MessageBox(text ? text : "", ui::MB_OK); }

} // extern "C"

} // namespace

AIWord* TableNew(int32_t entries)
{
    if (entries < 0)
        return nullptr;
    const uint64_t words = static_cast<uint64_t>(entries) + 6;
    if (words > std::numeric_limits<size_t>::max() / sizeof(AIWord))
        return nullptr;
    auto* table = static_cast<AIWord*>(std::calloc(static_cast<size_t>(words), sizeof(AIWord)));
    if (!table)
        return nullptr;
    const auto n = static_cast<size_t>(entries);
    table[0] = static_cast<uint32_t>(entries);
    table[n + 1] = static_cast<uint32_t>(entries);
    table[n + 2] = kTagCore;
    table[n + 3] = kCoreVersion;
    table[n + 4] = static_cast<uint32_t>(kInterfaceVersion);
    HostTables& host = Tables();
    const std::lock_guard guard(host.lock);
    host.tables.insert(table);
    return table;
}

bool IsHostTable(const AIWord* table)
{
    HostTables& host = Tables();
    const std::lock_guard guard(host.lock);
    return table && host.tables.count(table) != 0;
}

void TableFree(AIWord* table)
{
    // Only what TableNew made is freed: a stray pointer handed back by an
    // add-in must not reach the allocator.
    HostTables& host = Tables();
    const std::lock_guard guard(host.lock);
    if (table && host.tables.erase(table) != 0)
        std::free(table);
}

int32_t TableCount(const AIWord* table)
{
    return table ? static_cast<int32_t>(static_cast<uint32_t>(table[0])) : 0;
}

uint32_t TableTag(const AIWord* table)
{
    return HasEntries(table) ? static_cast<uint32_t>(table[TableCount(table) + 2]) : 0;
}

uint32_t TableVersion(const AIWord* table)
{
    return HasEntries(table) ? static_cast<uint32_t>(table[TableCount(table) + 3]) : 0;
}

void TableSetProc(AIWord* table, int32_t index, AIWord procedure)
{
    if (HasEntries(table) && index >= 1 && index <= TableCount(table))
        table[index] = procedure;
}

AIWord TableGetProc(const AIWord* table, int32_t index)
{
    if (HasEntries(table) && index >= 1 && index <= TableCount(table))
        return table[index];
    return 0;
}

bool TableValidate(const AIWord* table)
{
    if (!HasEntries(table))
        return false;
    for (int32_t i = 1; i <= TableCount(table); ++i) {
        if (table[i] == 0)
            return false;
    }
    return true;
}

void TableSetTag(AIWord* table, uint32_t tag)
{
    if (HasEntries(table))
        table[TableCount(table) + 2] = tag;
}

void TableSetVersion(AIWord* table, uint32_t version)
{
    if (HasEntries(table))
        table[TableCount(table) + 3] = version;
}

void TableSetApiVersion(AIWord* table, uint32_t version)
{
    if (HasEntries(table))
        table[TableCount(table) + 4] = version;
}

AIWord* CreateCoreTable()
{
    AIWord* table = TableNew(kCoreEntries);
    if (!table)
        return nullptr;
    const AIWord procedures[kCoreEntries] = {
        reinterpret_cast<AIWord>(&CoreTableNew),        reinterpret_cast<AIWord>(&CoreTableFree),
        reinterpret_cast<AIWord>(&CoreTableSetProc),    reinterpret_cast<AIWord>(&CoreTableGetProc),
        reinterpret_cast<AIWord>(&CoreTableValidate),   reinterpret_cast<AIWord>(&CoreTableSetTag),
        reinterpret_cast<AIWord>(&CoreTableSetVersion), reinterpret_cast<AIWord>(&CoreTableSetApiVersion),
        reinterpret_cast<AIWord>(&CoreGlobalAlloc),     reinterpret_cast<AIWord>(&CoreGlobalFree),
        reinterpret_cast<AIWord>(&CoreMessageBox),
    };
    for (int32_t i = 0; i < kCoreEntries; ++i)
        TableSetProc(table, i + 1, procedures[i]);
    return table;
}

} // namespace addin
