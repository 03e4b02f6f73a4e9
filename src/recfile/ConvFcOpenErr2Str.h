#pragma once

// Converter failures while a recording is opened, as one line for the user:
// the file, the three-digit converter error code, the code's message and,
// when there is one, the operating-system error with its system text.

#include <cstdint>
#include <map>
#include <string>

// A failure as the converter reports it: read back after a dispatch
// exception, or carried by the error record it threw.
struct ConverterErrorRecord {
    int32_t code = 0;
    int32_t osError = 0;
    uint32_t detailNumber = 0;
    std::string detailText;
};

class CConvFcOpenErr2Str {
public:
    CConvFcOpenErr2Str();
    virtual ~CConvFcOpenErr2Str() = default;
    CConvFcOpenErr2Str(const CConvFcOpenErr2Str&) = delete;
    CConvFcOpenErr2Str& operator=(const CConvFcOpenErr2Str&) = delete;

    // The string id of a code; 0 when the code has no message.
    uint32_t StringIdOf(int32_t code) const;

    // "path, FcErrNo:ccc, message", with ", OsErrNo:n, system text" when
    // osError is not 0.
    std::string FormatLine(const std::string& path, int32_t code, const std::string& message, int32_t osError) const;
    // A failure read back from the converter; the path alone for a code
    // without a message. methodCode picks the library name of code 210.
    std::string GetMessage(const std::string& path, int32_t code, int32_t osError, uint32_t detailNumber,
                           const std::string& detailText, int32_t methodCode) const;
    // The converter's plain error record (code and operating-system error).
    std::string GetMessageOf(const std::string& path, const ConverterErrorRecord& record, int32_t methodCode) const;
    // The converter's error record with detail text and number.
    std::string GetMessageOfRecord(const std::string& path, const ConverterErrorRecord& record) const;

private:
    // Fills the code's table text with the values it asks for, or "?" for
    // each value the caller cannot give.
    std::string DetailMessage(int32_t code, const std::string& detailText, uint32_t detailNumber) const;
    std::string LibraryMessage(int32_t code, int32_t methodCode) const;

    std::map<int32_t, uint32_t> ids_;
};

// Replaces every printf conversion of a table text by fill ("%%" stays a
// "%"): a text whose values are unknown is shown, never used as a format.
std::string FillPlaceholders(const std::string& text, const std::string& fill);
