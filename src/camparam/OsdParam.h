#pragma once

// The on-screen display settings of the BZ cameras and their ini form: five
// texts in a configurable section (the date-time base always in [SARN]) and
// the relative-time base (0 "FRAME", 1 "TRIG", -1 undetermined, -2 not set).

#include <cstdint>
#include <string>

class OsdParam {
public:
    std::string Section = "OPTION";
    std::string Disp = "ALL";
    std::string DispMode = "ALWAYS";
    std::string FrameCount = "C";
    std::string Cafm = "OFF";
    std::string IboxDateTime = "TRIG"; // "TRIG" or "CRNT"
    int32_t RelTime = 0;

    OsdParam() = default;
    OsdParam(const OsdParam&) = default;
    OsdParam& operator=(const OsdParam&) = default;
    virtual ~OsdParam() = default;

    virtual std::string GetSection() const { return Section; }
    virtual void SetSection(const std::string& section) { Section = section; }
    // False, reading nothing, for an empty path; missing keys keep the fields.
    virtual bool Load(const std::string& iniPath);
    // False for an empty path or when a write failed.
    virtual bool Save(const std::string& iniPath) const;

    std::string GetRelTimeText() const;
    void SetRelTimeFromText(const std::string& text);
    void SetUnknown();
    void Clear();
};

class CCS_BZODSParam : public OsdParam {
public:
    CCS_BZODSParam() { Section = "OPTION"; }
};
