#include "wave/AddinWrappers.h"

#include "foundation/StringSplit.h"

#include <strings.h>

namespace addin {

namespace {

using TextProc = const char* (*)();

bool SameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && strcasecmp(a.c_str(), b.c_str()) == 0;
}

} // namespace

bool AIWBase::Check() const
{
    return table_ && static_cast<int32_t>(static_cast<uint32_t>(table_[0])) == ExpectedCount();
}

std::string AIWBase::EntryText(int32_t k) const
{
    auto proc = Entry<TextProc>(k);
    const char* text = proc ? proc() : nullptr;
    return text ? std::string(text) : std::string();
}

bool AIWio::Check() const
{
    return AIWBase::Check() && !EntryText(1).empty() && !EntryText(2).empty();
}

AIWord AIWio::Open(const char* path) const
{
    auto f = Entry<AIWord (*)(const char*)>(3);
    return f ? f(path) : 0;
}

int32_t AIWio::GetBlockCount(AIWord file) const
{
    auto f = Entry<int32_t (*)(AIWord)>(4);
    return f ? f(file) : 0;
}

int32_t AIWio::GetBlockSize(AIWord file, int32_t index) const
{
    auto f = Entry<int32_t (*)(AIWord, int32_t)>(5);
    return f ? f(file, index) : 0;
}

int32_t AIWio::ReadBlock(AIWord file, int32_t index, uint8_t* buffer) const
{
    auto f = Entry<int32_t (*)(AIWord, int32_t, uint8_t*)>(6);
    return f ? f(file, index, buffer) : 0;
}

int32_t AIWio::GetRecordCount(AIWord file) const
{
    auto f = Entry<int32_t (*)(AIWord)>(7);
    return f ? f(file) : 0;
}

int32_t AIWio::GetRecordSize(AIWord file, int32_t index) const
{
    auto f = Entry<int32_t (*)(AIWord, int32_t)>(8);
    return f ? f(file, index) : -1;
}

int32_t AIWio::ReadRecord(AIWord file, int32_t index, uint8_t* buffer) const
{
    auto f = Entry<int32_t (*)(AIWord, int32_t, uint8_t*)>(9);
    return f ? f(file, index, buffer) : 0;
}

char* AIWio::GetUserInfo(AIWord file, const char* section, const char* key) const
{
    auto f = Entry<char* (*)(AIWord, const char*, const char*)>(16);
    return f ? f(file, section, key) : nullptr;
}

int32_t AIWio::SetUserInfo(AIWord file, const char* section, const char* key, const char* value) const
{
    auto f = Entry<int32_t (*)(AIWord, const char*, const char*, const char*)>(19);
    return f ? f(file, section, key, value) : 0;
}

int32_t AIWio::Close(AIWord file) const
{
    auto f = Entry<int32_t (*)(AIWord)>(20);
    return f ? f(file) : 0;
}

int32_t AIWio::SaveRange(const char* path, const AIWioSaveSet& set, double start, double end) const
{
    auto f = Entry<int32_t (*)(const char*, const AIWioSaveSet*, double, double)>(21);
    return f ? f(path, &set, start, end) : 0;
}

int32_t AIWio::SaveAll(const char* path, const AIWioSaveSet& set) const
{
    auto f = Entry<int32_t (*)(const char*, const AIWioSaveSet*)>(22);
    return f ? f(path, &set) : 0;
}

bool AIWconv::Check() const
{
    return AIWBase::Check() && !EntryText(1).empty() && !EntryText(2).empty();
}

int32_t AIWconv::Convert(const char* path, uint8_t** block, uint64_t blockSize, uint8_t* record,
                         uint64_t recordSize, int32_t flag) const
{
    auto f = Entry<WconvConvertProc>(3);
    return f ? f(path, block, blockSize, record, recordSize, flag) : 0;
}

int64_t AIWconv::GetDataSize(const char* path) const
{
    auto f = Entry<WconvGetSizeProc>(4);
    return f ? f(path, 0) : -1;
}

int64_t AIWconv::GetRecordSize(const char* path) const
{
    auto f = Entry<WconvGetSizeProc>(5);
    return f ? f(path, 0) : -1;
}

bool AIWconv::AcceptsExtension(const std::string& path) const
{
    const std::string extension = ExtensionOf(path);
    if (extension.empty())
        return false;
    // The filter is "description|*.ext|" per format.
    std::vector<std::string> items;
    SplitCString(CallTableEntry(), '|', items, false);
    for (const std::string& item : items) {
        if (item.rfind("*.", 0) == 0 && SameText(item.substr(2), extension))
            return true;
    }
    return false;
}

