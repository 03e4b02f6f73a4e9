#pragma once

// Remembers the values seen in one walk over several cameras and tells
// whether a value is the first of its kind: act once per physical camera,
// or count the distinct values of a setting.

#include <cstdint>
#include <set>
#include <string>
#include <utility>

template <class T>
class CSameDataCheck {
public:
    virtual ~CSameDataCheck() = default;
    // True the first time the value is seen.
    bool Add(const T& value) { return seen_.insert(value).second; }

private:
    std::set<T> seen_;
};

// Keyed by camera head and device type. The pair is kept as two texts, so
// a comma inside either can never make two cameras look like one.
class CSameDataCheckStr final : public CSameDataCheck<std::pair<std::string, std::string>> {
public:
    bool Add(const std::string& head, const std::string& type)
    {
        return CSameDataCheck<std::pair<std::string, std::string>>::Add({head, type});
    }
};
