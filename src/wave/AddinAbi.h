#pragma once

// The add-in contract as a plain C interface of machine words, shared by the
// host and every add-in (".adm" shared objects) and reader library. Tables
// are N + 6 words: N, the N entries, N again, tag, table version, interface
// version, 0. Texts are zero-terminated UTF-8. Every procedure returns a
// 32-bit value, non-zero for success unless its comment says otherwise.

#include <cstdint>

extern "C" {

using AIWord = uintptr_t;

// Host information handed to AddinMain: the main window's id (0 without one)
// and an opaque host context.
struct AIHostInfo {
    AIWord mainWindow;
    AIWord hostContext;
};

using AddinMainProc = int32_t (*)(int32_t hostVersion, int32_t* addinVersion, AIWord* handshake,
                                  AIHostInfo* hostInfo);
// request: {interface version, CORE table, out: query procedure}
using AddinHandshakeProc = int32_t (*)(int32_t version, AIWord* request);
// descriptor: {version, out: name, out: the four procedures below}
using AddinQueryProc = int32_t (*)(int32_t version, AIWord* descriptor);
using AIExportHFTsProcType = int32_t (*)(AIWord* exportedTable);
using AIImportReplaceAndRegisterProcType = int32_t (*)();
using AIInitProcType = int32_t (*)(int32_t* kind);
using AITermProcType = int32_t (*)();

// The CORE table's entries, in table order (1 to 11).
using AITableNewProc = AIWord* (*)(int32_t entries);
using AITableFreeProc = void (*)(AIWord* table);
using AITableSetProcProc = void (*)(AIWord* table, int32_t index, AIWord procedure);
using AITableGetProcProc = AIWord (*)(const AIWord* table, int32_t index);
using AITableValidateProc = uint8_t (*)(const AIWord* table);
using AITableSetWordProc = void (*)(AIWord* table, uint32_t value);
using AIGlobalAllocProc = void* (*)(uint32_t size);
using AIGlobalFreeProc = void* (*)(void* block);
using AIMessageBoxProc = int32_t (*)(const char* text);

// The wave-file converter table ("WFCO", 5 entries). Sizes are 64-bit; the
// conversion is given the sizes of the buffers it fills and writes nothing
// beyond them.
using WconvGetTextProc = const char* (*)();
using WconvConvertProc = int32_t (*)(const char* path, uint8_t** dataBlock, uint64_t dataSize, uint8_t* record,
                                     uint64_t recordSize, int32_t flag);
using WconvGetSizeProc = int64_t (*)(const char* path, int32_t unused);

} // extern "C"

namespace addin {

constexpr int32_t kInterfaceVersion = 0x10000;
constexpr uint32_t kTagCore = 0x45524F43; // "CORE"
constexpr uint32_t kTagWfco = 0x4F434657; // "WFCO"
constexpr uint32_t kCoreVersion = 1;
constexpr uint32_t kWfcoVersion = 110;
constexpr int32_t kCoreEntries = 11;

enum Kind : int32_t {
    kKindAcquisition = 107,
    kKindWaveIo = 109,
    kKindWaveConverter = 110,
};

enum CoreEntry : int32_t {
    kCoreTableNew = 1,
    kCoreTableFree,
    kCoreTableSetProc,
    kCoreTableGetProc,
    kCoreTableValidate,
    kCoreTableSetTag,
    kCoreTableSetVersion,
    kCoreTableSetApiVersion,
    kCoreGlobalAlloc,
    kCoreGlobalFree,
    kCoreMessageBox,
};

// The largest data block a wave file may need: the block header keeps the
// block's size in 32 bits.
constexpr uint64_t kMaxDataBlockSize = 0xFFFFFFFFull;

} // namespace addin
