#pragma once

// The I/O signal settings of the BZ cameras (trigger and EST inputs, arm and
// status lines, trigger output, input filters, signal-level trigger) and
// their ini form. Integer fields use -1 for undetermined or mixed ("---")
// and -2 for not set; polarities are 2 positive and 1 negative. Each record
// reads and compares records of its own class; the program keeps only
// CIoParamVer3 records.

#include <cstdint>
#include <string>

class RIniFile;
class ProfileBatch;

class CIoParam {
public:
    int32_t Epo = 1;
    int32_t TrigSel = 1; // 1 TRIG1, 2 TRIG2, 3 ANY, 4 BOTH
    int32_t TrigJ1 = 1;
    int32_t TrigJ3 = 2;
    int32_t EstSel = 2; // 2 EST1, 3 EST2
    int32_t EstJ1 = 1;
    int32_t EstJ3 = 1;
    int32_t ArmCommand = 1;
    int32_t ArmStatus = 1;
    int32_t FaultStatus = 1;
    std::string TriggerFilter = "20.0";
    std::string EstFilter = "0.0";
    std::string Trigger2Filter = "20.0";
    std::string Est2Filter = "0.0";
    int32_t TrigFilterSame = 0;
    int32_t EstFilterSame = 0;
    std::string TrigDetect; // the display text of "LEVEL" or "EDGE"
    int32_t TrigOutMode = 0; // 0 status, 1 trigger out
    int32_t TrigOutPol = 1;

    CIoParam() = default;
    CIoParam(const CIoParam&) = default;
    CIoParam& operator=(const CIoParam&) = default;
    virtual ~CIoParam() = default;

    virtual bool IsEqual(const CIoParam& other) const;
    virtual bool IsEqualExceptEstSel(const CIoParam& other) const;
    // Bit 0: the base comparison (without EstSel when exceptEstSel);
    // bit 1: the j-Cam fields; bit 2: the signal-level trigger and J1 fields.
    virtual bool Compare(const CIoParam& other, bool exceptEstSel, uint32_t flags) const;
    virtual bool IsEqualAs(const CIoParam& other) const;
    virtual void SetUnknown();
    virtual void Clear();
    // Keys are the stems followed by keySuffix; invalid stored values keep the field.
    virtual void Load(const RIniFile& reader, const std::string& keySuffix);
    // Adds the record's keys to the batch; nothing is written until it is committed.
    virtual void Save(ProfileBatch& writer, const std::string& keySuffix) const;
    virtual void Assign(const CIoParam& other);
    virtual int32_t GetJcamTrig1() const { return -2; }
    virtual void SetJcamTrig1(int32_t) {}
    virtual void SetJcamTrig1FromDisplayText(const std::string&) {}
    virtual std::string GetJcamTrig1DisplayText() const { return {}; }
    virtual std::string GetJcamTrigDelay() const { return {}; }
    virtual void SetJcamTrigDelay(const std::string&) {}
    virtual std::string GetGTrigger() const { return {}; }
    virtual void SetGTrigger(const std::string&) {}
    virtual int32_t GetGTriggerFilter() const { return -2; }
    virtual void SetGTriggerFilter(int32_t) {}
    virtual int32_t GetGTriggerLevel() const { return -2; }
    virtual void SetGTriggerLevel(int32_t) {}

    void SetTrigInputFromText(const std::string& text);
    void SetTrigOutModeFromText(const std::string& text);
    void SetOnOffFromText(const std::string& text);
    void SetEstSelFromText(const std::string& text);
};

class CIoParamVer2 : public CIoParam {
public:
    int32_t JcamTrig1 = 1;
    std::string JcamTrigDelay = "0.0";

    CIoParamVer2() = default;
    explicit CIoParamVer2(const CIoParam& base) : CIoParam(base) {}
    CIoParamVer2(const CIoParamVer2&) = default;
    CIoParamVer2& operator=(const CIoParamVer2&) = default;

