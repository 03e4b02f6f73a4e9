#pragma once

// System and library errors as texts for messages and logs.

#include "platform/win/Types.h"

#include <exception>
#include <string>

// The system's text for a Win32 status code (as the registry and file layers
// return them), ending with a line break; false, text unchanged, for a code
// without a text.
bool FormatSystemError(win::DWORD code, std::string& text);
// The calling thread's last system error (errno) as FormatSystemError gives it.
void GetLastErrorText(std::string& text);
// The Win32 status code for an errno value; ERROR_GEN_FAILURE (31) when none fits.
win::DWORD Win32ErrorFromErrno(int errorNumber);
// "Can't open\n", or the exception's own message and a line break.
void GetExceptionText(const std::exception& error, std::string& text);
