#pragma once

// The wave list's values as the annotation macros read them: one immutable
// snapshot of a document's wave list (its rows with their header names and
// column ranges), published by the document's wave tab view on the
// user-interface thread and read by the painters on their workers. The value
// columns are addressed in two halves (half 1 starts at column C / 2).

#include <memory>
#include <string>

class CBNLightDoc;

class WaveValuesPort {
public:
    virtual ~WaveValuesPort() = default;
    virtual std::string GetColumnName(int half, int n) const = 0;
    virtual std::string GetSourceName(int n) const = 0;
    // 0.0 before the ranges were computed or outside the half.
    virtual double GetColumnMin(int half, int n) const = 0;
    virtual double GetColumnMax(int half, int n) const = 0;
    // Column n of the half at the row nearest to the time; 0.0 where there
    // is no value.
    virtual double GetValueAtTime(int half, int n, double ms) const = 0;
};

// Null values withdraw the document's; the tab view withdraws them before it
// goes, so a document never outlives its entry.
void PublishWaveValues(const CBNLightDoc* doc, std::shared_ptr<const WaveValuesPort> values);
// Null when the document has none.
std::shared_ptr<const WaveValuesPort> PublishedWaveValues(const CBNLightDoc* doc);
