#pragma once

// A camera's frame-size rounding table: moves a requested recording triple
// (frame rate, width, height) to the nearest triple the camera accepts, under
// the frame-straddling or the trigger-reset rules, with sizes from the
// camera's size table (listed) or built from width and height steps
// (custom). Every rounding operation changes the values in place and answers
// 1 when all three kept their values, 0 when any moved.
//
// The BZ8 table takes its limits from the BZ8 rate limits; the PZ1 table
// (CRoundFszPZ1.h) from the PZ timing model.

#include "camparam/CIFSZDataManeger.h"
#include "camparam/CRoundFszPrm.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CameraDocQuery;

class CRoundFszBZ8 {
public:
    // The document owns the table and outlives it.
    CRoundFszBZ8(CameraDocQuery& doc, const CRoundFszPrm& prm);
    CRoundFszBZ8(const CRoundFszBZ8&) = delete;
    CRoundFszBZ8& operator=(const CRoundFszBZ8&) = delete;
    virtual ~CRoundFszBZ8() = default;

    virtual int RoundToLimits(int32_t& rate, int32_t& width, int32_t& height);
    virtual int RoundToList(int32_t& rate, int32_t& width, int32_t& height, int ratePriority);
    virtual int RoundCustom(int32_t& rate, int32_t& width, int32_t& height, int ratePriority);
    // What one step of a custom search takes off the rate.
    virtual int32_t GetRateStep(int wide) const;
    virtual int32_t GetMinWidth(int32_t rate, int32_t width, int32_t height) const;
    virtual int32_t GetMaxWidth(int32_t rate, int32_t width, int32_t height) const;
    virtual int32_t GetMinHeight(int32_t rate, int32_t width, int32_t height) const;
    virtual int32_t GetMaxHeight(int32_t rate, int32_t width, int32_t height) const;
    // The highest rate of the size.
    virtual int32_t GetMaxRate(int32_t rate, int32_t width, int32_t height) const;
    virtual int32_t GetMinRate() const;
    virtual bool IsValidListed(int32_t rate, int32_t width, int32_t height) const;
    virtual bool IsValidCustom(int32_t rate, int32_t width, int32_t height) const;
    // The camera's size table (an empty one while the camera gives no text).
    virtual std::unique_ptr<CIFSZDataManeger> CreateSizeTable() const;
    virtual int RoundTriggerSyncToList(int32_t& rate, int32_t& width, int32_t& height, int32_t bitDepth,
                                       int32_t sbkorDataRate);
    virtual int RoundTriggerSyncCustom(int32_t& rate, int32_t& width, int32_t& height, int32_t bitDepth,
                                       int32_t sbkorDataRate);
    // The grid of trigger-reset sizes; with ask set, the camera's step for the depth.
    virtual int32_t GetWidthGrid(int ask, int32_t bitDepth) const;
    virtual int32_t GetHeightGrid(int ask, int32_t bitDepth) const;

    const CRoundFszPrm& GetPrm() const { return m_prm; }
    void SetPrm(const CRoundFszPrm& prm) { m_prm = prm; }

protected:
    // Size-table entries from this token on (0-based).
    std::unique_ptr<CIFSZDataManeger> CreateSizeTableFrom(size_t firstToken) const;
    // The grid; with ask set, the camera's step of the side for the depth (the grid when it gives none).
    int32_t GridStep(int ask, int32_t bitDepth, bool wide, bool width, int32_t grid) const;
    void ListSearch(int32_t& rate, int32_t& width, int32_t& height, int ratePriority) const;
    void CustomSearch(int32_t& rate, int32_t& width, int32_t& height, int ratePriority, int wide) const;
    // The document's trigger-reset maximum rate of a size; 0 when unknown.
    int32_t TriggerSyncMaxRate(int32_t width, int32_t height, int32_t sbkorDataRate, int32_t bitDepth) const;

    CameraDocQuery& m_doc;
    CRoundFszPrm m_prm;
};

// Size order: by width, then height, largest first; texts holding "CUSTOM"
// after all others.
bool IsBeforeInSizeOrder(const std::string& a, const std::string& b);
void SortBySizeOrder(std::vector<std::string>& sizeTexts);
// Ascending by the leading number of each text.
void SortByRateValue(std::vector<std::string>& rateTexts);
