#pragma once

// One camera (or camera head) of the camera table: nickname, IP address,
// device type code, camera ID (CID), port, and the kind of entry. The model
// tests read the device type code as stored, without trimming, and answer
// false when the code is shorter than the characters a test looks at.

#include <cstdint>
#include <string>

class CVeltranoKttblParam {
public:
    std::string Nickname;
    std::string IpAddress;
    std::string DevType;
    std::string Cid;
    std::string PortText; // DigitText0To8 of the port number given at construction
    int32_t PortNo = -1;  // -1 none; 0 to 8 the port of a head
    int32_t Number1 = 1;
    int32_t Number2 = 0;
    int32_t Kind = 5; // 5 not set, 1 listed camera, 2 N1W1 head, 3 N2W2 head, 4 G1R4 head
    std::string HeadId;
    std::string Extra;

    CVeltranoKttblParam() = default;
    CVeltranoKttblParam(std::string nickname, std::string devType, std::string ipAddress, std::string cid,
                        int32_t number1, int32_t number2, int32_t portNo, std::string headId, std::string extra);
    CVeltranoKttblParam(const CVeltranoKttblParam&) = default;
    CVeltranoKttblParam& operator=(const CVeltranoKttblParam&) = default;
    virtual ~CVeltranoKttblParam() = default;

    virtual bool IsKt() const;
    virtual bool IsBz() const;
    virtual bool IsPz() const;
    virtual bool IsPz7() const;
    virtual bool IsPz7s() const;
    virtual bool IsPz7Family() const;
    virtual bool IsL() const;
    virtual bool IsL1m() const;
    virtual bool IsL1v() const;
    virtual bool IsL5() const;
    virtual bool IsNCam() const;
    virtual bool IsBz5() const;
    virtual bool HasHeadKind() const;
    virtual bool IsListedCamera() const;
    virtual bool IsN1W1Head() const;
    virtual bool IsN2W2Head() const;
    virtual bool IsG1R4Head() const;
    virtual bool IsN1W1HeadFrom10000() const;
    // The type code holds "bz8" / "bz2"; it is "NONE" / "G1R4".
    bool IsBz8Type() const;
    bool IsBz2Type() const;
    bool IsTypeNone() const;
    bool IsTypeG1R4() const;

    // The entry's table line: nickname, IP address (a blank when empty),
    // type, CID, and the port text when there is one, joined by commas.
    std::string GetText() const;
    std::string GetField5Text() const { return PortText; }
    // 0 to 4 are kept; any other value stores 5.
    void SetKind(int32_t kind);
    // "N1W1" 2, "N2W2" 3, "G1R4" 4; other words change nothing.
    void SetModeFromText(const std::string& word);
    void Reset();

    // ---- the composite picture of a multi-head camera's cell ----
    // The entry's composite type is its mode code: a BZ head of code 4 is
    // a four-area composite, a BZ or L5 head of code 2 a two-area one.
    // MainChip is the chip the large merged cell shows (the head's first
    // port); it is not a table-file field, and SameEntry leaves it out.
    int32_t MainChip = 0;
    bool IsCmpstType4() const { return IsG1R4Head(); }
    bool IsCmpstType2() const { return IsN1W1Head(); }

    // Every field but the two numbers.
    bool SameEntry(const CVeltranoKttblParam& other) const;
    friend bool operator==(const CVeltranoKttblParam& a, const CVeltranoKttblParam& b) { return a.SameEntry(b); }
};

class CVeltranoKtTbl;

// "N1W1", "N2W2", "G1R4" for kind codes 2 to 4; empty otherwise.
std::string KindToModeText(int32_t kind);
// "0" to "8"; empty for any other number.
std::string DigitText0To8(int32_t n);
// The fourth character is '5' and the third 'u', 'p' or 'q'; false for codes shorter than four.
bool IsDevTypeGroup5(const std::string& code);
// IsDevTypeGroup5, or the third character is 'r'.
bool IsDevTypeGroup5OrR(const std::string& code);
// The model table's display name of a code (both trimmed); the code unchanged when no row matches.
std::string DeviceTypeToModelName(const std::string& code);
// The first row's code as stored (blank-filled) for a display name; the name unchanged when none matches.
std::string ModelNameToDeviceType(const std::string& name);
// The table's nickname of the entry's camera or head, else its "type + CID" key text.
std::string LookupNickname(const CVeltranoKtTbl& table, const CVeltranoKttblParam& entry);
// Names every entry of the target from the source table.
void RefreshNicknames(CVeltranoKtTbl& target, const CVeltranoKtTbl& source);
