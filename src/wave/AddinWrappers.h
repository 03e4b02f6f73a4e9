#pragma once

// Typed access to an add-in's exported table. A wrapper never owns the
// table; an entry the table leaves 0 is never called and gives its default.

#include "wave/AddinAbi.h"

#include <string>
#include <vector>

namespace addin {

class AIWBase {
public:
    virtual ~AIWBase() = default;
    // A table is attached and its entry count is the kind's.
    virtual bool Check() const;
    virtual int32_t ExpectedCount() const = 0;
    void SetTable(const AIWord* table) { table_ = table; }
    const AIWord* Table() const { return table_; }

protected:
    // Entry k as a function pointer of type F, null when unset.
    template <class F>
    F Entry(int32_t k) const
    {
        if (!table_ || k < 1 || k > static_cast<int32_t>(static_cast<uint32_t>(table_[0])))
            return nullptr;
        return reinterpret_cast<F>(table_[k]);
    }
    std::string EntryText(int32_t k) const;

private:
    const AIWord* table_ = nullptr;
};

// The save set of the reader and writer add-ins: the blocks and the
// serialised channel records.
struct AIWioSaveSet {
    AIWord blockCount;
    uint8_t** blocks;
    AIWord recordCount;
    uint8_t** records;
};

// Wave file reader and writer (kind 109, 22 entries).
class AIWio : public AIWBase {
public:
    bool Check() const override;
    int32_t ExpectedCount() const override { return 22; }
    std::string CallTableEntry() const { return EntryText(1); } // the extension it handles
    std::string GetDescription() const { return EntryText(2); }
    AIWord Open(const char* path) const;
    int32_t GetBlockCount(AIWord file) const;
    int32_t GetBlockSize(AIWord file, int32_t index) const;
    int32_t ReadBlock(AIWord file, int32_t index, uint8_t* buffer) const;
    int32_t GetRecordCount(AIWord file) const;
    int32_t GetRecordSize(AIWord file, int32_t index) const; // -1 when missing
    int32_t ReadRecord(AIWord file, int32_t index, uint8_t* buffer) const;
    // A text from AIGlobalAlloc (the caller frees it) or null.
    char* GetUserInfo(AIWord file, const char* section, const char* key) const;
    int32_t SetUserInfo(AIWord file, const char* section, const char* key, const char* value) const;
    int32_t Close(AIWord file) const;
    int32_t SaveRange(const char* path, const AIWioSaveSet& set, double start, double end) const;
    int32_t SaveAll(const char* path, const AIWioSaveSet& set) const;
};

// Wave file converter (kind 110, 5 entries).
class AIWconv : public AIWBase {
public:
    bool Check() const override;
    int32_t ExpectedCount() const override { return 5; }
    std::string CallTableEntry() const { return EntryText(1); } // the file-dialog filter
    std::string GetDescription() const { return EntryText(2); }
    int32_t Convert(const char* path, uint8_t** block, uint64_t blockSize, uint8_t* record, uint64_t recordSize,
                    int32_t flag) const;
    int64_t GetDataSize(const char* path) const;   // -1 when missing
    int64_t GetRecordSize(const char* path) const; // -1 when missing
    // Whether the filter offers the path's extension (letter case ignored).
    bool AcceptsExtension(const std::string& path) const;
};

// Acquisition device (kind 107, 31 entries): what the host calls of it.
class AIWAcq : public AIWBase {
public:
    ~AIWAcq() override;
    int32_t ExpectedCount() const override { return 31; }
    int32_t OpenAddin();
    int32_t CloseAddin();
    int32_t GetDeviceCount() const;
    std::string GetDeviceName(int32_t index) const;

    // ---- the calls of a recording beside the cameras ----
    // Each takes the open device's handle; an entry the add-in leaves 0
    // does nothing and answers 0.
    int32_t NotifyStatus(uint64_t context, int16_t status) const;          // entry 11
    int32_t Prepare(uint64_t context) const;                               // entry 12
    int32_t GetSamplingValue(uint64_t context) const;                      // entry 14
    int16_t GetSamplingChannels(uint64_t context) const;                   // entry 15
    int32_t OnTriggerOut(uint64_t context) const;                          // entry 16
    int32_t OnCameraStop(uint64_t context) const;                          // entry 17
    int32_t IsDeviceConnected(uint64_t context) const;                     // entry 23
    int32_t SetCameraCount(uint64_t context, int16_t count) const;         // entry 24
    // record: one 24-byte camera record.
    int32_t SetCameraInfo(uint64_t context, int16_t index, const void* record) const; // entry 31
    // ---- the data recorded beside the cameras ----
    // The bytes of the device's recorded data block (0: no data), and the
    // block filled into a buffer of that size.
    int64_t GetDataSize(uint64_t context) const;              // entry 21
    int32_t GetData(uint64_t context, uint8_t* block) const; // entry 22

    // ---- one device of the add-in by name ----
    // Its handle, 0 when it cannot be opened (entry 9); the close's answer
    // (entry 10, given the handle twice).
    uint64_t OpenDevice(const std::string& name) const;
    int32_t CloseDevice(uint64_t handle) const;
    // ---- the folders a camera add-in's devices use ----
    // The folder recordings are saved into (entry 7); the settings file of
    // an open device (entry 18).
    int32_t SetSaveFolder(const std::string& folder) const;
    int32_t SetDeviceIniFile(uint64_t handle, const std::string& path) const;

private:
    int32_t opened_ = 0;
};

// The text after the last "." of a path (the whole path without one).
std::string ExtensionOf(const std::string& path);

// The first reader and writer whose extension matches; none when a table
// before it fails the check.
bool FindIoAddin(const std::vector<AIWord*>& tables, const std::string& path, AIWio& out);
// The converter whose filter offers the path's extension; none when a table
// fails the check.
bool FindConvAddin(const std::vector<AIWord*>& tables, const std::string& path, AIWconv& out);

} // namespace addin
