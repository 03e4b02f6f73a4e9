#pragma once

// A compressor choice (the COMPVARS record) and its text form, as settings
// files keep it: a flat JSON object of decimal texts under the record's field
// names. Handles and pointers of the record are never stored; codec state is
// not kept either, so cbState reads back as 0.

#include <cstdint>
#include <string>

struct CompVars {
    static constexpr int32_t RecordSize = 96;
    static constexpr uint32_t ICMF_COMPVARS_VALID = 1;

    int32_t cbSize = 0;
    uint32_t dwFlags = 0;
    uint32_t fccType = 0;
    uint32_t fccHandler = 0;
    int32_t lFrame = 0;
    int32_t lKey = 0;
    int32_t lDataRate = 0;
    int32_t lQ = 0;
    int32_t lKeyCount = 0;
    int32_t cbState = 0;
    friend bool operator==(const CompVars&, const CompVars&) = default;
};

// The default choice: cbSize 96, valid, "DIB " (uncompressed), default quality -1.
CompVars InitCompVars();
std::string CompVarsToText(const CompVars& vars);
// An unreadable text gives an all-zero record; absent keys read as 0.
CompVars CompVarsFromText(const std::string& text);