    bool IsEqualExceptEstSel(const CIoParam& other) const override;
    bool Compare(const CIoParam& other, bool exceptEstSel, uint32_t flags) const override;
    bool IsEqualAs(const CIoParam& other) const override;
    void SetUnknown() override;
    void Clear() override;
    void Load(const RIniFile& reader, const std::string& keySuffix) override;
    void Save(ProfileBatch& writer, const std::string& keySuffix) const override;
    void Assign(const CIoParam& other) override;
    int32_t GetJcamTrig1() const override { return JcamTrig1; }
    void SetJcamTrig1(int32_t value) override { JcamTrig1 = value; }
    void SetJcamTrig1FromDisplayText(const std::string& text) override;
    std::string GetJcamTrig1DisplayText() const override;
    std::string GetJcamTrigDelay() const override { return JcamTrigDelay; }
    void SetJcamTrigDelay(const std::string& text) override { JcamTrigDelay = text; }
    virtual bool IsEqualVer2(const CIoParamVer2& other) const;
};

class CIoParamVer3 : public CIoParamVer2 {
public:
    std::string GTrigger;
    int32_t GTriggerFilter = 0;
    int32_t GTriggerLevel = 0;

    CIoParamVer3() = default;
    explicit CIoParamVer3(const CIoParam& base) : CIoParamVer2(base) {}
    explicit CIoParamVer3(const CIoParamVer2& base) : CIoParamVer2(base) {}
    CIoParamVer3(const CIoParamVer3&) = default;
    CIoParamVer3& operator=(const CIoParamVer3&) = default;

    bool Compare(const CIoParam& other, bool exceptEstSel, uint32_t flags) const override;
    bool IsEqualAs(const CIoParam& other) const override;
    void SetUnknown() override;
    void Clear() override;
    void Load(const RIniFile& reader, const std::string& keySuffix) override;
    void Save(ProfileBatch& writer, const std::string& keySuffix) const override;
    void Assign(const CIoParam& other) override;
    std::string GetGTrigger() const override { return GTrigger; }
    void SetGTrigger(const std::string& text) override { GTrigger = text; }
    int32_t GetGTriggerFilter() const override { return GTriggerFilter; }
    void SetGTriggerFilter(int32_t value) override { GTriggerFilter = value; }
    int32_t GetGTriggerLevel() const override { return GTriggerLevel; }
    void SetGTriggerLevel(int32_t value) override { GTriggerLevel = value; }
    virtual bool IsEqualVer3(const CIoParamVer3& other) const;

    // Text forms of the fields; an empty text for a code not listed.
    std::string GetPolarityText() const;  // Epo: "POSITIVE", "NEGATIVE", "---"
    std::string GetPolarityLabel() const; // Epo as the lists show it: "Posi", "Nega"
    std::string GetTrigInputText() const; // TrigSel: "TRIG1" .. "BOTH", "---"
    std::string GetOnOffText() const;     // TrigOutMode: "OFF", "ON", "---"
    std::string GetEstText() const;       // EstSel: "EST", "EST1", "EST2", "---"
    std::string GetEstModeText() const;   // EstSel: "OFF", "EST2", "EST1", "EST2", "SYNC1K", "PERIOD", "---"
};

// TrigOutMode: "STATUS", "TRIGOUT", "---".
std::string TrigOutModeText(const CIoParam& param);
std::string TrigInputText(const CIoParam& param);
// "POSI" / "NEGA".
std::string PolarityText(int32_t code);
// The string-table texts of the current language ("Posi" / "Nega", "CRNT ON" / "CRNT OFF").
std::string PolarityDisplayText(int32_t code);
std::string CurrentDisplayText(int32_t code);
// 2, 1, or -2 for a text that is none of them.
int32_t PolarityFromText(const std::string& text);
int32_t PolarityFromDisplayText(const std::string& text);
int32_t CurrentFromDisplayText(const std::string& text);

// A stored decimal text with its leading number (single precision when
// singlePrecision) between 0 and `limit`: the text, with ".0" appended when
// it holds no point; false for an empty or out-of-range text.
bool AcceptDecimalSetting(const std::string& text, double limit, bool singlePrecision, std::string& accepted);
