#pragma once

// What the X9 child frame refreshes when a camera parameter changed: two of
// its setting controls (2033 and 2026: 1356 and 1365; 2021 and 3021: 1358
// and 1367), or its active document's block list (3012) or save range
// (3047). An id the table does not hold refreshes nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace camsdk {

class X9RefreshDocument {
public:
    virtual ~X9RefreshDocument() = default;
    virtual void RefreshBlockList() = 0;
    virtual void RefreshSaveRange() = 0;
};

class X9RefreshFrame {
public:
    virtual ~X9RefreshFrame() = default;
    virtual void OnControlChanged(int32_t controlId) = 0;
    // The document of the active view; null without one.
    virtual X9RefreshDocument* ActiveDocument() = 0;
};

class X9ParamRefreshTable {
public:
    X9ParamRefreshTable();

    void Run(int32_t parameterId, X9RefreshFrame& frame) const;
    std::vector<int32_t> Ids() const;

private:
    std::map<int32_t, std::function<void(X9RefreshFrame&)>> actions_;
};

} // namespace camsdk
