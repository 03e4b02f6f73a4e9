#pragma once

// A frame rate with a list of readout windows, as the PZ cameras exchange
// it: "500,ON,1,0 0 1280 960 " (rate, switch, window count, four numbers per
// window, each followed by a blank). Version 2 adds a second switch after the
// first: "250,OFF,ON,2,...".

#include "camparam/Rect.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CIFSZWParam {
public:
    int32_t FrameRate = 0;
    int32_t Flag1 = 0;
    std::vector<Rect<uint32_t>> Windows;

    CIFSZWParam() = default;
    explicit CIFSZWParam(const std::string& text) { CIFSZWParam::Parse(text); }
    CIFSZWParam(const CIFSZWParam&) = default;
    CIFSZWParam& operator=(const CIFSZWParam&) = default;
    ~CIFSZWParam() = default; // a value type: never deleted through the base

    // Empties the windows first. False for a text of the wrong shape, a count
    // of numbers that is not a multiple of 4, or a window count larger than
    // the windows present (rate and switches are then already set).
    virtual bool Parse(const std::string& text);
    virtual std::string ToString() const;

    bool GetX(uint32_t& out, size_t i) const;
    bool GetY(uint32_t& out, size_t i) const;
    bool GetWidth(uint32_t& out, size_t i) const;
    bool GetHeight(uint32_t& out, size_t i) const;
    bool SetX(uint32_t value, size_t i);
    bool SetY(uint32_t value, size_t i);
    bool SetWidth(uint32_t value, size_t i);
    bool SetHeight(uint32_t value, size_t i);

    bool IsSame(const CIFSZWParam& other) const;

protected:
    // Reads the window count and the numbers piece into Windows.
    bool ParseWindows(const std::string& countPiece, const std::string& numbersPiece);
    std::string WindowsText() const;
};

class CIFSZWParam2 final : public CIFSZWParam {
public:
    int32_t Flag2 = 0;

    CIFSZWParam2() = default;
    explicit CIFSZWParam2(const std::string& text) { CIFSZWParam2::Parse(text); }

    bool Parse(const std::string& text) override;
    std::string ToString() const override;
    bool IsSame(const CIFSZWParam2& other) const;
};
