#pragma once

// The host's function tables: the eleven CORE services every add-in gets,
// and the table operations add-ins use to build their own exported tables.

#include "wave/AddinAbi.h"

namespace addin {

// N + 6 words, entries 0, tag "CORE", version 1, interface version 0x10000;
// null for a negative N or one whose words do not fit the allocation size.
AIWord* TableNew(int32_t entries);
// Frees a table TableNew made; anything else is left alone.
void TableFree(AIWord* table);
void TableSetProc(AIWord* table, int32_t index, AIWord procedure);
AIWord TableGetProc(const AIWord* table, int32_t index);
bool TableValidate(const AIWord* table);
void TableSetTag(AIWord* table, uint32_t tag);
void TableSetVersion(AIWord* table, uint32_t version);
void TableSetApiVersion(AIWord* table, uint32_t version);
// Whether the table was made by TableNew and not freed since: a table an
// add-in hands out must be, so a stray pointer is refused without reading it.
bool IsHostTable(const AIWord* table);
// The entry count of a table (word 0 read as a signed 32-bit value); 0 for null.
int32_t TableCount(const AIWord* table);
uint32_t TableTag(const AIWord* table);
uint32_t TableVersion(const AIWord* table);

// The CORE table; freed with TableFree.
AIWord* CreateCoreTable();

} // namespace addin
