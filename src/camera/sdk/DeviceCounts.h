#pragma once

// The device counts of the SDK camera controls: the manager's records are
// read by 1-based index until the first missing one.

#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace camsdk {

struct DeviceCounts {
    int32_t records = 0;
    int32_t connected = 0;
    // Connected records counted once per (type text, number).
    int32_t distinct = 0;
};

// get (index, record) -> whether the record exists; key (record) -> the
// (type text, number) pair of the camera the record belongs to.
template <class Record, class Get, class Key>
DeviceCounts CountDeviceRecords(Get&& get, Key&& key)
{
    DeviceCounts counts;
    std::set<std::pair<std::string, int32_t>> cameras;
    Record record;
    for (int32_t index = 1; get(index, record); ++index) {
        ++counts.records;
        if (record.connected == 0)
            continue;
        ++counts.connected;
        cameras.insert(key(record));
    }
    counts.distinct = static_cast<int32_t>(cameras.size());
    return counts;
}

} // namespace camsdk
