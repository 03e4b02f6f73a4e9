#include "docview/WaveValues.h"

#include <map>
#include <mutex>

namespace {

struct Published {
    std::mutex lock;
    std::map<const CBNLightDoc*, std::shared_ptr<const WaveValuesPort>> values;
};

Published& Table()
{
    static Published table;
    return table;
}

} // namespace

void PublishWaveValues(const CBNLightDoc* doc, std::shared_ptr<const WaveValuesPort> values)
{
    std::shared_ptr<const WaveValuesPort> previous; // let go outside the lock
    Published& table = Table();
    std::lock_guard guard(table.lock);
    auto& entry = table.values[doc];
    previous.swap(entry);
    entry = std::move(values);
    if (!entry)
        table.values.erase(doc);
}

std::shared_ptr<const WaveValuesPort> PublishedWaveValues(const CBNLightDoc* doc)
{
    Published& table = Table();
    std::lock_guard guard(table.lock);
    const auto it = table.values.find(doc);
    return it == table.values.end() ? nullptr : it->second;
}