AIWAcq::~AIWAcq()
{
    if (opened_ == 1)
        CloseAddin();
}

int32_t AIWAcq::OpenAddin()
{
    opened_ = 1;
    auto f = Entry<int32_t (*)()>(3);
    return f ? f() : 0;
}

int32_t AIWAcq::CloseAddin()
{
    opened_ = 0;
    auto f = Entry<int32_t (*)()>(4);
    return f ? f() : 0;
}

int32_t AIWAcq::GetDeviceCount() const
{
    auto f = Entry<int32_t (*)()>(5);
    return f ? f() : 0;
}

std::string AIWAcq::GetDeviceName(int32_t index) const
{
    auto f = Entry<const char* (*)(int32_t)>(6);
    const char* text = f ? f(index) : nullptr;
    return text ? std::string(text) : std::string();
}

int32_t AIWAcq::NotifyStatus(uint64_t context, int16_t status) const
{
    auto f = Entry<int32_t (*)(uint64_t, int16_t)>(11);
    return f ? f(context, status) : 0;
}

int32_t AIWAcq::Prepare(uint64_t context) const
{
    auto f = Entry<int32_t (*)(uint64_t)>(12);
    return f ? f(context) : 0;
}

int32_t AIWAcq::GetSamplingValue(uint64_t context) const
{
    auto f = Entry<int32_t (*)(uint64_t)>(14);
    return f ? f(context) : 0;
}

int16_t AIWAcq::GetSamplingChannels(uint64_t context) const
{
    auto f = Entry<int16_t (*)(uint64_t)>(15);
    return f ? f(context) : 0;
}

uint64_t AIWAcq::OpenDevice(const std::string& name) const
{
    auto f = Entry<uint64_t (*)(const char*)>(9);
    return f ? f(name.c_str()) : 0;
}

int32_t AIWAcq::CloseDevice(uint64_t handle) const
{
    auto f = Entry<int32_t (*)(uint64_t, uint64_t)>(10);
    return f ? f(handle, handle) : 0;
}

int32_t AIWAcq::SetSaveFolder(const std::string& folder) const
{
    auto f = Entry<int32_t (*)(const char*)>(7);
    return f ? f(folder.c_str()) : 0;
}

int32_t AIWAcq::SetDeviceIniFile(uint64_t handle, const std::string& path) const
{
    auto f = Entry<int32_t (*)(uint64_t, const char*)>(18);
    return f ? f(handle, path.c_str()) : 0;
}

int32_t AIWAcq::OnTriggerOut(uint64_t context) const
{
    auto f = Entry<int32_t (*)(uint64_t)>(16);
    return f ? f(context) : 0;
}

int32_t AIWAcq::OnCameraStop(uint64_t context) const
{
    auto f = Entry<int32_t (*)(uint64_t)>(17);
    return f ? f(context) : 0;
}

int32_t AIWAcq::IsDeviceConnected(uint64_t context) const
{
    auto f = Entry<int32_t (*)(uint64_t)>(23);
    return f ? f(context) : 0;
}

int32_t AIWAcq::SetCameraCount(uint64_t context, int16_t count) const
{
    auto f = Entry<int32_t (*)(uint64_t, int16_t)>(24);
    return f ? f(context, count) : 0;
}

int32_t AIWAcq::SetCameraInfo(uint64_t context, int16_t index, const void* record) const
{
    auto f = Entry<int32_t (*)(uint64_t, int16_t, const void*)>(31);
    return f ? f(context, index, record) : 0;
}

std::string ExtensionOf(const std::string& path)
{
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
}

bool FindIoAddin(const std::vector<AIWord*>& tables, const std::string& path, AIWio& out)
{
    const std::string extension = ExtensionOf(path);
    for (AIWord* table : tables) {
        AIWio candidate;
        candidate.SetTable(table);
        if (!candidate.Check())
            return false;
        if (!extension.empty() && SameText(candidate.CallTableEntry(), extension)) {
            out.SetTable(table);
            return true;
        }
    }
    return false;
}

bool FindConvAddin(const std::vector<AIWord*>& tables, const std::string& path, AIWconv& out)
{
    for (AIWord* table : tables) {
        AIWconv candidate;
        candidate.SetTable(table);
        if (!candidate.Check())
            return false;
        if (candidate.AcceptsExtension(path)) {
            out.SetTable(table);
            return true;
        }
    }
    return false;
}

} // namespace addin
