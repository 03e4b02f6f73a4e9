#pragma once

// Failures of automation calls as exceptions, in the two kinds callers tell
// apart: a call that failed with a result code (the OLE exception role) and
// an exception the object itself reported with a description (the OLE
// dispatch exception role). Both derive from Exception, which callers catch
// as "any other class-library exception"; what() is the text to show.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/com/Dispatch.h"
#include "platform/com/HResult.h"

namespace com {

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class OleException : public Exception {
public:
    // what() is ErrorText(code).
    explicit OleException(HRESULT code);
    HRESULT Code() const { return code_; }

private:
    HRESULT code_;
};

class DispatchException : public Exception {
public:
    // what() is the description, or ErrorText of the code when it is empty.
    explicit DispatchException(std::string description, HRESULT code = E_FAIL, std::string source = {},
                               uint16_t wCode = 0);
    explicit DispatchException(const ExcepInfo& info);

    HRESULT Code() const { return info_.scode; }
    uint16_t WCode() const { return info_.wCode; }
    const std::string& Description() const { return info_.description; }
    const std::string& Source() const { return info_.source; }
    const ExcepInfo& Info() const { return info_; }

private:
    ExcepInfo info_;
};

} // namespace com
