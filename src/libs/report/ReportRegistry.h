#pragma once

// The live objects behind the library's handles: four registries under one
// recursive lock. A handle is the object's address; a lookup hands back a
// shared reference, so the object outlives a removal made meanwhile.

#include "libs/report/PowerPointExporter.h"
#include "libs/report/ReportEmitSetting.h"
#include "libs/report/ReportLayout.h"
#include "libs/report/WordExporter.h"
#include "platform/win/CriticalSection.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace report {

class ReportRegistry {
public:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    ~ReportRegistry()
    {
        // Exporters first: they hold the pages and settings they work on.
        powerPoints.clear();
        words.clear();
        layouts.clear();
        settings.clear();
    }

    template <class T>
    std::shared_ptr<T> Find(const List<T>& list, const void* handle)
    {
        if (handle == nullptr)
            return nullptr;
        std::scoped_lock guard(lock);
        for (const auto& object : list) {
            if (object.get() == handle)
                return object;
        }
        return nullptr;
    }

    template <class T>
    void* Add(List<T>& list, std::shared_ptr<T> object)
    {
        std::scoped_lock guard(lock);
        list.push_back(object);
        return object.get();
    }

    // The objects end outside the lock, when the last reference goes.
    template <class T>
    List<T> Remove(List<T>& list, const void* handle)
    {
        List<T> removed;
        std::scoped_lock guard(lock);
        for (auto it = list.begin(); it != list.end();) {
            if (it->get() == handle) {
                removed.push_back(std::move(*it));
                it = list.erase(it);
            } else {
                ++it;
            }
        }
        return removed;
    }

    win::CriticalSection lock;
    List<ReportEmitSetting> settings;
    List<ReportLayout> layouts;
    List<WordExporter> words;
    List<PowerPointExporter> powerPoints;
};

ReportRegistry& Registry();

} // namespace report
