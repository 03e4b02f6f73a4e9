#pragma once

// One camera's recording parameters (section [REC_PARAM], the "*.rec" file)
// and play parameters (section [PLAY_PARAM]) as a fixed list of texts under
// fixed keys, addressed by key index. An empty text means not set. Writing
// replaces the keys of the record's section and keeps everything else in
// the file.

#include "foundation/ParamFile.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class KeyedTextRecord : public CParamFile {
public:
    int32_t GetKeyCount() const { return static_cast<int32_t>(keys_.size()); }
    const std::string& GetSectionName() const { return section_; }
    const char* GetKeyName(int32_t index) const;

    // False, leaving text unchanged, when the value is empty or the index is out of range.
    bool GetValue(int32_t index, std::string& text) const;
    // Out-of-range indexes change nothing.
    void AssignValue(int32_t index, const char* text);
    // The value at index for change; throws std::out_of_range outside the list.
    std::string& Value(int32_t index) { return values_.at(static_cast<size_t>(index)); }
    const std::string& Value(int32_t index) const { return values_.at(static_cast<size_t>(index)); }

    void Clear() override;
    // False for an empty path or when the file could not be written (all
    // keys of the section go out in one write).
    bool Write(const std::string& path) override;
    // False for an empty path or a missing file; missing keys read empty.
    bool Read(const std::string& path) override;

    friend bool operator==(const KeyedTextRecord& a, const KeyedTextRecord& b)
    {
        return a.IsSame(b) && a.values_ == b.values_;
    }

protected:
    KeyedTextRecord(std::string section, std::span<const char* const> keys);
    KeyedTextRecord(const KeyedTextRecord&) = default;
    KeyedTextRecord& operator=(const KeyedTextRecord&) = default;

private:
    std::string section_;
    std::span<const char* const> keys_;
    std::vector<std::string> values_;
};

class CRecParam : public KeyedTextRecord {
public:
    enum Key {
        NICKNAME, IPADDRESS, CID, ID, DEV_TYPE, DRP_VERSION, SCENE, EVTFRM_ENB, LOWLIGHT, CHROMA, COMMENT, ENHANCE,
        FRAME_RATE_STR, FRAME_SIZE_STR, GAIN, GAMMA, KNEE, SHUTTER, SHUTTER_VAL, TRIGGER, TRIGGER_VAL, WB, CURSEG,
        ESTMODE, LUT_SEL, KeyCount
    };
    CRecParam();
    CRecParam(const CRecParam&) = default;
    CRecParam& operator=(const CRecParam&) = default;

    void SetValue(int32_t index, const std::string& text) { AssignValue(index, text.c_str()); }
};

class CPlayParam : public KeyedTextRecord {
public:
    enum Key {
        NICKNAME, IPADDRESS, CID, ID, DEV_TYPE, DRP_VERSION, CHROMA, COMMENT, ENHANCE, GAIN, GAMMA, KNEE, WB,
        BEGIN_TIME, END_TIME, CURSEG, TRGOFFSET, KeyCount
    };
    CPlayParam();
    CPlayParam(const CPlayParam&) = default;
    CPlayParam& operator=(const CPlayParam&) = default;

    void SetItemText(int32_t index, const std::string& text) { AssignValue(index, text.c_str()); }
};

// Characters of a multi-byte (CP932) text: every byte of 0x80 or above
// starts a two-byte character; single-byte characters count only with
// countSingle. limit -1 reads the whole text, otherwise the walk stops after
// position limit. The walk always ends at the terminating NUL, also when the
// text ends in a lone lead byte (which then counts as a character).
int32_t CountMbcsChars(const char* text, int32_t limit, bool countSingle);
