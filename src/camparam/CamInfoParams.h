#pragma once

// The make-up of a camera's heads and ports as the camera reports it: lists
// of short item texts ("port type head value"), each naming a type word
// ("NONE", "N1W1", "G1R4", "N2W2"), a port number and a camera head ID.
// CBaseInfoParam is the common part; the PO information, camera
// information and extended camera configuration are comma-separated lists
// of at most eight items. Parsing never fails: malformed items are skipped.

#include <cstdint>
#include <string>
#include <vector>

class CBZ5CamParam {
public:
    bool Valid = false;
    int32_t UnitNo = -1;
    int32_t PortNo = -1;
    std::string TypeName;
    int32_t HeadId = -1;
    int32_t Value2 = -1;
    std::vector<int32_t> Numbers; // ports an entry covers; filled by the list operations only
    std::string DateTime;         // N-CAM items
    int32_t Value3 = -1;          // N-CAM items

    CBZ5CamParam() = default;
    CBZ5CamParam(const CBZ5CamParam&) = default;
    CBZ5CamParam& operator=(const CBZ5CamParam&) = default;
    virtual ~CBZ5CamParam() = default;

    bool IsN2W2() const { return TypeName == "N2W2"; }
    void SetTypeName(const std::string& text) { TypeName = text; }
    void SetDateTime(const std::string& text) { DateTime = text; }

    friend bool operator==(const CBZ5CamParam&, const CBZ5CamParam&) = default;
};

using CBZ5CamParamList = std::vector<CBZ5CamParam>;

// True when the field, trimmed of white space, is exactly one of the four type words.
bool IsCamTypeWord(const std::string& field);

class CBaseInfoParam {
public:
    CBaseInfoParam() = default;
    CBaseInfoParam(const CBaseInfoParam&) = default;
    CBaseInfoParam& operator=(const CBaseInfoParam&) = default;
    virtual ~CBaseInfoParam() = default;

    virtual int32_t GetCount() const { return static_cast<int32_t>(Items.size()); }
    // Throws std::out_of_range for an index outside the list.
    virtual CBZ5CamParam& GetItem(int32_t index);
    virtual const CBZ5CamParam& GetItem(int32_t index) const;
    virtual std::string GetText1() const { return Text1; }
    virtual std::string GetName() const { return Name; }
    virtual std::string GetText3() const { return Text3; }
    virtual std::string GetSourceText() const { return SourceText; }
    virtual void SetText1(const std::string& text) { Text1 = text; }
    virtual void SetName(const std::string& text) { Name = text; }
    virtual void SetText3(const std::string& text) { Text3 = text; }
    // Fills one item from one item text; the item's Valid tells whether it was accepted.
    virtual void ParseItem(const std::string& itemText, CBZ5CamParam& item) const = 0;
    virtual int32_t CountHeadIds() const;
    // The entries of GetParamList whose head ID is used twice (and G1R4 heads
    // on more than four ports); true when out is not empty.
    virtual bool GetDuplicateHeadList(CBZ5CamParamList& out) const;
    // The items grouped by unit, in ascending unit number, each entry
    // carrying the ports of its unit in Numbers.
    virtual CBZ5CamParamList GetParamList() const;
    virtual void Parse(const std::string& text);
    virtual const CBZ5CamParamList& GetItems() const { return Items; }
    virtual int32_t GetKind() const { return 0; }
    // -1 when no entry has the port.
    virtual int32_t GetHeadIdByPort(int32_t portNo) const;
    // -1 when no entry has both the head ID and the type.
    virtual int32_t GetPortByHeadId(int32_t headId, const std::string& typeName) const;

    int32_t CountNonNone() const;
    // Whether every item of this part is found with its type in the list by
    // port, or is a "NONE" item the list lacks.
    bool CoversItems(const CBZ5CamParamList& list) const;
    bool HasMixedTypes() const { return MixedTypes; }

protected:
    // Appends the valid items of the fields and notes their type words.
    void TakeItems(const std::vector<std::string>& fields, size_t count);

    CBZ5CamParamList Items;
    std::string Text1;
    std::string Name;
    std::string Text3;
    bool MixedTypes = false;
    std::string SourceText;
};

class CPoInfoParam : public CBaseInfoParam {
public:
    CPoInfoParam() = default;
    explicit CPoInfoParam(const std::string& text) { Parse(text); }
    // "port type head value"; also "NONE" ports.
    void ParseItem(const std::string& itemText, CBZ5CamParam& item) const override;
    // The items in text order, the ports of one G1R4 or N2W2 head merged into its first item.
    CBZ5CamParamList GetParamList() const override;
};

class CCamInfoParam : public CBaseInfoParam {
public:
    CCamInfoParam() = default;
    explicit CCamInfoParam(const std::string& text) { Parse(text); }
    // "unit port type head value"; "NONE" items are refused.
    void ParseItem(const std::string& itemText, CBZ5CamParam& item) const override;
};

class CCamcfgExParam : public CCamInfoParam {
public:
    CCamcfgExParam() = default;
    explicit CCamcfgExParam(const std::string& text) { Parse(text); }
    // "unit port type head value"; also "NONE" items.
    void ParseItem(const std::string& itemText, CBZ5CamParam& item) const override;
    int32_t GetKind() const override { return Kind; }
    virtual void SetKind(int32_t kind) { Kind = kind; }

private:
    int32_t Kind = 1;
};

// The fields of an information text cut at every separator (empty fields kept).
std::vector<std::string> SplitInfoFields(const std::string& text, char separator);
// Reads a decimal integer as the C library does (blanks, sign, digits), kept within 32 bits.
int32_t InfoItemNumber(const std::string& text);
