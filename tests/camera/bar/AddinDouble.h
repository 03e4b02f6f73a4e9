#pragma once

// An acquisition add-in double: its entry table logs what the bar's side
// tells its devices ("status <context> <status>", "prepare", "trigger",
// "stop", "count", "info") and answers whether they are connected and, for
// a device, its sampling value (1000 + its context) and channel count (4).

#include "camera/bar/AddinCameraRecord.h"
#include "wave/AddinWrappers.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace bartest {

struct AddinCalls {
    std::vector<std::string> calls;
    std::vector<AddinCameraRecord> records;
    int32_t connected = 1;
};

class AddinDouble {
public:
    AddinDouble()
    {
        current_ = &addin;
        table[0] = 31;
        table[11] = reinterpret_cast<AIWord>(&NotifyStatus);
        table[12] = reinterpret_cast<AIWord>(&Prepare);
        table[14] = reinterpret_cast<AIWord>(&GetSamplingValue);
        table[15] = reinterpret_cast<AIWord>(&GetSamplingChannels);
        table[16] = reinterpret_cast<AIWord>(&OnTriggerOut);
        table[17] = reinterpret_cast<AIWord>(&OnCameraStop);
        table[23] = reinterpret_cast<AIWord>(&IsDeviceConnected);
        table[24] = reinterpret_cast<AIWord>(&SetCameraCount);
        table[31] = reinterpret_cast<AIWord>(&SetCameraInfo);
        acq->SetTable(table);
    }
    ~AddinDouble() { current_ = nullptr; }
    AddinDouble(const AddinDouble&) = delete;
    AddinDouble& operator=(const AddinDouble&) = delete;

    AddinCalls addin;
    AIWord table[32] = {};
    std::shared_ptr<addin::AIWAcq> acq = std::make_shared<addin::AIWAcq>();

private:
    static void Log(const std::string& line) { current_->calls.push_back(line); }
    static int32_t NotifyStatus(uint64_t context, int16_t status)
    {
        Log("status " + std::to_string(context) + " " + std::to_string(status));
        return 1;
    }
    static int32_t Prepare(uint64_t context)
    {
        Log("prepare " + std::to_string(context));
        return 1;
    }
    static int32_t OnTriggerOut(uint64_t context)
    {
        Log("trigger " + std::to_string(context));
        return 1;
    }
    static int32_t OnCameraStop(uint64_t context)
    {
        Log("stop " + std::to_string(context));
        return 1;
    }
    static int32_t IsDeviceConnected(uint64_t) { return current_->connected; }
    static int32_t GetSamplingValue(uint64_t context) { return 1000 + static_cast<int32_t>(context); }
    static int16_t GetSamplingChannels(uint64_t) { return 4; }
    static int32_t SetCameraCount(uint64_t context, int16_t count)
    {
        Log("count " + std::to_string(context) + " " + std::to_string(count));
        return 1;
    }
    static int32_t SetCameraInfo(uint64_t context, int16_t index, const void* record)
    {
        Log("info " + std::to_string(context) + " " + std::to_string(index));
        AddinCameraRecord copy;
        std::memcpy(&copy, record, sizeof copy);
        current_->records.push_back(copy);
        return 1;
    }
    static inline AddinCalls* current_ = nullptr;
};

} // namespace bartest
