#pragma once

// What the converter throws. The kinds are the ways the program tells
// converter failures apart: a dispatch exception (the caller then reads the
// last error), a utility-library error record with a code, the same with a
// detail text and number, and a GPU failure. The record is an obrException,
// so callers that catch the library's record by its code see these too.

#include "obrLib/utility/obrException.h"

#include <cstdint>
#include <string>

namespace tvrs {

enum class ErrorKind { Dispatch, Utility, UtilityWithDetail, Gpu };

// Converter error codes (the program's message table knows these numbers).
inline constexpr int32_t kErrFileOpen = 1;
inline constexpr int32_t kErrFileSeek = 2;
inline constexpr int32_t kErrFileRead = 3; // also: no image at that frame
inline constexpr int32_t kErrCrc = 4;
inline constexpr int32_t kErrTag = 5;
inline constexpr int32_t kErrTagNotFound = 6;
inline constexpr int32_t kErrHeaderWrite = 7;
inline constexpr int32_t kErrSectionRead = 8;
inline constexpr int32_t kErrFrameRead = 9;
inline constexpr int32_t kErrFormat = 205;
inline constexpr int32_t kErrNotSupported = 214;
inline constexpr int32_t kErrIllegalOperation = 215;
inline constexpr int32_t kErrNoMemory = 224;
// Our own: the file ends before the header or a section or frame its
// header and index name (a copy cut short).
inline constexpr int32_t kErrTruncated = 226;
// Our own: a trigger frame moved so far that the block's frame numbers would
// leave the 32-bit range (the file is left as it was).
inline constexpr int32_t kErrFrameRange = 227;

struct ConverterError : obrException {
    ConverterError(ErrorKind kind, int32_t code, int32_t osError, std::string text, uint32_t detailNumber = 0)
        : obrException("KT_TVRS_FC", 0, code, osError, text), kind(kind), detailNumber(detailNumber),
          detailText(std::move(text))
    {
    }

    ErrorKind kind;
    uint32_t detailNumber;
    std::string detailText;
};

} // namespace tvrs
