#pragma once

// A camera's image-size table: its (rate, size) entries grouped by rate,
// answering which rates and sizes can be chosen and which entry comes
// nearest to a request. The variants filter the pairs by recording mode:
// frame straddling (PIV), trigger reset, and the PZ timing model.

#include "camparam/CIFSZData.h"
#include "camparam/PzCalcFszParam.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CIFSZDataManeger {
public:
    CIFSZDataManeger() = default;
    virtual ~CIFSZDataManeger() = default;

    // An entry of an index already in its rate's group replaces it there only.
    bool Add(const CIFSZData& entry, bool custom);

    virtual bool GetSizeTextsForRate(int32_t rate, std::vector<std::string>& list) const;
    // The index of the size at the rate; 0 when none (or for a custom size text).
    virtual int32_t FindSize(int32_t rate, const std::string& sizeText) const;
    virtual bool AcceptForRateList(int32_t rate, const std::string& sizeText) const;
    virtual bool AcceptForSizeList(int32_t rate, const std::string& sizeText) const;
    virtual bool AcceptPair(int32_t rate, const std::string& sizeText) const;
    virtual bool IsRateAllowed(int32_t rate) const;
    virtual bool RateHasAllowedSize(int32_t rate) const;
    virtual bool IsSizeAllowed(const std::string& sizeText) const;
    virtual bool SizeHasAllowedRate(const std::string& sizeText) const;
    virtual void SetBitDepth(int32_t depth) { BitDepth = depth; }
    virtual int32_t GetBitDepth() const { return BitDepth; }
    std::string GetModeText() const { return ModeText; }
    void SetModeText(const std::string& text) { ModeText = text; }

    bool GetRateTexts(std::vector<std::string>& list, bool halve) const;
    bool GetRateTextsForSize(const std::string& sizeText, std::vector<std::string>& list, bool halve) const;
    bool GetAllSizeTexts(std::vector<std::string>& list) const;
    bool GetEntry(int i, CIFSZData& entry) const;
    int GetCount() const { return static_cast<int>(Entries.size()); }
    bool GetEntriesOfRate(int32_t rate, std::vector<CIFSZData>& entries) const;
    bool GetRateSequence(std::vector<int32_t>& rates) const;
    // -1 when none.
    int32_t FindNearest(const std::string& rateText, const std::string& sizeText, bool bySize) const;

protected:
    const std::vector<CIFSZData>* GroupOf(int32_t rate) const;
    // The first index of the size at the rate that is not one of 0..reservedUpTo.
    int32_t FindIndexAbove(int32_t rate, const std::string& sizeText, int32_t reservedUpTo) const;
    // Whether an entry of the rate's group passes IsSizeAllowed.
    bool GroupHasAllowedSize(int32_t rate) const;

    std::map<int32_t, std::vector<CIFSZData>> Groups;
    std::vector<CIFSZData> Entries;
    int32_t BitDepth = -1;
    std::string ModeText;
};

class CIFSZDataManager4PIV final : public CIFSZDataManeger {
public:
    explicit CIFSZDataManager4PIV(bool pivSwitch = true) : pivSwitch_(pivSwitch) {}

    bool AcceptForRateList(int32_t rate, const std::string& sizeText) const override;
    bool AcceptForSizeList(int32_t rate, const std::string& sizeText) const override;
    bool AcceptPair(int32_t rate, const std::string& sizeText) const override;
    bool IsRateAllowed(int32_t rate) const override;
    bool RateHasAllowedSize(int32_t rate) const override;
    bool IsSizeAllowed(const std::string& sizeText) const override;
    bool SizeHasAllowedRate(const std::string& sizeText) const override;

private:
    bool pivSwitch_;
};

class CIFSZDataManager4TrigSync final : public CIFSZDataManeger {
public:
    bool AcceptForRateList(int32_t rate, const std::string& sizeText) const override;
    bool AcceptForSizeList(int32_t rate, const std::string& sizeText) const override;
    bool RateHasAllowedSize(int32_t rate) const override;
    bool IsSizeAllowed(const std::string& sizeText) const override;
    // The frame area must be a multiple of 128, 512 or 256 pixels for depths
    // 8, 10 and 12; no other depth is aligned (0 while the camera is offline).
    virtual bool IsSizeAligned(int32_t width, int32_t height, int32_t bitDepth) const;
};

class CPZIFSZDatMan : public CIFSZDataManeger {
public:
    CPZIFSZDatMan(const CPzCalcFszParam& calculator, int32_t model) : calculator_(calculator), model_(model) {}

    int32_t FindSize(int32_t rate, const std::string& sizeText) const override;
    bool AcceptForRateList(int32_t rate, const std::string& sizeText) const override;
    bool AcceptForSizeList(int32_t rate, const std::string& sizeText) const override;

protected:
    CPzCalcFszParam calculator_;
    int32_t model_;
};

class CPZIFSZDatManTrigSync final : public CPZIFSZDatMan {
public:
    using CPZIFSZDatMan::CPZIFSZDatMan;

    bool AcceptForRateList(int32_t rate, const std::string& sizeText) const override;
    bool AcceptForSizeList(int32_t rate, const std::string& sizeText) const override;
    // By bit depth and storage mode; false for other depths.
    bool IsSizeAlignedForMode(int32_t width, int32_t height) const;
};
