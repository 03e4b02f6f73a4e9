#pragma once

// The play-speed table of a document: rates as fractions numerator/denominator
// of displayed frames per second (negative numerators play backwards), a
// current entry, and the texts the playback bars show for the rates.

#include <cstdint>
#include <string>
#include <vector>

class CPlayRate {
public:
    // Table types: 1, 3, 4 and 5 have tables of their own; every other value
    // builds the default table.
    explicit CPlayRate(int type = -1);
    virtual ~CPlayRate() = default;

    // Rebuilds the table of the type; 1 for types 0 to 5, 0 for any other.
    virtual int Reset(int type);

    int size() const { return static_cast<int>(numerators.size()); }
    int GetIndex() const { return index; }
    void SetIndex(int i);
    void Next();
    int Prev();

    int16_t GetNumerator() const;
    int16_t GetDenominator() const;
    // Frame interval of the current entry in milliseconds.
    float GetInterval() const;

    int FindNearest(double value) const;
    int FindNumerator(double value) const;

    std::string Label() const;
    std::string FpsDivisorText() const;
    std::string RatioText() const;

    // Rebuilds the table of the type and lists the texts of its entries; the
    // current entry is what Reset left.
    void GetRates(std::vector<std::string>& out, int type);
    // Selects the first entry of the type's table whose text equals `text`.
    bool SelectByLabel(const std::string& text, int type);

private:
    void SetTable(std::vector<int16_t> nums, std::vector<int16_t> dens, int revFirst, int revLast, int fwdFirst,
                  int fwdLast);

    std::vector<int16_t> numerators;
    std::vector<int16_t> denominators;
    int index = 0;
    int reverseFirst = -1;
    int reverseLast = -1;
    int forwardFirst = -1;
    int forwardLast = -1;
};
