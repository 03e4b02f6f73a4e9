#pragma once

// What a camera document knows about the recording in one of its memory
// segments: the recording blocks, the recording rate, a frame-size text and
// two camera values. CItemData is the same record with the document it
// belongs to; copying one reads the document again.

#include "recfile/SbiList.h"

#include <cstdint>
#include <string>

// What a record is built from: a document's blocks, rate and size, and for
// a camera document that keeps memory segments its own answers.
class CamSegDocument {
public:
    virtual ~CamSegDocument() = default;
    virtual SBILIST GetBlockList() const = 0;
    virtual int32_t GetRecordRate() const = 0;
    virtual bool GetImageSize(int32_t& width, int32_t& height) const = 0;
    // A camera document whose recordings lie in memory segments.
    virtual bool IsSegmentedCamera() const { return false; }
    virtual std::string GetPlayFrameSizeStr() const { return {}; }
    virtual int PlayDataValue() const { return 0; }
    virtual bool IsPlayDataValid() const { return false; }
};

class CCamSegInfo {
public:
    // The document's current state for the segment; a null document gives
    // only the segment number (rate, play value and valid flag 0).
    CCamSegInfo(const CamSegDocument* doc, int segment);
    CCamSegInfo(int segment, SBILIST blocks, int recordRate, int playValue, int validFlag, int spare,
                std::string sizeText);
    CCamSegInfo(const CCamSegInfo&) = default;
    CCamSegInfo& operator=(const CCamSegInfo&) = default;
    virtual ~CCamSegInfo() = default;

    SBILIST blocks;
    int recordRate = 0;
    std::string frameSizeText;
    int playValue = 0;
    int validFlag = 0;
    int spare = 0;
    int segment = 0;
};

class CItemData : public CCamSegInfo {
public:
    CItemData(const CamSegDocument* doc, int segment) : CCamSegInfo(doc, segment), document(doc) {}
    CItemData(const CamSegDocument* doc, int segment, SBILIST blocks, int recordRate, int playValue, int validFlag,
              int spare, std::string sizeText)
        : CCamSegInfo(segment, std::move(blocks), recordRate, playValue, validFlag, spare, std::move(sizeText)),
          document(doc)
    {
    }
    // Rebuilt from the source's document and segment, not copied.
    CItemData(const CItemData& other) : CCamSegInfo(other.document, other.segment), document(other.document) {}
    CItemData& operator=(const CItemData&) = delete;

    const CamSegDocument* document = nullptr; // not owned
};
